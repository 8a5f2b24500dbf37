// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#include "ui/classic.h"
#include "ui/language.h"
#include "ui/windows.h"

#include <QApplication>
#include <cstdio>
#include <cstring>

namespace {

const char *const kHelp = R"(Kullanım: goruntu-isleme [--yardim | --surum]

Görüntü İşleme: bir BMP, JPEG ya da GIF resmin her pikselini yakalar, ikilik
rakam dizileriyle kırmızı, yeşil ve mavi kanala ayırır ve dokuz efekti piksel
piksel çizer. Seçeneksiz başlatıldığında pencereyi açar.

  -h, --yardim, --help       bu yardım
      --surum, --version     sürümü yaz

Ortam: GORUNTU_DIL=tr|en dili seçer; yoksa LANGUAGE, LC_ALL, LC_MESSAGES, LANG.
Örnek: GORUNTU_DIL=en goruntu-isleme
Birçok resim için terminalden: goruntu-toplu --yardim
)";

const char *const kHelpEnglish = R"(Usage: goruntu-isleme [--help | --version]

Image Processing: captures every pixel of a BMP, JPEG or GIF picture, splits
it into red, green and blue through base-2 digit strings and draws nine
effects pixel by pixel. Started without options, it opens its window.

  -h, --help, --yardim       this help
      --version, --surum     print the version

Environment: GORUNTU_DIL=tr|en chooses the language; otherwise LANGUAGE,
LC_ALL, LC_MESSAGES, LANG.
Example: GORUNTU_DIL=en goruntu-isleme
For many pictures from a terminal: goruntu-toplu --help
)";

// --help and --version are answered on the terminal, before any window or
// display is asked for, --help in the language the windows would speak; 0
// when one was, -1 otherwise.
int answerOnTheTerminal(int argc, char *argv[])
{
    for (int n = 1; n < argc; ++n) {
        const char *word = argv[n];
        if (!std::strcmp(word, "-h") || !std::strcmp(word, "--help") || !std::strcmp(word, "--yardim")) {
            std::fputs(usersLanguage() == Language::English ? kHelpEnglish : kHelp, stdout);
            return 0;
        }
        if (!std::strcmp(word, "--version") || !std::strcmp(word, "--surum")) {
            std::printf("goruntu-isleme %s\n", GORUNTU_VERSION);
            return 0;
        }
    }
    return -1;
}

} // namespace

int main(int argc, char *argv[])
{
    if (const int answered = answerOnTheTerminal(argc, argv); answered >= 0)
        return answered;
    QApplication app(argc, argv);
    // Windows are hidden and shown, never closed for good; the program ends
    // through "Çıkış" or the main window's close box.
    app.setQuitOnLastWindowClosed(false);
    useClassicLook();
    useUsersLanguage();
    Windows windows;
    windows.start();
    return app.exec();
}
