#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: the Görüntü İşleme developers
# Builds the lesson's page with emscripten into build-web/site (open its
# index.html, or serve the folder with any static server). The sample
# pictures come from the program's build in build/, built here if need be.
#   GORUNTU_BUILD_DIR      the program's build (default build/)
#   GORUNTU_WEB_BUILD_DIR  the page's build (default build-web/)
#   GORUNTU_SAMPLES        the sample pictures, when drawn already
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
native=${GORUNTU_BUILD_DIR:-$root/build}
web=${GORUNTU_WEB_BUILD_DIR:-$root/build-web}
if ! command -v emcmake > /dev/null; then
  echo "emscripten yok / emscripten is missing: apt-get install emscripten" >&2
  exit 77
fi
samples=${GORUNTU_SAMPLES:-}
if [ -z "$samples" ]; then
  [ -f "$native/CMakeCache.txt" ] || cmake -S "$root" -B "$native" -DCMAKE_BUILD_TYPE=Release > /dev/null
  cmake --build "$native" --target sample-picture-files > /dev/null
  samples=$native/data/ornek-resimler
fi
# Debian's emscripten runs its JavaScript tools with the system's Node, whose
# packages (acorn) live under /usr/share/nodejs.
export NODE_PATH=${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs
emcmake cmake -S "$root/web" -B "$web" -DCMAKE_BUILD_TYPE=Release -DGORUNTU_SAMPLES="$samples" > /dev/null 2>&1
cmake --build "$web" -j "${GORUNTU_JOBS:-3}"
echo "Sayfa / page: $web/site/index.html"
