#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: the Görüntü İşleme developers
# A browser loads the worksheets of pictures named with a blank, #, %, ? and
# &, and no picture on them is broken: a copy of each page, beside it, asks
# the browser for every image's size once the page has loaded.
# Usage: worksheet_browser_test.sh GORUNTU_TOPLU CHROMIUM (the batch program
# built with the test build's effects, so that they are on the pages too)
set -euo pipefail
toplu=$1
browser=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The browser keeps a profile, a cache and its crash reports under the home
# and the XDG folders: here all of them lie in the test's own folder, removed
# at its end, and never in the user's.
real_cache=${XDG_CACHE_HOME:-$HOME/.cache}/chromium-headless
profiles() { { ls -A "$real_cache" 2>/dev/null || true; } | sort; }
before=$(profiles)
export HOME="$work/home" XDG_CACHE_HOME="$work/home/.cache" XDG_CONFIG_HOME="$work/home/.config"
export XDG_DATA_HOME="$work/home/.local/share"
mkdir -p "$HOME"
# A 4 x 3 BMP, made here byte by byte.
bmp() {
  printf 'BM\x66\x00\x00\x00\x00\x00\x00\x00\x36\x00\x00\x00\x28\x00\x00\x00\x04\x00\x00\x00\x03\x00\x00\x00\x01\x00\x18\x00\x00\x00\x00\x00\x30\x00\x00\x00\x13\x0b\x00\x00\x13\x0b\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00' > "$1"
  for _ in 1 2 3; do printf '\x20\x60\xa0\xa0\x60\x20\xff\x00\x00\x00\xff\x00'; done >> "$1"
}
names=("iki kelime" "foto#1" "yüzde%50" "soru?" "a&b")
inputs=()
for name in "${names[@]}"; do
  bmp "$work/$name.bmp"
  inputs+=("$work/$name.bmp")
done
GORUNTU_DIL=tr "$toplu" -q "${inputs[@]}" --sayfa "$work/sayfalar"
check='<script>window.onload=function(){var i=document.images,b=0;for(var n=0;n<i.length;n++)if(!i[n].complete||i[n].naturalWidth==0)b++;document.body.setAttribute("data-result",i.length+" images, "+b+" broken");};</script>'
failed=0
for page in "${names[@]}" index; do
  copy="$work/sayfalar/.denetim-$RANDOM.html"
  { cat "$work/sayfalar/$page.html"; echo "$check"; } > "$copy"
  result=$("$browser" --headless --no-sandbox --disable-gpu --allow-file-access-from-files --virtual-time-budget=10000 \
             --user-data-dir="$work/profile" --dump-dom "file://$copy" 2>/dev/null | grep -o 'data-result="[^"]*"' || true)
  echo "$page.html: ${result:-no result}"
  # The original (00) and every effect the program has (a test build's
  # too), each written beside the page; the program's own nine at least.
  images=$(find "$work/sayfalar" -maxdepth 1 -name "${names[0]}-[0-9][0-9]-*.png" | wc -l)
  [ "$images" -ge 10 ] || { echo "only $images pictures of a page" >&2; failed=1; }
  [ "$page" = index ] && images=5 # each page's original
  [ "$result" = "data-result=\"$images images, 0 broken\"" ] || failed=1
  rm -f "$copy"
done
# The browser wrote where it was told, and nothing into the user's cache.
[ -d "$work/profile" ] || { echo "the browser left its profile folder unused" >&2; failed=1; }
after=$(profiles)
[ "$after" = "$before" ] || { echo "the browser wrote into $real_cache" >&2; failed=1; }
exit "$failed"
