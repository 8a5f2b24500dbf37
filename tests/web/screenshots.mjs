// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
// Screenshots of the page in headless Chromium, a Chromebook's 1280 × 800 and
// a tablet's 800 × 1280: a sample processed by an effect (edge lines, a
// mosaic of frosted glass) with a pixel of the processed photo in the lens
// and its working and marks; and the practice of a Chromebook's screen, a
// question answered wrong:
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
      await page.evaluate(() => self.goruntu.openSample("sekiller.bmp"));
      await page.evaluate(() => self.goruntu.run(8));
      await page.select("#zoom", "2");
      await page.evaluate(() => self.goruntu.pinProcessed(22, 49));
    } else {
      await page.evaluate(() => self.goruntu.openSample("renk-cemberi.gif"));
      await page.evaluate(() => self.goruntu.run(5, { mosaic: "4" }));
      await page.evaluate(() => self.goruntu.pinProcessed(61, 69));
    }
    await page.screenshot({ path: join(out, `web-${width}x${height}.png`) });
    if (width > height) {
      await page.evaluate(() => self.goruntu.openSample("sekiller.bmp"));
      const asked = await page.evaluate(() => self.goruntu.startPractice(4, 321));
      await page.type("#practice-answer-0", "7");
      if (asked.boxes.length > 1) await page.type("#practice-answer-1", "7");
      if (asked.boxes.length > 2) await page.type("#practice-answer-2", "7");
      await page.click("#practice-check");
      await page.click("#practice-hint");
      await page.evaluate(() => document.getElementById("practice-panel").scrollIntoView());
      await page.screenshot({ path: join(out, `web-practice-${width}x${height}.png`) });
    }
    await page.close();
  }
} finally {
  await browser.close();
  rmSync(profile, { recursive: true, force: true });
}
