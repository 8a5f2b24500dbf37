// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
//
// The lesson's page: a picture decoded by the browser goes through the image
// core's import (compiled to WebAssembly, core.js), and the lens explains
// any pixel of that capture with the desktop's own words. A classic script,
// not a module, so that the page also runs when opened from a folder
// (file://), where a browser loads no module and fetches no file.
"use strict";

(function () {
  const words = self.GORUNTU_WORDS;
  const samples = self.GORUNTU_SAMPLES;
  const kSize = 501; // positions per axis of the workspace
  const kLensRadius = 2; // a 5 × 5 lens

  // The language: ?lang= first, then the one chosen before, then the browser's.
  function firstLanguage() {
    const asked = new URLSearchParams(location.search).get("lang");
    if (asked === "tr" || asked === "en") return asked;
    try {
      const kept = localStorage.getItem("goruntu-language");
      if (kept === "tr" || kept === "en") return kept;
    } catch (e) { /* storage may be closed to a file:// page */ }
    return (navigator.language || "tr").toLowerCase().startsWith("tr") ? "tr" : "en";
  }
  let language = firstLanguage();

  // A text of the catalogue with %1, %2 … filled in, each place once, as Qt's arg() does.
  function word(key, ...args) {
    const text = words[language][key];
    if (text === undefined) throw new Error("no word " + key);
    return text.replace(/%(\d+)/g, (whole, n) => (n - 1 < args.length ? String(args[n - 1]) : whole));
  }
  // A caption without its "&" (the desktop's Alt key letter).
  function caption(key) { return word(key).replace(/&(.)/g, "$1").trim(); }
  function escapeHtml(text) {
    return String(text).replace(/[&<>"]/g, (c) => ({ "&": "&amp;", "<": "&lt;", ">": "&gt;", '"': "&quot;" })[c]);
  }

  const $ = (id) => document.getElementById(id);
  const status = $("status");
  const original = $("original");
  const processed = $("processed");

  // What the page holds of the current picture.
  const picture = { name: "", width: 0, height: 0, rgba: null, genislik: 0, yukseklik: 0, renk: null, kanal: null };
  let lens = null; // the pinned pixel {x, y}, or null
  let lastStatus = null; // [key, args] of the last message, said again in a new language

  function say(key, ...args) {
    lastStatus = [key, args];
    status.textContent = word(key, ...args);
  }

  function applyLanguage() {
    document.documentElement.lang = language;
    document.title = word("title");
    for (const element of document.querySelectorAll("[data-word]")) element.textContent = caption(element.dataset.word);
    for (const element of document.querySelectorAll("[data-html]")) element.innerHTML = word(element.dataset.html);
    for (const element of document.querySelectorAll("[data-label]")) element.setAttribute("aria-label", word(element.dataset.label));
    $("language").lang = language === "tr" ? "en" : "tr";
    for (const label of document.querySelectorAll("#effect-list label span")) label.textContent = word(label.dataset.effect);
    if (lastStatus) say(lastStatus[0], ...lastStatus[1]);
    if (lens) showLens();
  }

  // The nine effects, shown with their desktop names; not yet run here.
  function buildEffects() {
    const list = $("effect-list");
    for (let n = 1; n <= 9; ++n) {
      const label = document.createElement("label");
      const input = document.createElement("input");
      input.type = "radio";
      input.name = "effect";
      input.value = String(n);
      input.disabled = true;
      input.checked = n === 1;
      const name = document.createElement("span");
      name.dataset.effect = "effect" + n;
      label.append(input, name);
      list.append(label);
    }
  }

  function buildSamples() {
    const select = $("sample");
    for (const sample of samples) {
      const option = document.createElement("option");
      option.value = sample.name;
      option.textContent = sample.name;
      select.append(option);
    }
  }

  function sampleBlob(sample) {
    const bytes = Uint8Array.from(atob(sample.data), (c) => c.charCodeAt(0));
    return new Blob([bytes], { type: sample.type });
  }

  // The size a picture larger than the workspace is given, as the desktop
  // works it out: the side that limits is 501, the other one in proportion,
  // rounded down in whole numbers, at least 1.
  function fittedSize(width, height) {
    const widthForFullHeight = Math.floor((kSize * width) / height);
    if (widthForFullHeight <= kSize) return { width: Math.max(1, widthForFullHeight), height: kSize };
    return { width: kSize, height: Math.max(1, Math.floor((kSize * height) / width)) };
  }

  // The picture's pixels as the browser decodes them, without colour
  // management, so that a BMP or a GIF gives its own bytes; a picture larger
  // than the workspace is made smaller to fit, keeping its shape, as the
  // desktop does (the browser's scaling is its own).
  async function decode(blob) {
    let bitmap = await createImageBitmap(blob, { colorSpaceConversion: "none", premultiplyAlpha: "none" });
    const declared = { width: bitmap.width, height: bitmap.height };
    if (bitmap.width > kSize || bitmap.height > kSize) {
      const { width, height } = fittedSize(bitmap.width, bitmap.height);
      bitmap.close();
      bitmap = await createImageBitmap(blob, { colorSpaceConversion: "none", premultiplyAlpha: "none",
                                               resizeWidth: width, resizeHeight: height, resizeQuality: "high" });
    }
    const canvas = document.createElement("canvas");
    canvas.width = bitmap.width;
    canvas.height = bitmap.height;
    const context = canvas.getContext("2d", { willReadFrequently: true });
    context.drawImage(bitmap, 0, 0);
    bitmap.close();
    return { declared, image: context.getImageData(0, 0, canvas.width, canvas.height) };
  }

  // The import: the decoded pixels into the core's workspace, captured and split.
  function importPicture(core, name, image) {
    const bytes = image.width * image.height * 4;
    const at = core._malloc(bytes);
    core.HEAPU8.set(image.data, at);
    const imported = core._importPixels(at, image.width, image.height);
    core._free(at);
    if (!imported) return false;
    picture.name = name;
    picture.width = image.width;
    picture.height = image.height;
    picture.rgba = image.data;
    picture.genislik = core._extentWidth();
    picture.yukseklik = core._extentHeight();
    picture.renk = new Int32Array(core.HEAP32.buffer, core._renkCells(), kSize * kSize).slice();
    picture.kanal = new Int32Array(core.HEAP32.buffer, core._kanalCells(), kSize * kSize * 4).slice();
    return true;
  }

  function showPictures() {
    original.width = processed.width = picture.width;
    original.height = processed.height = picture.height;
    original.getContext("2d").putImageData(new ImageData(new Uint8ClampedArray(picture.rgba), picture.width, picture.height), 0, 0);
    const blank = processed.getContext("2d");
    blank.fillStyle = "#fff";
    blank.fillRect(0, 0, processed.width, processed.height);
    applyZoom();
  }

  function applyZoom() {
    const zoom = Number($("zoom").value);
    for (const canvas of [original, processed]) {
      canvas.style.width = canvas.width * zoom + "px";
      canvas.style.height = canvas.height * zoom + "px";
    }
    $("values").hidden = zoom < kValuesZoom;
    drawPixelValues();
  }

  // From 16× on, each pixel of the original photo in sight carries its value
  // (a channel or the colour in hexadecimal), drawn on a layer the size of
  // the visible part only: a whole 501 × 501 picture at 32× would be a
  // canvas of 16,000 pixels a side.
  const kValuesZoom = 16;
  let drawnValues = [];
  function drawPixelValues() {
    const layer = $("pixel-values"), view = $("original-scroll");
    const zoom = Number($("zoom").value);
    drawnValues = [];
    if (zoom < kValuesZoom || !picture.rgba) {
      layer.width = layer.height = 1;
      layer.hidden = true;
      return;
    }
    layer.hidden = false;
    layer.width = view.clientWidth;
    layer.height = view.clientHeight;
    layer.style.left = view.scrollLeft + "px";
    layer.style.top = view.scrollTop + "px";
    const context = layer.getContext("2d");
    const which = $("values").value;
    // Three characters to a line, as wide as the pixel allows: a channel on
    // one line, the colour's six hexadecimal digits on two.
    context.font = (which === "hex" ? zoom / 2.2 : zoom / 1.9) + "px 'DejaVu Sans Mono', monospace";
    context.textAlign = "center";
    context.textBaseline = "middle";
    const firstX = Math.floor(view.scrollLeft / zoom), firstY = Math.floor(view.scrollTop / zoom);
    const lastX = Math.min(picture.width - 1, Math.floor((view.scrollLeft + view.clientWidth) / zoom));
    const lastY = Math.min(picture.height - 1, Math.floor((view.scrollTop + view.clientHeight) / zoom));
    for (let x = firstX; x <= lastX; ++x)
      for (let y = firstY; y <= lastY; ++y) {
        const colour = boxColour(x, y);
        const r = colour & 255, g = (colour >> 8) & 255, b = colour >> 16;
        const text = which === "hex" ? colour.toString(16).toUpperCase().padStart(6, "0")
                                     : String({ red: r, green: g, blue: b }[which]);
        context.fillStyle = 0.2126 * r + 0.7152 * g + 0.0722 * b > 140 ? "#000" : "#fff";
        const centreX = (x + 0.5) * zoom - view.scrollLeft, centreY = (y + 0.5) * zoom - view.scrollTop;
        if (which === "hex") {
          context.fillText(text.slice(0, 3), centreX, centreY - zoom / 4.4);
          context.fillText(text.slice(3), centreX, centreY + zoom / 4.4);
        } else {
          context.fillText(text, centreX, centreY);
        }
        drawnValues.push([x, y, text]);
      }
  }

  let core = null;
  async function open(name, blob) {
    say("loading");
    try {
      const { declared, image } = await decode(blob);
      if (!importPicture(core, name, image)) throw new Error("workspace");
      showPictures();
      lens = null;
      $("lens").hidden = true;
      $("working-label").hidden = true;
      $("working").innerHTML = "";
      if (declared.width !== image.width || declared.height !== image.height)
        say("scaled", name, declared.width, declared.height, image.width, image.height);
      else if (picture.genislik < 1 || picture.yukseklik < 1)
        say("importedNothing", name, image.width, image.height);
      else
        say("imported", name, image.width, image.height, picture.genislik, picture.yukseklik);
      return true;
    } catch (e) {
      say("cannotOpen");
      return false;
    }
  }

  function captured(x, y) { return x >= 1 && y >= 1 && x <= picture.genislik && y <= picture.yukseklik; }
  function renkAt(x, y) { return picture.renk[x * kSize + y]; }
  function kanalAt(x, y, c) { return picture.kanal[(x * kSize + y) * 4 + c]; }
  // What the box shows at (x, y): the decoded picture's colour, -1 outside it.
  function boxColour(x, y) {
    if (x < 0 || y < 0 || x >= picture.width || y >= picture.height) return -1;
    const p = 4 * (y * picture.width + x);
    return picture.rgba[p] + 256 * picture.rgba[p + 1] + 65536 * picture.rgba[p + 2];
  }

  function splitOf(colour) {
    const text = core.UTF8ToString(core._colourSplitText(colour));
    if (!text) return null;
    const [digits, blue, green, red, r, g, b] = text.split(" ");
    return { digits, blue, green, red, values: [Number(r), Number(g), Number(b)] };
  }

  // The desktop's description of one pixel (its pixel panel's words): where
  // the colour comes from, its digit string, the three parts and the channels.
  function describePixel(x, y) {
    const fromWorkspace = captured(x, y);
    const colour = fromWorkspace ? renkAt(x, y) : boxColour(x, y);
    let html = word("pixelTitle", escapeHtml(word("originalShort")), x, y,
                    escapeHtml(fromWorkspace ? word("fromWorkspace") : word("fromBox")));
    const split = splitOf(colour);
    if (!split) return html + escapeHtml(word("noPixel"));
    const hex = (colour >>> 0).toString(16).toUpperCase().padStart(8, "0");
    html += escapeHtml(word("colourDigits", colour, hex, "\u0000")).replace("\u0000", '<code>' + split.digits + "</code>");
    const part = (cls, key, digits) => '<span class="' + cls + '">' + escapeHtml(word(key)) + " <code>" + digits + "</code></span>";
    html += part("blue", "partBlue", split.blue) + " " + part("green", "partGreen", split.green) + " " + part("red", "partRed", split.red);
    const values = fromWorkspace ? [kanalAt(x, y, 1), kanalAt(x, y, 2), kanalAt(x, y, 3)] : split.values;
    return html + escapeHtml(word("channels", ...values));
  }

  function lensCell(x, y) {
    const cell = document.createElement("td");
    if (!captured(x, y)) {
      cell.className = "outside";
      cell.textContent = word("cellNotCaptured");
      return cell;
    }
    const colour = renkAt(x, y);
    const r = kanalAt(x, y, 1), g = kanalAt(x, y, 2), b = kanalAt(x, y, 3);
    cell.style.background = "rgb(" + r + "," + g + "," + b + ")";
    // Dark text on light colours, light on dark ones (by the colour's luminance).
    cell.classList.add(0.2126 * r + 0.7152 * g + 0.0722 * b > 140 ? "on-light" : "on-dark");
    cell.innerHTML = "<b>" + colour + "</b><br>" + escapeHtml(word("red")) + " " + r + "<br>" + escapeHtml(word("green")) + " " + g
                     + "<br>" + escapeHtml(word("blue")) + " " + b;
    return cell;
  }

  function showLens() {
    const { x, y } = lens;
    const table = $("lens");
    table.replaceChildren();
    const tableCaption = document.createElement("caption");
    tableCaption.textContent = word("lensPixel", x, y) + " — " + word("lensTable");
    table.append(tableCaption);
    const thead = document.createElement("thead"), tbody = document.createElement("tbody");
    const head = document.createElement("tr");
    head.append(document.createElement("td"));
    for (let dx = -kLensRadius; dx <= kLensRadius; ++dx) {
      const th = document.createElement("th");
      th.scope = "col";
      th.textContent = word("column") + " " + (x + dx);
      head.append(th);
    }
    thead.append(head);
    for (let dy = -kLensRadius; dy <= kLensRadius; ++dy) {
      const row = document.createElement("tr");
      const th = document.createElement("th");
      th.scope = "row";
      th.textContent = word("row") + " " + (y + dy);
      row.append(th);
      for (let dx = -kLensRadius; dx <= kLensRadius; ++dx) {
        const cell = lensCell(x + dx, y + dy);
        if (dx === 0 && dy === 0) cell.classList.add("centre");
        row.append(cell);
      }
      tbody.append(row);
    }
    table.append(thead, tbody);
    table.hidden = false;
    $("working-label").hidden = false;
    $("working").innerHTML = "<p>" + describePixel(x, y) + "</p>" + (captured(x, y) ? word("splitPass") : "");
    status.textContent = $("working").firstChild.textContent;
    lastStatus = null;
  }

  function pin(x, y) {
    if (!picture.rgba) return;
    lens = { x: Math.min(Math.max(x, 0), picture.width - 1), y: Math.min(Math.max(y, 0), picture.height - 1) };
    showLens();
    drawLensMark();
  }

  function drawLensMark() {
    const context = original.getContext("2d");
    context.putImageData(new ImageData(new Uint8ClampedArray(picture.rgba), picture.width, picture.height), 0, 0);
    if (!lens) return;
    context.strokeStyle = "#ff00ff";
    context.lineWidth = 1;
    context.strokeRect(lens.x - kLensRadius - 0.5, lens.y - kLensRadius - 0.5, 2 * kLensRadius + 2, 2 * kLensRadius + 2);
  }

  function release() {
    lens = null;
    $("lens").hidden = true;
    $("working-label").hidden = true;
    $("working").innerHTML = "";
    drawLensMark();
    say("released");
  }

  // A tap or a click pins the pixel under it; the arrow keys move the lens.
  original.addEventListener("pointerdown", (event) => {
    const box = original.getBoundingClientRect();
    pin(Math.floor((event.clientX - box.left) * original.width / box.width),
        Math.floor((event.clientY - box.top) * original.height / box.height));
  });
  original.addEventListener("keydown", (event) => {
    const moves = { ArrowLeft: [-1, 0], ArrowRight: [1, 0], ArrowUp: [0, -1], ArrowDown: [0, 1] };
    if (event.key === "Escape" && lens) {
      release();
    } else if (moves[event.key]) {
      const [dx, dy] = moves[event.key];
      const from = lens || { x: 1 - dx, y: 1 - dy };
      pin(from.x + dx, from.y + dy);
    } else if (event.key === "Enter" || event.key === " ") {
      pin(lens ? lens.x : 1, lens ? lens.y : 1);
    } else {
      return;
    }
    event.preventDefault();
  });

  $("language").addEventListener("click", () => {
    language = language === "tr" ? "en" : "tr";
    try { localStorage.setItem("goruntu-language", language); } catch (e) { /* see firstLanguage */ }
    applyLanguage();
  });
  $("zoom").addEventListener("change", applyZoom);
  $("values").addEventListener("change", drawPixelValues);
  $("original-scroll").addEventListener("scroll", drawPixelValues, { passive: true });
  $("sample").addEventListener("change", () => {
    const sample = samples.find((s) => s.name === $("sample").value);
    open(sample.name, sampleBlob(sample));
  });
  $("own").addEventListener("change", () => {
    const file = $("own").files[0];
    if (file) open(file.name, file);
  });

  buildEffects();
  buildSamples();
  applyLanguage();

  // Installed and offline: the manifest and a service worker that keeps the
  // page's files, where the page is served. A page opened from a folder needs
  // neither, and its browser refuses both.
  if (location.protocol.startsWith("http")) {
    const manifest = document.createElement("link");
    manifest.rel = "manifest";
    manifest.href = "manifest.webmanifest";
    document.head.append(manifest);
    if ("serviceWorker" in navigator) navigator.serviceWorker.register("sw.js").catch(() => {});
  }

  // The first sample is open as soon as the core is; `goruntu` is what the
  // page's tests and a curious teacher's console reach.
  const ready = GoruntuCore().then(async (loaded) => {
    core = loaded;
    const first = samples.find((s) => s.type !== "image/jpeg") || samples[0];
    $("sample").value = first.name;
    await open(first.name, sampleBlob(first));
    self.goruntu.firstPictureAt = performance.now();
  });
  self.goruntu = {
    ready,
    samples: () => samples.map((s) => ({ name: s.name, type: s.type })),
    openSample: (name) => { $("sample").value = name; const s = samples.find((x) => x.name === name); return open(s.name, sampleBlob(s)); },
    capture: () => ({ name: picture.name, width: picture.width, height: picture.height, genislik: picture.genislik,
                      yukseklik: picture.yukseklik, renk: Array.from(picture.renk) }),
    pin,
    // The import alone of pixels already decoded (an ImageData), in milliseconds.
    timeImport: (image) => {
      const start = performance.now();
      if (!importPicture(core, "", image)) throw new Error("not imported");
      return performance.now() - start;
    },
    workingText: () => $("working").textContent,
    // The values the zoom last wrote in the pixels: [x, y, text] each.
    pixelValues: () => drawnValues,
    language: () => language,
  };
})();
