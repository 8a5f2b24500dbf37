#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: the Görüntü İşleme developers
# Takes docs/erisilebilirlik.md's screenshots under Xvfb and openbox: the
# program scaled up as a low-vision student sets the desktop (150 % on a
# 1366 x 768 laptop, 200 % on a 1920 x 1080 screen), driven by the keyboard
# alone, as a student who cannot use a mouse drives it.
# Needs: xvfb openbox xdotool imagemagick.
# Usage: bash scripts/accessibility-screenshots.sh [output folder, default docs/]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
out=$(realpath -m "${1:-$root/docs}")
mkdir -p "$out"
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
convert=/usr/bin/convert
[ -x "$convert" ] || convert=$(command -v convert)
ekran=${EKRAN:-96}
export XDG_CONFIG_HOME="$work/ayarlar" # the user's settings stay untouched

$convert -size 120x80 -seed 3 plasma:fractal -fill '#2060c0' -draw 'rectangle 20,40 60,70' "BMP3:$work/resim.bmp"
cd "$work"
keys() { for key in "$@"; do xdotool key "$key"; sleep 0.25; done; }

for case in 1366x768:1.5:150 1920x1080:2:200; do
  IFS=: read -r size scale name <<<"$case"
  for _ in $(seq 50); do [ -e "/tmp/.X$ekran-lock" ] || break; sleep 0.2; done
  export DISPLAY=":$ekran"
  Xvfb "$DISPLAY" -screen 0 "${size}x24" >/dev/null 2>&1 &
  display=$!
  sleep 1
  openbox >/dev/null 2>&1 &
  manager=$!
  sleep 1
  QT_SCALE_FACTOR=$scale "$root/build/ui/goruntu-isleme" resim.bmp >/dev/null 2>&1 &
  program=$!
  sleep 2
  keys space                              # Ana Sayfaya Dön
  sleep 1
  keys Tab Tab Tab Tab Tab Tab Tab Tab Tab space   # to "Değiştir"
  sleep 1
  keys Escape                             # the file window closes: the picture is imported
  sleep 1
  keys alt+e                              # İŞL&E: "Pozitif"
  sleep 1
  # The focus came back to "Değiştir"; six stops back stands the processed
  # photo, where Enter pins the middle pixel.
  keys shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab Return
  sleep 1.5
  import -window root "$work/shot.png"
  $convert "$work/shot.png" -dither None -colors 255 "PNG8:$out/erisilebilirlik-$name.png"
  kill $program $manager $display 2>/dev/null || true
  wait $display 2>/dev/null || true
done
