#!/usr/bin/env bash
# Kurar, derler ve bütün testleri pencere açmadan çalıştırır: normal derleme
# (g++), AddressSanitizer + UndefinedBehaviorSanitizer derlemesi (clang) ve kısa
# bir fuzzer çalıştırması. "bash test.sh --hizli" yalnızca normal derlemeyi sınar.
#
# Sets up, builds and runs the whole test suite headless: the normal build,
# the sanitizer build and a short fuzzer run. "--hizli" (quick) runs the first only.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
export QT_QPA_PLATFORM=offscreen
quick=false
[ "${1:-}" = "--hizli" ] && quick=true

summary=()
run_suite() { # name build-dir
  local log
  log=$(mktemp)
  if ctest --test-dir "$2" --output-on-failure -j "$(nproc)" 2>&1 | tee "$log"; then
    summary+=("$1: $(grep -E 'tests passed' "$log" | tail -n 1)")
  else
    summary+=("$1: $(grep -E 'tests passed|tests failed' "$log" | tail -n 1)")
    rm -f "$log"
    return 1
  fi
  rm -f "$log"
}

# The install test validates the desktop file and the man pages.
extra="desktop-file-utils groff-base"
$quick || extra="$extra clang libclang-rt-14-dev"
GORUNTU_EXTRA_PACKAGES="$extra" bash "$root/scripts/kur.sh"
# The benchmarks are not part of `all`; building them here keeps them compiling.
cmake --build "$root/build" -j "$(nproc)" --target benchmarks > /dev/null
run_suite "normal (g++)" "$root/build"

if ! $quick; then
  # The sanitizer build uses clang, so that every run proves both compilers.
  GORUNTU_BUILD_DIR="$root/build-asan" \
  GORUNTU_CMAKE_ARGS="-DCMAKE_CXX_COMPILER=clang++ -DGORUNTU_SANITIZE=ON -DGORUNTU_BUILD_BENCHMARKS=OFF" \
    bash "$root/scripts/kur.sh"
  run_suite "ASan+UBSan (clang)" "$root/build-asan"

  GORUNTU_BUILD_DIR="$root/build-fuzz" \
  GORUNTU_CMAKE_ARGS="-DCMAKE_CXX_COMPILER=clang++ -DGORUNTU_FUZZ=ON -DGORUNTU_BUILD_TESTS=OFF -DGORUNTU_BUILD_BENCHMARKS=OFF" \
    bash "$root/scripts/kur.sh"
  for fuzzer in fuzz_leadingnumber fuzz_digits; do
    corpus=$(mktemp -d)
    "$root/build-fuzz/fuzz/$fuzzer" -max_total_time="${GORUNTU_FUZZ_SECONDS:-30}" -max_len=4096 "$corpus" \
      > "$corpus.log" 2>&1 || { tail -n 40 "$corpus.log"; echo "$fuzzer: FAILED"; exit 1; }
    summary+=("$fuzzer: $(grep -E '^Done' "$corpus.log" | tail -n 1)")
    rm -rf "$corpus" "$corpus.log"
  done
fi

echo
echo "Özet / summary:"
printf '  %s\n' "${summary[@]}"
