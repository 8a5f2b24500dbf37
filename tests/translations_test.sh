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
# nothing. Its dictionary repeats no English the translation file holds,
# and run on the project's own file it takes out what that file now has.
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
# The emptied text's English waits in the dictionary, as a new text's does.
python3 - "$root/translations/english.py" "$work/english.py" "$work/expected" <<'PY'
import sys
source, english = open(sys.argv[3], encoding="utf-8").read().split("\x1f")[2:]
script = open(sys.argv[1], encoding="utf-8").read()
assert "\nENGLISH = {\n" in script
open(sys.argv[2], "w", encoding="utf-8").write(script.replace("\nENGLISH = {\n", "\nENGLISH = {\n    %r: %r,\n" % (source, english), 1))
PY
python3 "$work/english.py" "$work/edited.ts"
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

# One place for the English: the dictionary holds no text the translation
# file has finished.
python3 - "$root/translations/english.py" "$root/translations/goruntu_en.ts" <<'PY'
import ast
import sys
import xml.etree.ElementTree as ET
tree = ast.parse(open(sys.argv[1], encoding="utf-8").read())
table = next(node.value for node in tree.body if isinstance(node, ast.Assign) and node.targets[0].id == "ENGLISH")
finished = {m.find("source").text for m in ET.parse(sys.argv[2]).getroot().iter("message")
            if m.find("translation").get("type") != "unfinished"}
repeated = [key.value for key in table.keys if key.value in finished]
if repeated:
    sys.exit("translations/english.py repeats the English of the translation file (run python3 translations/english.py): "
             + ", ".join(repr(r) for r in repeated[:5]))
PY
# Run on the project's own file, it fills a new text and takes the English
# the file now holds out of its dictionary, comments over them included,
# keeping what the file lacks.
mkdir -p "$work/project/translations"
cp "$root/translations/goruntu_en.ts" "$work/project/translations/goruntu_en.ts"
python3 - "$root/translations/english.py" "$work/project" <<'PY'
import sys
import xml.etree.ElementTree as ET
project = sys.argv[2]
ts = project + "/translations/goruntu_en.ts"
tree = ET.parse(ts)
messages = list(tree.getroot().iter("message"))
first, last = messages[0], messages[-1]
last.find("translation").text = None
last.find("translation").set("type", "unfinished")
tree.write(ts, encoding="utf-8")
entries = ("    # a comment over texts the file holds\n    %r: %r,\n    # a comment over a text it lacks\n    %r: %r,\n"
           % (first.find("source").text, first.find("translation").text, "Daha yazılmamış bir metin", "A text not yet written"))
script = open(sys.argv[1], encoding="utf-8").read().replace("\nENGLISH = {\n", "\nENGLISH = {\n" + entries, 1)
# The emptied text's English, on one line of its own.
script = script.replace("\nENGLISH = {\n", "\nENGLISH = {\n    %r: %r,\n" % (last.find("source").text, "Filled again"), 1)
open(project + "/translations/english.py", "w", encoding="utf-8").write(script)
PY
(cd "$work/project" && python3 translations/english.py)
python3 - "$work/project" <<'PY'
import ast
import sys
import xml.etree.ElementTree as ET
project = sys.argv[1]
text = open(project + "/translations/english.py", encoding="utf-8").read()
table = next(node.value for node in ast.parse(text).body if isinstance(node, ast.Assign) and node.targets[0].id == "ENGLISH")
keys = [key.value for key in table.keys]
problems = []
if keys != ["Daha yazılmamış bir metin"]:
    problems.append("the dictionary kept %r" % keys)
if "a comment over texts the file holds" in text or "a comment over a text it lacks" not in text:
    problems.append("the comments are not those of the entries kept")
last = list(ET.parse(project + "/translations/goruntu_en.ts").getroot().iter("message"))[-1].find("translation")
if last.text != "Filled again" or last.get("type") == "unfinished":
    problems.append("the new text was not filled: %r" % last.text)
if problems:
    sys.exit("; ".join(problems))
PY
