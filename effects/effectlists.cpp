// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#include "effects/effectlists.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <functional>
#include <utility>

namespace {

// The number words up to the most effects the table holds.
struct NumberWords
{
    const char *english, *turkish, *turkishAccusative;
};
constexpr std::array<NumberWords, kMostEffects + 1> kNumberWords{{
    {"no", "hiç", "hiçbirini"},
    {"one", "bir", "biri"},
    {"two", "iki", "ikiyi"},
    {"three", "üç", "üçü"},
    {"four", "dört", "dördü"},
    {"five", "beş", "beşi"},
    {"six", "altı", "altıyı"},
    {"seven", "yedi", "yediyi"},
    {"eight", "sekiz", "sekizi"},
    {"nine", "dokuz", "dokuzu"},
    {"ten", "on", "onu"},
    {"eleven", "on bir", "on biri"},
    {"twelve", "on iki", "on ikiyi"},
    {"thirteen", "on üç", "on üçü"},
    {"fourteen", "on dört", "on dördü"},
    {"fifteen", "on beş", "on beşi"},
    {"sixteen", "on altı", "on altıyı"},
}};

std::vector<std::string> eachEffect(const std::function<std::string(const EffectDescription &)> &name)
{
    std::vector<std::string> names;
    for (const EffectDescription &effect : effectTable())
        names.push_back(name(effect));
    return names;
}

std::string lowerCase(std::string_view text)
{
    std::string out(text);
    for (char &c : out)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// What a template's @NAME@ stands for.
const std::pair<std::string_view, std::string (*)()> kLists[] = {
    // "nine", "dokuz": one of nine effects, dokuz efektten biri.
    {"EFFECT_COUNT", [] { return effectCount(CountWord::English); }},
    {"EFFECT_COUNT_TR", [] { return effectCount(CountWord::Turkish); }},
    // "1..9", the numbers -e takes.
    {"EFFECT_NUMBERS", optionNumbers},
    // positive, negative, upside-down, ...: the words -e takes.
    {"EFFECT_WORDS", [] { return joined(eachEffect(commandWord)); }},
    // positive, negative, upside down, ..., erosion
    {"EFFECT_NAMES", [] { return joined(eachEffect([](const EffectDescription &e) { return lowerCase(e.englishName); })); }},
    // ..., edge lines and erosion
    {"EFFECT_NAMES_AND", [] { return joined(eachEffect([](const EffectDescription &e) { return lowerCase(e.englishName); }), " and "); }},
    // Pozitif, Negatif, Alt üst, ..., Erozyon
    {"EFFECT_CAPTIONS", [] { return joined(eachEffect([](const EffectDescription &e) { return std::string(e.caption); })); }},
    // Pozitif, Negatif, "Alt üst", ..., Erozyon: as they are typed after -e.
    {"EFFECT_CAPTIONS_QUOTED", [] { return joined(eachEffect([](const EffectDescription &e) { return quotedWhereBlank(e.caption); })); }},
    // pozitif, negatif, alt üst, ..., kenar çizgileri ve erozyon
    {"EFFECT_CAPTIONS_LOWER_VE",
     [] { return joined(eachEffect([](const EffectDescription &e) { return turkishLowerCase(e.caption); }), " ve "); }},
    // The words bash completes after -e, one a line in $'...': the English
    // words, the captions, the numbers.
    {"EFFECT_COMPLETION",
     [] {
         std::vector<std::string> words = eachEffect(commandWord);
         for (const EffectDescription &effect : effectTable())
             words.emplace_back(effect.caption);
         for (const EffectDescription &effect : effectTable())
             words.push_back(std::to_string(effect.option));
         std::string line;
         for (const std::string &word : words)
             line += (line.empty() ? "" : "\\n") + word;
         return line;
     }},
};

} // namespace

std::string commandWord(const EffectDescription &effect)
{
    std::string word = lowerCase(effect.englishName);
    for (char &c : word)
        if (c == ' ')
            c = '-';
    return word;
}

std::string optionNumbers()
{
    return "1.." + std::to_string(effectTable().back().option);
}

std::string effectCount(CountWord form)
{
    const NumberWords &words = kNumberWords[effectTable().size()];
    switch (form) {
    case CountWord::English:
        return words.english;
    case CountWord::Turkish:
        return words.turkish;
    case CountWord::TurkishAccusative:
        return words.turkishAccusative;
    }
    return {};
}

std::string joined(const std::vector<std::string> &names, std::string_view lastJoin)
{
    std::string out;
    for (std::size_t k = 0; k < names.size(); ++k) {
        if (k > 0)
            out += k + 1 == names.size() ? lastJoin : std::string_view(", ");
        out += names[k];
    }
    return out;
}

std::string quotedWhereBlank(std::string_view caption)
{
    const std::string text(caption);
    return text.find(' ') == std::string::npos ? text : '"' + text + '"';
}

std::string turkishLowerCase(std::string_view text)
{
    // The capitals of the Turkish alphabet outside ASCII, in UTF-8, and
    // their small letters; "I" is the capital of the dotless "ı".
    static const std::pair<std::string_view, std::string_view> kCapitals[] = {
        {"I", "ı"}, {"İ", "i"}, {"Ç", "ç"}, {"Ğ", "ğ"}, {"Ö", "ö"}, {"Ş", "ş"}, {"Ü", "ü"},
    };
    std::string out;
    for (std::size_t k = 0; k < text.size();) {
        bool replaced = false;
        for (const auto &[capital, small] : kCapitals)
            if (text.substr(k).starts_with(capital)) {
                out += small;
                k += capital.size();
                replaced = true;
                break;
            }
        if (!replaced)
            out += char(std::tolower(static_cast<unsigned char>(text[k++])));
    }
    return out;
}

std::optional<std::string> filledTemplate(std::string_view text, bool roff, std::string *unknown)
{
    std::string out;
    std::size_t k = 0;
    while (k < text.size()) {
        // A list's name: "@" capitals and underscores "@"; any other "@"
        // (an address) is text.
        std::size_t end = k + 1;
        while (end < text.size() && (std::isupper(static_cast<unsigned char>(text[end])) || text[end] == '_'))
            ++end;
        if (text[k] != '@' || end == k + 1 || end == text.size() || text[end] != '@') {
            out += text[k++];
            continue;
        }
        const std::string_view name = text.substr(k + 1, end - k - 1);
        const auto list = std::find_if(std::begin(kLists), std::end(kLists), [&](const auto &l) { return l.first == name; });
        if (list == std::end(kLists)) {
            if (unknown)
                *unknown = std::string(name);
            return std::nullopt;
        }
        for (const char c : list->second()) {
            if (roff && c == '-')
                out += '\\';
            out += c;
        }
        k = end + 1;
    }
    return out;
}
