#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: the Görüntü İşleme developers
# Kurar, derler ve bütün testleri pencere açmadan çalıştırır: normal derleme
# (g++), AddressSanitizer + UndefinedBehaviorSanitizer derlemesi (clang) ve kısa
# bir fuzzer çalıştırması. "bash test.sh --hizli" yalnızca normal derlemeyi sınar.
# Her takım çalışır; biri düşse de özet her takımın satırıyla yazılır ve çıkış
# durumu, biri bile düştüyse 1 olur.
#
# Sets up, builds and runs the whole test suite headless: the normal build,
# the sanitizer build and a short fuzzer run. "--hizli" (quick) runs the first
# only. Every suite runs even when one fails; the summary then has every
# suite's line, and the exit status is 1 if any failed.
set -uo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
export QT_QPA_PLATFORM=offscreen
quick=false
[ "${1:-}" = "--hizli" ] && quick=true

summary=()
failed=0
fail() { # summary line
  summary+=("$1  <-- BAŞARISIZ / FAILED")
  failed=1
}

run_suite() { # name build-dir [a command that ctest runs under, e.g. taskset -c 0,1]
  local name=$1 dir=$2 log line
  shift 2
  log=$(mktemp)
  # shellcheck disable=SC2086 # GORUNTU_CTEST_ARGS: words for ctest
  if "$@" ctest --test-dir "$dir" --output-on-failure -j "$("$@" nproc)" ${GORUNTU_CTEST_ARGS:-} 2>&1 | tee "$log"; then
    summary+=("$name: $(grep -E 'tests passed' "$log" | tail -n 1)")
  else
    line=$(grep -E 'tests passed|tests failed|No tests were found' "$log" | tail -n 1)
    fail "$name: ${line:-ctest çalışmadı / ctest did not run}"
  fi
  rm -f "$log"
}

# The first two of the CPUs this process may use ("3,7"), when it may use
# more than two and taskset is there to hold a run to them.
two_cpus() {
  command -v taskset > /dev/null && [ "$(nproc)" -gt 2 ] || return 1
  awk '/^Cpus_allowed_list:/ {
         n = split($2, ranges, ",")
         for (i = 1; i <= n && found < 2; i++) {
           m = split(ranges[i], ends, "-")
           last = m > 1 ? ends[2] : ends[1]
           for (c = ends[1]; c <= last && found < 2; c++) cpus[found++] = c
         }
       }
       END { if (found < 2) exit 1; print cpus[0] "," cpus[1] }' /proc/self/status
}

build() { # name, then the environment for scripts/kur.sh as NAME=value words
  local name=$1
  shift
  if ! env "$@" bash "$root/scripts/kur.sh"; then
    fail "$name: derlenemedi / build failed"
    return 1
  fi
}

# The install test validates the desktop file, the man pages and the AppStream
# entry; the documents' test renders the man pages through man as well; the
# FAT test mounts a FAT image through its FUSE driver.
extra="desktop-file-utils groff-base appstream man-db fusefat dosfstools"
$quick || extra="$extra clang libclang-rt-14-dev"
# The lesson's page: the core compiled with emscripten, its tests under Node
# in the system's Chromium through puppeteer-core (tests/web).
extra="$extra emscripten chromium nodejs"
web_tools() {
  if ! command -v npm > /dev/null; then
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends npm
  fi
  [ -d "$root/tests/web/node_modules/puppeteer-core" ] ||
    npm ci --prefix "$root/tests/web" --no-audit --no-fund --loglevel=error
}
if build "normal (g++)" GORUNTU_EXTRA_PACKAGES="$extra"; then
  web_tools || fail "web: puppeteer-core kurulamadı / could not be installed"
  # The benchmarks are not part of `all`; building them here keeps them compiling.
  if cmake --build "$root/build" -j "$(nproc)" --target benchmarks > /dev/null; then
    summary+=("benchmarks: derlendi / built")
  else
    fail "benchmarks: derlenemedi / build failed"
  fi
  run_suite "normal (g++)" "$root/build"
  # Once more on two cores, as a small school machine has them: what the tests
  # expect may depend on how many cores there are (the workers of a folder).
  if two=$(two_cpus); then
    # (without the fresh clone's build of the README's commands, which does
    # not depend on the cores and would only take minutes again)
    GORUNTU_CTEST_ARGS="-LE fresh-clone" run_suite "normal (g++), 2 CPU: $two" "$root/build" taskset -c "$two"
  fi
fi

if ! $quick; then
  # The sanitizer build uses clang, so that every run proves both compilers.
  # Its tests run with the sanitizer options the build writes for CTest
  # (tests/CMakeLists.txt), leak detection on.
  if build "ASan+UBSan (clang)" GORUNTU_BUILD_DIR="$root/build-asan" \
    GORUNTU_CMAKE_ARGS="-DCMAKE_CXX_COMPILER=clang++ -DGORUNTU_SANITIZE=ON -DGORUNTU_BUILD_BENCHMARKS=OFF"; then
    run_suite "ASan+UBSan (clang)" "$root/build-asan"
  fi

  if build "fuzz" GORUNTU_BUILD_DIR="$root/build-fuzz" \
    GORUNTU_CMAKE_ARGS="-DCMAKE_CXX_COMPILER=clang++ -DGORUNTU_FUZZ=ON -DGORUNTU_BUILD_TESTS=OFF -DGORUNTU_BUILD_BENCHMARKS=OFF"; then
    for fuzzer in fuzz_leadingnumber fuzz_digits; do
      corpus=$(mktemp -d)
      if "$root/build-fuzz/fuzz/$fuzzer" -max_total_time="${GORUNTU_FUZZ_SECONDS:-30}" -max_len=4096 "$corpus" \
        > "$corpus.log" 2>&1; then
        summary+=("$fuzzer: $(grep -E '^Done' "$corpus.log" | tail -n 1)")
      else
        tail -n 40 "$corpus.log"
        fail "$fuzzer: $(grep -E '^SUMMARY|^==[0-9]+== ?ERROR' "$corpus.log" | tail -n 1)"
      fi
      rm -rf "$corpus" "$corpus.log"
    done
  fi
fi

echo
echo "Özet / summary:"
printf '  %s\n' "${summary[@]}"
exit "$failed"
