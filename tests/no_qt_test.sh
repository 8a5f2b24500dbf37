#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: the Görüntü İşleme developers
# Fails when the program named needs a Qt library: one among the shared
# libraries it names itself (readelf -d), or among all it loads (ldd).
set -u
program=${1:?usage: no_qt_test.sh PROGRAM}
[ -x "$program" ] || { echo "not a program: $program" >&2; exit 2; }
needed=$(readelf -d "$program") || { echo "readelf could not read $program" >&2; exit 2; }
loaded=$(ldd "$program") || { echo "ldd could not read $program" >&2; exit 2; }
found=$( { printf '%s\n' "$needed" | grep -i 'NEEDED.*libQt'; printf '%s\n' "$loaded" | grep -i 'libQt'; } )
if [ -n "$found" ]; then
    echo "$program needs Qt:"
    printf '%s\n' "$found"
    exit 1
fi
echo "$program needs no Qt library; it needs:"
printf '%s\n' "$needed" | grep NEEDED
exit 0
