#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: the Görüntü İşleme developers
# Builds the lesson's page into the program's build (BUILD/web) and runs its
# tests in the system's Chromium (tests/web/page.test.mjs). Skipped (77)
# where emscripten, Node, Chromium or puppeteer-core is missing; test.sh
# installs them all.
# Usage: page_test.sh SOURCE_DIR BUILD_DIR GORUNTU_TOPLU PIXEL_WORDS WORKING_WORDS PRACTICE_WORDS
set -euo pipefail
root=$1 build=$2 toplu=$3 pixel_words=$4 working_words=$5 practice_words=$6
here=$root/tests/web
chromium=$(command -v chromium || command -v chromium-browser || true)
for need in emcmake node; do
  command -v "$need" > /dev/null || { echo "$need yok / missing: skipped"; exit 77; }
done
[ -n "$chromium" ] || { echo "chromium yok / missing: skipped"; exit 77; }
[ -d "$here/node_modules/puppeteer-core" ] || { echo "puppeteer-core yok / missing (npm ci --prefix tests/web): skipped"; exit 77; }
GORUNTU_BUILD_DIR=$build GORUNTU_WEB_BUILD_DIR=$build/web GORUNTU_SAMPLES=$build/data/ornek-resimler \
  bash "$root/scripts/web.sh" > /dev/null
GORUNTU_ROOT=$root GORUNTU_SITE=$build/web/site GORUNTU_TOPLU=$toplu GORUNTU_PIXEL_WORDS=$pixel_words GORUNTU_WORKING_WORDS=$working_words GORUNTU_PRACTICE_WORDS=$practice_words GORUNTU_SAMPLES=$build/data/ornek-resimler GORUNTU_CHROMIUM=$chromium \
  node --test "$here/page.test.mjs"
