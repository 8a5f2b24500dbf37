#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: the Görüntü İşleme developers
# Every text the windows and the batch renderer show has its English: the sources are read again
# into a copy of the translation file, and no entry may be left unfinished. The file is marked
# Turkish to English, and translations/english.py never overwrites a finished translation.
# Usage: translations_test.sh LUPDATE SOURCE_DIR
set -euo pipefail
lupdate=$1
root=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$root/translations/goruntu_en.ts" "$work/goruntu_en.ts"
# (lupdate warns of classes it meets before their headers; the texts are found all the same.)
(cd "$root" && "$lupdate" -silent -no-obsolete -locations none -tr-function-alias QT_TRANSLATE_NOOP+=GORUNTU_TEXT ui platform surface workspace effects batch -ts "$work/goruntu_en.ts" 2>/dev/null)
if grep -n 'type="unfinished"' "$work/goruntu_en.ts"; then
  echo "Texts without English: run lupdate and add them to translations/english.py (see its first lines)." >&2
  exit 1
fi
# Nor may lupdate drop a text the file holds: the image core marks its texts
# with GORUNTU_TEXT, which lupdate reads only with its -tr-function-alias.
python3 - "$root/translations/goruntu_en.ts" "$work/goruntu_en.ts" <<'PY'
import sys
import xml.etree.ElementTree as ET
def texts(path):
    return {(c.findtext("name"), m.findtext("source")) for c in ET.parse(path).getroot().iter("context") for m in c.iter("message")}
lost = sorted(texts(sys.argv[1]) - texts(sys.argv[2]))
if lost:
    sys.exit("lupdate no longer finds %d texts, among them %r" % (len(lost), lost[:3]))
PY
# The translation file is Turkish to English, as Qt Linguist opens it.
grep -q '<TS [^>]*language="en_US"' "$root/translations/goruntu_en.ts" &&
  grep -q '<TS [^>]*sourcelanguage="tr_TR"' "$root/translations/goruntu_en.ts" ||
  { echo "goruntu_en.ts must say sourcelanguage=\"tr_TR\" language=\"en_US\"" >&2; exit 1; }
# english.py fills only what is unfinished: on a copy where a translator has
# changed one text and lupdate has left another unfinished, it keeps the
# first and fills the second; on a file with nothing unfinished it writes
# nothing.
cp "$root/translations/goruntu_en.ts" "$work/edited.ts"
python3 - "$work/edited.ts" "$work/expected" <<'PY'
import sys
import xml.etree.ElementTree as ET
tree = ET.parse(sys.argv[1])
messages = list(tree.getroot().iter("message"))
edited, emptied = messages[0].find("translation"), messages[-1].find("translation")
expected = [messages[0].find("source").text, "A translator's own English",
            messages[-1].find("source").text, emptied.text]
edited.text = expected[1]
emptied.text = None
emptied.set("type", "unfinished")
tree.write(sys.argv[1], encoding="utf-8")
open(sys.argv[2], "w", encoding="utf-8").write("\x1f".join(expected))
PY
python3 "$root/translations/english.py" "$work/edited.ts"
python3 - "$work/edited.ts" "$work/expected" <<'PY'
import sys
import xml.etree.ElementTree as ET
kept_source, kept, filled_source, filled = open(sys.argv[2], encoding="utf-8").read().split("\x1f")
found = {m.find("source").text: m.find("translation") for m in ET.parse(sys.argv[1]).getroot().iter("message")}
problems = []
if found[kept_source].text != kept:
    problems.append("a finished translation was overwritten: %r" % found[kept_source].text)
if found[filled_source].text != filled or found[filled_source].get("type") == "unfinished":
    problems.append("an unfinished text was not filled: %r" % found[filled_source].text)
if problems:
    sys.exit("; ".join(problems))
PY
cp "$root/translations/goruntu_en.ts" "$work/untouched.ts"
touch -d '2000-01-01' "$work/untouched.ts"
python3 "$root/translations/english.py" "$work/untouched.ts"
cmp -s "$root/translations/goruntu_en.ts" "$work/untouched.ts" &&
  [ "$(stat -c %Y "$work/untouched.ts")" = "$(date -d '2000-01-01' +%s)" ] ||
  { echo "english.py rewrote a translation file with nothing unfinished" >&2; exit 1; }
