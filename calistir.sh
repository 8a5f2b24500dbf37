#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: the Görüntü İşleme developers
# Kurar, kullanıcının karşılaşacağı her şeyi (iki program, kılavuz sayfaları,
# örnek resimler) derler ve programı başlatır; verilen seçenekler programa
# geçer (bash calistir.sh --surum).
# Sets up, builds everything a user meets (both programs, the manual pages,
# the sample pictures) and starts the program with the arguments given.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
bash "$root/scripts/kur.sh" --target program
exec "${GORUNTU_BUILD_DIR:-$root/build}/ui/goruntu-isleme" "$@"
