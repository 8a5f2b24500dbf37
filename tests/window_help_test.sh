#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: the Görüntü İşleme developers
# The window program answers --help and --version, and refuses an option it
# does not know, on the terminal, without a display and without opening a
# window: with no display at all, a program that asked for its platform
# plugin would fail. Qt's own options still reach Qt.
# Usage: window_help_test.sh GORUNTU_ISLEME VERSION
set -euo pipefail
program=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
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

# Any other option is refused with the usage, status 2, before a display is
# asked for (there is none here); so is a second picture.
refused() { # expected text, then the words
  local expected=$1 status=0 said
  shift
  said=$(env -u LC_ALL GORUNTU_DIL=tr "$program" "$@" 2>&1 >/dev/null) || status=$?
  [ "$status" -eq 2 ] || { echo "$*: status $status, not 2" >&2; exit 1; }
  grep -qF "$expected" <<<"$said" || { echo "$*: said “$said”" >&2; exit 1; }
  grep -q '^Kullanım: goruntu-isleme .*\[resim\]$' <<<"$said"
}
refused 'goruntu-isleme: Bilinmeyen seçenek: --bogus; “goruntu-isleme --yardim” yardım verir.' --bogus
refused 'Bilinmeyen seçenek: -x;' a.bmp -x
refused 'goruntu-isleme: Yalnızca bir resim açılabilir: “a.bmp” ve “b.bmp” verildi.' a.bmp b.bmp
english=$(env -u LC_ALL GORUNTU_DIL=en "$program" --bogus 2>&1 >/dev/null) || [ $? -eq 2 ]
grep -qF 'Unknown option: --bogus; “goruntu-isleme --help” gives help.' <<<"$english"
grep -q '^Usage: goruntu-isleme .*\[picture\]$' <<<"$english"

# Qt's own options go to Qt: -platform takes the windows to the offscreen
# platform (without it there would be no display to open), -style is Qt's
# to refuse. After "--" a word is the picture's name. Each run is watched
# until it has said what it says at its start (however loaded the machine,
# up to a minute), then ended with its windows still open.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
says_at_start() { # the text it must say, then the words
  local expected=$1 pid waited=0
  shift
  (cd "$work" && HOME="$work" XDG_CONFIG_HOME="$work" exec "$program" "$@" > "$work/said" 2>&1) &
  pid=$!
  until grep -qF -- "$expected" "$work/said" 2>/dev/null; do
    kill -0 "$pid" 2>/dev/null || { echo "$*: ended before saying “$expected”: $(cat "$work/said")" >&2; exit 1; }
    [ "$waited" -lt 600 ] || { kill "$pid"; echo "$*: did not say “$expected” in a minute: $(cat "$work/said")" >&2; exit 1; }
    sleep 0.1
    waited=$((waited + 1))
  done
  # Still running once it has said it: it started, its windows open.
  kill -0 "$pid" 2>/dev/null || { echo "$*: ended after saying it, instead of opening its windows" >&2; exit 1; }
  kill "$pid"
  wait "$pid" 2>/dev/null || true
}
says_at_start "invalid style override 'Yok'" -platform offscreen -style Yok
says_at_start 'goruntu-isleme: “-reverse” açılamadı. Dosya bulunamadı.' --platform offscreen -reverse -- -reverse
