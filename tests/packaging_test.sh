#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: the Görüntü İşleme developers
# The Debian source package agrees with the rest of the project: one version
# (CMake, debian/changelog, the AppStream entry's newest release), one
# maintainer (CPack, debian/control, debian/changelog, debian/copyright, the
# AppStream update contact), a native package without the files only a
# package of someone else's upstream has, and Build-Depends that name every
# package scripts/kur.sh installs for the build and its tests.
# Usage: packaging_test.sh SOURCE_DIR PROJECT_VERSION
set -euo pipefail
root=$1
version=$2
fail() { echo "FAIL: $*"; exit 1; }
control="$root/debian/control"
changelog="$root/debian/changelog"
metainfo="$root/data/io.github.goruntu_isleme.goruntu_isleme.metainfo.xml.in"
for file in "$control" "$changelog" "$root/debian/copyright" "$root/debian/rules" "$root/debian/source/format" "$metainfo"; do
  [ -f "$file" ] || fail "no ${file#"$root"/}"
done
[ -x "$root/debian/rules" ] || fail "debian/rules is not executable"

# One version.
top=$(head -n 1 "$changelog")
[[ $top =~ ^goruntu-isleme\ \(([^\)]*)\)\ [a-z-]+\;\ urgency=[a-z]+$ ]] || fail "changelog's first line: $top"
[ "${BASH_REMATCH[1]}" = "$version" ] || fail "changelog says ${BASH_REMATCH[1]}, CMake $version"
release=$(grep -m 1 -o '<release version="[^"]*"' "$metainfo" | cut -d '"' -f 2)
[ "$release" = "$version" ] || fail "the metainfo's newest release is $release, CMake's version $version"
# A native package: the version has no Debian revision, and no watch file or
# upstream metadata (there is no upstream apart from this repository).
[ "$(cat "$root/debian/source/format")" = "3.0 (native)" ] || fail "source format: $(cat "$root/debian/source/format")"
[[ $version != *-* ]] || fail "a native package's version has no revision: $version"
for file in watch upstream/metadata; do
  [ ! -e "$root/debian/$file" ] || fail "debian/$file in a native package"
done

# One maintainer.
field() { sed -n "s/^$1: *//p" "$2"; }
maintainer=$(field Maintainer "$control")
[[ $maintainer =~ ^[^\<]+\ \<[^@\ ]+@[^\>\ ]+\>$ ]] || fail "Maintainer: $maintainer"
address=${maintainer#*<}
address=${address%>}
signed=$(grep -m 1 '^ -- ' "$changelog" | sed 's/^ -- \(.*>\)  .*/\1/')
[ "$signed" = "$maintainer" ] || fail "changelog signed by $signed, Maintainer is $maintainer"
[ "$(field Upstream-Contact "$root/debian/copyright")" = "$maintainer" ] || fail "copyright's Upstream-Contact"
grep -qF "set(CPACK_PACKAGE_CONTACT \"$maintainer\")" "$root/CMakeLists.txt" || fail "CPACK_PACKAGE_CONTACT is not $maintainer"
grep -qF "<update_contact>$address</update_contact>" "$metainfo" || fail "the metainfo's update_contact is not $address"
grep -Eiq '@example\.(org|com|net)' <<< "$maintainer" && fail "a placeholder address: $maintainer"

# Build-Depends: every package scripts/kur.sh installs, but the compiler and
# make (build-essential, which every Debian build has) and Google Benchmark
# (the benchmarks are not built for the package).
depends=$(sed -n '/^Build-Depends:/,/^[A-Z]/p' "$control" | sed '$d' | sed 's/^Build-Depends://' |
          tr ',' '\n' | sed 's/[(<].*//; s/^ *//; s/ *$//' | grep .)
kur=$(sed -n 's/^packages=(\(.*\)/\1/p' "$root/scripts/kur.sh")
[ -n "$kur" ] || fail "cannot read scripts/kur.sh's packages"
for package in $kur; do
  case $package in g++|make|libbenchmark-dev) continue ;; esac
  grep -qx -- "$package" <<< "$depends" || fail "Build-Depends lacks $package (scripts/kur.sh installs it)"
done
# And what the install test and the translations test run.
for package in desktop-file-utils groff-base appstream python3 debhelper-compat; do
  grep -qx -- "$package" <<< "$depends" || fail "Build-Depends lacks $package"
done
echo "debian/ agrees with CMake, the metainfo and scripts/kur.sh: version $version, maintainer $maintainer"
