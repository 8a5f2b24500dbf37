#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: the Görüntü İşleme developers
# The sanitizer build's leak detection still works under the options its
# tests run with: the probe loses 4242 bytes on purpose, and LeakSanitizer
# must say so and fail the run. A run that exits 0, or fails without the
# report, fails this test.
# Usage: sanitizer_leaks_test.sh LEAK_PROBE
set -uo pipefail
echo "ASAN_OPTIONS=${ASAN_OPTIONS:-}"
output=$("$1" 2>&1)
status=$?
echo "$output" | tail -n 30
echo "exit status: $status"
[ "$status" -ne 0 ] || { echo "the probe's leak was not caught" >&2; exit 1; }
grep -q 'ERROR: LeakSanitizer: detected memory leaks' <<<"$output" || { echo "no leak report" >&2; exit 1; }
grep -q 'Direct leak of 4242 byte(s) in 1 object(s)' <<<"$output" || { echo "the lost block is not in the report" >&2; exit 1; }
if grep -q 'LeakSanitizer has encountered a fatal error' <<<"$output"; then
  echo "LeakSanitizer died instead of reporting" >&2
  exit 1
fi
