#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: the Görüntü İşleme developers
# The window program answers --help and --version on the terminal, without a
# display and without opening a window: with no display at all, a program
# that asked for its platform plugin would fail.
# Usage: window_help_test.sh GORUNTU_ISLEME VERSION
set -euo pipefail
program=$1
unset DISPLAY WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8
check_width() { # help text: every line within 79 columns
  while IFS= read -r line; do
    [ "${#line}" -le 79 ] || { echo "longer than 79 columns: $line" >&2; exit 1; }
  done <<<"$1"
}
turkish=$(env -u LC_ALL GORUNTU_DIL=tr "$program" --help)
grep -q '^Kullanım: goruntu-isleme' <<<"$turkish"
grep -q '^Örnek:' <<<"$turkish"
check_width "$turkish"
english=$(env -u LC_ALL LANG=en_US.UTF-8 "$program" --yardim)
grep -q '^Usage: goruntu-isleme' <<<"$english"
grep -q '^Example:' <<<"$english"
check_width "$english"
for option in --version --surum; do
  [ "$("$program" "$option")" = "goruntu-isleme $2" ]
done
