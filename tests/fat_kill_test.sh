#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: the Görüntü İşleme developers
# goruntu-toplu killed (kill -9) at random moments while it replaces the
# five files of a "Siyah / Beyaz" set on FAT, through its FUSE driver: a file
# system without links, where an old file moves aside while its set is
# written. After each kill the next run into the folder sweeps it; every
# file must then be whole, its old version or its new one, none missing and
# nothing of the program's own left in the folder.
# Usage: fat_kill_test.sh GORUNTU_TOPLU PICTURE [RUNS]. Exits 77 (skipped)
# where a FAT image cannot be mounted here (not root, no /dev/fuse, no fusefat).
set -uo pipefail
export GORUNTU_DIL=tr
program=$(realpath "$1")
picture=$(realpath "$2")
runs=${3:-200}
fat_megabytes=32
# shellcheck source=fatimage.sh
source "$(dirname "${BASH_SOURCE[0]}")/fatimage.sh"

fail() { echo "FAIL: $*"; exit 1; }
cp "$picture" "$scratch/p.bmp"
cp "$picture" "$scratch/q.bmp"
names="p-orijinal.bmp p-ortalama.bmp p-kirmizi.bmp p-yesil.bmp p-mavi.bmp"
# The two sets, by brightness 0 and 40, as a run that is not cut off writes them.
declare -A expected
for brightness in 0 40; do
  "$program" "$scratch/p.bmp" -e "Siyah / Beyaz" --parlaklik "$brightness" -q -o "$scratch/set$brightness/" \
    || fail "the set of brightness $brightness could not be written"
  for name in $names; do
    expected[$brightness/$name]=$(md5sum < "$scratch/set$brightness/$name")
  done
done
out="$mount/cikti"
"$program" "$scratch/p.bmp" -e "Siyah / Beyaz" --parlaklik 0 -q -o "$out/" || fail "the first set could not be written"

mixed=0 cut=0
brightness=40
for run in $(seq "$runs"); do
  declare -A before=()
  for name in $names; do before[$name]=$(md5sum < "$out/$name"); done
  "$program" "$scratch/p.bmp" -e "Siyah / Beyaz" --parlaklik "$brightness" -q -o "$out/" > /dev/null 2>&1 &
  pid=$!
  sleep "$(printf '0.%03d' $((RANDOM % 40)))"
  kill -9 "$pid" 2> /dev/null && cut=$((cut + 1))
  wait "$pid" 2> /dev/null
  # Any run into the folder sweeps it first.
  "$program" "$scratch/q.bmp" -e negatif -q -o "$out/" > /dev/null 2>&1 || fail "run $run: the sweeping run failed"
  olds=0 news=0
  for name in $names; do
    [ -f "$out/$name" ] || fail "run $run: $name is missing ($(ls -A "$out" | tr '\n' ' '))"
    sum=$(md5sum < "$out/$name")
    # A file the brightness does not change (the original) tells nothing.
    if [ "${before[$name]}" = "${expected[$brightness/$name]}" ]; then
      [ "$sum" = "${before[$name]}" ] || fail "run $run: $name is neither its old nor its new version"
    elif [ "$sum" = "${expected[$brightness/$name]}" ]; then
      news=$((news + 1))
    elif [ "$sum" = "${before[$name]}" ]; then
      olds=$((olds + 1))
    else
      fail "run $run: $name is neither its old nor its new version"
    fi
  done
  left=$(ls -A "$out" | grep -c '^\.goruntu-')
  [ "$left" -eq 0 ] || fail "run $run: left $(ls -A "$out" | grep '^\.goruntu-' | tr '\n' ' ')"
  [ "$olds" -gt 0 ] && [ "$news" -gt 0 ] && mixed=$((mixed + 1))
  # The next run writes the other set over what is there now.
  [ "$olds" -eq 0 ] && brightness=$((40 - brightness))
done
echo "on FAT, $runs runs, $cut killed: every file whole, its old or its new version; $mixed sets mixed"
