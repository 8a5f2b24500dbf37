#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: the Görüntü İşleme developers
# Every text the windows and the batch renderer show has its English: the sources are read again
# into a copy of the translation file, and no entry may be left unfinished.
# Usage: translations_test.sh LUPDATE SOURCE_DIR
set -euo pipefail
lupdate=$1
root=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$root/translations/goruntu_en.ts" "$work/goruntu_en.ts"
# (lupdate warns of classes it meets before their headers; the texts are found all the same.)
(cd "$root" && "$lupdate" -silent -no-obsolete ui platform surface workspace effects batch -ts "$work/goruntu_en.ts" 2>/dev/null)
if grep -n 'type="unfinished"' "$work/goruntu_en.ts"; then
  echo "Texts without English: run lupdate and add them to translations/english.py (see its first lines)." >&2
  exit 1
fi
