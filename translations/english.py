# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: the Görüntü İşleme developers
# The English of new texts the windows and the batch renderer show, by
# their Turkish source, until the translation file has it.
# translations/goruntu_en.ts (source language tr_TR, language en_US) is the
# one place of the English; a translator may edit it in Qt Linguist. This
# script only fills the entries lupdate has left unfinished, the new texts,
# from the dictionary below; a finished translation is never overwritten.
# Run on the project's own file (no argument), it then takes out of the
# dictionary every text the file holds finished, so that the dictionary
# never repeats the translation file. The file is written in one style
# (lupdate's own writes quotes as entities), only when that changes a byte
# of it, so that lupdate's run alone leaves no difference behind; otherwise
# it is not touched at all:
#   /usr/lib/qt6/bin/lupdate -silent -no-obsolete -locations none -tr-function-alias QT_TRANSLATE_NOOP+=GORUNTU_TEXT ui platform surface workspace effects batch -ts translations/goruntu_en.ts
#   python3 translations/english.py
# It fails when an unfinished text has no English here. A counted text (a
# source with %n, numerus="yes") has a pair here: its English for one and for
# many.
import ast
import os
import sys
import xml.etree.ElementTree as ET


def finished_sources(ts_root):
    """The sources whose translation the file holds finished."""
    return {m.find("source").text for m in ts_root.iter("message")
            if m.find("translation").get("type") not in ("unfinished", "vanished", "obsolete")}


def take_out_of_dictionary(script, sources):
    """Takes the entries of `sources` (and the comments over them alone) out of
    the dictionary in `script`, keeping every other line as it is."""
    with open(script, encoding="utf-8") as f:
        lines = f.read().split("\n")
    tree = ast.parse("\n".join(lines))
    table = next(node.value for node in tree.body if isinstance(node, ast.Assign)
                 and any(isinstance(t, ast.Name) and t.id == "ENGLISH" for t in node.targets))
    gone = set()
    for key, value in zip(table.keys, table.values):
        if key.value in sources:
            gone.update(range(key.lineno - 1, value.end_lineno))
    if not gone:
        return
    body = range(table.lineno, table.end_lineno - 1)
    # The comments over a group of entries (up to the next comment) stay
    # while an entry of the group does.
    keep, comments, entries = set(), [], []
    for n in list(body) + [None]:
        is_comment = n is not None and lines[n].strip().startswith("#")
        if n is None or (is_comment and entries):
            kept = [e for e in entries if e not in gone]
            if kept:
                keep.update(comments + kept)
            comments, entries = [], []
        if n is None:
            break
        (comments if is_comment else entries).append(n)
    out = lines[:table.lineno] + [lines[n] for n in body if n in keep] + lines[table.end_lineno - 1:]
    with open(script, "w", encoding="utf-8") as f:
        f.write("\n".join(out))


ENGLISH = {
}

own_file = len(sys.argv) < 2
path = "translations/goruntu_en.ts" if own_file else sys.argv[1]
tree = ET.parse(path)
root = tree.getroot()
changed = False
# The program's texts are written in Turkish; Linguist shows them as such.
for attribute, value in (("sourcelanguage", "tr_TR"), ("language", "en_US")):
    if root.get(attribute) != value:
        root.set(attribute, value)
        changed = True
missing = []
for message in root.iter("message"):
    translation = message.find("translation")
    if translation.get("type") != "unfinished":
        continue  # finished (perhaps in Linguist), or vanished from the sources
    source = message.find("source").text
    if source in ENGLISH:
        english = ENGLISH[source]
        if message.get("numerus") == "yes":
            # A counted text: its English for one and for many, the two
            # numerus forms of en_US.
            forms = translation.findall("numerusform")
            if not isinstance(english, tuple) or len(english) != len(forms):
                missing.append(source + " (one and many)")
                continue
            for form, text in zip(forms, english):
                form.text = text
        else:
            translation.text = english
        translation.attrib.pop("type", None)
        changed = True
    else:
        missing.append(source)
text = '<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n' + ET.tostring(root, encoding="unicode") + "\n"
with open(path, encoding="utf-8") as current:
    changed = changed or current.read() != text
if changed:
    with open(path, "w", encoding="utf-8") as out:
        out.write(text)
# The dictionary keeps only what the project's translation file lacks.
if own_file:
    take_out_of_dictionary(os.path.abspath(__file__), finished_sources(root))
if missing:
    sys.exit("no English for: " + ", ".join(repr(m) for m in missing))
