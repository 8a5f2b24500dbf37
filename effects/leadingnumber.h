// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#pragma once

#include <string_view>

// The number a text begins with, as every number typed into a text box is
// read: blanks, tabs and line feeds are ignored wherever they stand; then an
// optional sign, decimal digits with at most one "." and an optional exponent
// (E, an optional sign, digits), read as far as they go. A text that does not
// begin with a number gives 0; "2,5" gives 2. A number beyond the range of a
// 64-bit float gives plus or minus infinity. The text is UTF-8; a character
// outside ASCII ends the number as any other character does.
double leadingNumber(std::string_view text);
