#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: the Görüntü İşleme developers
# goruntu-toplu beside ImageMagick, whole processes, the two commands of each
# pair run in turn by hyperfine, which prints the medians and the ratio; then
# the peak memory of each. Needs: hyperfine imagemagick time (apt-get install
# them, and python3) and a build with the benchmarks (bash test.sh, or
# cmake --build build --target benchmarks).
# Usage: bash bench/imagemagick.sh
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
tool="$root/build/batch/goruntu-toplu"
convert=/usr/bin/convert # Debian's ImageMagick
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

$convert -size 500x500 -seed 3 plasma:fractal "BMP3:$work/p500.bmp"
mkdir "$work/mix"
for i in $(seq 1 50); do # 50 pictures of 60 to 500 pixels, BMP, JPEG and GIF
  side=$((60 + (i * 37) % 441))
  case $((i % 3)) in 0) name="BMP3:$work/mix/p$i.bmp" ;; 1) name="$work/mix/p$i.jpg" ;; 2) name="$work/mix/p$i.gif" ;; esac
  $convert -size "${side}x$((side * 3 / 4))" -seed "$i" plasma:fractal "$name"
done
echo "cores: $(nproc)"

# hyperfine with its results kept, then each command's median and its ratio
# to the last command's median.
compare() {
  hyperfine -N --export-json "$work/times.json" "$@" > "$work/hyperfine.log" || { cat "$work/hyperfine.log"; exit 1; }
  python3 - "$work/times.json" <<'PY'
import json, sys
results = json.load(open(sys.argv[1]))["results"]
last = results[-1]["median"]
for r in results:
    print(f"  median {r['median'] * 1000:7.1f} ms  {r['median'] / last:5.2f} x  {r['command'][:110]}")
print()
PY
}

# The floor of any Qt program that reads and writes one BMP durably, beside
# the two: what start-up and Qt's image I/O cost before any work of our own.
compare --warmup 3 --runs 20 \
  "$tool $work/p500.bmp -q -e negative -o $work/a.bmp" \
  "$root/build/bench/qtfloor $work/p500.bmp $work/c.bmp" \
  "$convert $work/p500.bmp -negate $work/b.bmp"

for pair in "flip -flip" "mirror -flop"; do
  set -- $pair
  compare --warmup 3 --runs 20 \
    "$tool $work/p500.bmp -q -e $1 -o $work/a.bmp" \
    "$convert $work/p500.bmp $2 $work/b.bmp"
done

mkdir -p "$work/out-mogrify"
compare --warmup 1 --runs 10 \
  "$tool $work/mix -q -e negative -o $work/out-all" \
  "$tool $work/mix -q -e negative -j 1 -o $work/out-one" \
  "mogrify -path $work/out-mogrify -format bmp -negate $(echo "$work"/mix/*)"

peak() { /usr/bin/time -f "%M" "$@" 2>&1 >/dev/null | tail -n 1; }
echo "peak memory, kB: goruntu-toplu $(peak "$tool" "$work/p500.bmp" -q -e negative -o "$work/a.bmp")," \
     "qtfloor $(peak "$root/build/bench/qtfloor" "$work/p500.bmp" "$work/c.bmp")," \
     "convert $(peak $convert "$work/p500.bmp" -negate "$work/b.bmp")"
