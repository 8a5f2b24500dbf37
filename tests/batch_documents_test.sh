#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: the Görüntü İşleme developers
# goruntu-toplu's man pages and bash completion say what the program takes:
# every option and effect word of its --help (Turkish and English) is in each
# man page and in the completion, and every option they name, the program
# takes. The completion completes a folder with a blank as one word, and the
# values after -e, --effect=, --grid= and --format=. Every man page renders
# without a warning. The pages and the completion are those a build writes
# from their templates (data/*.in), for the program's effects or for a test
# build's: as many effects as the help's numbers (-e NAME|1..9) name.
# Usage: batch_documents_test.sh GORUNTU_TOPLU DOCUMENTS_DIR
set -euo pipefail
program=$1
root=$(cd "$2" && pwd)
completion="$root/goruntu-toplu.bash-completion"
fail() { echo "FAIL: $*"; exit 1; }
command -v groff > /dev/null || fail "groff is missing (apt-get install groff-base)"
unset LANGUAGE LC_ALL LC_MESSAGES LANG

help_tr=$(GORUNTU_DIL=tr "$program" --help)
help_en=$(GORUNTU_DIL=en "$program" --help)
# A man page's text as typed, its escaped dashes plain.
plain() { sed 's/\\-/-/g; s/\\(em/—/g' "$1"; }
options_in() { grep -oE -- '(^|[^-a-z0-9])--[a-z][a-z0-9-]*[a-z0-9]' | grep -oE -- '--[a-z0-9-]+' | sort -u; }
letters_in() { grep -oE -- '(^|[ ,[(|])-[a-z]([ ,|)]|$)' | grep -oE -- '-[a-z]' | sort -u; }

help_options=$( (echo "$help_tr"; echo "$help_en") | options_in)
help_letters=$( (echo "$help_tr"; echo "$help_en") | grep -E '^ +-[a-z],' | letters_in)
[ "$(wc -l <<< "$help_options")" -ge 40 ] || fail "the help names only $(wc -l <<< "$help_options") options"

# The program's own answer to an option: unknown or not.
takes_option() { ! GORUNTU_DIL=tr "$program" "$1" < /dev/null 2>&1 | grep -q 'Bilinmeyen seçenek'; }

for document in "$root/man/en/goruntu-toplu.1" "$root/man/tr/goruntu-toplu.1" "$completion"; do
  name=${document#"$root/"}
  if [ "$document" = "$completion" ]; then text=$(cat "$document"); else text=$(plain "$document"); fi
  for option in $help_options $help_letters; do
    grep -qE -- "(^|[^-a-z0-9])$option([^-a-z0-9]|\$)" <<< "$text" || fail "$name does not name $option"
  done
  for option in $(options_in <<< "$text"); do
    grep -qx -- "$option" <<< "$help_options" || fail "$name names $option, which the help does not"
    takes_option "$option" || fail "$name names $option, which the program does not take"
  done
done

# The effects' words: the English ones after "effect:" in the English help,
# the Turkish captions after "efekt:" in the Turkish one.
effect_words() { # help, first word, last word: the words between them
  tr '\n' ' ' <<< "$1" | sed -E "s/ +/ /g; s/.*$2 //; s/ $3.*//" | sed -E 's/", "|, "|", |, /\n/g; s/"//g' | sed -E 's/^ +| +$//g'
}
english_effects=$(effect_words "$help_en" 'effect:' '\(the Turkish')
turkish_effects=$(effect_words "$help_tr" 'efekt:' '\(varsayılan')
# How many effects the program has: the last number -e takes.
count=$(grep -oE -- '--effect NAME\|1\.\.[0-9]+' <<< "$help_en" | grep -oE '[0-9]+$')
[ "$count" -ge 9 ] || fail "the English help's -e takes the numbers 1..$count"
grep -qF -- "--efekt AD|1..$count " <<< "$help_tr" || fail "the Turkish help's -e does not take 1..$count"
[ "$(wc -l <<< "$english_effects")" = "$count" ] || fail "the English help lists these effects: $english_effects"
[ "$(wc -l <<< "$turkish_effects")" = "$count" ] || fail "the Turkish help lists these effects: $turkish_effects"
takes_effect() { ! GORUNTU_DIL=tr "$program" -e "$1" 2>&1 | grep -q 'bilinmiyor'; }
while IFS= read -r word; do
  takes_effect "$word" || fail "the help lists the effect $word, which the program does not take"
  for page in "$root/man/en/goruntu-toplu.1" "$root/man/tr/goruntu-toplu.1"; do
    plain "$page" | tr '\n' ' ' | grep -qF -- "$word" || fail "${page#"$root/"} does not name the effect $word"
  done
done <<< "$english_effects"$'\n'"$turkish_effects"

# The window program's pages name every effect too: by its caption in
# Turkish, by its English name (blanks for the dashes) in English.
while IFS= read -r word; do
  plain "$root/man/tr/goruntu-isleme.1" | tr '\n' ' ' | grep -qF -- "$word" || fail "man/tr/goruntu-isleme.1 does not name the effect $word"
done <<< "$turkish_effects"
while IFS= read -r word; do
  plain "$root/man/en/goruntu-isleme.1" | tr '\n' ' ' | grep -qF -- "${word//-/ }" || fail "man/en/goruntu-isleme.1 does not name the effect ${word//-/ }"
done <<< "$english_effects"

# The completion's words after -e and --grid are those of the help, no more.
completion_words() { # the case label: the words of its compgen -W $'...'
  sed -n "/^ *$1)/,/;;/p" "$completion" | grep -o "compgen [^']*-W \$'[^']*'" | sed -E "s/.*\\\$'//; s/'\$//; s/\\\\n/\n/g"
}
expected=$(printf '%s\n' "$english_effects" "$turkish_effects" $(seq "$count") | sort)
[ "$(completion_words '-e|--efekt|--effect' | sort)" = "$expected" ] ||
  fail "the completion's effects are not the help's: $(completion_words '-e|--efekt|--effect' | tr '\n' ,)"
presets=$( (echo "$help_tr"; echo "$help_en") | tr '\n' ' ' | grep -oE '(birim|identity), [a-z0-9, -]+' | tr ',' '\n' |
  sed -E 's/^ +| +$//g; s/ .*//' | grep -E '^[a-z0-9-]+$' | sort -u)
[ "$(wc -l <<< "$presets")" = 20 ] || fail "the help lists these presets: $(tr '\n' , <<< "$presets")"
[ "$(completion_words '--izgara|--grid|--izgara2|--grid2' | sort)" = "$presets" ] ||
  fail "the completion's presets are not the help's: $(completion_words '--izgara|--grid|--izgara2|--grid2' | tr '\n' ,)"
# The page read once: grep -q leaving a pipe early would end sed with
# SIGPIPE, which pipefail takes for a failure.
for page in "$root/man/en/goruntu-toplu.1" "$root/man/tr/goruntu-toplu.1"; do
  text=$(plain "$page")
  for preset in $presets; do
    grep -qw -- "$preset" <<< "$text" || fail "${page#"$root/"} does not name the preset $preset"
  done
done

# The completion at work, in a folder with a blank in a name.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/alt klasör" "$work/başka"
complete_words() { # word...: what the completion offers for the last word, one a line
  (cd "$work" && bash -c 'shopt -s extglob; source "$1"; shift; COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1)); _goruntu_toplu
                          printf "%s\n" "${COMPREPLY[@]}"' _ "$completion" goruntu-toplu "$@" 2> /dev/null)
}
check() { # expected, then the words
  local expected=$1 got
  shift
  got=$(complete_words "$@")
  [ "$got" = "$expected" ] || fail "completion of “$*”: “$got”, not “$expected”"
}
check 'alt klasör' alt
check 'alt klasör' -o al
check 'alt klasör' --sheet al
check '--sheet=alt klasör' --sheet=al
check 'alt klasör' --sheet = al
check 'frosted-glass' -e fro
check 'Buzlu\ cam' -e Buz
check '--effect=black-and-white' --effect=bla
check 'black-and-white' --effect = bla
check '--grid=sobel-horizontal' --grid=sobel-h
check $'--grid=sobel-yatay\n--grid=sobel-dikey\n--grid=sobel-horizontal\n--grid=sobel-vertical' --grid=sobel-
check 'mean3' --grid = mean3
check 'sobel-dikey' --izgara2 sobel-d
check '--format=png' --format=p
check $'3\n5' --median ''
check '--exercises' --exer

# Every man page renders without a warning, through groff and through man.
for page in "$root"/man/*/*.1; do
  warnings=$(LC_ALL=C.UTF-8 groff -k -man -Tutf8 -ww -z "$page" 2>&1)
  [ -z "$warnings" ] || fail "${page#"$root/"}: $warnings"
  if command -v man > /dev/null; then
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 > /dev/null)
    [ -z "$warnings" ] || fail "man -l ${page#"$root/"}: $warnings"
  fi
done
# The window program's pages tell its options, the lesson panel and its files.
for page in "$root/man/en/goruntu-isleme.1" "$root/man/tr/goruntu-isleme.1"; do
  text=$(plain "$page")
  for word in -h --help --yardim --version --surum F4 'Ders paneli' Alıştırma Deney alistirma-sonuclari.csv \
    '~/.config/goruntu-isleme/goruntu-isleme.ini'; do
    grep -qF -- "$word" <<< "$text" || fail "${page#"$root/"} does not tell $word"
  done
done
echo "man pages and completion agree with the help; completion and rendering checked"
