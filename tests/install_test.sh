#!/usr/bin/env bash
# Installs the build into a temporary prefix and finds there what a desktop
# needs: both programs, a valid desktop file, the icons and the man pages.
# Usage: install_test.sh BUILD_DIR
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" > /dev/null

fail() { echo "FAIL: $*"; exit 1; }
for tool in desktop-file-validate groff; do
  command -v "$tool" > /dev/null || fail "$tool is missing (bash test.sh installs it)"
done
for program in goruntu-isleme goruntu-toplu; do
  [ -x "$prefix/bin/$program" ] || fail "$program not installed"
done
desktop="$prefix/share/applications/goruntu-isleme.desktop"
[ -f "$desktop" ] || fail "no desktop file"
desktop-file-validate "$desktop" | grep -v '^.*: hint:' | grep . && fail "desktop file does not validate"
grep -q '^Categories=.*Education' "$desktop" || fail "not in Education"
grep -q '^Categories=.*Graphics' "$desktop" || fail "not in Graphics"
grep -q '^Name\[en\]=' "$desktop" || fail "no English name"
grep -q '^Comment\[tr\]=' "$desktop" || fail "no Turkish comment"
grep -q '^Icon=goruntu-isleme$' "$desktop" || fail "icon name"
[ -f "$prefix/share/icons/hicolor/scalable/apps/goruntu-isleme.svg" ] || fail "no scalable icon"
for size in 16 22 24 32 48 64 128 256; do
  icon="$prefix/share/icons/hicolor/${size}x${size}/apps/goruntu-isleme.png"
  [ -f "$icon" ] || fail "no ${size}x${size} icon"
  head -c 24 "$icon" | od -An -tx1 | tr -d ' \n' | grep -q "^89504e470d0a1a0a.\{16\}$(printf '%08x%08x' "$size" "$size")" \
    || fail "${size}x${size} icon is not a PNG of that size"
done
for page in goruntu-isleme goruntu-toplu; do
  man="$prefix/share/man/man1/$page.1"
  [ -f "$man" ] || fail "no man page $page"
  warnings=$(LC_ALL=C.UTF-8 groff -k -man -Tutf8 -ww -z "$man" 2>&1)
  [ -z "$warnings" ] || fail "$page.1: $warnings"
done
grep -q 'ÇIKIŞ DURUMU' "$prefix/share/man/man1/goruntu-toplu.1" || fail "no exit codes in goruntu-toplu.1"
echo "installed and found: programs, desktop file, icons, man pages"
