#!/usr/bin/env bash
# Kurar, derler ve bütün testleri pencere açmadan çalıştırır.
# Sets up, builds and runs the whole test suite headless.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
bash "$root/scripts/kur.sh"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "${GORUNTU_BUILD_DIR:-$root/build}" --output-on-failure -j "$(nproc)"
