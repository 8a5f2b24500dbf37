#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: the Görüntü İşleme developers
# goruntu-toplu beside ImageMagick, whole processes: the commands of each
# group run in turn by hyperfine (one run of each, then the next round), which
# gives each one's median; printed with its ratio to the group's last command.
# Then the peak memory of each (the median of five runs). Needs: hyperfine
# imagemagick time python3 (apt-get install them) and a build with the
# benchmarks (bash test.sh, or cmake --build build --target benchmarks).
# Usage: bash bench/imagemagick.sh [EARLIER_GORUNTU_TOPLU]
#   EARLIER_GORUNTU_TOPLU: another build of the program (such as the main
#   tree's), measured in the same rounds, so that before and after are side by side.
# Environment: RUNS (per-file rounds, 40), FOLDER_RUNS (5), PICTURES (500),
#   CORE (the core of the one-core runs, 3).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
tool="$root/build/batch/goruntu-toplu"
floor="$root/build/bench/qtfloor"
earlier=${1:-}
convert=/usr/bin/convert # Debian's ImageMagick
mogrify=/usr/bin/mogrify
runs=${RUNS:-40}
folderRuns=${FOLDER_RUNS:-5}
pictures=${PICTURES:-500}
core=${CORE:-3}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

$convert -size 500x500 -seed 3 plasma:fractal "BMP3:$work/p500.bmp"
$convert "$work/p500.bmp" -quality 90 "$work/p500.jpg"
mkdir "$work/mix"
for i in $(seq 1 "$pictures"); do # pictures of 60 to 500 pixels, BMP, JPEG and GIF in turn
  side=$((60 + (i * 37) % 441))
  case $((i % 3)) in 0) name="BMP3:$work/mix/p$i.bmp" ;; 1) name="$work/mix/p$i.jpg" ;; 2) name="$work/mix/p$i.gif" ;; esac
  $convert -size "${side}x$((side * 3 / 4))" -seed "$i" plasma:fractal "$name"
done
echo "CPU: $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ *//'), $(nproc) cores; $(uname -r)"
echo

# hyperfine with its results kept, then each command's median, its user and
# system time and its ratio to the last command's median.
compare() {
  hyperfine -N --style none --export-json "$work/times.json" "$@" >"$work/hyperfine.log" 2>&1 || { cat "$work/hyperfine.log"; exit 1; }
  python3 - "$work/times.json" <<'PY'
import json, sys
results = json.load(open(sys.argv[1]))["results"]
last = results[-1]["median"]
for r in results:
    print(f"  median {r['median'] * 1000:7.1f} ms  {r['median'] / last:5.2f} x   (user {r['user'] * 1000:6.1f}, system {r['system'] * 1000:6.1f})  {r['command'][:90]}")
print()
PY
}

# The start-up alone: a program that links Qt Gui and returns at once, and
# the program answering --version (its application and translation made).
echo "start-up:"
compare --warmup 3 --runs "$runs" \
  "$tool --surum" \
  "$floor --start-only"

for input in p500.bmp p500.jpg; do
  for pair in "negative -negate" "flip -flip"; do
    set -- $pair
    echo "500 x 500 ${input#p500.}, $1:"
    commands=("$tool $work/$input -q -e $1 -o $work/a.bmp")
    [ -n "$earlier" ] && commands+=("$earlier $work/$input -q -e $1 -o $work/e.bmp")
    [ "$1" = negative ] && commands+=("$floor $work/$input $work/c.bmp")
    commands+=("$convert $work/$input $2 $work/b.bmp")
    compare --warmup 3 --runs "$runs" "${commands[@]}"
  done
done

echo "a folder of $pictures pictures (60-500 px, BMP/JPEG/GIF), negative, all cores:"
commands=("$tool $work/mix -q -e negative -o $work/out-all")
[ -n "$earlier" ] && commands+=("$earlier $work/mix -q -e negative -o $work/out-earlier")
commands+=("$mogrify -path $work/out-mogrify -format bmp -negate $work/mix/*")
mkdir -p "$work/out-mogrify" "$work/out-mogrify-1"
compare --warmup 1 --runs "$folderRuns" "${commands[@]}"

echo "the same folder on one core (taskset -c $core):"
commands=("taskset -c $core $tool $work/mix -q -e negative -j 1 -o $work/out-one")
[ -n "$earlier" ] && commands+=("taskset -c $core $earlier $work/mix -q -e negative -j 1 -o $work/out-earlier-1")
commands+=("taskset -c $core $mogrify -path $work/out-mogrify-1 -format bmp -negate $work/mix/*")
compare --warmup 1 --runs "$folderRuns" "${commands[@]}"

# The peak memory (maximum resident set) of one run, the median of five.
peak() {
  for k in 1 2 3 4 5; do /usr/bin/time -v "$@" 2>&1 >/dev/null | awk '/Maximum resident set size/ {print $6}'; done |
    sort -n | sed -n 3p
}
for input in p500.bmp p500.jpg; do
  mine=$(peak "$tool" "$work/$input" -q -e negative -o "$work/a.bmp")
  theirs=$(peak $convert "$work/$input" -negate "$work/b.bmp")
  line="peak memory, ${input#p500.} negative: goruntu-toplu $mine kB"
  [ -n "$earlier" ] && line+=", earlier $(peak "$earlier" "$work/$input" -q -e negative -o "$work/e.bmp") kB"
  [ "$input" = p500.bmp ] && line+=", qtfloor $(peak "$floor" "$work/$input" "$work/c.bmp") kB"
  echo "$line, convert $theirs kB: $(python3 -c "print(f'{$mine / $theirs:.2f}')") x"
done
