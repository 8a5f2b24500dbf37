// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
// The page in headless Chromium, measured: the time from opening it from
// file:// to its first processed picture, the import of a 500 × 500 picture
// and each effect's run on it in WebAssembly set beside the same built
// natively (bench/web_import_bench.cpp), the rounds interleaved, and the
// bytes of the page's files. A run on the page is the whole of what the
// run button does: the core's run, the copy out and the canvas drawn. Prints medians; asserts nothing (timings are not tests).
//   NODE_PATH=tests/web/node_modules node bench/web/page_bench.mjs SITE NATIVE_BENCH [ROUNDS]
import { execFileSync } from "node:child_process";
import { mkdtempSync, rmSync, statSync } from "node:fs";
import { createRequire } from "node:module";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { pathToFileURL } from "node:url";

const require = createRequire(join(resolve("tests/web"), "package.json"));
const puppeteer = require("puppeteer-core");
const [site, nativeBench, roundsText] = process.argv.slice(2);
const rounds = Number(roundsText || 9);
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

const profile = mkdtempSync(join(tmpdir(), "goruntu-bench-"));
const args = ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
              "--disable-component-update", "--disable-sync"];
if (process.getuid?.() === 0) args.push("--no-sandbox");
const browser = await puppeteer.launch({ executablePath: process.env.GORUNTU_CHROMIUM || "/usr/bin/chromium", headless: true,
                                         args, userDataDir: profile });
const url = pathToFileURL(join(resolve(site), "index.html")).href + "?lang=tr";
const loads = [], page500 = [], native500 = [];
let names = [];
const pageRuns = Array.from({ length: 9 }, () => []), nativeRuns = Array.from({ length: 9 }, () => []);
const practiceStarts = Array.from({ length: 6 }, () => []);
try {
  for (let round = 0; round < rounds; ++round) {
    const page = await browser.newPage();
    await page.goto(url, { waitUntil: "load" });
    await page.waitForFunction(() => self.goruntu && self.goruntu.firstPictureAt !== undefined);
    loads.push(await page.evaluate(() => self.goruntu.firstPictureAt));
    // The walk of web_import_bench.cpp, imported 20 times; the median of them.
    page500.push(await page.evaluate(() => {
      const image = new ImageData(500, 500);
      let state = 2002;
      for (let p = 0; p < image.data.length; p += 4) {
        state = (Math.imul(state, 1664525) + 1013904223) >>> 0;
        image.data[p] = (state >>> 8) & 255;
        image.data[p + 1] = (state >>> 16) & 255;
        image.data[p + 2] = state >>> 24;
        image.data[p + 3] = 255;
      }
      const times = [];
      for (let n = 0; n < 20; ++n) times.push(self.goruntu.timeImport(image));
      return times.sort((a, b) => a - b)[10];
    }));
    // Each effect on the same picture shown and imported, 15 runs each; the median.
    const runs = await page.evaluate(() => {
      const image = new ImageData(500, 500);
      let state = 2002;
      for (let p = 0; p < image.data.length; p += 4) {
        state = (Math.imul(state, 1664525) + 1013904223) >>> 0;
        image.data[p] = (state >>> 8) & 255;
        image.data[p + 1] = (state >>> 16) & 255;
        image.data[p + 2] = state >>> 24;
        image.data[p + 3] = 255;
      }
      self.goruntu.openPixels("walk", image);
      const medians = [];
      for (let option = 1; option <= 9; ++option) {
        const times = [];
        for (let n = 0; n < 15; ++n) times.push(self.goruntu.timeRun(option));
        medians.push(times.sort((a, b) => a - b)[7]);
      }
      // A practice round of five questions made at each level ("Başla"), on the same picture.
      const starts = [];
      for (let level = 1; level <= 6; ++level) {
        const start = performance.now();
        self.goruntu.startPractice(level, 500 + level);
        starts.push(performance.now() - start);
      }
      return { medians, starts };
    });
    runs.medians.forEach((time, k) => pageRuns[k].push(time));
    runs.starts.forEach((time, k) => practiceStarts[k].push(time));
    names = await page.evaluate(() => self.goruntu.catalogue().effects.map((e) => e.caption));
    await page.close();
    const report = JSON.parse(execFileSync(nativeBench, ["--benchmark_format=json", "--benchmark_min_time=0.2"], { encoding: "utf-8" }));
    native500.push(report.benchmarks[0].real_time);
    for (let option = 1; option <= 9; ++option)
      nativeRuns[option - 1].push(report.benchmarks.find((b) => b.name === `pageRunOf500/${option}`).real_time);
  }
} finally {
  await browser.close();
  rmSync(profile, { recursive: true, force: true });
}
const size = (name) => statSync(join(site, name)).size;
const pageFiles = ["core.js", "app.js", "words.js", "style.css", "index.html", "sw.js", "manifest.webmanifest"];
console.log(`rounds: ${rounds}, interleaved`);
console.log(`file:// open to the first processed picture: median ${median(loads).toFixed(1)} ms`);
console.log(`import of 500 × 500 (pixels copied in, captured, split): WebAssembly ${median(page500).toFixed(2)} ms, ` +
            `native ${median(native500).toFixed(2)} ms, ratio ${(median(page500) / median(native500)).toFixed(2)}`);
for (let k = 0; k < 9; ++k)
  console.log(`run ${k + 1} (${names[k]}) of 500 × 500: WebAssembly ${median(pageRuns[k]).toFixed(2)} ms (slowest round ` +
              `${Math.max(...pageRuns[k]).toFixed(2)}), native ${median(nativeRuns[k]).toFixed(2)} ms`);
for (let k = 0; k < 6; ++k)
  console.log(`practice level ${k + 1}, a round of five questions made on 500 × 500: WebAssembly ` +
              `${median(practiceStarts[k]).toFixed(1)} ms (slowest round ${Math.max(...practiceStarts[k]).toFixed(1)})`);
console.log(`page files: ${pageFiles.map((n) => `${n} ${size(n)}`).join(", ")}; ` +
            `together ${pageFiles.reduce((sum, n) => sum + size(n), 0)} bytes; samples.js ${size("samples.js")} bytes`);
