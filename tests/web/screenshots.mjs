// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
// Screenshots of the page in headless Chromium, a Chromebook's 1280 × 800 and
// a tablet's 800 × 1280: the import of a sample in slow motion, halted in its
// capture, and a sample imported with a pixel in the lens:
//   node tests/web/screenshots.mjs build-web/site docs
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { pathToFileURL } from "node:url";
import puppeteer from "puppeteer-core";

const [site, out] = process.argv.slice(2).map((p) => resolve(p));
const profile = mkdtempSync(join(tmpdir(), "goruntu-shots-"));
const args = ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
              "--disable-component-update", "--disable-sync"];
if (process.getuid?.() === 0) args.push("--no-sandbox");
const browser = await puppeteer.launch({ executablePath: process.env.GORUNTU_CHROMIUM || "/usr/bin/chromium", headless: true,
                                         args, userDataDir: profile });
try {
  for (const [width, height, lang] of [[1280, 800, "tr"], [800, 1280, "en"]]) {
    const page = await browser.newPage();
    await page.setViewport({ width, height });
    await page.goto(pathToFileURL(join(site, "index.html")).href + "?lang=" + lang, { waitUntil: "load" });
    await page.waitForFunction(() => self.goruntu && self.goruntu.capture().width > 0);
    if (width > height) {
      await page.click("#slow-on");
      await page.click("#slow-pause");
      await page.select("#slow-size", "column");
      await page.evaluate(() => self.goruntu.openSample("yazi.gif"));
      for (let n = 0; n < 40; ++n) await page.click("#slow-step");
      await page.select("#slow-size", "10");
      for (let n = 0; n < 6; ++n) await page.click("#slow-step");
      await page.select("#zoom", "2");
    } else {
      await page.evaluate(() => self.goruntu.openSample("renk-cemberi.gif"));
      await page.evaluate(() => self.goruntu.pin(60, 70));
    }
    await page.screenshot({ path: join(out, `web-${width}x${height}.png`) });
    await page.close();
  }
} finally {
  await browser.close();
  rmSync(profile, { recursive: true, force: true });
}
