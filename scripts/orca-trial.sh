#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: the Görüntü İşleme developers
# The main road with the Orca screen reader listening, by the keyboard
# alone, on a display and a session bus of their own; prints what Orca
# said (its debug log's speech lines). Not a test: a trial to read.
# Needs: orca xvfb openbox xdotool imagemagick dbus.
# Usage: bash scripts/orca-trial.sh
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
convert=/usr/bin/convert
[ -x "$convert" ] || convert=$(command -v convert)
$convert -size 120x80 -seed 3 plasma:fractal "BMP3:$work/resim.bmp"
export GORUNTU_PROGRAM="$root/build/ui/goruntu-isleme" GORUNTU_WORK="$work"
xvfb-run -a -s "-screen 0 1280x1024x24" dbus-run-session -- bash -c '
  cd "$GORUNTU_WORK"
  # The session bus starts the accessibility bus when asked for its address.
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1 || true
  openbox >/dev/null 2>&1 &
  sleep 1
  orca --replace --debug-file="$GORUNTU_WORK/orca.log" >/dev/null 2>&1 &
  orca=$!
  sleep 4
  XDG_CONFIG_HOME="$GORUNTU_WORK/ayarlar" "$GORUNTU_PROGRAM" resim.bmp >/dev/null 2>&1 &
  program=$!
  sleep 3
  keys() { for key in "$@"; do xdotool key "$key"; sleep 0.4; done; sleep 1; }
  keys space                                     # Ana Sayfaya Dön
  keys Tab Tab Tab Tab Tab Tab Tab Tab Tab space # Değiştir
  keys Escape                                    # the file window closes: the picture is imported
  keys alt+e                                     # İŞL&E
  keys shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab  # the processed photo
  keys Return Right                              # pin its middle pixel, move the pin
  for n in $(seq 22); do xdotool key Tab; sleep 0.35; done       # on to the lens grid
  keys Right Tab Tab Tab                         # a cell, then on to the working
  sleep 1
  kill $program $orca 2>/dev/null || true
'
grep -a "SPEECH OUTPUT" "$work/orca.log" | sed -e "s/^.*SPEECH OUTPUT: //" -e "s/{.*$//" | grep -v "^'\(tab\|space\|return\|right\|left shift\|left alt\|escape\) *' *$"
