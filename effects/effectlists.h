// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#pragma once

#include "effects/effect.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The effects as the program's help, its completion, its manual pages and
// its AppStream entry list them, made from the effect table: a list of
// effects is never typed by hand, so none falls behind the table. Texts in
// UTF-8.

// The word that chooses the effect on goruntu-toplu's command line: its
// English name in lower case, dashes for blanks ("upside-down").
std::string commandWord(const EffectDescription &effect);

// The option numbers the command line takes: "1..9".
std::string optionNumbers();

// How many effects there are, in words.
enum class CountWord : std::uint8_t {
    English,           // "nine"
    Turkish,           // "dokuz"
    TurkishAccusative, // "dokuzu"
};
std::string effectCount(CountWord form);

// The names given, joined by ", ", the last two by `lastJoin`.
std::string joined(const std::vector<std::string> &names, std::string_view lastJoin = ", ");

// A caption in quotes where it holds a blank: Pozitif, "Alt üst".
std::string quotedWhereBlank(std::string_view caption);

// A Turkish text in lower case: "Siyah / Beyaz" gives "siyah / beyaz",
// "I" gives "ı" and "İ" gives "i".
std::string turkishLowerCase(std::string_view text);

// Each @NAME@ of a template replaced by its list (see effectlists.cpp);
// nothing when the template names a list there is not, whose name is then
// in `unknown`. With `roff`, the dashes of what is put in are escaped, as a
// manual page writes them ("upside\-down").
std::optional<std::string> filledTemplate(std::string_view text, bool roff, std::string *unknown = nullptr);
