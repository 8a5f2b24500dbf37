// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
//
// The lesson's page: a picture decoded by the browser goes through the image
// core's import (compiled to WebAssembly, core.js), the core's nine effects
// draw the processed photo from it, and the lens explains any pixel of that
// capture with the desktop's own words. A classic script,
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

  // The picture the original photo shows (the box), and what the core's
  // workspace holds: the box's picture once imported, until the next import
  // ends. A slow import that is stopped leaves the earlier picture there.
  let box = { name: "", width: 0, height: 0, rgba: null };
  let workspace = null; // { box, genislik, yukseklik, renk, kanal }
  let lens = null; // the pinned pixel {x, y}, or null
  let lastStatus = null; // [key, args] of the last message, said again in a new language

  // An argument may be a function, for a text said again in the language
  // chosen after it (an effect's caption).
  function say(key, ...args) {
    lastStatus = [key, args];
    status.textContent = word(key, ...args.map((a) => (typeof a === "function" ? a() : a)));
  }

  function applyLanguage() {
    document.documentElement.lang = language;
    document.title = word("title");
    for (const element of document.querySelectorAll("[data-word]")) element.textContent = caption(element.dataset.word);
    for (const element of document.querySelectorAll("[data-html]")) element.innerHTML = word(element.dataset.html);
    for (const element of document.querySelectorAll("[data-label]")) element.setAttribute("aria-label", word(element.dataset.label));
    for (const element of document.querySelectorAll("[data-title]")) element.title = word(element.dataset.title);
    $("language").lang = language === "tr" ? "en" : "tr";
    for (const label of document.querySelectorAll("#effect-list label span")) label.textContent = coreWord("Effect", label.dataset.effect);
    showRule();
    if (core) core._setLanguage(language === "en" ? 1 : 0);
    if (lastStatus) say(lastStatus[0], ...lastStatus[1]);
    if (lens) showLens();
    if (core) showPracticeLevels();
    if (practiceOn) showPracticeQuestion(true);
  }

  // A text the core names (the effect table's captions and rules), the
  // program's own Turkish, in the page's language.
  function coreWord(context, source) { return word(context + "|" + source); }

  // The effects as the core's effect table has them (catalogue.effects):
  // an option button each, with its caption; the settings it reads.
  let catalogue = null;
  function buildEffects() {
    const list = $("effect-list");
    list.replaceChildren();
    for (const effect of catalogue.effects) {
      const label = document.createElement("label");
      const input = document.createElement("input");
      input.type = "radio";
      input.name = "effect";
      input.value = String(effect.option);
      input.checked = effect.option === 1;
      const name = document.createElement("span");
      name.dataset.effect = effect.caption;
      label.append(input, name);
      list.append(label);
    }
    const [lowest, highest] = catalogue.sliders;
    for (const id of kSliders) {
      $(id).min = String(lowest);
      $(id).max = String(highest);
    }
    $("mosaic").value = catalogue.defaults.mosaic;
    $("lower").value = catalogue.defaults.lower;
    $("upper").value = catalogue.defaults.upper;
    $("erosion").value = catalogue.defaults.erosion;
  }
  const kSliders = ["brightness", "red-filter", "green-filter", "blue-filter"];

  function chosenEffect() {
    if (!catalogue) return null;
    const option = Number((document.querySelector("#effect-list input:checked") || { value: 1 }).value);
    return catalogue.effects.find((e) => e.option === option);
  }
  // The chosen effect's rule under the buttons, and its settings in bold.
  function showRule() {
    const effect = chosenEffect();
    if (!effect) return;
    $("effect-rule").textContent = coreWord("Effect", effect.rule);
    for (const setting of document.querySelectorAll("#settings [data-setting]"))
      setting.classList.toggle("reads", (effect.settings & Number(setting.dataset.setting)) !== 0);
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

  // The import: the decoded pixels into the core's workspace, captured and
  // split; what the workspace then holds, or null when the core refused it.
  // Its cells are read where the core keeps them (the core's memory may
  // grow and move, so each read takes the memory as it is then).
  function importInto(core, picture) {
    const at = core._malloc(picture.rgba.length);
    core.HEAPU8.set(picture.rgba, at);
    const imported = core._importPixels(at, picture.width, picture.height);
    core._free(at);
    if (!imported) return null;
    // The core ended a round about the picture before.
    if (practiceOn) showPracticeQuestion();
    return { box: picture, genislik: core._extentWidth(), yukseklik: core._extentHeight(),
             renk: core._renkCells() / 4, kanal: core._kanalCells() / 4 };
  }

  function showPictures() {
    original.width = processed.width = box.width;
    original.height = processed.height = box.height;
    drawOriginal();
    // The processed photo as the import leaves it: the box's background.
    const blank = processed.getContext("2d");
    blank.fillStyle = "#d4d0c8";
    blank.fillRect(0, 0, processed.width, processed.height);
    drawn = [];
    processedPicture = null;
    $("black-white").hidden = true;
    applyZoom();
  }

  function applyZoom() {
    const zoom = Number($("zoom").value);
    for (const canvas of [original, processed, ...document.querySelectorAll("#black-white canvas")]) {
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
    if (zoom < kValuesZoom || !box.rgba) {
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
    const lastX = Math.min(box.width - 1, Math.floor((view.scrollLeft + view.clientWidth) / zoom));
    const lastY = Math.min(box.height - 1, Math.floor((view.scrollTop + view.clientHeight) / zoom));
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
  // Opens a picture: decoded, shown in the original photo, then imported at
  // once, or step by step when slow motion is on. False when it could not
  // be read as a picture (the one before then stays).
  async function open(name, blob) {
    stopSlowImport(false);
    stopSlowRun(false);
    say("loading");
    let decoded;
    try {
      decoded = await decode(blob);
    } catch (e) {
      say("cannotOpen");
      return false;
    }
    return present(name, decoded.declared, decoded.image);
  }

  // A decoded picture into the original photo, then imported (at once, or
  // step by step) and processed.
  function present(name, declared, image) {
    box = { name, width: image.width, height: image.height, rgba: image.data };
    showPictures();
    lens = null;
    $("lens").hidden = true;
    $("working-label").hidden = true;
    $("working").innerHTML = "";
    const scaled = declared.width !== image.width || declared.height !== image.height;
    const tell = () => {
      if (scaled) say("scaled", name, declared.width, declared.height, image.width, image.height);
      else if (workspace.genislik < 1 || workspace.yukseklik < 1) say("importedNothing", name, image.width, image.height);
      else say("imported", name, image.width, image.height, workspace.genislik, workspace.yukseklik);
    };
    if ($("slow-on").checked && image.width > 1 && image.height > 1) {
      startSlowImport();
      return true;
    }
    workspace = importInto(core, box);
    tell();
    runChosen(false);
    return true;
  }

  // The run of the chosen effect on what the workspace holds, with the
  // settings as they stand: the core's processing run, drawn on the processed
  // photo or, for the black and white window, on its five boxes. `tell` says
  // so in the live region; a refused mosaic size is said either way, and its
  // text set to 2, as the desktop's message does.
  let drawn = []; // what the last run drew: [{ width, height, rgba }]
  let processedPicture = null; // what the processed photo shows of it
  function runChosen(tell) {
    const effect = chosenEffect();
    if (!effect || workspace === null || workspace.box !== box || slow) return false;
    stopSlowRun(false);
    const result = core.ccall("runEffect", "number",
                              ["number", "string", "number", "number", "number", "number", "string", "string", "string"],
                              [effect.option, $("mosaic").value, ...kSliders.map((id) => Number($(id).value)),
                               $("lower").value, $("upper").value, $("erosion").value]);
    if (result < 0) return false;
    const count = result & 15;
    drawn = [];
    for (let k = 0; k < count; ++k) {
      const at = core._drawnPixels(k);
      drawn.push({ width: box.width, height: box.height, rgba: new Uint8ClampedArray(core.HEAPU8.subarray(at, at + 4 * box.width * box.height)) });
    }
    showDrawn(effect);
    if (lens && lens.processed) showLens();
    if (result & 16) {
      $("mosaic").value = "2";
      status.textContent = word("mosaicTitle") + " " + word("mosaicMessage");
      lastStatus = null;
    } else if (tell) {
      say("ran", () => coreWord("Effect", effect.caption), () => coreWord("Effect", effect.rule));
    }
    return true;
  }

  function showDrawn(effect) {
    const boxes = $("black-white").querySelector(".boxes");
    if (effect.blackWhite) {
      // The processed photo stays as it was; the five boxes show the run.
      boxes.replaceChildren();
      drawn.forEach((picture, k) => {
        const figure = document.createElement("figure");
        const caption = document.createElement("figcaption");
        caption.id = "black-white-" + (k + 1);
        caption.dataset.word = "blackWhite" + (k + 1);
        caption.textContent = word("blackWhite" + (k + 1)).trim();
        const canvas = document.createElement("canvas");
        canvas.width = picture.width;
        canvas.height = picture.height;
        canvas.setAttribute("role", "img");
        canvas.setAttribute("aria-labelledby", caption.id);
        canvas.getContext("2d").putImageData(new ImageData(picture.rgba, picture.width, picture.height), 0, 0);
        figure.append(caption, canvas);
        boxes.append(figure);
      });
      $("black-white").hidden = false;
    } else {
      $("black-white").hidden = true;
      processedPicture = drawn[0];
      drawProcessed();
    }
    applyZoom();
  }

  // The processed photo as the last run drew it, with the lens's square
  // (magenta) when the lens is on it.
  function drawProcessed() {
    const picture = processedPicture;
    if (!picture || slowRun || picture.width !== processed.width || picture.height !== processed.height) return;
    const context = processed.getContext("2d");
    context.putImageData(new ImageData(new Uint8ClampedArray(picture.rgba), picture.width, picture.height), 0, 0);
    if (lens && lens.processed) {
      context.lineWidth = 1;
      context.strokeStyle = "#ff00ff";
      context.strokeRect(lens.x - kLensRadius - 0.5, lens.y - kLensRadius - 0.5, 2 * kLensRadius + 2, 2 * kLensRadius + 2);
    }
  }

  // The workspace holds the box's picture, and (x, y) is a pixel its import captured.
  function captured(x, y) {
    return workspace !== null && workspace.box === box && x >= 1 && y >= 1 && x <= workspace.genislik && y <= workspace.yukseklik;
  }
  function renkAt(x, y) { return core.HEAP32[workspace.renk + x * kSize + y]; }
  function kanalAt(x, y, c) { return core.HEAP32[workspace.kanal + (x * kSize + y) * 4 + c]; }
  // What the box shows at (x, y): the decoded picture's colour, -1 outside it.
  function boxColour(x, y) {
    if (x < 0 || y < 0 || x >= box.width || y >= box.height) return -1;
    const p = 4 * (y * box.width + x);
    return box.rgba[p] + 256 * box.rgba[p + 1] + 65536 * box.rgba[p + 2];
  }

  function splitOf(colour) {
    const text = core.UTF8ToString(core._colourSplitText(colour));
    if (!text) return null;
    const [digits, blue, green, red, r, g, b] = text.split(" ");
    return { digits, blue, green, red, values: [Number(r), Number(g), Number(b)] };
  }

  // The desktop's description of one pixel (its pixel panel's words): where
  // the colour comes from, its digit string, the three parts and the channels.
  function describePixel(titleKey, x, y) {
    const fromWorkspace = captured(x, y);
    const colour = fromWorkspace ? renkAt(x, y) : boxColour(x, y);
    let html = word("pixelTitle", escapeHtml(word(titleKey)), x, y,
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

  // A lens cell: the colour and its channels; hatched where nothing was
  // captured (column 0, row 0, beyond the picture), or, in a slow import,
  // not yet; the colour alone where it is captured but not yet split.
  function lensCell(x, y) {
    const cell = document.createElement("td");
    const stage = slow ? slow.stageOf(x, y) : captured(x, y) ? "split" : "never";
    if (stage === "never" || stage === "waiting") {
      cell.className = "outside";
      cell.textContent = word(stage === "never" ? "cellNotCaptured" : "notCapturedYet");
      return cell;
    }
    const colour = slow ? boxColour(x, y) : renkAt(x, y);
    const r = colour & 255, g = (colour >> 8) & 255, b = colour >> 16;
    cell.style.background = "rgb(" + r + "," + g + "," + b + ")";
    // Dark text on light colours, light on dark ones (by the colour's luminance).
    cell.classList.add(0.2126 * r + 0.7152 * g + 0.0722 * b > 140 ? "on-light" : "on-dark");
    cell.innerHTML = "<b>" + colour + "</b>";
    if (stage === "split") {
      const [cr, cg, cb] = slow ? [r, g, b] : [kanalAt(x, y, 1), kanalAt(x, y, 2), kanalAt(x, y, 3)];
      cell.innerHTML += "<br>" + escapeHtml(word("red")) + " " + cr + "<br>" + escapeHtml(word("green")) + " " + cg
                        + "<br>" + escapeHtml(word("blue")) + " " + cb;
    }
    return cell;
  }

  // A lens cell of the processed photo: the colour the last run drew there.
  function processedCell(x, y) {
    const cell = document.createElement("td");
    const picture = processedPicture;
    if (!picture || x < 0 || y < 0 || x >= picture.width || y >= picture.height) {
      cell.className = "outside";
      cell.textContent = word("noPixel");
      return cell;
    }
    const p = 4 * (y * picture.width + x);
    const r = picture.rgba[p], g = picture.rgba[p + 1], b = picture.rgba[p + 2];
    cell.style.background = "rgb(" + r + "," + g + "," + b + ")";
    cell.classList.add(0.2126 * r + 0.7152 * g + 0.0722 * b > 140 ? "on-light" : "on-dark");
    cell.innerHTML = "<b>" + (r + 256 * g + 65536 * b) + "</b><br>" + escapeHtml(word("red")) + " " + r + "<br>"
                     + escapeHtml(word("green")) + " " + g + "<br>" + escapeHtml(word("blue")) + " " + b;
    return cell;
  }

  // The working of the last run at (x, y) of its box, in the desktop's
  // words (the core's own, from the translation file), a line a step.
  function workingLinesAt(x, y) {
    const text = core.UTF8ToString(core._workingLines(x, y));
    return text ? text.split("\n") : [];
  }

  // The desktop lens's marks over the grid for the last run at the pinned
  // pixel: each cell the rule reads framed by its role, with its note and,
  // for a screen reader, its role in words; the line under the grid; for
  // erosion the pass shown.
  const kRoles = ["roleRead", "roleFootprint", "roleSource", "roleRenewed"];
  function markLens(table) {
    const channel = Number($("lens-channel").value);
    const text = core.UTF8ToString(core._lensMaskText(lens.x, lens.y, channel, lens.pass || 0));
    const mask = text ? JSON.parse(text) : { cells: [], caption: "", passes: 0, pass: 0 };
    const rows = table.tBodies[0].rows;
    for (const m of mask.cells) {
      const dx = m.x - lens.x, dy = m.y - lens.y;
      if (Math.abs(dx) > kLensRadius || Math.abs(dy) > kLensRadius) continue;
      const cell = rows[dy + kLensRadius].cells[dx + kLensRadius + 1];
      cell.classList.add("mask-" + m.role);
      cell.dataset.role = String(m.role);
      const role = document.createElement("span");
      role.className = "role";
      role.textContent = word(kRoles[m.role]) + ": ";
      cell.prepend(role);
      if (m.note) {
        const note = document.createElement("span");
        note.className = "note";
        note.textContent = m.note;
        cell.append(note);
      }
    }
    $("lens-mask-caption").textContent = mask.caption;
    const passes = $("lens-pass");
    passes.hidden = $("lens-pass-label").hidden = mask.passes <= 1;
    $("lens-pass-label").textContent = word(mask.countsDraws ? "maskDraw" : "maskPass");
    if (mask.passes > 1) {
      passes.replaceChildren(...Array.from({ length: mask.passes }, (_, k) => new Option(String(k + 1), String(k + 1))));
      passes.value = String(Math.max(1, mask.pass));
    }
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
        const cell = lens.processed ? processedCell(x + dx, y + dy) : lensCell(x + dx, y + dy);
        if (dx === 0 && dy === 0) cell.classList.add("centre");
        row.append(cell);
      }
      tbody.append(row);
    }
    table.append(thead, tbody);
    table.hidden = false;
    $("working-label").hidden = false;
    $("lens-mask").hidden = !lens.processed;
    if (lens.processed) {
      markLens(table);
      const lines = workingLinesAt(x, y);
      const list = document.createElement("ol");
      list.id = "working-steps";
      for (const line of lines) {
        const item = document.createElement("li");
        item.textContent = line;
        list.append(item);
      }
      const heading = document.createElement("p");
      heading.innerHTML = "<b>" + escapeHtml(word("howWorked")) + "</b>" + escapeHtml(word("lastRun"));
      $("working").replaceChildren(heading);
      if (lines.length) $("working").append(list);
      else heading.append(" " + word("noRunYet"));
      status.textContent = lines.join(" ");
      lastStatus = null;
      return;
    }
    if (slow) {
      // The import under way: the pass it is in, and the pixel it reached,
      // which is not in the workspace until the import has run to its end.
      $("working").innerHTML = "<p>" + describePixel("centre", x, y) + "</p>" + word(slow.pass === 1 ? "capturePass" : "splitPass");
      return;
    }
    $("working").innerHTML = "<p>" + describePixel("originalShort", x, y) + "</p>" + (captured(x, y) ? word("splitPass") : "");
    status.textContent = $("working").firstChild.textContent;
    lastStatus = null;
  }

  $("lens-channel").addEventListener("change", () => { if (lens && lens.processed) showLens(); });
  $("lens-pass").addEventListener("change", () => {
    if (lens && lens.processed) {
      lens.pass = Number($("lens-pass").value);
      showLens();
    }
  });

  function pin(x, y, processedPhoto = false) {
    if (!box.rgba) return;
    lens = { x: Math.min(Math.max(x, 0), box.width - 1), y: Math.min(Math.max(y, 0), box.height - 1), processed: processedPhoto };
    showLens();
    drawOriginal();
    drawProcessed();
  }

  // The original photo, with the lens's square (magenta) and, in a slow
  // import, the pixel it has reached (orange).
  function drawOriginal() {
    const context = original.getContext("2d");
    context.putImageData(new ImageData(new Uint8ClampedArray(box.rgba), box.width, box.height), 0, 0);
    context.lineWidth = 1;
    if (lens && !slow && !lens.processed) {
      context.strokeStyle = "#ff00ff";
      context.strokeRect(lens.x - kLensRadius - 0.5, lens.y - kLensRadius - 0.5, 2 * kLensRadius + 2, 2 * kLensRadius + 2);
    }
    if (slow && slow.at) {
      context.strokeStyle = "#ff8c00";
      context.strokeRect(slow.at.x - 1.5, slow.at.y - 1.5, 4, 4);
    }
  }

  function release() {
    lens = null;
    $("lens").hidden = true;
    $("working-label").hidden = true;
    $("working").innerHTML = "";
    drawOriginal();
    drawProcessed();
    say("released");
  }

  // Slow motion of the import, in the program's order: pass 1 captures every
  // pixel, x = 1 … genislik outside, y = 1 … yukseklik inside; pass 2 splits
  // them in the same order. The workspace is written only when it has run
  // to its end, by the core's import; stopped, it keeps the picture before.
  let slow = null;
  const numbers = () => new Intl.NumberFormat(language === "tr" ? "tr-TR" : "en-GB");

  function startSlowImport() {
    const genislik = box.width - 1, yukseklik = box.height - 1, perPass = genislik * yukseklik;
    slow = {
      total: 2 * perPass,
      taken: 0,
      // Pause pressed before the import began: it begins paused, as on the desktop.
      paused: $("slow-pause").getAttribute("aria-pressed") === "true",
      timer: null,
      at: null,
      pass: 1,
      // Where step n (from 0) stands.
      place(n) {
        const k = n % perPass;
        return { pass: n < perPass ? 1 : 2, x: 1 + Math.floor(k / yukseklik), y: 1 + (k % yukseklik) };
      },
      // How far the import has come at (x, y): never captured, not yet, captured, split.
      stageOf(x, y) {
        if (x < 1 || y < 1 || x > genislik || y > yukseklik) return "never";
        const n = (x - 1) * yukseklik + (y - 1);
        if (this.taken <= n) return "waiting";
        return this.taken - perPass > n ? "split" : "captured";
      },
    };
    slowControls();
    schedule();
    if (slow.paused) slowLine();
  }

  function stepsEach() {
    const size = $("slow-size").value;
    return size === "column" ? box.height - 1 : Number(size);
  }

  function schedule() {
    clearTimeout(slow.timer);
    slow.timer = slow.paused ? null : setTimeout(() => { advance(); if (slow && !slow.paused) schedule(); }, 1000 / Number($("slow-pace").value));
  }

  // One step: as many pixels as "Each step" says.
  function advance() {
    slow.taken = Math.min(slow.total, slow.taken + stepsEach());
    const place = slow.place(slow.taken - 1);
    slow.at = place;
    slow.pass = place.pass;
    lens = { x: place.x, y: place.y };
    if (slow.taken === slow.total) return finishSlowImport();
    drawOriginal();
    showLens();
    slowLine();
  }

  function slowProgress() {
    return word("progress", numbers().format(slow.taken), numbers().format(slow.total));
  }
  function slowWhere() {
    return slow.at ? word("wherePass", slow.pass, 2, slow.at.x, slow.at.y) : "";
  }
  // The slow motion's line: where it is and how far; said in the live region when it halts.
  function slowLine() {
    const where = slowWhere();
    const line = !slow.paused ? where : where ? word("slowPaused", where) : word("pausedAlone");
    $("slow-status").textContent = (line ? line + " · " : "") + slowProgress();
    if (slow.paused) status.textContent = $("slow-status").textContent;
  }

  function finishSlowImport() {
    const done = slowProgress();
    clearTimeout(slow.timer);
    slow = null;
    workspace = importInto(core, box);
    slowControls();
    drawOriginal();
    showLens();
    $("slow-status").textContent = word("slowImported", done);
    status.textContent = $("slow-status").textContent;
    lastStatus = null;
    runChosen(false);
  }

  // Stops a slow import; `tell` says so (a new picture stops one silently).
  function stopSlowImport(tell) {
    if (!slow) return;
    clearTimeout(slow.timer);
    const line = (slow.at ? word("slowStopped", slowWhere()) : word("stoppedAlone")) + " · " + slowProgress();
    slow = null;
    slowControls();
    drawOriginal();
    if (lens) showLens();
    $("slow-status").textContent = tell ? line : "";
    if (tell) say("importStopped");
  }

  function togglePause() {
    if (slowRun) return toggleRunPause();
    if (!slow) {
      const pressed = $("slow-pause").getAttribute("aria-pressed") === "true";
      $("slow-pause").setAttribute("aria-pressed", String(!pressed));
      return;
    }
    slow.paused = !slow.paused;
    $("slow-pause").setAttribute("aria-pressed", String(slow.paused));
    schedule();
    slowLine();
  }
  function stepOnce() {
    if (slowRun) {
      if (!slowRun.paused) toggleRunPause();
      return advanceRun();
    }
    if (!slow) return;
    if (!slow.paused) togglePause();
    advance();
    if (slow) slowLine();
  }

  // Pause while slow motion is on or an import is under way (pressed before
  // one, the import begins paused); step and stop while one is under way.
  function slowControls() {
    const going = slow !== null || slowRun !== null;
    const on = $("slow-on").checked || $("slow-run-on").checked;
    $("slow-pause").disabled = !going && !on;
    $("slow-step").disabled = !going;
    $("slow-stop").disabled = !going;
    if (going) $("slow-pause").setAttribute("aria-pressed", String((slow || slowRun).paused));
    else if (!on) $("slow-pause").setAttribute("aria-pressed", "false");
  }

  // Slow motion of a run: the core makes the effect's steps as they are
  // shown, part by part, in the order its rule draws them; each is drawn on
  // the canvas of its box (the processed photo, or one of the black and
  // white window's five), which start as the import left them. Stopped, the
  // boxes keep what was drawn up to there, as a run halted half-way would.
  let slowRun = null;
  function startSlowRun() {
    const effect = chosenEffect();
    if (!effect || workspace === null || workspace.box !== box || slow) return false;
    stopSlowRun(false);
    const result = core.ccall("startSlowRun", "number",
                              ["number", "string", "number", "number", "number", "number", "string", "string", "string"],
                              [effect.option, $("mosaic").value, ...kSliders.map((id) => Number($(id).value)),
                               $("lower").value, $("upper").value, $("erosion").value]);
    if (result < 0) return runChosen(true);
    if (result & 1) {
      $("mosaic").value = "2";
      status.textContent = word("mosaicTitle") + " " + word("mosaicMessage");
      lastStatus = null;
    }
    // The boxes as the import left them, the background alone.
    const blank = { width: box.width, height: box.height, rgba: new Uint8ClampedArray(4 * box.width * box.height) };
    for (let p = 0; p < blank.rgba.length; p += 4) blank.rgba.set([0xd4, 0xd0, 0xc8, 255], p);
    drawn = effect.blackWhite ? [0, 1, 2, 3, 4].map(() => ({ ...blank, rgba: new Uint8ClampedArray(blank.rgba) })) : [blank];
    showDrawn(effect);
    const canvases = effect.blackWhite ? [null, ...document.querySelectorAll("#black-white canvas")] : [processed];
    slowRun = {
      effect, total: result >> 1, passes: core._slowRunPasses(), taken: 0, pass: 0, at: null,
      contexts: canvases.map((c) => c && c.getContext("2d")),
      part: null, partAt: 0, lastKind: -1, lastColumn: [],
      paused: $("slow-pause").getAttribute("aria-pressed") === "true", timer: null,
    };
    slowControls();
    scheduleRun();
    runLine();
    return true;
  }

  function scheduleRun() {
    clearTimeout(slowRun.timer);
    slowRun.timer = slowRun.paused ? null
      : setTimeout(() => { advanceRun(); if (slowRun && !slowRun.paused) scheduleRun(); }, 1000 / Number($("slow-pace").value));
  }

  // The next step drawn; false when there is none.
  function drawNextStep() {
    const run = slowRun;
    if (!run.part || run.partAt >= run.part.length) {
      const count = core._nextSlowSteps();
      if (count === 0) return false;
      const at = core._slowSteps() / 4;
      run.part = core.HEAP32.slice(at, at + 6 * count);
      run.partAt = 0;
    }
    const [kind, boxNumber, width, x, y, colour] = run.part.subarray(run.partAt, run.partAt + 6);
    run.partAt += 6;
    if (kind !== 0) {
      // A refresh wipes the box's drawings: its background shows again.
      const context = run.contexts[boxNumber];
      if (context) {
        context.fillStyle = "#d4d0c8";
        context.fillRect(0, 0, box.width, box.height);
      }
      return true;
    }
    // Where a pass starts: at the first draw, and where the draws come back
    // to an earlier column of a box.
    if (run.lastKind !== kind || x < (run.lastColumn[boxNumber] ?? -1)) {
      run.lastColumn = [];
      ++run.pass;
    }
    run.lastKind = kind;
    run.lastColumn[boxNumber] = x;
    const context = run.contexts[boxNumber];
    if (context) {
      context.fillStyle = "rgb(" + (colour & 255) + "," + ((colour >> 8) & 255) + "," + ((colour >> 16) & 255) + ")";
      const first = (v) => v - Math.floor((width - 1) / 2);
      context.fillRect(first(x), first(y), width, width);
    }
    run.taken += 1;
    run.at = { x, y };
    return true;
  }

  // One step of the slow motion: as many draws as "Each step" says.
  function advanceRun() {
    if (!slowRun) return;
    // Refreshes come with the draws; only the draws count.
    const target = slowRun.taken + stepsEach();
    while (slowRun.taken < target) {
      if (!drawNextStep()) return finishSlowRun();
      if (slowRun.taken === slowRun.total) {
        // The last draw: whatever follows it is drawn with it.
        while (drawNextStep());
        return finishSlowRun();
      }
    }
    runLine();
  }

  function runWhere() {
    return slowRun.at ? word("wherePass", slowRun.pass, slowRun.passes, slowRun.at.x, slowRun.at.y) : "";
  }
  function runProgress() {
    return word("progress", numbers().format(slowRun.taken), numbers().format(slowRun.total));
  }
  function runLine() {
    const where = runWhere();
    const line = !slowRun.paused ? where : where ? word("slowPaused", where) : word("pausedAlone");
    $("slow-status").textContent = (line ? line + " · " : "") + runProgress();
    if (slowRun.paused) {
      status.textContent = $("slow-status").textContent;
      lastStatus = null;
    }
  }

  function toggleRunPause() {
    slowRun.paused = !slowRun.paused;
    $("slow-pause").setAttribute("aria-pressed", String(slowRun.paused));
    scheduleRun();
    runLine();
  }

  // The boxes as drawn, kept as the run's pictures.
  function keepDrawn() {
    drawn = slowRun.contexts.filter((c) => c).map((context) => ({
      width: box.width, height: box.height, rgba: context.getImageData(0, 0, box.width, box.height).data,
    }));
    if (!slowRun.effect.blackWhite) processedPicture = drawn[0];
  }

  function finishSlowRun() {
    const effect = slowRun.effect, done = runProgress();
    clearTimeout(slowRun.timer);
    keepDrawn();
    core._endSlowRun();
    slowRun = null;
    slowControls();
    $("slow-status").textContent = word("slowRunDone", coreWord("Effect", effect.caption), done);
    status.textContent = $("slow-status").textContent;
    lastStatus = null;
  }

  // Stops a slow run; `tell` says so (a new run or picture stops one silently).
  function stopSlowRun(tell) {
    if (!slowRun) return;
    clearTimeout(slowRun.timer);
    const line = (slowRun.at ? word("slowStopped", runWhere()) : word("stoppedAlone")) + " · " + runProgress();
    keepDrawn();
    core._endSlowRun();
    slowRun = null;
    slowControls();
    $("slow-status").textContent = tell ? line : "";
    if (tell) {
      status.textContent = line;
      lastStatus = null;
    }
  }

  $("slow-pause").addEventListener("click", togglePause);
  $("slow-step").addEventListener("click", stepOnce);
  $("slow-stop").addEventListener("click", () => (slowRun ? stopSlowRun(true) : stopSlowImport(true)));
  $("slow-pace").addEventListener("change", () => { if (slow) schedule(); if (slowRun) scheduleRun(); });
  $("slow-on").addEventListener("change", slowControls);
  $("slow-run-on").addEventListener("change", slowControls);
  // Space, → and Esc work the slow import from anywhere but a list or a
  // field, whose keys are their own (and Space on a button presses it).
  document.addEventListener("keydown", (event) => {
    if ((!slow && !slowRun) || event.target.closest("select, input") || (event.key === " " && event.target.closest("button"))) return;
    if (event.key === " ") togglePause();
    else if (event.key === "ArrowRight") stepOnce();
    else if (event.key === "Escape") (slowRun ? stopSlowRun(true) : stopSlowImport(true));
    else return;
    event.preventDefault();
    event.stopPropagation();
  }, true);

  // A tap or a click pins the pixel under it; the arrow keys move the lens.
  original.addEventListener("pointerdown", (event) => {
    const area = original.getBoundingClientRect();
    pin(Math.floor((event.clientX - area.left) * original.width / area.width),
        Math.floor((event.clientY - area.top) * original.height / area.height));
  });
  // The processed photo's pixels go into the lens with their working.
  processed.addEventListener("pointerdown", (event) => {
    const area = processed.getBoundingClientRect();
    pin(Math.floor((event.clientX - area.left) * processed.width / area.width),
        Math.floor((event.clientY - area.top) * processed.height / area.height), true);
  });
  for (const [canvas, onProcessed] of [[original, false], [processed, true]])
    canvas.addEventListener("keydown", (event) => {
      const moves = { ArrowLeft: [-1, 0], ArrowRight: [1, 0], ArrowUp: [0, -1], ArrowDown: [0, 1] };
      const here = lens && lens.processed === onProcessed ? lens : null;
      if (event.key === "Escape" && lens) {
        release();
      } else if (moves[event.key]) {
        const [dx, dy] = moves[event.key];
        const from = here || { x: 1 - dx, y: 1 - dy };
        pin(from.x + dx, from.y + dy, onProcessed);
      } else if (event.key === "Enter" || event.key === " ") {
        pin(here ? here.x : 1, here ? here.y : 1, onProcessed);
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
  $("run").addEventListener("click", () => ($("slow-run-on").checked ? startSlowRun() : runChosen(true)));
  // A change runs the effect at once, unless the run is to be shown in slow
  // motion: then the run button starts it.
  const runAtOnce = () => { if (!$("slow-run-on").checked) runChosen(true); };
  $("effect-list").addEventListener("change", () => { showRule(); runAtOnce(); });
  for (const id of kSliders) {
    $(id).addEventListener("input", () => { $(id + "-value").textContent = $(id).value; });
    $(id).addEventListener("change", runAtOnce);
  }
  $("reset-sliders").addEventListener("click", () => {
    for (const id of kSliders) $(id + "-value").textContent = $(id).value = "0";
    runAtOnce();
  });
  for (const id of ["mosaic", "lower", "upper", "erosion"])
    $(id).addEventListener("keydown", (event) => { if (event.key === "Enter") runChosen(true); });
  // Alt+E, the desktop's key for its run button.
  document.addEventListener("keydown", (event) => {
    if (event.altKey && !event.ctrlKey && event.key.toLowerCase() === "e") {
      event.preventDefault();
      runChosen(true);
    }
  });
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


  // Practice, as the desktop's "Alıştırma" asks it: the core makes the
  // round, its questions, hints and checks, and says them in its words.
  function showPracticeLevels() {
    const chosen = $("practice-level").value;
    const names = core.UTF8ToString(core._practiceLevelNames()).split("\n");
    $("practice-level").replaceChildren(...names.map((name, k) => new Option(name, String(k + 1))));
    if (chosen) $("practice-level").value = chosen;
    if (!practiceOn) {
      $("practice-title").textContent = word("practiceChoose");
      $("practice-question").textContent = word("practiceAbout");
    }
  }
  let practiceOn = false;
  function practiceText(call, ...args) { return core.UTF8ToString(core["_" + call](...args)); }
  // With `inNewLanguage` the question stays as it is, its words said again:
  // the numbers typed, the feedback and the hints given are kept.
  function showPracticeQuestion(inNewLanguage = false) {
    const asked = JSON.parse(practiceText("practiceQuestionNow"));
    const answers = $("practice-answers");
    if (inNewLanguage && asked && !asked.end) {
      practiceWords(asked);
      [...answers.querySelectorAll("label")].forEach((label, k) => { label.firstChild.textContent = asked.boxes[k] + " "; });
      return;
    }
    answers.replaceChildren();
    $("practice-grid").innerHTML = "";
    practiceOn = asked !== null && !asked.end;
    for (const id of ["practice-check", "practice-hint", "practice-next"]) $(id).disabled = !practiceOn;
    if (!practiceOn) {
      $("practice-title").textContent = asked && asked.end ? word("practiceEnd", asked.end.number) : word("practiceChoose");
      $("practice-question").textContent = asked && asked.end ? "" : word("practiceAbout");
      // The score, said by the live region under the feedback when the round ends.
      $("practice-score").textContent = asked && asked.end ? practiceText("practiceScore") : "";
      return;
    }
    practiceWords(asked);
    $("practice-score").textContent = "";
    $("practice-hints").replaceChildren();
    asked.boxes.forEach((caption, k) => {
      const label = document.createElement("label");
      const input = document.createElement("input");
      input.type = "number";
      input.inputMode = "numeric";
      input.id = "practice-answer-" + k;
      input.min = caption === "x" || caption === "y" ? "1" : "0";
      input.max = caption === "x" || caption === "y" ? "501" : "255";
      input.step = "1";
      input.setAttribute("aria-describedby", "practice-question");
      input.addEventListener("keydown", (event) => { if (event.key === "Enter") checkPractice(); });
      label.append(caption + " ", input);
      answers.append(label);
    });
  }
  // The question's title, effect, settings, question and grid.
  function practiceWords(asked) {
    $("practice-title").textContent = asked.title;
    // The effect, its settings and the question, as the panel writes them.
    const effect = catalogue.effects.find((e) => e.option === asked.option);
    const name = document.createElement("b");
    name.textContent = coreWord("Effect", effect.caption);
    $("practice-question").replaceChildren(name, " (" + asked.settings + ")", document.createElement("br"), asked.question);
    $("practice-grid").innerHTML = practiceText("practiceGrid");
  }
  function practiceFeedback(text) { $("practice-feedback").textContent = text; }
  // A new round's number is made from `drawn`, by default drawn as the panel draws it (100 … 999).
  function startPractice(drawn = 100 + Math.floor(Math.random() * 900)) {
    if (!core) return;
    const level = Number($("practice-level").value);
    // The round's length as the panel's "Soru sayısı" takes it: 1 … 20, 5 when not a number.
    const typed = Math.round(Number($("practice-count").value));
    const count = Number.isFinite(typed) && $("practice-count").value !== "" ? Math.min(20, Math.max(1, typed)) : 5;
    $("practice-count").value = String(count);
    const questions = core._practiceStart(level, drawn, count);
    practiceFeedback(questions > 0 ? "" : word("practiceNone"));
    showPracticeQuestion();
  }
  function checkPractice() {
    if (!practiceOn) return;
    const given = [0, 1, 2].map((k) => {
      const input = $("practice-answer-" + k);
      return input ? Math.trunc(Number(input.value) || 0) : 0;
    });
    core._practiceCheck(...given);
    practiceFeedback(practiceText("practiceFeedback"));
  }
  // A hint joins the ones above, which a screen reader hears as they come;
  // the feedback stays, but for the words that all hints are out.
  function practiceHint() {
    if (!practiceOn) return;
    const hint = practiceText("practiceHint");
    if (!hint.includes("\n")) {
      practiceFeedback(hint);
      return;
    }
    const given = document.createElement("p");
    given.textContent = hint;
    $("practice-hints").append(given);
  }
  // The previous question's answer, when it was not found, is the feedback.
  function nextPractice() {
    if (!practiceOn) return;
    const before = practiceText("practiceNext");
    showPracticeQuestion();
    practiceFeedback(before);
    if (practiceOn) $("practice-answer-0").focus();
  }
  $("practice-start").addEventListener("click", () => startPractice());
  $("practice-check").addEventListener("click", checkPractice);
  $("practice-hint").addEventListener("click", practiceHint);
  $("practice-next").addEventListener("click", nextPractice);

  buildSamples();
  applyLanguage();
  slowControls();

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
    catalogue = JSON.parse(core.UTF8ToString(core._effectCatalogue()));
    // The working's English, for the core's words.
    for (const [key, english] of Object.entries(words.en)) {
      const [context, turkish] = key.split("|");
      if (turkish !== undefined && ["Effect", "PixelWorking", "Practice", "PracticePanel"].includes(context))
        core.ccall("setWord", null, ["string", "string", "string"], [context, turkish, english]);
    }
    buildEffects();
    applyLanguage();
    const first = samples.find((s) => s.type !== "image/jpeg") || samples[0];
    $("sample").value = first.name;
    await open(first.name, sampleBlob(first));
    // The import ran the chosen effect: the first processed picture is drawn.
    self.goruntu.firstPictureAt = performance.now();
  });
  const openSample = (name) => {
    $("sample").value = name;
    const sample = samples.find((s) => s.name === name);
    return open(sample.name, sampleBlob(sample));
  };
  self.goruntu = {
    ready,
    samples: () => samples.map((s) => ({ name: s.name, type: s.type })),
    openSample,
    // What the workspace holds: the picture it was imported from and its cells.
    capture: () => (workspace === null ? { name: "", width: 0, height: 0 } : {
      name: workspace.box.name, width: workspace.box.width, height: workspace.box.height,
      genislik: workspace.genislik, yukseklik: workspace.yukseklik,
      renk: Array.from(core.HEAP32.subarray(workspace.renk, workspace.renk + kSize * kSize)),
    }),
    shown: () => box.name,
    slowImporting: () => slow !== null,
    slowRunning: () => slowRun !== null,
    pin,
    // The import alone of pixels already decoded (an ImageData), in
    // milliseconds; the picture shown is imported again after it.
    timeImport: (image) => {
      const start = performance.now();
      const timed = importInto(core, { name: "", width: image.width, height: image.height, rgba: image.data });
      const time = performance.now() - start;
      if (!timed) throw new Error("not imported");
      if (workspace) workspace = importInto(core, workspace.box);
      return time;
    },
    workingText: () => $("working").textContent,
    // The lens on the processed photo, and the working's lines it shows.
    pinProcessed: (x, y) => pin(x, y, true),
    workingSteps: () => [...document.querySelectorAll("#working-steps li")].map((li) => li.textContent),
    // The lens's marks as shown: each marked cell's place, role, note and
    // text, and the line under the grid; for `channel` and erosion's `pass`
    // when given, chosen as a student chooses them.
    lensMarks: (channel, pass) => {
      if (channel !== undefined) {
        $("lens-channel").value = String(channel);
        $("lens-channel").dispatchEvent(new Event("change"));
      }
      if (pass !== undefined && !$("lens-pass").hidden) {
        $("lens-pass").value = String(pass);
        $("lens-pass").dispatchEvent(new Event("change"));
      }
      const rows = $("lens").tBodies[0].rows;
      const marks = [];
      for (let dy = -kLensRadius; dy <= kLensRadius; ++dy)
        for (let dx = -kLensRadius; dx <= kLensRadius; ++dx) {
          const cell = rows[dy + kLensRadius].cells[dx + kLensRadius + 1];
          if (cell.dataset.role === undefined) continue;
          const note = cell.querySelector(".note");
          marks.push({ x: lens.x + dx, y: lens.y + dy, role: Number(cell.dataset.role), note: note ? note.textContent : "",
                       text: cell.textContent });
        }
      return { marks, caption: $("lens-mask-caption").textContent, passes: $("lens-pass").hidden ? 1 : $("lens-pass").options.length };
    },
    // The effect table as the page read it from the core.
    catalogue: () => catalogue,
    // Chooses option button `option`, sets the settings given ({ mosaic,
    // brightness, red, green, blue, lower, upper, erosion }, each optional)
    // and presses the run button; what the run drew, as packed colours
    // (red + 256 green + 65536 blue) row by row, one array a picture.
    run: (option, settings = {}) => {
      document.querySelector(`#effect-list input[value="${option}"]`).click();
      const fields = { mosaic: "mosaic", brightness: "brightness", red: "red-filter", green: "green-filter", blue: "blue-filter",
                       lower: "lower", upper: "upper", erosion: "erosion" };
      for (const [key, id] of Object.entries(fields)) if (key in settings) $(id).value = String(settings[key]);
      $("run").click();
      return self.goruntu.drawn();
    },
    drawn: () => drawn.map((picture) => {
      const colours = new Array(picture.width * picture.height);
      for (let i = 0; i < colours.length; ++i)
        colours[i] = picture.rgba[4 * i] + 256 * picture.rgba[4 * i + 1] + 65536 * picture.rgba[4 * i + 2];
      return colours;
    }),
    // The processed photo's canvas as shown, packed colours row by row.
    processedCanvas: () => {
      const data = processed.getContext("2d").getImageData(0, 0, processed.width, processed.height).data;
      const colours = new Array(processed.width * processed.height);
      for (let i = 0; i < colours.length; ++i) colours[i] = data[4 * i] + 256 * data[4 * i + 1] + 65536 * data[4 * i + 2];
      return colours;
    },
    // One run alone on what the workspace holds, in milliseconds.
    openPixels: (name, image) => present(name, { width: image.width, height: image.height }, image),
    timeRun: (option) => {
      document.querySelector(`#effect-list input[value="${option}"]`).checked = true;
      const start = performance.now();
      runChosen(false);
      return performance.now() - start;
    },
    // The values the zoom last wrote in the pixels: [x, y, text] each.
    pixelValues: () => drawnValues,
    language: () => language,
    // Practice: a round of `level` from the drawn number given (as the panel
    // makes one), the current question, and the feedback the page shows.
    startPractice: (level, drawn) => {
      $("practice-level").value = String(level);
      startPractice(drawn);
      return JSON.parse(practiceText("practiceQuestionNow"));
    },
    practiceQuestionJson: () => practiceText("practiceQuestionNow"),
    practiceFeedback: () => $("practice-feedback").textContent,
    practiceHints: () => [...$("practice-hints").children].map((p) => p.textContent).join("\n\n"),
  };
})();
