// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#pragma once

#include <string>
#include <vector>

// What the window program's command line asks for, read before any display
// is asked for: `goruntu-isleme [--yardim | --surum] [resim]`, with Qt's own
// options (-platform, -style, -display ...) anywhere before a "--".
struct WindowCommandLine
{
    enum class Request {
        Window,        // open the windows, with `picture` when one was given
        Help,          // --yardim, --help, -h
        Version,       // --surum, --version
        UnknownOption, // `refused` is an option neither the program nor Qt knows
        SecondPicture, // `refused` is a picture after `picture`: one at most
    };
    Request request = Request::Window;
    // The picture to start with, as typed (bytes: a name need not be UTF-8); empty for none.
    std::string picture;
    std::string refused;
    // Qt's options with their values, in their order, for the application
    // object to take; nothing else of the command line goes to Qt.
    std::vector<std::string> qtWords;
};

// Reads the words after the program's name. An unknown option refuses the
// whole line wherever it stands, as it does a picture too many; --yardim
// comes before --surum. "--" ends the options: every word after it is a picture.
WindowCommandLine readWindowCommandLine(const std::vector<std::string> &words);
