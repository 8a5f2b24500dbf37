#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: the Görüntü İşleme developers
# Takes the guides' screenshots of the real windows under Xvfb and openbox.
# Needs: xvfb openbox xdotool imagemagick (apt-get install them first).
# Usage: bash scripts/screenshots.sh [output folder, default docs/]
# EKRAN=91 takes them on display :91 rather than :97.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
out=$(realpath -m "${1:-$root/docs}")
mkdir -p "$out"
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
convert=/usr/bin/convert # Debian's ImageMagick
ekran=${EKRAN:-97}

$convert -size 500x500 -seed 7 plasma:fractal \
  -fill '#f0d040' -draw 'circle 360,130 360,200' \
  -fill '#2060c0' -draw 'rectangle 60,300 240,460' \
  -fill '#ffffff' -draw 'polygon 280,460 380,280 480,460' "$work/manzara.jpg"
$convert -size 300x200 gradient:yellow-green "$work/KUCUK.BMP"
cd "$work"

shot() { sleep 1; import -window root "$out/$1"; }
click() { xdotool mousemove "$1" "$2" click 1; sleep 0.7; }
# A display of the given size with a window manager and the program on it.
session() {
  kill $(jobs -p) 2>/dev/null || true
  # The display of the session before must be gone, or the new one cannot start.
  for _ in $(seq 50); do [ -e "/tmp/.X$ekran-lock" ] || break; sleep 0.2; done
  sleep 0.5
  export DISPLAY=":$ekran"
  Xvfb "$DISPLAY" -screen 0 "$1x24" >/dev/null 2>&1 &
  sleep 1
  openbox >/dev/null 2>&1 &
  sleep 1
  if [ "${2:-}" != true ]; then
    env ${2:-} "$root/build/ui/goruntu-isleme" >/dev/null 2>&1 &
    sleep 2
  fi
}

# The windows at a size where a 500 x 500 picture fits at 1:1.
session 1280x1024
shot baslangic.png                    # the start window alone
click 476 285                         # Ana Sayfaya Dön
click 228 439                         # Değiştir
shot dosya-secimi.png
click 303 301                         # manzara.jpg
click 369 484                         # Geri Dön
click 191 710                         # Kenar çizgileri
click 653 685                         # İŞLE
shot ana-pencere.png
xdotool mousemove 402 190             # over the yellow circle of the original photo
shot inceleme.png
click 87 710                          # Siyah / Beyaz
click 653 685                         # İŞLE
shot siyah-beyaz.png
click 494 600                         # Bu Pencereyi Kapat
xdotool key alt+a                     # &Adres
shot adresler.png

# Classroom screens: the largest picture takes the fit, every control in view.
$convert -size 501x501 -seed 7 plasma:fractal "BMP3:$work/buyuk.bmp" # first in the file list
for size in 1366x768 1024x768; do
  session "$size"
  xdotool key Return                  # Ana Sayfaya Dön
  sleep 1
  click 228 439                       # Değiştir
  click 301 289                       # buyuk.bmp
  click 369 484                       # Geri Dön
  click 190 629                       # Kenar çizgileri
  click 653 603                       # İŞLE
  xdotool mousemove 300 200
  shot "ekran-$size.png"
  if [ "$size" = 1366x768 ]; then
    for n in 1 2 3 4 5; do xdotool key ctrl+plus; sleep 0.3; done
    xdotool mousemove 301 201
    shot yakinlastirma-16x.png
  fi
done

# The lesson panel, on a projector's 1920 x 1080 and a school laptop's
# 1024 x 768, in Turkish and English: the edge-lines mask on a pixel,
# erosion's second pass of three, slow motion paused beside the lens, the
# histograms after "Pozitif" +50 and the split view. The windows are driven
# by lesson_screenshots (tests/gui/screenshots.cpp), not by clicks at
# coordinates; the pictures are kept small with a palette of their own.
cmake --build "$root/build" --target lesson_screenshots >/dev/null
export XDG_CONFIG_HOME="$work/ayarlar" # the panel's hint shows; the user's settings stay untouched
for size in 1920x1080 1024x768; do
  session "$size" true                # no program of its own: the shots start it
  for language in tr en; do
    suffix=${size%x*}; [ "$language" = en ] && suffix="$suffix-en"
    QT_QPA_PLATFORM=xcb "$root/build/tests/lesson_screenshots" "$work" "$suffix" "$language" >/dev/null
  done
done
# The lens on a pixel of the laboratory's two Sobel grids, at both sizes.
for size in 1920x1080 1024x768; do
  session "$size" true
  for language in tr en; do
    suffix=${size%x*}; [ "$language" = en ] && suffix="$suffix-en"
    QT_QPA_PLATFORM=xcb "$root/build/tests/lesson_screenshots" "$work" "$suffix" "$language" deney >/dev/null
  done
done
# The "Deney" page at 1280 x 1024: the two Sobel grids finding edges, 10 %
# noise and the 3 x 3 median taking it away, and a threshold rule.
session 1280x1024 true
QT_QPA_PLATFORM=xcb "$root/build/tests/lesson_screenshots" "$work" "" tr deney-sayfa >/dev/null
for shot in "$work"/ders-*.png "$work"/deney-mercek-*.png "$work"/deney-{sobel,gurultu-ortanca,esik}.png; do
  $convert "$shot" -dither None -colors 255 "PNG8:$out/$(basename "$shot")"
done

# The worksheet of the batch renderer, at half its size.
"$root/build/batch/goruntu-toplu" manzara.jpg --sayfa sayfa --parlaklik 20 --erozyon 2 -q
$convert sayfa/manzara-sayfa.png -resize 50% "$out/calisma-sayfasi.png"

# Practice: a round of edge lines (no. 47114) with a hint, and a round of
# deep erosion (no. 2326): the old-values answer said so, the end's score.
# The answers typed are those of these rounds on manzara.jpg.
practice() {
  session 1280x1024
  click 476 285                       # Ana Sayfaya Dön
  click 228 439                       # Değiştir
  click 303 313                       # manzara.jpg (after buyuk.bmp and KUCUK.BMP)
  click 369 484                       # Geri Dön
  xdotool key F4                      # Ders paneli
  sleep 0.5
  click 1093 47                       # Alıştırma
  if [ -n "${2:-}" ]; then click 1119 169; xdotool type "$2"; fi # Adınız
  click 1119 197; xdotool type "$1"   # Alıştırma no
  click 1088 225                      # Başla
}
answer() { # red, green, blue into the boxes, then "Kontrol et"
  local x values=("$1" "$2" "$3") n=0
  for x in 990 1070 1150; do
    xdotool mousemove "$x" 526 click --repeat 3 1; xdotool key ctrl+a; xdotool type "${values[n]}"; n=$((n + 1))
  done
  click 974 553
}
practice 47114 Deniz
shot alistirma-soru.png
click 1053 515; click 1053 515       # İpucu, twice
xdotool mousemove 1100 400 click 5 click 5 click 5 click 5
shot alistirma-ipucu.png
practice 2326
answer 175 158 41                     # from the old values of the left and upper neighbours
shot alistirma-erozyon.png
answer 169 150 31                     # right
click 1140 553                        # Sonraki
click 1054 553                        # İpucu
answer 126 189 190                    # right, with a hint
for n in 1 2 3 4; do click 1140 553; done # Sonraki to the end
shot alistirma-sonu.png

# An exercise sheet and its answer key, printed on A4 by a browser.
"$root/build/batch/goruntu-toplu" manzara.jpg --alistirma 8 --tohum 4711 --sayfa alistirma -q
for page in alistirma cevaplar; do
  chromium --headless --no-sandbox --disable-gpu --no-pdf-header-footer --print-to-pdf="$work/$page.pdf" \
    "file://$work/alistirma/manzara-$page.html" 2>/dev/null
  pdftoppm -r 70 -png "$work/$page.pdf" "$work/$page"
  $convert "$work/$page"-*.png -bordercolor '#888' -border 1 +append "$out/$page-baski.png"
done
mv "$out/alistirma-baski.png" "$out/alistirma-sayfasi-baski.png"
mv "$out/cevaplar-baski.png" "$out/alistirma-cevaplar-baski.png"

# The guide (F1 on the start window) and its About box, in both languages.
for language in tr en; do
  session 1280x1024 "GORUNTU_DIL=$language"
  xdotool key F1
  [ "$language" = tr ] && names="yardim hakkinda" || names="yardim-en hakkinda-en"
  read -r guide about <<< "$names"
  shot "$guide.png"
  [ "$language" = tr ] && xdotool key alt+h || xdotool key alt+a # &Hakkında / &About
  shot "$about.png"
done
