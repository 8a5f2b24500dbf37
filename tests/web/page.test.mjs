// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
//
// The lesson's page in the system's Chromium, headless, driven through
// puppeteer-core: opened from file://, its capture of every sample picture
// held to the batch renderer's (whose Pozitif with the sliders at 0 draws
// each captured colour back where it was), the lens and its working, both
// languages, and the page served over HTTP still opening once the server is gone.
// Run by tests/web/page_test.sh, which gives it:
//   GORUNTU_ROOT     the source tree
//   GORUNTU_SITE     the page's folder (build-web/site)
//   GORUNTU_TOPLU    the batch renderer
//   GORUNTU_PIXEL_WORDS the desktop's words for a pixel (pixel_words.cpp)
//   GORUNTU_WORKING_WORDS the desktop's working of a processed pixel (working_words.cpp)
//   GORUNTU_PRACTICE_WORDS the desktop's practice panel on a round (practice_words.cpp)
//   GORUNTU_SAMPLES  the sample pictures the program's build drew
//   GORUNTU_CHROMIUM the browser
import { after, before, describe, test } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync } from "node:fs";
import { createServer } from "node:http";
import { tmpdir } from "node:os";
import { extname, join } from "node:path";
import { pathToFileURL } from "node:url";
import puppeteer from "puppeteer-core";

const site = process.env.GORUNTU_SITE;
const toplu = process.env.GORUNTU_TOPLU;
const pixelWords = process.env.GORUNTU_PIXEL_WORDS;
const workingWords = process.env.GORUNTU_WORKING_WORDS;
const practiceWords = process.env.GORUNTU_PRACTICE_WORDS;
const samplesDir = process.env.GORUNTU_SAMPLES;
const work = mkdtempSync(join(tmpdir(), "goruntu-web-"));
const pageUrl = pathToFileURL(join(site, "index.html")).href;

// A Windows BMP as the batch renderer writes it (24 or 32 bits a pixel, no
// compression, rows from the bottom unless the height is negative): packed
// colours (red + 256 green + 65536 blue) row by row from the top-left.
function readBmp(path) {
  const file = readFileSync(path);
  assert.equal(file.toString("latin1", 0, 2), "BM", path + " is no BMP");
  const offset = file.readUInt32LE(10), width = file.readInt32LE(18), rawHeight = file.readInt32LE(22);
  const bits = file.readUInt16LE(28), compression = file.readUInt32LE(30);
  assert.ok((bits === 24 && compression === 0) || (bits === 32 && (compression === 0 || compression === 3)),
            `${path}: ${bits} bits, compression ${compression}`);
  const height = Math.abs(rawHeight), bytes = bits / 8, stride = Math.ceil((width * bytes) / 4) * 4;
  const colours = new Int32Array(width * height);
  for (let y = 0; y < height; ++y) {
    const row = offset + (rawHeight > 0 ? height - 1 - y : y) * stride;
    for (let x = 0; x < width; ++x) {
      const p = row + x * bytes;
      colours[y * width + x] = file[p + 2] + 256 * file[p + 1] + 65536 * file[p];
    }
  }
  return { width, height, colours };
}

// A 24-bit BMP of width × height pixels, each coloured from its place.
function writeBmp(path, width, height) {
  const stride = Math.ceil((width * 3) / 4) * 4, size = 54 + stride * height;
  const file = Buffer.alloc(size);
  file.write("BM", 0, "latin1");
  file.writeUInt32LE(size, 2);
  file.writeUInt32LE(54, 10);
  file.writeUInt32LE(40, 14);
  file.writeInt32LE(width, 18);
  file.writeInt32LE(height, 22);
  file.writeUInt16LE(1, 26);
  file.writeUInt16LE(24, 28);
  file.writeUInt32LE(stride * height, 34);
  for (let y = 0; y < height; ++y)
    for (let x = 0; x < width; ++x) {
      const p = 54 + (height - 1 - y) * stride + 3 * x;
      file[p] = (x * 7) & 255; // blue
      file[p + 1] = (y * 5) & 255; // green
      file[p + 2] = (x + y) & 255; // red
    }
  writeFileSync(path, file);
  return path;
}

// The desktop's capture of a sample: goruntu-toplu's Pozitif, nothing adjusted.
function desktopCapture(name, folder = samplesDir) {
  const output = join(work, name + ".out.bmp");
  execFileSync(toplu, ["-q", "-e", "1", join(folder, name), "-o", output], {
    env: { ...process.env, QT_QPA_PLATFORM: "offscreen" }, stdio: ["ignore", "ignore", "inherit"],
  });
  return readBmp(output);
}

// Pixels (x, y) of the captured extent where the page's renk and the desktop's drawing differ.
function differences(page, desktop) {
  const found = [];
  for (let x = 1; x <= page.genislik; ++x)
    for (let y = 1; y <= page.yukseklik; ++y)
      if (page.renk[x * 501 + y] !== desktop.colours[y * desktop.width + x]) found.push([x, y]);
  return found;
}

let browser;
before(async () => {
  // A profile and a home of its own, so that nothing of the user's is read or left behind.
  const home = join(work, "home");
  const args = ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
                "--disable-component-update", "--disable-sync", "--window-size=1280,800"];
  if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
  browser = await puppeteer.launch({
    executablePath: process.env.GORUNTU_CHROMIUM, headless: true, args, userDataDir: join(work, "profile"),
    env: { ...process.env, HOME: home, XDG_CACHE_HOME: join(home, ".cache"), XDG_CONFIG_HOME: join(home, ".config") },
  });
});
after(async () => {
  await browser?.close();
  rmSync(work, { recursive: true, force: true });
});

// A fresh tab at `url`, the page's errors collected; resolves once the first picture is in.
async function openPage(url) {
  const page = await browser.newPage();
  await page.setViewport({ width: 1280, height: 800 });
  const errors = [];
  page.on("pageerror", (error) => errors.push(String(error)));
  page.on("console", (message) => { if (message.type() === "error") errors.push(message.text()); });
  await page.goto(url, { waitUntil: "load" });
  await page.waitForFunction(() => self.goruntu && self.goruntu.capture().width > 0, { timeout: 20000 });
  return { page, errors };
}

const samples = readdirSync(samplesDir).filter((n) => [".bmp", ".gif", ".jpg"].includes(extname(n).toLowerCase())).sort();

describe("from file://", () => {
  test("every BMP and GIF sample is captured as the desktop captures it; JPEG samples are compared", { timeout: 90000 }, async (t) => {
    const { page, errors } = await openPage(pageUrl + "?lang=tr");
    const offered = (await page.evaluate(() => self.goruntu.samples())).map((s) => s.name).sort();
    assert.deepEqual(offered, samples, "the page offers every sample picture");
    for (const name of samples) {
      assert.equal(await page.evaluate((n) => self.goruntu.openSample(n), name), true, name + " opens");
      const capture = await page.evaluate(() => self.goruntu.capture());
      const desktop = desktopCapture(name);
      assert.equal(capture.name, name);
      assert.deepEqual([capture.width, capture.height], [desktop.width, desktop.height], name + ": size");
      assert.deepEqual([capture.genislik, capture.yukseklik], [desktop.width - 1, desktop.height - 1], name + ": extent");
      const differing = differences(capture, desktop);
      if (extname(name) === ".jpg") {
        // Two JPEG decoders may round differently; the lens explains the page's own capture.
        t.diagnostic(`${name}: ${differing.length} of ${capture.genislik * capture.yukseklik} pixels decoded differently`);
      } else {
        assert.deepEqual(differing.slice(0, 5), [], `${name}: ${differing.length} pixels differ from the desktop's`);
      }
    }
    assert.deepEqual(errors, []);
    await page.close();
  });

  test("a tapped pixel shows its 5 × 5 lens and its working in the desktop's words", { timeout: 60000 }, async () => {
    const { page, errors } = await openPage(pageUrl + "?lang=tr");
    await page.evaluate(() => self.goruntu.openSample("yazi.gif"));
    const desktop = desktopCapture("yazi.gif");
    // Tap the canvas where pixel (7, 5) lies, at 2× zoom.
    await page.select("#zoom", "2");
    const box = await (await page.$("#original")).boundingBox();
    await page.touchscreen.tap(box.x + 7 * 2 + 1, box.y + 5 * 2 + 1);
    await page.waitForSelector("#lens:not([hidden])");
    const lens = await page.evaluate(() => ({
      caption: document.querySelector("#lens caption").textContent,
      columns: [...document.querySelectorAll("#lens thead th")].map((th) => th.textContent),
      rows: [...document.querySelectorAll("#lens tbody th[scope=row]")].map((th) => th.textContent),
      cells: [...document.querySelectorAll("#lens tbody tr")].map((tr) => [...tr.querySelectorAll("td")].map((td) => td.innerText)),
      working: self.goruntu.workingText(),
      status: document.getElementById("status").textContent,
    }));
    assert.match(lens.caption, /^Mercek: piksel \(7, 5\)/);
    assert.deepEqual(lens.columns, [5, 6, 7, 8, 9].map((x) => "sütun " + x));
    assert.deepEqual(lens.rows, [3, 4, 5, 6, 7].map((y) => "satır " + y));
    // Every cell: its renk and the three channels, from the desktop's capture.
    for (let dy = -2; dy <= 2; ++dy)
      for (let dx = -2; dx <= 2; ++dx) {
        const colour = desktop.colours[(5 + dy) * desktop.width + 7 + dx];
        assert.equal(lens.cells[dy + 2][dx + 2].split("\n").join(" "),
                     `${colour} Kırmızı ${colour & 255} Yeşil ${(colour >> 8) & 255} Mavi ${colour >> 16}`, `cell ${dx}, ${dy}`);
      }
    const colour = desktop.colours[5 * desktop.width + 7];
    const digits = colour.toString(2);
    const eight = (value) => value.toString(2).padStart(8, "0");
    const hex = colour.toString(16).toUpperCase().padStart(8, "0");
    assert.ok(lens.working.startsWith(
      `Orijinal (7, 5), çalışma alanından: renk ${colour} = 0x${hex} · ikilik ${digits} → `
      + `Mavi ${eight(colour >> 16)} Yeşil ${eight((colour >> 8) & 255)} Kırmızı ${eight(colour & 255)}`
      + ` → Kırmızı ${colour & 255}, Yeşil ${(colour >> 8) & 255}, Mavi ${colour >> 16}`), lens.working);
    assert.match(lens.working, /2\. geçiş, ayırma/);
    // The live region says the pixel's line of the working, not the paragraph on the pass.
    assert.ok(lens.working.startsWith(lens.status), lens.status);
    assert.match(lens.status, /^Orijinal \(7, 5\), çalışma alanından: renk \d+ = 0x[0-9A-F]{8} · ikilik [01]+ → .* → Kırmızı \d+, Yeşil \d+, Mavi \d+$/);
    assert.deepEqual(errors, []);
    await page.close();
  });

  test("column 0 is the box's, not the workspace's; the arrow keys move the lens and Esc releases it", { timeout: 60000 }, async () => {
    const { page, errors } = await openPage(pageUrl + "?lang=en");
    await page.evaluate(() => self.goruntu.openSample("sekiller.bmp"));
    await page.evaluate(() => self.goruntu.pin(0, 3));
    assert.match(await page.evaluate(() => self.goruntu.workingText()), /^Original \(0, 3\), from the box; not in the workspace: colour /);
    const firstColumn = await page.evaluate(() => [...document.querySelectorAll("#lens tbody tr")].map((tr) => tr.querySelectorAll("td")[2].textContent));
    assert.deepEqual(firstColumn, Array(5).fill("not imported"), "the lens marks column 0 as never imported");
    await page.focus("#original");
    await page.keyboard.press("ArrowRight");
    assert.match(await page.evaluate(() => document.querySelector("#lens caption").textContent), /^Lens: pixel \(1, 3\)/);
    await page.keyboard.press("Escape");
    assert.equal(await page.evaluate(() => document.getElementById("lens").hidden), true);
    assert.equal(await page.evaluate(() => document.getElementById("status").textContent), "The lens was released.");
    assert.deepEqual(errors, []);
    await page.close();
  });

  test("from 16× on the pixels carry their values, the ones in sight only", { timeout: 60000 }, async () => {
    const { page, errors } = await openPage(pageUrl + "?lang=tr");
    await page.evaluate(() => self.goruntu.openSample("yazi.gif"));
    const desktop = desktopCapture("yazi.gif");
    const at = (x, y) => desktop.colours[y * desktop.width + x];
    await page.select("#zoom", "8");
    assert.deepEqual(await page.evaluate(() => self.goruntu.pixelValues()), [], "no values at 8×");
    assert.equal(await page.evaluate(() => document.getElementById("values").hidden), true);
    const cases = [
      { zoom: "16", values: "red", text: (c) => String(c & 255) },
      { zoom: "32", values: "blue", text: (c) => String(c >> 16) },
      { zoom: "16", values: "hex", text: (c) => c.toString(16).toUpperCase().padStart(6, "0") },
    ];
    for (const { zoom, values, text } of cases) {
      await page.select("#zoom", zoom);
      await page.select("#values", values);
      // Scrolled to the right, the values follow the pixels in sight.
      await page.evaluate(() => { const view = document.getElementById("original-scroll"); view.scrollLeft = 1000; view.scrollTop = 200; });
      await page.waitForFunction((z) => self.goruntu.pixelValues().length > 0
                                 && self.goruntu.pixelValues()[0][0] === Math.floor(1000 / z), {}, Number(zoom));
      const drawn = await page.evaluate(() => self.goruntu.pixelValues());
      const view = await page.evaluate(() => { const v = document.getElementById("original-scroll"); return [v.clientWidth, v.clientHeight]; });
      const columns = new Set(drawn.map(([x]) => x)), rows = new Set(drawn.map(([, y]) => y));
      assert.equal(columns.size, Math.floor((1000 + view[0]) / zoom) - Math.floor(1000 / zoom) + 1, `${zoom}×: columns in sight`);
      assert.ok(rows.size <= Math.ceil(view[1] / zoom) + 1, `${zoom}×: rows in sight`);
      for (const [x, y, written] of drawn) assert.equal(written, text(at(x, y)), `${zoom}× ${values} (${x}, ${y})`);
    }
    assert.deepEqual(errors, []);
    await page.close();
  });

  test("a picture of the user's own: fitted to the workspace as the desktop fits it, refused when it is none", { timeout: 60000 }, async () => {
    const { page, errors } = await openPage(pageUrl + "?lang=tr");
    const chooser = await page.$("#own");
    const status = () => page.evaluate(() => document.getElementById("status").textContent);
    const cases = [
      { width: 600, height: 400, scaled: true },
      { width: 502, height: 10, scaled: true },
      { width: 9, height: 777, scaled: true },
      { width: 501, height: 501, scaled: false },
      { width: 3, height: 2, scaled: false },
      { width: 1, height: 1, scaled: false },
    ];
    for (const { width, height, scaled } of cases) {
      const name = `kendi-${width}x${height}.bmp`;
      await chooser.uploadFile(writeBmp(join(work, name), width, height));
      await page.waitForFunction((n) => self.goruntu.capture().name === n, {}, name);
      const capture = await page.evaluate(() => self.goruntu.capture());
      const desktop = desktopCapture(name, work);
      assert.deepEqual([capture.width, capture.height], [desktop.width, desktop.height], `${name}: the desktop's size`);
      assert.deepEqual([capture.genislik, capture.yukseklik], [desktop.width - 1, desktop.height - 1], name);
      if (scaled) {
        assert.equal(await status(), `“${name}” ${width} × ${height} piksel; çalışma alanına sığması için ${desktop.width} × ${desktop.height} piksele küçültüldü.`);
      } else {
        // Not scaled, the capture is the desktop's pixel for pixel.
        assert.deepEqual(differences(capture, desktop).slice(0, 3), [], name);
        assert.match(await status(), new RegExp(`^“${name}” alındı: ${width} × ${height} piksel`));
      }
    }
    assert.match(await status(), /sütun 0 ile satır 0 dışında yakalanacak piksel yok/, "a 1 × 1 picture has nothing to capture");
    // A file that is no picture is refused; the picture before it stays.
    writeFileSync(join(work, "resim-degil.gif"), "GIF89a, but no picture follows");
    await chooser.uploadFile(join(work, "resim-degil.gif"));
    await page.waitForFunction(() => document.getElementById("status").textContent === "Resim açılamadı");
    assert.equal(await page.evaluate(() => self.goruntu.capture().name), "kendi-1x1.bmp");
    assert.deepEqual(errors, []);
    await page.close();
  });

  // Slow motion of the import: begun paused (pause pressed before it), then
  // step by step. What each step reaches is worked out here from the order
  // alone: x outside, y inside, every pixel captured before any is split.
  test("the import in slow motion: paused, step by step, then to its end; only then in the workspace", { timeout: 60000 }, async () => {
    const { page, errors } = await openPage(pageUrl + "?lang=tr");
    const before = (await page.evaluate(() => self.goruntu.capture())).name;
    await page.click("#slow-on");
    await page.click("#slow-pause");
    const name = "adim-4x3.bmp"; // extent 3 × 2: 6 pixels, 12 steps
    await (await page.$("#own")).uploadFile(writeBmp(join(work, name), 4, 3));
    await page.waitForFunction((n) => self.goruntu.shown() === n && self.goruntu.slowImporting(), {}, name);
    const shown = () => page.evaluate(() => ({
      line: document.getElementById("slow-status").textContent,
      status: document.getElementById("status").textContent,
      caption: document.querySelector("#lens caption")?.textContent,
      cells: [...document.querySelectorAll("#lens tbody tr")].map((tr) => [...tr.querySelectorAll("td")].map((td) => td.innerText.split("\n"))),
      working: self.goruntu.workingText(),
      workspace: self.goruntu.capture().name,
    }));
    assert.equal((await shown()).line, "Duraklatıldı · 0 / 12 piksel");
    const colour = (x, y) => ((x + y) & 255) + 256 * ((y * 5) & 255) + 65536 * ((x * 7) & 255); // writeBmp's colours
    await page.evaluate(() => document.activeElement.blur());
    for (let taken = 1; taken <= 12; ++taken) {
      await page.keyboard.press("ArrowRight");
      if (taken === 12) break;
      const pass = taken <= 6 ? 1 : 2, k = (taken - 1) % 6, x = 1 + Math.floor(k / 2), y = 1 + (k % 2);
      const now = await shown();
      assert.equal(now.line, `Duraklatıldı: Geçiş ${pass}/2, x = ${x}, y = ${y} · ${taken} / 12 piksel`);
      assert.equal(now.status, now.line, "the live region says where it halted");
      assert.match(now.caption, new RegExp(`^Mercek: piksel \\(${x}, ${y}\\)`), "the lens follows the pixel");
      assert.match(now.working, pass === 1 ? /1\. geçiş, yakalama/ : /2\. geçiş, ayırma/);
      assert.match(now.working, new RegExp(`^Merkez \\(${x}, ${y}\\), kutudan; çalışma alanına alınmamış: renk ${colour(x, y)} `));
      assert.equal(now.workspace, before, "the workspace keeps the picture before until the end");
      // Every cell of the lens: captured and split in the order, or not yet, or never.
      for (let dy = -2; dy <= 2; ++dy)
        for (let dx = -2; dx <= 2; ++dx) {
          const cx = x + dx, cy = y + dy, cell = now.cells[dy + 2][dx + 2];
          const n = (cx - 1) * 2 + (cy - 1);
          const inside = cx >= 1 && cy >= 1 && cx <= 3 && cy <= 2;
          const expected = !inside ? ["alınmadı"] : taken <= n ? ["henüz yakalanmadı"]
            : taken - 6 > n ? [String(colour(cx, cy)), `Kırmızı ${(cx + cy) & 255}`, `Yeşil ${(cy * 5) & 255}`, `Mavi ${(cx * 7) & 255}`]
            : [String(colour(cx, cy))];
          assert.deepEqual(cell, expected, `step ${taken}: cell (${cx}, ${cy})`);
        }
    }
    await page.waitForFunction(() => !self.goruntu.slowImporting());
    const done = await shown();
    assert.equal(done.line, "Alındı: 12 / 12 piksel; resim çalışma alanında.");
    assert.equal(done.workspace, name);
    assert.deepEqual(differences(await page.evaluate(() => self.goruntu.capture()), desktopCapture(name, work)), []);
    assert.match(done.working, /^Orijinal \(3, 2\), çalışma alanından: /, "the lens explains the workspace now");
    assert.deepEqual(errors, []);
    await page.close();
  });

  test("the import in slow motion runs to its end by itself, then the workspace holds it", { timeout: 60000 }, async () => {
    const { page, errors } = await openPage(pageUrl + "?lang=en");
    await page.click("#slow-on");
    await page.select("#slow-size", "column");
    await page.select("#slow-pace", "50");
    const name = "running-6x5.bmp"; // extent 5 × 4: 40 steps, 10 columns of them
    await (await page.$("#own")).uploadFile(writeBmp(join(work, name), 6, 5));
    await page.waitForFunction((n) => self.goruntu.capture().name === n && !self.goruntu.slowImporting(), { timeout: 20000 }, name);
    assert.equal(await page.evaluate(() => document.getElementById("status").textContent),
                 "Imported: 40 / 40 pixels; the picture is in the workspace.");
    assert.deepEqual(differences(await page.evaluate(() => self.goruntu.capture()), desktopCapture(name, work)), []);
    assert.deepEqual(errors, []);
    await page.close();
  });

  const stops = [
    { lang: "tr", sample: "yazi.gif", size: "column", steps: 3, line: "Durduruldu: Geçiş 1/2, x = 3, y = 199 · 597 / 126.962 piksel", said: "Alım durduruldu: resim çalışma alanına alınmadı", box: /^Orijinal \(3, 199\), kutudan; çalışma alanına alınmamış: / },
    { lang: "en", sample: "renk-cemberi.gif", size: "100", steps: 2, line: "Stopped: Pass 1/2, x = 1, y = 200 · 200 / 130,050 pixels", said: "Import stopped: the picture was not imported into the workspace", box: /^Original \(1, 200\), from the box; not in the workspace: / },
  ];
  for (const stop of stops)
    test(`the import in slow motion stopped (${stop.lang}): the workspace keeps the picture before`, { timeout: 60000 }, async () => {
      const { page, errors } = await openPage(pageUrl + "?lang=" + stop.lang);
      const before = (await page.evaluate(() => self.goruntu.capture())).name;
      await page.click("#slow-on");
      await page.click("#slow-pause");
      await page.select("#slow-size", stop.size);
      await page.evaluate((n) => self.goruntu.openSample(n), stop.sample);
      for (let n = 0; n < stop.steps; ++n) await page.click("#slow-step");
      await page.evaluate(() => document.activeElement.blur());
      await page.keyboard.press("Escape");
      const after = await page.evaluate(() => ({
        line: document.getElementById("slow-status").textContent,
        status: document.getElementById("status").textContent,
        working: self.goruntu.workingText(),
        workspace: self.goruntu.capture().name,
        going: self.goruntu.slowImporting(),
        buttons: ["slow-step", "slow-stop"].map((id) => document.getElementById(id).disabled),
      }));
      assert.equal(after.line, stop.line);
      assert.equal(after.status, stop.said);
      assert.equal(after.workspace, before);
      assert.equal(after.going, false);
      assert.deepEqual(after.buttons, [true, true]);
      assert.match(after.working, stop.box, "the lens explains the box, not the workspace");
      assert.deepEqual(errors, []);
      await page.close();
    });

  // The desktop's pixel panel and the page's working, word for word: pixels
  // of the capture, its last column and row, and the box's column 0 and row 0.
  const pinned = [
    { lang: "tr", sample: "yazi.gif", x: 7, y: 5 },
    { lang: "en", sample: "yazi.gif", x: 7, y: 5 },
    { lang: "en", sample: "renk-cemberi.gif", x: 60, y: 70 },
    { lang: "tr", sample: "gecisler.bmp", x: 159, y: 119 },
    { lang: "tr", sample: "gecisler.bmp", x: 40, y: 0 },
    { lang: "en", sample: "sekiller.bmp", x: 0, y: 3 },
  ];
  test("a pinned pixel's working says what the desktop's pixel panel says", { timeout: 60000 }, async () => {
    for (const language of ["tr", "en"]) {
      const { page, errors } = await openPage(pageUrl + "?lang=" + language);
      for (const { sample, x, y } of pinned.filter((p) => p.lang === language)) {
        await page.evaluate((name) => self.goruntu.openSample(name), sample);
        await page.evaluate((px, py) => self.goruntu.pin(px, py), x, y);
        const said = await page.evaluate(() => document.querySelector("#working p").textContent);
        const desktop = execFileSync(pixelWords, [language, join(samplesDir, sample), String(x), String(y)],
                                     { env: { ...process.env, QT_QPA_PLATFORM: "offscreen" }, encoding: "utf-8" }).trim();
        assert.equal(said, desktop, `${language} ${sample} (${x}, ${y})`);
      }
      assert.deepEqual(errors, []);
      await page.close();
    }
  });

  // The words a learner meets first, in each language, from the desktop's catalogue.
  const languages = [
    { lang: "tr", original: "Orijinal fotoğraf :", processed: "İşlenmiş fotoğraf :", effects: ["Pozitif", "Negatif", "Alt üst", "Ayna görüntüsü", "Buzlu cam", "Renk aralığı", "Siyah / Beyaz", "Kenar çizgileri", "Erozyon"], button: "English", status: /^“sekiller\.bmp” alındı: 160 × 120 piksel, sütun 1 … 159, satır 1 … 119/ },
    { lang: "en", original: "Original photo :", processed: "Processed photo :", effects: ["Positive", "Negative", "Upside down", "Mirror image", "Mosaic", "Range", "Black and white", "Edge lines", "Erosion"], button: "Türkçe", status: /^“sekiller\.bmp” imported: 160 × 120 pixels, columns 1 … 159, rows 1 … 119/ },
  ];
  for (const language of languages)
    test(`in ${language.lang}`, { timeout: 60000 }, async () => {
      const { page, errors } = await openPage(pageUrl + "?lang=" + language.lang);
      await page.evaluate(() => self.goruntu.openSample("sekiller.bmp"));
      const shown = await page.evaluate(() => ({
        lang: document.documentElement.lang,
        original: document.getElementById("original-label").textContent,
        processed: document.getElementById("processed-label").textContent,
        effects: [...document.querySelectorAll("#effect-list label")].map((l) => l.textContent),
        button: document.getElementById("language").textContent,
        status: document.getElementById("status").textContent,
        unlabelled: [...document.querySelectorAll("button, select, input, canvas")]
          .filter((c) => c.getAttribute("aria-hidden") !== "true")
          .filter((c) => !c.getAttribute("aria-label") && !c.labels?.length && !c.textContent.trim() && !c.getAttribute("aria-labelledby"))
          .map((c) => c.id),
      }));
      assert.equal(shown.lang, language.lang);
      assert.equal(shown.original, language.original);
      assert.equal(shown.processed, language.processed);
      assert.deepEqual(shown.effects, language.effects);
      assert.equal(shown.button, language.button);
      assert.match(shown.status, language.status);
      assert.deepEqual(shown.unlabelled, [], "every control has a name");
      // The button turns the page into the other language, the message of the moment too.
      await page.click("#language");
      const other = languages.find((l) => l !== language);
      assert.equal(await page.evaluate(() => document.getElementById("original-label").textContent), other.original);
      assert.match(await page.evaluate(() => document.getElementById("status").textContent), other.status);
      assert.deepEqual(errors, []);
      await page.close();
    });
});

describe("touch and keyboard", () => {
  // A Chromebook's screen and a tablet upright.
  for (const [width, height] of [[1280, 800], [800, 1280]])
    test(`at ${width} × ${height}: fingertip-sized controls, no sideways scrolling, all reached by Tab`, { timeout: 60000 }, async () => {
      const { page, errors } = await openPage(pageUrl + "?lang=tr");
      await page.setViewport({ width, height });
      const measured = await page.evaluate(() => {
        const targets = ["#language", "#sample", "label.file", "#zoom", "#run", "#original", ...document.querySelectorAll("#effect-list label")];
        return {
          small: targets.map((t) => (typeof t === "string" ? document.querySelector(t) : t))
            .map((e) => ({ what: e.id || e.className || e.textContent, box: e.getBoundingClientRect() }))
            .filter(({ box }) => box.width < 44 || box.height < 44).map(({ what, box }) => `${what} ${box.width}×${box.height}`),
          scrollWidth: document.scrollingElement.scrollWidth,
          width: innerWidth,
        };
      });
      assert.deepEqual(measured.small, [], "controls under 44 × 44 px");
      assert.ok(measured.scrollWidth <= measured.width, `the page is ${measured.scrollWidth} px wide in ${measured.width}`);
      const reached = [];
      for (let n = 0; n < 14; ++n) {
        await page.keyboard.press("Tab");
        reached.push(await page.evaluate(() => document.activeElement.id));
      }
      for (const id of ["language", "sample", "own", "zoom", "original"]) assert.ok(reached.includes(id), `Tab reaches #${id}: ${reached}`);
      assert.deepEqual(errors, []);
      await page.close();
    });
});

// The page's words are the desktop's: web/words.py takes each from the
// translation file and refuses a text it does not find or whose English is unfinished.
test("the build takes the desktop's words from the translation file and refuses what is missing there", () => {
  const root = process.env.GORUNTU_ROOT;
  const ts = `<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="tr_TR">
<context><name>MainWindow</name>
<message><source>Orijinal fotoğraf :</source><translation>Original photo :</translation></message>
<message><source>Yakınlaştırma:</source><translation type="unfinished"></translation></message>
</context>
</TS>
`;
  writeFileSync(join(work, "small.ts"), ts);
  const cases = [
    { name: "found", desktop: { original: ["MainWindow", "Orijinal fotoğraf :"] }, fails: null },
    { name: "unfinished", desktop: { zoom: ["MainWindow", "Yakınlaştırma:"] }, fails: /no English yet: MainWindow 'Yakınlaştırma:'/ },
    { name: "not there", desktop: { lens: ["MainWindow", "Mercek"] }, fails: /not in the translation file: MainWindow 'Mercek'/ },
    { name: "another context", desktop: { original: ["LensPanel", "Orijinal fotoğraf :"] }, fails: /not in the translation file: LensPanel/ },
  ];
  for (const { name, desktop, fails } of cases) {
    writeFileSync(join(work, "words.json"), JSON.stringify({ fromDesktop: desktop, pageOnly: { title: ["Görüntü İşleme", "Image Processing"] } }));
    const output = join(work, `words-${name}.js`);
    const run = () => execFileSync("python3", [join(root, "web", "words.py"), join(work, "words.json"), join(work, "small.ts"), output],
                                   { encoding: "utf-8", stdio: ["ignore", "pipe", "pipe"] });
    if (fails) {
      assert.throws(run, (error) => fails.test(error.stderr), name);
      continue;
    }
    run();
    const script = readFileSync(output, "utf-8");
    const words = JSON.parse(script.slice(script.indexOf("{"), script.lastIndexOf("}") + 1));
    assert.deepEqual(words, { tr: { original: "Orijinal fotoğraf :", title: "Görüntü İşleme" },
                              en: { original: "Original photo :", title: "Image Processing" } }, name);
  }
});

test("the page's own files, the core inside, stay under 1 MB (the sample pictures apart)", () => {
  const files = ["core.js", "app.js", "words.js", "style.css", "index.html", "sw.js", "manifest.webmanifest"];
  const bytes = files.reduce((sum, name) => sum + readFileSync(join(site, name)).length, 0);
  assert.ok(bytes <= 1024 * 1024, `${bytes} bytes`);
});

describe("served, then offline", () => {
  test("installable, and the service worker keeps the page: it opens and imports with the server gone", { timeout: 60000 }, async () => {
    const types = { ".html": "text/html", ".js": "text/javascript", ".css": "text/css", ".webmanifest": "application/manifest+json",
                    ".png": "image/png", ".svg": "image/svg+xml" };
    const server = createServer((request, response) => {
      const path = decodeURIComponent(new URL(request.url, "http://x").pathname);
      const file = join(site, path.endsWith("/") ? path + "index.html" : path);
      try {
        const body = readFileSync(file);
        response.writeHead(200, { "Content-Type": types[extname(file)] || "application/octet-stream" });
        response.end(body);
      } catch {
        response.writeHead(404);
        response.end();
      }
    });
    await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
    const url = `http://127.0.0.1:${server.address().port}/index.html?lang=tr`;
    const { page, errors } = await openPage(url);
    await page.evaluate(() => navigator.serviceWorker.ready);
    // What Chromium asks of a page before it offers to install it as an app.
    const session = await page.createCDPSession();
    const manifest = await session.send("Page.getAppManifest");
    assert.deepEqual(manifest.errors, []);
    assert.equal(JSON.parse(manifest.data).name, "Görüntü İşleme");
    assert.deepEqual((await session.send("Page.getInstallabilityErrors")).installabilityErrors, []);
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 20000 }).catch(async () => {
      await page.reload({ waitUntil: "load" }); // the first load is not yet the worker's
    });
    server.closeAllConnections();
    await new Promise((resolve) => server.close(resolve));
    await page.reload({ waitUntil: "load" });
    await page.waitForFunction(() => self.goruntu && self.goruntu.capture().width > 0, { timeout: 20000 });
    assert.equal(await page.evaluate(() => self.goruntu.openSample("renk-cemberi.gif")), true);
    const capture = await page.evaluate(() => self.goruntu.capture());
    assert.deepEqual(differences(capture, desktopCapture("renk-cemberi.gif")), []);
    assert.deepEqual(errors, []);
    await page.close();
  });
});

// The batch renderer's output of every sample for one run: its options from
// `settings` (the page's names), each picture's file or files (the black and
// white window's five boxes) read back in the order the page draws them.
const kDefaults = { mosaic: "2", brightness: 0, red: 0, green: 0, blue: 0, lower: "64", upper: "128", erosion: "3" };
const kBatchFlags = { mosaic: "--mozaik", brightness: "--parlaklik", red: "--kirmizi", green: "--yesil", blue: "--mavi",
                      lower: "--alt-sinir", upper: "--ust-sinir", erosion: "--erozyon" };
const kBlackWhiteFiles = ["orijinal", "ortalama", "kirmizi", "yesil", "mavi"];
function desktopRun(option, settings, names, folder = samplesDir) {
  const output = mkdtempSync(join(work, "run-"));
  const flags = Object.entries(settings).flatMap(([key, value]) => [kBatchFlags[key], String(value)]);
  execFileSync(toplu, ["-q", "-e", String(option), ...flags, ...names.map((n) => join(folder, n)), "-o", output], {
    env: { ...process.env, QT_QPA_PLATFORM: "offscreen" }, stdio: ["ignore", "ignore", "inherit"],
  });
  const stem = (name) => name.slice(0, -extname(name).length);
  return Object.fromEntries(names.map((name) => [name, option === 7
    ? kBlackWhiteFiles.map((part) => readBmp(join(output, `${stem(name)}-${part}.bmp`)))
    : [readBmp(join(output, stem(name) + ".bmp"))]]));
}

describe("the effects", () => {
  // Every effect with the settings it starts with, then settings that each
  // reach a different part of a rule: the sliders' caps at 0 and 255, a
  // mosaic size refused (the run takes 2), a range with a fraction, an
  // erosion deeper than the default, the range's bounds crossed.
  const runs = [
    ...[1, 2, 3, 4, 5, 6, 7, 8, 9].map((option) => ({ option, settings: {} })),
    { option: 1, settings: { brightness: 40, red: -90, green: 255, blue: -255 } },
    { option: 3, settings: { brightness: -30, blue: 120 } },
    { option: 5, settings: { mosaic: "4", red: 60 } },
    { option: 5, settings: { mosaic: "7" } },
    { option: 6, settings: { lower: "30.5", upper: "200", green: -40 } },
    { option: 6, settings: { lower: "150", upper: "20" } },
    { option: 7, settings: { brightness: 25, red: -200 } },
    { option: 8, settings: { brightness: 70 } },
    { option: 9, settings: { erosion: "6", green: 30 } },
  ];
  test("every effect on every BMP and GIF sample draws what goruntu-toplu draws, byte for byte", { timeout: 180000 }, async () => {
    const { page, errors } = await openPage(pageUrl + "?lang=tr");
    const names = samples.filter((n) => extname(n) !== ".jpg");
    assert.ok(names.length >= 4, "BMP and GIF samples: " + names);
    const offered = await page.evaluate(() => self.goruntu.catalogue().effects.map((e) => e.option));
    assert.deepEqual(offered, [1, 2, 3, 4, 5, 6, 7, 8, 9], "the page offers the effect table's nine");
    const desktop = runs.map(({ option, settings }) => desktopRun(option, settings, names));
    for (const name of names) {
      assert.equal(await page.evaluate((n) => self.goruntu.openSample(n), name), true, name + " opens");
      for (const [k, { option, settings }] of runs.entries()) {
        const what = `${name}, option ${option} ${JSON.stringify(settings)}`;
        const drawn = await page.evaluate((o, s) => self.goruntu.run(o, s), option, { ...kDefaults, ...settings });
        const expected = desktop[k][name];
        assert.equal(drawn.length, expected.length, what + ": pictures drawn");
        for (const [box, picture] of expected.entries()) {
          const page_ = drawn[box];
          assert.equal(page_.length, picture.width * picture.height, what + ": size");
          const differing = [];
          for (let i = 0; i < page_.length; ++i)
            if (page_[i] !== picture.colours[i]) differing.push([i % picture.width, Math.floor(i / picture.width), page_[i], picture.colours[i]]);
          assert.deepEqual(differing.slice(0, 4), [], `${what}, picture ${box}: ${differing.length} pixels differ`);
        }
      }
    }
    assert.deepEqual(errors, []);
    await page.close();
  });

  test("the canvas shows the run; a refused mosaic size is said and set back to 2; the rule and its settings", { timeout: 60000 }, async () => {
    const { page, errors } = await openPage(pageUrl + "?lang=en");
    await page.evaluate(() => self.goruntu.openSample("sekiller.bmp"));
    // The first run came with the import: Positive, nothing adjusted, on the canvas.
    const first = await page.evaluate(() => self.goruntu.processedCanvas());
    assert.deepEqual(first, Array.from(desktopRun(1, {}, ["sekiller.bmp"])["sekiller.bmp"][0].colours), "the import's own run");
    await page.click("#effect-list label:nth-child(5)");
    await page.evaluate(() => { document.getElementById("mosaic").value = "9"; });
    await page.click("#run");
    const shown = await page.evaluate(() => ({
      status: document.getElementById("status").textContent,
      mosaic: document.getElementById("mosaic").value,
      rule: document.getElementById("effect-rule").textContent,
      bold: [...document.querySelectorAll("#settings .reads input")].map((i) => i.id),
      canvas: self.goruntu.processedCanvas(),
    }));
    assert.equal(shown.status, "Attention! The mosaic size can be 1...4.", "the desktop's message box, in the live region");
    assert.equal(shown.mosaic, "2");
    assert.match(shown.rule, /^At every a-th pixel a 3 × 3 dot/);
    assert.deepEqual(shown.bold, ["brightness", "red-filter", "green-filter", "blue-filter", "mosaic"]);
    assert.deepEqual(shown.canvas, Array.from(desktopRun(5, { mosaic: "9" }, ["sekiller.bmp"])["sekiller.bmp"][0].colours));
    // Black and white: five boxes beside the processed photo, which stays.
    await page.click("#effect-list label:nth-child(7)");
    const boxes = await page.evaluate(() => ({
      hidden: document.getElementById("black-white").hidden,
      captions: [...document.querySelectorAll("#black-white .boxes figcaption")].map((c) => c.textContent),
      canvas: self.goruntu.processedCanvas(),
    }));
    assert.equal(boxes.hidden, false);
    assert.equal(boxes.captions.length, 5);
    assert.deepEqual(boxes.canvas, shown.canvas, "the processed photo keeps the run before");
    assert.deepEqual(errors, []);
    await page.close();
  });

  // Slow motion of a run on a small picture of the test's own: begun paused,
  // a few single steps, then a column at a time to its end, when the boxes
  // hold what the batch renderer draws; or stopped half-way, when they hold
  // part of it. Each effect here draws in a way of its own: every pixel
  // once, 3 × 3 dots, passes in place, five boxes.
  const slowRuns = [
    { option: 4, settings: {}, boxes: 1 },
    { option: 5, settings: { mosaic: "3" }, boxes: 1 },
    { option: 9, settings: { erosion: "2", red: 40 }, boxes: 1 },
    { option: 7, settings: {}, boxes: 5 },
  ];
  for (const { option, settings, boxes } of slowRuns)
    test(`option ${option} in slow motion: paused, stepped, to its end; stopped half-way`, { timeout: 60000 }, async () => {
      const { page, errors } = await openPage(pageUrl + "?lang=tr");
      const name = `yavas-${option}.bmp`;
      writeBmp(join(work, name), 14, 11);
      const desktop = desktopRun(option, { ...kDefaults, ...settings }, [name], work)[name];
      await (await page.$("#own")).uploadFile(join(work, name));
      await page.waitForFunction((n) => self.goruntu.capture().name === n, {}, name);
      const fields = { mosaic: "mosaic", red: "red-filter", erosion: "erosion" };
      await page.click("#slow-run-on");
      await page.click(`#effect-list input[value="${option}"]`);
      await page.evaluate((s, f) => { for (const [key, value] of Object.entries(s)) document.getElementById(f[key]).value = value; },
                          settings, fields);
      await page.click("#slow-pause");
      await page.click("#run");
      const line = () => page.evaluate(() => document.getElementById("slow-status").textContent);
      const begun = await line();
      const match = /^Duraklatıldı · 0 \/ (\d+) piksel$/.exec(begun);
      assert.ok(match, begun);
      const total = Number(match[1]);
      assert.ok(total > 3, `${total} draws: more than the steps taken below`);
      for (let k = 1; k <= 3; ++k) {
        await page.click("#slow-step");
        assert.match(await line(), new RegExp(`^Duraklatıldı: Geçiş 1/\\d+, x = \\d+, y = \\d+ · ${k} / ${total} piksel$`));
      }
      assert.equal(await page.evaluate(() => self.goruntu.slowRunning()), true);
      // Stopped after a few steps: part drawn, the rest the box's background.
      await page.click("#slow-stop");
      assert.match(await line(), new RegExp(`^Durduruldu: Geçiş 1/\\d+, x = \\d+, y = \\d+ · 3 / ${total} piksel$`));
      const stopped = await page.evaluate(() => self.goruntu.drawn());
      assert.equal(stopped.length, boxes);
      const blank = 0xc8d0d4;
      const changed = stopped.flat().filter((c) => c !== blank).length;
      assert.ok(changed >= 1 && changed <= 3 * 9, `${changed} pixels drawn in 3 steps`);
      // Again, a column at a time at the fastest pace, to its end.
      await page.select("#slow-size", "column");
      await page.select("#slow-pace", "50");
      await page.click("#slow-pause");
      await page.click("#run");
      await page.waitForFunction(() => !self.goruntu.slowRunning(), { timeout: 30000 });
      assert.equal(await line(), `${await page.evaluate((o) => self.goruntu.catalogue().effects[o - 1].caption, option)} adım adım işlendi: ${total} / ${total} piksel.`);
      const ended = await page.evaluate(() => self.goruntu.drawn());
      assert.equal(ended.length, desktop.length);
      for (const [k, picture] of desktop.entries())
        assert.deepEqual(ended[k], Array.from(picture.colours), `box ${k}: the batch renderer's`);
      assert.deepEqual(errors, []);
      await page.close();
    });

  // The lens on the processed photo: a pixel's working after a run, in the
  // desktop's words, line for line. Each case reaches a different part of
  // the words: a pixel never visited (column 0, past the picture), a flip's
  // source, a range typed with a decimal comma and a bound with thousands,
  // a dot and no dot, the mean's rounding, edge lines at the picture's edge,
  // erosion with a depth that is not whole, a refused mosaic size.
  const workings = [
    { lang: "tr", sample: "sekiller.bmp", option: 1, x: 0, y: 5, settings: { brightness: 20 } },
    { lang: "en", sample: "sekiller.bmp", option: 2, x: 40, y: 30, settings: {} },
    { lang: "tr", sample: "yazi.gif", option: 3, x: 12, y: 7, settings: { blue: -40 } },
    { lang: "en", sample: "renk-cemberi.gif", option: 4, x: 60, y: 70, settings: { red: 255 } },
    { lang: "tr", sample: "sekiller.bmp", option: 5, x: 40, y: 30, settings: { mosaic: "3" } },
    { lang: "en", sample: "sekiller.bmp", option: 5, x: 1, y: 1, settings: { mosaic: "9" } },
    { lang: "tr", sample: "renk-cemberi.gif", option: 6, x: 60, y: 70, settings: { lower: "30,5", upper: "1200.25" } },
    { lang: "en", sample: "renk-cemberi.gif", option: 6, x: 60, y: 70, settings: { lower: "30.5", upper: "1200.25", green: -100 } },
    { lang: "tr", sample: "gecisler.bmp", option: 7, x: 33, y: 20, settings: { brightness: 7 } },
    { lang: "en", sample: "ince-cizgiler.bmp", option: 8, x: 1, y: 1, settings: {} },
    { lang: "tr", sample: "sekiller.bmp", option: 8, x: 30, y: 40, settings: { brightness: -60 } },
    { lang: "tr", sample: "sekiller.bmp", option: 9, x: 40, y: 30, settings: { erosion: "2,5" } },
    { lang: "en", sample: "yazi.gif", option: 9, x: 2, y: 2, settings: { erosion: "4" } },
    { lang: "en", sample: "sekiller.bmp", option: 1, x: 159, y: 119, settings: {} },
    { lang: "tr", sample: "sekiller.bmp", option: 3, x: 20, y: 0, settings: {} },
  ];
  test("a processed pixel in the lens: its working line for line as the desktop's lens says it", { timeout: 90000 }, async () => {
    const pages = {};
    for (const lang of ["tr", "en"]) pages[lang] = await openPage(pageUrl + "?lang=" + lang);
    for (const { lang, sample, option, x, y, settings } of workings) {
      const { page } = pages[lang];
      const what = `${lang} ${sample} option ${option} (${x}, ${y}) ${JSON.stringify(settings)}`;
      if (await page.evaluate(() => self.goruntu.capture().name) !== sample) await page.evaluate((n) => self.goruntu.openSample(n), sample);
      await page.evaluate((o, s) => self.goruntu.run(o, s), option, { ...kDefaults, ...settings });
      await page.evaluate((px, py) => self.goruntu.pinProcessed(px, py), x, y);
      const said = await page.evaluate(() => self.goruntu.workingSteps());
      const args = [lang, join(samplesDir, sample), String(option), String(x), String(y),
                    ...Object.entries({ ...kDefaults, ...settings }).map(([k, v]) => `${k}=${v}`)];
      const desktop = execFileSync(workingWords, args, { env: { ...process.env, QT_QPA_PLATFORM: "offscreen" }, encoding: "utf-8",
                                                         stdio: ["ignore", "pipe", "ignore"] }).replace(/\n$/, "").split("\n");
      assert.ok(desktop.length >= 1 && desktop[0] !== "", what + ": the desktop says something");
      assert.deepEqual(said, desktop, what);
    }
    for (const lang of ["tr", "en"]) {
      assert.deepEqual(pages[lang].errors, []);
      await pages[lang].page.close();
    }
  });
});

describe("the lens's marks", () => {
  // Each: the run, the pixel, the channel and for erosion the pass the lens shows.
  const marked = [
    { lang: "tr", sample: "sekiller.bmp", option: 9, x: 40, y: 30, settings: { erosion: "2" }, channel: 0, pass: 1 },
    { lang: "en", sample: "sekiller.bmp", option: 9, x: 40, y: 30, settings: { erosion: "2" }, channel: 2, pass: 2 },
    { lang: "tr", sample: "yazi.gif", option: 9, x: 5, y: 6, settings: { erosion: "1,5" }, channel: 1, pass: 1 },
    { lang: "en", sample: "sekiller.bmp", option: 8, x: 30, y: 40, settings: { brightness: -60 }, channel: 1 },
    { lang: "tr", sample: "renk-cemberi.gif", option: 5, x: 60, y: 70, settings: { mosaic: "3" }, channel: 0 },
    { lang: "en", sample: "sekiller.bmp", option: 4, x: 80, y: 5, settings: {}, channel: 0 },
    { lang: "tr", sample: "gecisler.bmp", option: 3, x: 33, y: 60, settings: {}, channel: 1 },
    // A point effect reads the pixel alone, and the lens marks nothing.
    { lang: "en", sample: "gecisler.bmp", option: 1, x: 33, y: 20, settings: { red: 40 }, channel: 0, none: true },
  ];
  const roleWords = { tr: ["hesabın okuduğu hücre", "buzlu camın noktası", "okunan ya da kaynak piksel", "bu geçişte yenilenmiş komşu"],
                      en: ["a cell the working reads", "the frosted glass's dot", "the pixel read or the source",
                           "a neighbour renewed in this pass"] };
  test("the cells the rule reads, as the desktop's lens marks them, each saying its role", { timeout: 90000 }, async () => {
    const pages = {};
    for (const lang of ["tr", "en"]) pages[lang] = await openPage(pageUrl + "?lang=" + lang);
    for (const { lang, sample, option, x, y, settings, channel, pass, none } of marked) {
      const { page } = pages[lang];
      const what = `${lang} ${sample} option ${option} (${x}, ${y}) channel ${channel} pass ${pass}`;
      if (await page.evaluate(() => self.goruntu.capture().name) !== sample) await page.evaluate((n) => self.goruntu.openSample(n), sample);
      await page.evaluate((o, s) => self.goruntu.run(o, s), option, { ...kDefaults, ...settings });
      await page.evaluate((px, py) => self.goruntu.pinProcessed(px, py), x, y);
      const shown = await page.evaluate((c, p) => self.goruntu.lensMarks(c, p), channel, pass);
      const args = [lang, join(samplesDir, sample), String(option), String(x), String(y),
                    ...Object.entries({ ...kDefaults, ...settings }).map(([k, v]) => `${k}=${v}`), `mask=${channel}/${pass || 0}`];
      const lines = execFileSync(workingWords, args, { env: { ...process.env, QT_QPA_PLATFORM: "offscreen" }, encoding: "utf-8",
                                                       stdio: ["ignore", "pipe", "ignore"] }).replace(/\n$/, "").split("\n");
      const caption = lines.slice(lines.indexOf("--") + 1).join("\n");
      const desktop = lines.slice(0, lines.indexOf("--")).map((line) => {
        const [mx, my, role, ...note] = line.split(" ");
        return { x: Number(mx), y: Number(my), role: Number(role), note: note.join(" ") };
      }).filter((m) => Math.abs(m.x - x) <= 2 && Math.abs(m.y - y) <= 2);
      const order = (a, b) => a.x - b.x || a.y - b.y;
      assert.equal(desktop.length === 0, none === true, what + ": the desktop marks a cell, or none for a point effect");
      assert.deepEqual(shown.marks.map(({ x: mx, y: my, role, note }) => ({ x: mx, y: my, role, note })).sort(order), desktop.sort(order), what);
      assert.equal(shown.caption, caption, what + ": the line under the grid");
      for (const m of shown.marks) assert.ok(m.text.startsWith(roleWords[lang][m.role] + ": "), `${what}: (${m.x}, ${m.y}) says its role`);
      if (settings.erosion === "2") assert.equal(shown.passes, 2, what + ": the passes to choose from");
    }
    for (const lang of ["tr", "en"]) {
      assert.deepEqual(pages[lang].errors, []);
      await pages[lang].page.close();
    }
  });
});

describe("practice", () => {
  // The panel's question is HTML (the effect in bold, a line break): its text, as the page's element reads.
  const textOf = (html) => html.replace(/<[^>]*>/g, "").replace(/&lt;/g, "<").replace(/&gt;/g, ">").replace(/&quot;/g, '"')
    .replace(/&amp;/g, "&");
  // What the boxes shown take for a right answer, from the answer the round holds.
  // Forms: 0 one channel, 1 red green blue, 2 a grey, 3 a source pixel's x and y.
  // The panel's score ends with where it saved the results, a file the page does not keep.
  const withoutSaving = (score) => (score === "" ? "" : score.slice(0, score.lastIndexOf("\n\n")));
  const rightBoxes = ({ form, channel }, answer) => [[answer[channel]], answer, [answer[0]], answer.slice(0, 2)][form];
  // A round per level, in both languages: each question answered wrong, then
  // with a hint right, and on (the third left after its hint); the last
  // question's hints all taken, and one more.
  const rounds = [
    { lang: "tr", sample: "sekiller.bmp", level: 1, drawn: 123 },
    { lang: "en", sample: "renk-cemberi.gif", level: 2, drawn: 456 },
    { lang: "tr", sample: "gecisler.bmp", level: 3, drawn: 789 },
    { lang: "en", sample: "sekiller.bmp", level: 4, drawn: 321 },
    { lang: "tr", sample: "yazi.gif", level: 5, drawn: 654 },
    { lang: "en", sample: "sekiller.bmp", level: 6, drawn: 987 },
  ];
  test("a question answered wrong and right on the page says what the desktop's panel says", { timeout: 120000 }, async () => {
    const pages = {};
    for (const lang of ["tr", "en"]) pages[lang] = await openPage(pageUrl + "?lang=" + lang);
    for (const { lang, sample, level, drawn } of rounds) {
      const { page } = pages[lang];
      const what = `${lang} ${sample} level ${level}`;
      await page.bringToFront(); // a tab in the background takes no clicks
      if (await page.evaluate(() => self.goruntu.capture().name) !== sample) await page.evaluate((n) => self.goruntu.openSample(n), sample);
      const first = await page.evaluate((l, d) => self.goruntu.startPractice(l, d), level, drawn);
      assert.ok(first && first.count === 5, what + ": a round of five questions");
      const desktopRun = (steps) => JSON.parse(execFileSync(practiceWords, [lang, join(samplesDir, sample), String(first.number), ...steps],
        { env: { ...process.env, QT_QPA_PLATFORM: "offscreen" }, encoding: "utf-8", stdio: ["ignore", "pipe", "ignore"] }));
      const { answers } = desktopRun([]);
      assert.equal(answers.length, 5, what);
      // The page's steps, as a student takes them, and the panel's the same steps.
      const steps = [];
      const seen = [];
      const look = async () => seen.push(await page.evaluate(() => ({
        title: document.getElementById("practice-title").textContent,
        question: document.getElementById("practice-question").textContent,
        feedback: self.goruntu.practiceFeedback(), hints: self.goruntu.practiceHints(),
        score: document.getElementById("practice-score").textContent })));
      const type = async (numbers) => {
        for (const [k, n] of numbers.entries()) {
          const box = `#practice-answer-${k}`;
          await page.click(box, { clickCount: 3 });
          await page.keyboard.press("Backspace");
          await page.type(box, String(n));
        }
        steps.push("check=" + numbers.join(","));
      };
      await look();
      for (let q = 0; q < 5; ++q) {
        const asked = await page.evaluate(() => JSON.parse(self.goruntu.practiceQuestionJson()));
        const boxes = await page.$$eval("#practice-answers input", (inputs) => inputs.map((i) => ({
          type: i.type, inputMode: i.inputMode, label: i.closest("label") ? i.closest("label").textContent.trim() : "" })));
        assert.deepEqual(boxes.map((b) => b.label), asked.boxes, what + ": each box has its caption");
        assert.ok(boxes.every((b) => b.type === "number" && b.inputMode === "numeric"), what + ": number boxes for a tablet's keyboard");
        const right = rightBoxes(asked, answers[q]);
        assert.equal(right.length, asked.boxes.length, what);
        const wrong = [right[0] < 255 ? right[0] + 1 : right[0] - 1, ...right.slice(1)];
        await type(wrong);
        await page.click("#practice-check");
        await look();
        await page.click("#practice-hint");
        steps.push("hint");
        await look();
        // The third question left unanswered: "Sonraki" then says its answer.
        if (q !== 2) {
          await type(right);
          await page.keyboard.press("Enter"); // Enter in a box checks, as "Kontrol et"
          await look();
        }
        if (q === 4) {
          for (let h = 0; h < 3; ++h) { // two more than the first, then the words that all are given
            await page.click("#practice-hint");
            steps.push("hint");
            await look();
          }
        }
        await page.click("#practice-next");
        steps.push("next");
        await look();
      }
      const desktop = desktopRun(steps).seen;
      assert.equal(seen.length, desktop.length, what);
      for (const [k, step] of desktop.entries()) {
        const at = `${what}, after ${k === 0 ? "the start" : steps[k - 1]} (step ${k})`;
        assert.equal(seen[k].title, step.title, at + ": title");
        assert.equal(seen[k].question, textOf(step.question), at + ": question");
        assert.equal(seen[k].feedback, step.feedback, at + ": feedback");
        assert.equal(seen[k].hints, step.hints, at + ": hints");
        assert.equal(seen[k].score, withoutSaving(step.score), at + ": score");
      }
      assert.ok(seen.at(-1).score.split("\n").length >= 5 + 6, what + ": the end shows the score, its counts and each question");
      // The wrong answer was said wrong and the right one right: the two feedbacks differ, the right one names the number.
      assert.notEqual(seen[1].feedback, seen[3].feedback, what);
      assert.ok(seen[1].feedback.split("\n").length >= 2, what + ": a wrong answer is said number by number");
      assert.equal(await page.evaluate(() => document.getElementById("practice-check").disabled), true, what + ": the round is over");
    }
    // The round's length chosen in the box, the round started with "Başla": answered
    // right, wrong, after a hint and skipped, the end says the panel's score.
    for (const lang of ["tr", "en"]) {
      const { page } = pages[lang];
      await page.bringToFront();
      await page.evaluate(() => self.goruntu.openSample("sekiller.bmp"));
      assert.equal(await page.$eval("#practice-count", (box) => box.value), "5", lang + ": five questions unless chosen");
      await page.click("#practice-count", { clickCount: 3 });
      await page.keyboard.press("Backspace");
      await page.type("#practice-count", "4");
      await page.click("#practice-start");
      const asked = await page.evaluate(() => JSON.parse(self.goruntu.practiceQuestionJson()));
      assert.equal(asked.count, 4, lang + ": the round is as long as chosen");
      const desktopRun = (steps) => JSON.parse(execFileSync(practiceWords, [lang, join(samplesDir, "sekiller.bmp"), String(asked.number), ...steps],
        { env: { ...process.env, QT_QPA_PLATFORM: "offscreen" }, encoding: "utf-8", stdio: ["ignore", "pipe", "ignore"] }));
      const { answers } = desktopRun([]);
      assert.equal(answers.length, 4, lang + ": the desktop asks as many for the same round");
      const steps = [];
      const answer = async (numbers) => {
        for (const [k, n] of numbers.entries()) {
          await page.click(`#practice-answer-${k}`, { clickCount: 3 });
          await page.keyboard.press("Backspace");
          await page.type(`#practice-answer-${k}`, String(n));
        }
        await page.click("#practice-check");
        steps.push("check=" + numbers.join(","));
      };
      for (let q = 0; q < 4; ++q) {
        const now = await page.evaluate(() => JSON.parse(self.goruntu.practiceQuestionJson()));
        const right = rightBoxes(now, answers[q]);
        const wrong = [right[0] < 255 ? right[0] + 1 : right[0] - 1, ...right.slice(1)];
        if (q === 0) await answer(right);
        if (q === 1) await answer(wrong);
        if (q === 2) {
          await page.click("#practice-hint");
          steps.push("hint");
          await answer(right);
        }
        assert.equal(await page.$eval("#practice-score", (p) => p.textContent), "", lang + ": no score while the round goes on");
        await page.click("#practice-next");
        steps.push("next");
      }
      const end = desktopRun(steps).seen.at(-1);
      assert.equal(await page.$eval("#practice-title", (p) => p.textContent), end.title, lang + ": the end's title");
      const score = await page.$eval("#practice-score", (p) => p.textContent);
      assert.equal(score, withoutSaving(end.score), lang + ": the score in the panel's words");
      assert.doesNotMatch(score, /%\d/, lang + ": every number filled in");
      assert.equal(await page.$eval("#practice-score", (p) => p.getAttribute("aria-live")), "polite", lang + ": the score is announced");
    }
    // The language changed in the middle of a question: its words in the other, the number typed kept.
    const { page } = pages.tr;
    await page.bringToFront();
    const asked = await page.evaluate(() => self.goruntu.startPractice(2, 404));
    await page.type("#practice-answer-0", "12");
    await page.click("#language");
    const english = JSON.parse(execFileSync(practiceWords, ["en", join(samplesDir, await page.evaluate(() => self.goruntu.capture().name)),
      String(asked.number)], { env: { ...process.env, QT_QPA_PLATFORM: "offscreen" }, encoding: "utf-8",
                               stdio: ["ignore", "pipe", "ignore"] })).seen[0];
    assert.equal(await page.evaluate(() => document.getElementById("practice-title").textContent), english.title);
    assert.equal(await page.evaluate(() => document.getElementById("practice-question").textContent), textOf(english.question));
    assert.equal(await page.evaluate(() => document.getElementById("practice-answer-0").value), "12");
    await page.click("#language");
    // A new picture ends the round, as on the desktop.
    await page.evaluate(() => self.goruntu.startPractice(1, 500));
    assert.equal(await page.evaluate(() => document.getElementById("practice-check").disabled), false);
    await page.evaluate(() => self.goruntu.openSample("gecisler.bmp"));
    assert.equal(await page.evaluate(() => document.getElementById("practice-check").disabled), true);
    assert.equal(await page.evaluate(() => document.getElementById("practice-feedback").getAttribute("aria-live")), "polite");
    for (const lang of ["tr", "en"]) {
      assert.deepEqual(pages[lang].errors, []);
      await pages[lang].page.close();
    }
  });
});
