// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#include "ui/commandline.h"

#include <algorithm>
#include <string_view>

namespace {

// The options the application object takes itself (Qt's GUI, its widgets and
// its X11 platform), each also written with two dashes, as Qt allows.
struct QtOption
{
    // Written with one dash. qtOption drops the first of two dashes before comparing, so an entry
    // with two would not match its own spelling.
    std::string_view name;
    // True when the next word belongs to the option; with a wrong false here, that value would be
    // read as a picture.
    bool takesValue;
};
constexpr QtOption kQtOptions[] = {
    {"-platform", true},
    {"-platformpluginpath", true},
    {"-platformtheme", true},
    {"-plugin", true},
    {"-qwindowgeometry", true},
    {"-qwindowicon", true},
    {"-qwindowtitle", true},
    {"-geometry", true},
    {"-title", true},
    {"-icon", true},
    {"-session", true},
    {"-style", true},
    {"-stylesheet", true},
    {"-display", true},
    {"-name", true},
    {"-visual", true},
    {"-reverse", false},
    {"-widgetcount", false},
    {"-nograb", false},
    {"-dograb", false},
    {"-testability", false},
};
// Options whose value follows an "=" in the same word.
constexpr std::string_view kQtOptionsWithEquals[] = {"-style=", "-stylesheet=", "-qmljsdebugger="};

// The Qt option `word` is, or nothing; "--style" as "-style".
const QtOption *qtOption(std::string_view word)
{
    // Only the local view is shortened: "--platform" is looked up as "-platform", while the caller
    // still hands Qt the word as typed.
    if (word.starts_with("--"))
        word.remove_prefix(1);
    for (const QtOption &option : kQtOptions)
        if (word == option.name)
            return &option;
    return nullptr;
}

// Tests the start of the word, so "-style=fusion" passes. "-platform=xcb" is in neither table and
// is refused as unknown.
bool qtOptionWithEquals(std::string_view word)
{
    if (word.starts_with("--"))
        word.remove_prefix(1);
    return std::any_of(std::begin(kQtOptionsWithEquals), std::end(kQtOptionsWithEquals),
                       [word](std::string_view prefix) { return word.starts_with(prefix); });
}

} // namespace

// Sorts the words in one pass and picks the request afterwards. For "--yardim -platform xcb a.bmp"
// the request is Help, qtWords holds "-platform" and "xcb", and picture is "a.bmp".
WindowCommandLine readWindowCommandLine(const std::vector<std::string> &words)
{
    WindowCommandLine line;
    bool help = false, version = false, optionsEnded = false;
    std::vector<std::string> pictures;
    for (std::size_t n = 0; n < words.size(); ++n) {
        const std::string &word = words[n];
        // The length test comes before word[0], so an empty word also counts as a picture name.
        if (optionsEnded || word.size() < 2 || word[0] != '-') {
            pictures.push_back(word); // "-" too: a name, which no picture has
        } else if (word == "--") {
            // The "--" itself is dropped, but a second one is taken as a picture name.
            optionsEnded = true;
        } else if (word == "-h" || word == "--yardim" || word == "--help") {
            help = true;
        } else if (word == "--surum" || word == "--version") {
            version = true;
        } else if (const QtOption *option = qtOption(word)) {
            line.qtWords.push_back(word);
            // The value is taken whatever it looks like: in "-title --yardim" the second word is
            // the title, not a call for help. As the last word, the option goes to Qt alone.
            if (option->takesValue && n + 1 < words.size())
                line.qtWords.push_back(words[++n]);
        } else if (qtOptionWithEquals(word)) {
            line.qtWords.push_back(word);
        } else {
            line.request = WindowCommandLine::Request::UnknownOption;
            line.refused = word;
            // Leaves before the pictures are looked at, so picture stays empty even if one came
            // earlier.
            return line;
        }
    }
    if (help)
        line.request = WindowCommandLine::Request::Help;
    else if (version)
        line.request = WindowCommandLine::Request::Version;
    else if (pictures.size() > 1) {
        // Reached only without help or version. "a.bmp b.bmp c.bmp" refuses "b.bmp" and still
        // keeps "a.bmp" as picture.
        line.request = WindowCommandLine::Request::SecondPicture;
        line.refused = pictures[1];
    }
    if (!pictures.empty())
        line.picture = pictures.front();
    return line;
}
