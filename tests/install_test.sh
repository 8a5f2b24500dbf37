#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: the Görüntü İşleme developers
# Installs the build into a temporary prefix (with blanks in its name) and
# finds there what a desktop needs: both programs, a valid desktop file and
# AppStream entry, the icons, the man pages in English and Turkish, the bash
# completion and the sample pictures. Then removes it all with the README's
# uninstall recipe. The build's own install_manifest.txt, the user's record
# of an earlier install, is left as it was.
# Usage: install_test.sh BUILD_DIR
set -euo pipefail
build=$1
scratch=$(mktemp -d)
prefix="$scratch/kök dizin/ön ek"
manifest="$build/install_manifest.txt"
# The user's manifest, if any, goes back in place however the test ends.
if [ -e "$manifest" ]; then
  cp -p "$manifest" "$scratch/user_manifest"
  trap 'cp -p "$scratch/user_manifest" "$manifest"; rm -rf "$scratch"' EXIT
else
  trap 'rm -f "$manifest"; rm -rf "$scratch"' EXIT
fi
cmake --install "$build" --prefix "$prefix" > /dev/null
cp "$manifest" "$scratch/test_manifest"

fail() { echo "FAIL: $*"; exit 1; }
for tool in desktop-file-validate groff appstreamcli; do
  command -v "$tool" > /dev/null || fail "$tool is missing (apt-get install desktop-file-utils groff-base appstream)"
done
for program in goruntu-isleme goruntu-toplu; do
  [ -x "$prefix/bin/$program" ] || fail "$program not installed"
done
desktop="$prefix/share/applications/goruntu-isleme.desktop"
[ -f "$desktop" ] || fail "no desktop file"
# Not even a hint: two main categories, say, put the program in two menus.
report=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop file does not validate: $report"
[ -z "$report" ] || fail "desktop file: $report"
key() { sed -n "s/^$1=//p" "$desktop"; }
# One menu: Education is its only main category.
main=$(tr ';' '\n' <<< "$(key Categories)" |
       grep -xE 'AudioVideo|Audio|Video|Development|Education|Game|Graphics|Network|Office|Science|Settings|System|Utility' || true)
[ "$main" = Education ] || fail "main categories: $(echo $main)"
# English where no translation applies, the Turkish texts under [tr].
[ "$(key Name)" = "Image Processing" ] || fail "English name: $(key Name)"
[ "$(key 'Name\[tr\]')" = "Görüntü İşleme" ] || fail "Turkish name: $(key 'Name\[tr\]')"
for field in GenericName Comment; do
  [ -n "$(key $field)" ] || fail "no English $field"
  key "$field\[tr\]" | grep -q '[ğıüşöçİ]' || fail "no Turkish $field"
done
[ "$(key Exec)" = "goruntu-isleme %f" ] || fail "Exec: $(key Exec)"
[ "$(key MimeType)" = "image/bmp;image/jpeg;image/gif;" ] || fail "MimeType: $(key MimeType)"
[ "$(key Icon)" = goruntu-isleme ] || fail "icon name: $(key Icon)"

id=io.github.goruntu_isleme.goruntu_isleme
metainfo="$prefix/share/metainfo/$id.metainfo.xml"
[ -f "$metainfo" ] || fail "no AppStream metainfo"
[ "$(ls "$prefix/share/metainfo")" = "$id.metainfo.xml" ] || fail "other metainfo files: $(ls "$prefix/share/metainfo")"
report=$(appstreamcli validate --no-net --pedantic --no-color "$metainfo" 2>&1) || fail "metainfo: $report"
echo "$report" | grep -q '^[EWIP]:' && fail "metainfo: $report"
grep -q "<id>$id</id>" "$metainfo" || fail "metainfo's id is not its file's name"
grep -q '<launchable type="desktop-id">goruntu-isleme.desktop</launchable>' "$metainfo" || fail "metainfo names another desktop file"
grep -q '<release version="[0-9.]*" date="[0-9-]*"' "$metainfo" || fail "metainfo has no release"
# It offers the program for the pictures the desktop file opens with it.
mediatypes=$(sed -n 's|.*<mediatype>\(.*\)</mediatype>.*|\1;|p' "$metainfo" | tr -d '\n')
[ "$mediatypes" = "$(key MimeType)" ] || fail "metainfo's media types $mediatypes, the desktop file's $(key MimeType)"
# Every address in them is the program's own: none on a placeholder domain.
for file in "$metainfo" "$desktop" "$prefix/share/doc/goruntu-isleme/copyright"; do
  grep -Eiq '([@.]|//)example\.(org|com|net)\b' "$file" && fail "${file##*/} has a placeholder address"
done
contact=$(sed -n 's|.*<update_contact>\(.*\)</update_contact>.*|\1|p' "$metainfo")
[ -n "$contact" ] || fail "metainfo has no update contact"
grep -qF "<$contact>" "$prefix/share/doc/goruntu-isleme/copyright" || fail "the copyright's contact is not $contact"

[ -f "$prefix/share/icons/hicolor/scalable/apps/goruntu-isleme.svg" ] || fail "no scalable icon"
grep -q '<text' "$prefix/share/icons/hicolor/scalable/apps/goruntu-isleme.svg" && fail "the scalable icon holds text, not paths"
for size in 16 22 24 32 48 64 128 256; do
  icon="$prefix/share/icons/hicolor/${size}x${size}/apps/goruntu-isleme.png"
  [ -f "$icon" ] || fail "no ${size}x${size} icon"
  head -c 24 "$icon" | od -An -tx1 | tr -d ' \n' | grep -q "^89504e470d0a1a0a.\{16\}$(printf '%08x%08x' "$size" "$size")" \
    || fail "${size}x${size} icon is not a PNG of that size"
done

# The man pages: English where the C locale's go, Turkish under tr/, each
# compressed, clean for groff, with examples, environment and an ISO date.
for page in goruntu-isleme goruntu-toplu; do
  for place in "man1:EXAMPLES:ENVIRONMENT" "tr/man1:ÖRNEKLER:ORTAM"; do
    IFS=: read -r folder examples environment <<< "$place"
    man="$prefix/share/man/$folder/$page.1.gz"
    [ -f "$man" ] || fail "no man page $folder/$page"
    text=$(gzip -dc "$man")
    warnings=$(LC_ALL=C.UTF-8 groff -k -man -Tutf8 -ww -z <<< "$text" 2>&1)
    [ -z "$warnings" ] || fail "$folder/$page.1: $warnings"
    for section in "$examples" "$environment"; do
      grep -q "^\.SH $section\$" <<< "$text" || fail "$folder/$page.1 has no $section"
    done
    for variable in GORUNTU_DIL LANG LANGUAGE; do
      grep -q "$variable" <<< "$text" || fail "$folder/$page.1 does not name $variable"
    done
    grep -q '^\.TH [A-Z-]* 1 [0-9]\{4\}-[0-9]\{2\}-[0-9]\{2\} ' <<< "$text" || fail "$folder/$page.1 has no ISO date"
  done
done
gzip -dc "$prefix/share/man/tr/man1/goruntu-toplu.1.gz" | grep -q 'ÇIKIŞ DURUMU' || fail "no exit codes in tr/man1/goruntu-toplu.1"
gzip -dc "$prefix/share/man/man1/goruntu-toplu.1.gz" | grep -q 'EXIT STATUS' || fail "no exit codes in man1/goruntu-toplu.1"

# The bash completion answers an option, an effect's name and a format.
completion="$prefix/share/bash-completion/completions/goruntu-toplu"
[ -f "$completion" ] || fail "no bash completion"
complete_words() { # word...: what the completion offers for the last word
  bash -c 'shopt -s extglob; source "$1"; shift; COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1)); _goruntu_toplu; printf "%s\n" "${COMPREPLY[@]}"' \
    _ "$completion" goruntu-toplu "$@" 2> /dev/null
}
[ "$(complete_words --she)" = "--sheet" ] || fail "completion of --she: $(complete_words --she)"
[ "$(complete_words -e Ken)" = 'Kenar\ çizgileri' ] || fail "completion of -e Ken: $(complete_words -e Ken)"
[ "$(complete_words --bicim p)" = "png" ] || fail "completion of --bicim p: $(complete_words --bicim p)"

# The sample pictures: BMP, JPEG and GIF, each a real picture of a few tens of kilobytes at most.
samples="$prefix/share/goruntu-isleme/ornek-resimler"
[ -d "$samples" ] || fail "no sample pictures"
declare -A magic=([bmp]=424d [jpg]=ffd8ff [gif]=474946383961)
count=0
for picture in "$samples"/*; do
  name=${picture##*/}
  suffix=${name##*.}
  [ -n "${magic[$suffix]:-}" ] || fail "sample $name is not BMP, JPEG or GIF"
  head -c 6 "$picture" | od -An -tx1 | tr -d ' \n' | grep -q "^${magic[$suffix]}" || fail "sample $name is not what its name says"
  size=$(stat -c %s "$picture")
  [ "$size" -ge 1000 ] && [ "$size" -le 100000 ] || fail "sample $name has $size bytes"
  count=$((count + 1))
done
[ "$count" -ge 7 ] || fail "only $count sample pictures"
for suffix in bmp jpg gif; do
  compgen -G "$samples/*.$suffix" > /dev/null || fail "no .$suffix sample"
done
for file in copyright changelog.gz; do
  [ -f "$prefix/share/doc/goruntu-isleme/$file" ] || fail "no $file"
done
grep -q 'GPL-3.0+' "$prefix/share/doc/goruntu-isleme/copyright" || fail "copyright names no licence"

# The README's uninstall recipe, on this install's manifest: every file goes,
# though the prefix has blanks in its name.
listed=$(wc -l < "$scratch/test_manifest")
[ "$listed" -gt 20 ] || fail "the manifest lists only $listed files"
grep -q ' ' "$scratch/test_manifest" || fail "the manifest's paths have no blank"
xargs -d '\n' rm -v -- < "$scratch/test_manifest" > /dev/null
while IFS= read -r file; do
  [ ! -e "$file" ] || fail "uninstall left $file"
done < "$scratch/test_manifest"
[ -z "$(find "$prefix" -type f)" ] || fail "uninstall left $(find "$prefix" -type f | head -n 3)"
# The user's manifest is back, byte for byte.
if [ -e "$scratch/user_manifest" ]; then
  cp -p "$scratch/user_manifest" "$manifest"
  cmp -s "$scratch/user_manifest" "$manifest" || fail "the build's install_manifest.txt was not put back"
  grep -qF "$prefix" "$manifest" && fail "the build's install_manifest.txt still lists the test's prefix"
fi
echo "installed and found: programs, desktop file, metainfo, icons, man pages, completion, sample pictures; uninstalled"
