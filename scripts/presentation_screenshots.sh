#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: the Görüntü İşleme developers
# Takes the pictures of presentation mode in docs/sunum.md under Xvfb and
# openbox, at 1920 x 1080 and 1024 x 768, in Turkish and English (and the
# lesson panel at 1920 x 1080 as it is on a touch screen), each with
# `import -window root` while the program waits; then measures the height of
# a digit glyph in the grid of each (the rows of the darkest ink in the
# centre cell's upper half).
# Needs: xvfb openbox imagemagick.
# Usage: bash scripts/presentation_screenshots.sh [output folder, default docs/]
# EKRAN=92 takes them on display :92 rather than :96.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
out=$(realpath -m "${1:-$root/docs}")
mkdir -p "$out"
work=$(mktemp -d)
ekran=${EKRAN:-96}
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
cmake --build "$root/build" --target presentation_screenshots >/dev/null
export XDG_CONFIG_HOME="$work/ayarlar"

for size in 1920x1080 1024x768; do
  kill $(jobs -p) 2>/dev/null || true
  for _ in $(seq 50); do [ -e "/tmp/.X$ekran-lock" ] || break; sleep 0.2; done
  export DISPLAY=":$ekran"
  Xvfb "$DISPLAY" -screen 0 "${size}x24" >/dev/null 2>&1 &
  sleep 1
  openbox >/dev/null 2>&1 &
  sleep 1
  for run in tr en "tr touch"; do
    [ "$run" = "tr touch" ] && [ "$size" != 1920x1080 ] && continue
    # shellcheck disable=SC2086 # the language, and "touch" for a board's touch screen
    coproc shots { QT_QPA_PLATFORM=xcb "$root/build/tests/presentation_screenshots" "$out" $run 2>/dev/null; }
    # Its pipes kept here: bash forgets a co-process's own once it ends.
    pid=$shots_PID
    exec {from}<&"${shots[0]}" {to}>&"${shots[1]}"
    while read -r word name x y w h ink <&"$from"; do
      [ "$word" = SHOT ] || continue
      shot="$out/$name-${size%x*}.png"
      import -window root "$shot"
      echo ok >&"$to"
      # A picture of the panel: nothing to measure.
      if [ -z "$x" ]; then
        convert "$shot" -dither None -colors 255 "PNG8:$shot"
        echo "$shot"
        continue
      fi
      # The digits' height: the rows of the centre cell's upper half with
      # a pixel in the digits' own colour.
      height=$(convert "$shot" -crop "${w}x${h}+${x}+${y}" +repage txt:- |
        awk -v ink="#$ink" 'toupper($3) ~ "^" ink { split($1, p, "[,:]"); rows[p[2]] = 1 }
          END { top = -1; for (r in rows) { if (top < 0 || r + 0 < top) top = r + 0; if (r + 0 > bottom) bottom = r + 0 }
                print (top < 0 ? 0 : bottom - top + 1) }')
      echo "$shot: digits $height px tall"
      # Kept small: the board has few colours.
      convert "$shot" -dither None -colors 255 "PNG8:$shot"
    done
    wait "$pid" 2>/dev/null || true
    exec {from}<&- {to}>&-
  done
done
for slide in "$out"/mercek-slayt*.png; do convert "$slide" -dither None -colors 255 "PNG8:$slide"; done
