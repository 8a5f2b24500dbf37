#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: the Görüntü İşleme developers
# The core's checksum program (core_checksum.cpp) compiled with emscripten
# and run under Node prints what the native build's prints, case count and
# checksum alike. Skipped (77) where emscripten or Node is missing.
# Usage: core_wasm_test.sh SOURCE_DIR NATIVE_CORE_CHECKSUM CORE_SOURCES
# CORE_SOURCES: the page's files of the program, comma-separated, from the
# top of the source tree (web/core_sources.cmake).
set -euo pipefail
root=$1 native=$2
IFS=, read -r -a sources <<< "$3"
[ "${#sources[@]}" -gt 10 ] || { echo "the page's list of the core's files is missing" >&2; exit 1; }
for need in em++ node; do
  command -v "$need" > /dev/null || { echo "$need yok / missing: skipped"; exit 77; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Debian's emscripten needs the system Node's packages (acorn) for its tools,
# and its loader reads the .wasm beside the script with fetch() unless Node's
# own fetch is turned off.
export NODE_PATH=${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs
# Each file on its own, three at a time, then linked.
printf '%s\n' "$root/tests/web/core_checksum.cpp" "${sources[@]/#/$root/}" |
  xargs -P 3 -I{} sh -c 'em++ -std=c++20 -O2 -Wall -Wextra -Wpedantic -Wshadow -Werror -I"$1" -I"$1/web/stand-ins" -c "$2" -o "$3/$(echo "$2" | tr / _).o"' _ "$root" {} "$work"
em++ -O2 -sALLOW_MEMORY_GROWTH=1 "$work"/*.o -o "$work/core_checksum.js"
node --no-experimental-fetch "$work/core_checksum.js" > "$work/wasm.txt"
"$native" > "$work/native.txt"
echo "native:"; cat "$work/native.txt"
echo "WebAssembly:"; cat "$work/wasm.txt"
grep -Eq '^cases [1-9][0-9]*$' "$work/native.txt" && grep -Eq '^checksum [0-9a-f]{16}$' "$work/native.txt" ||
  { echo "the native program printed no checksum" >&2; exit 1; }
cmp "$work/native.txt" "$work/wasm.txt" || { echo "WebAssembly and native builds differ" >&2; exit 1; }
