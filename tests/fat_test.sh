#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: the Görüntü İşleme developers
# goruntu-toplu on a FAT file system through its FUSE driver: names equal but
# for case are one file there, and the driver gives each spelling a number
# of its own. An output that is an input by another spelling of its name is
# refused and the input kept, byte for byte; an output elsewhere is written.
# Usage: fat_test.sh GORUNTU_TOPLU PICTURE. Exits 77 (skipped) where a FAT
# image cannot be mounted here (not root, no /dev/fuse, no fusefat).
set -uo pipefail
export GORUNTU_DIL=tr
program=$(realpath "$1")
picture=$2
# shellcheck source=fatimage.sh
source "$(dirname "${BASH_SOURCE[0]}")/fatimage.sh"

fail() { echo "FAIL: $*"; exit 1; }
cp "$picture" "$mount/PIC.BMP" || fail "cannot copy the picture onto the FAT image"
[ -e "$mount/pic.bmp" ] || { echo "this FAT driver keeps case apart: skipped"; exit 77; }
before=$(md5sum < "$mount/PIC.BMP")

# Each way an output reaches the input by another spelling: into its own
# folder (PIC.BMP gives PIC.bmp), as a file named in another case, and the
# folder as input and output.
while IFS='|' read -r case arguments; do
  # shellcheck disable=SC2086 # the arguments are words
  said=$(cd "$mount" && "$program" $arguments 2>&1)
  status=$?
  [ "$status" -ne 0 ] || fail "$case: exit 0 ($said)"
  grep -q 'bir girdinin kendisi' <<< "$said" || fail "$case: said $said"
  [ "$(md5sum < "$mount/PIC.BMP")" = "$before" ] || fail "$case: the input was overwritten"
  [ "$(ls "$mount")" = "PIC.BMP" ] || fail "$case: left $(ls "$mount")"
done << 'EOF'
into its own folder|PIC.BMP -e negatif -o ./
a single file in another case|PIC.BMP -e negatif -o pic.bmp
the folder onto itself|. -e negatif -o .
EOF

mkdir "$mount/cikti"
said=$(GORUNTU_DIL=tr "$program" "$mount/PIC.BMP" -e negatif -o "$mount/cikti/" 2>&1) || fail "into another folder: $said"
[ -s "$mount/cikti/PIC.bmp" ] || fail "into another folder: nothing written ($(ls "$mount/cikti"))"
[ "$(md5sum < "$mount/PIC.BMP")" = "$before" ] || fail "the input changed"
echo "on FAT: an input reached by another spelling is refused and kept; another folder is written"
