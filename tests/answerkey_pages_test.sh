#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: the Görüntü İşleme developers
# Answer keys printed by a browser start on the first page and fill the
# pages: for sheets of six questions (seeds 2, 3 and 5, and a class of three
# with seed 7) page 1 of every key holds answers, and no key runs past
# three pages.
# Usage: answerkey_pages_test.sh GORUNTU_TOPLU CHROMIUM PDFTOTEXT PDFINFO
set -euo pipefail
toplu=$1
browser=$2
pdftotext=$3
pdfinfo=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME="$work/home" XDG_CACHE_HOME="$work/home/.cache" XDG_CONFIG_HOME="$work/home/.config"
export XDG_DATA_HOME="$work/home/.local/share"
mkdir -p "$HOME"
# A 120 x 90 BMP of steep gradients, made here.
python3 - "$work/manzara.bmp" <<'PY'
import struct, sys
w, h = 120, 90
row = (w * 3 + 3) // 4 * 4
data = bytearray()
for y in range(h - 1, -1, -1):
    line = bytearray()
    for x in range(w):
        line += bytes([(x * 7 + y * 43) % 256, (x * 13 + y * 29) % 256, (x * 37 + y * 11) % 256])
    data += line + b'\0' * (row - w * 3)
head = b'BM' + struct.pack('<IHHI', 54 + len(data), 0, 0, 54) + struct.pack('<IiiHHIIiiII', 40, w, h, 1, 24, 0, len(data), 2835, 2835, 0, 0)
open(sys.argv[1], 'wb').write(head + data)
PY
failed=0
check() { # FOLDER
  for key in "$1"/*-cevaplar.html; do
    pdf="$work/key.pdf"
    rm -f "$pdf"
    "$browser" --headless --no-sandbox --disable-gpu --user-data-dir="$work/profile" --no-pdf-header-footer \
      --print-to-pdf="$pdf" "file://$key" >/dev/null 2>&1 || true
    [ -s "$pdf" ] || { echo "$key: no PDF" >&2; failed=1; continue; }
    pages=$("$pdfinfo" "$pdf" | awk '/^Pages:/ {print $2}')
    first=$("$pdftotext" -f 1 -l 1 "$pdf" - | grep -c 'Cevap:' || true)
    echo "$(basename "$key"): $pages pages, $first answers on page 1"
    [ "$first" -ge 2 ] || { echo "  page 1 holds $first answers" >&2; failed=1; }
    [ "$pages" -le 3 ] || { echo "  $pages pages for six questions" >&2; failed=1; }
  done
}
for seed in 2 3 5; do
  GORUNTU_DIL=tr "$toplu" -q "$work/manzara.bmp" --alistirma 6 --tohum "$seed" --sayfa "$work/s$seed"
  check "$work/s$seed"
done
GORUNTU_DIL=tr "$toplu" -q "$work/manzara.bmp" --alistirma 6 --ogrenci 3 --tohum 7 --sayfa "$work/class"
check "$work/class"
exit "$failed"
