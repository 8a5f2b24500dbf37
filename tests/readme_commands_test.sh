#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: the Görüntü İşleme developers
# A newcomer's road, as the README gives it, on a fresh clone of the
# committed tree: "bash calistir.sh" (asked for the version, so that the
# program answers and ends instead of opening its window), then the README's
# install line into ~/.local of a home of the test's own, then its uninstall
# line. After the first command alone the install must find everything it
# installs, and after the last nothing installed may be left.
# Usage: readme_commands_test.sh SOURCE_DIR. Exits 77 (skipped) where the
# source is not a git checkout, as in a package build.
set -euo pipefail
source=$1
git -C "$source" rev-parse --is-inside-work-tree > /dev/null 2>&1 || { echo "not a git checkout: skipped"; exit 77; }

fail() { echo "FAIL: $*"; exit 1; }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fresh="$scratch/klon"
home="$scratch/ev"
mkdir "$home"
git clone -q --no-hardlinks "$source" "$fresh"

# The README's own lines, found as it prints them (indented code), so that
# the test follows the README when it changes.
readme="$fresh/README.md"
command_line() { # a pattern of the line's start
  grep -m 1 -E "^    $1" "$readme" | sed -e 's/^    //' -e 's/[[:space:]]*#.*$//'
}
start=$(command_line 'bash calistir\.sh$') || fail "the README gives no 'bash calistir.sh'"
install=$(command_line 'cmake --install build --prefix ~/\.local') || fail "the README gives no install line"
uninstall=$(command_line "xargs -d '\\\\n' rm -v -- < build/install_manifest\.txt") || fail "the README gives no uninstall line"

cd "$fresh"
export HOME="$home"
unset GORUNTU_BUILD_DIR GORUNTU_CMAKE_ARGS
eval "$start --surum" > "$scratch/start.log" 2>&1 || { tail -n 30 "$scratch/start.log"; fail "$start failed"; }
# The build's lines, then the program's answer.
version=$(tail -n 1 "$scratch/start.log")
[[ "$version" =~ ^goruntu-isleme\ [0-9]+\.[0-9]+ ]] || fail "$start --surum said: $version"

eval "$install" > "$scratch/install.log" 2>&1 || { tail -n 20 "$scratch/install.log"; fail "$install failed right after $start"; }
prefix="$home/.local"
[ -s build/install_manifest.txt ] || fail "the install wrote no install_manifest.txt"
for file in bin/goruntu-isleme bin/goruntu-toplu share/man/man1/goruntu-isleme.1.gz share/man/tr/man1/goruntu-toplu.1.gz \
            share/applications/goruntu-isleme.desktop; do
  [ -f "$prefix/$file" ] || fail "$file not installed"
done
samples=$(find "$prefix/share/goruntu-isleme/ornek-resimler" -type f 2> /dev/null | wc -l)
[ "$samples" -ge 7 ] || fail "only $samples sample pictures installed"
# Every file the install put in place is on the list the uninstall reads.
installed=$(find "$prefix" -type f | sort)
listed=$(sort build/install_manifest.txt)
[ "$installed" = "$listed" ] || fail "installed and listed differ: $(diff <(echo "$installed") <(echo "$listed") | head -n 5)"

eval "$uninstall" > /dev/null || fail "$uninstall failed"
left=$(find "$prefix" -type f)
[ -z "$left" ] || fail "the uninstall left $(head -n 3 <<< "$left")"
echo "on a fresh clone: $start, $install, $uninstall: all done, nothing left"
