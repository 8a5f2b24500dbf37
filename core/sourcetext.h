// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#pragma once

// A text of the program's own, in Turkish and UTF-8, kept by the image core
// as it is written: the core translates nothing. The windows and the batch
// program put it into the user's language in `context`, through the
// translation file; lupdate finds it as it finds QT_TRANSLATE_NOOP (its
// option -tr-function-alias QT_TRANSLATE_NOOP+=GORUNTU_TEXT).
#define GORUNTU_TEXT(context, text) text
