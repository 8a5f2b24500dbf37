#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: the Görüntü İşleme developers
# Kurar, derler ve programı başlatır. / Sets up, builds and starts the program.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
bash "$root/scripts/kur.sh" --target goruntu-isleme goruntu-toplu
exec "${GORUNTU_BUILD_DIR:-$root/build}/ui/goruntu-isleme"
