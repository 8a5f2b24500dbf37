// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#include "effects/effectlists.h"
#include "ui/classic.h"
#include "ui/commandline.h"
#include "ui/language.h"
#include "ui/windows.h"

#include <QApplication>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// The helps say how many effects there are (@EFFECT_COUNT@, filled from
// the effect table).
const char *const kHelp = R"(Kullanım: goruntu-isleme [--yardim | --surum] [resim]

Görüntü İşleme: bir BMP, JPEG ya da GIF resmin her pikselini yakalar, ikilik
rakam dizileriyle kırmızı, yeşil ve mavi kanala ayırır ve @EFFECT_COUNT_TR@ efekti
piksel piksel çizer. Seçeneksiz başlatıldığında pencereyi açar. Bir resimle
başlatıldığında o resim seçilmiş olarak açılır: ana pencerede özgün fotoğraf
odur, dosya seçimi penceresi onun klasöründedir ve "Geri Dön" onu alır.

  -h, --yardim, --help       bu yardım
      --surum, --version     sürümü yaz
      --                     seçeneklerin sonu: ardından gelen resmin adıdır
Qt'nin kendi seçenekleri (-platform, -style, -display ...) de geçerlidir.
Çıkış durumu: 2 kullanım hatası (bilinmeyen seçenek, birden çok resim).

Ortam: GORUNTU_DIL=tr|en dili seçer; yoksa LANGUAGE, LC_ALL, LC_MESSAGES, LANG.
Örnek: GORUNTU_DIL=en goruntu-isleme
Birçok resim için terminalden: goruntu-toplu --yardim
)";

const char *const kHelpEnglish = R"(Usage: goruntu-isleme [--help | --version] [picture]

Image Processing: captures every pixel of a BMP, JPEG or GIF picture, splits
it into red, green and blue through base-2 digit strings and draws
@EFFECT_COUNT@ effects pixel by pixel. Started without options, it opens its
window. Started with a picture, it opens with that picture picked: the main
window's original photo shows it, the file selection window is on its folder
and "Geri Dön" imports it.

  -h, --help, --yardim       this help
      --version, --surum     print the version
      --                     the end of the options: a picture's name follows
Qt's own options (-platform, -style, -display ...) work too.
Exit status: 2 usage error (an unknown option, more than one picture).

Environment: GORUNTU_DIL=tr|en chooses the language; otherwise LANGUAGE,
LC_ALL, LC_MESSAGES, LANG.
Example: GORUNTU_DIL=en goruntu-isleme
For many pictures from a terminal: goruntu-toplu --help
)";

// A help with the number of effects put in.
std::string help(bool english)
{
    return filledTemplate(english ? kHelpEnglish : kHelp, false).value_or(std::string());
}

// The first line of a help text.
std::string usageLine(const char *help)
{
    const std::string text(help);
    return text.substr(0, text.find('\n'));
}

// --help, --version and a command line refused are answered on the
// terminal, before any window or display is asked for, in the language the
// windows would speak: the exit status when one was, -1 otherwise.
int answerOnTheTerminal(const WindowCommandLine &line)
{
    const bool english = usersLanguage() == Language::English;
    switch (line.request) {
    case WindowCommandLine::Request::Help:
        std::fputs(help(english).c_str(), stdout);
        return 0;
    case WindowCommandLine::Request::Version:
        std::printf("goruntu-isleme %s\n", GORUNTU_VERSION);
        return 0;
    case WindowCommandLine::Request::UnknownOption:
        std::fprintf(stderr,
                     english ? "goruntu-isleme: Unknown option: %s; “goruntu-isleme --help” gives help.\n%s\n"
                             : "goruntu-isleme: Bilinmeyen seçenek: %s; “goruntu-isleme --yardim” yardım verir.\n%s\n",
                     line.refused.c_str(), usageLine(english ? kHelpEnglish : kHelp).c_str());
        return 2;
    case WindowCommandLine::Request::SecondPicture:
        std::fprintf(stderr,
                     english ? "goruntu-isleme: Only one picture can be opened: “%s” and “%s” were given.\n%s\n"
                             : "goruntu-isleme: Yalnızca bir resim açılabilir: “%s” ve “%s” verildi.\n%s\n",
                     line.picture.c_str(), line.refused.c_str(), usageLine(english ? kHelpEnglish : kHelp).c_str());
        return 2;
    case WindowCommandLine::Request::Window:
        break;
    }
    return -1;
}

} // namespace

int main(int argc, char *argv[])
{
    const WindowCommandLine line = readWindowCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (const int answered = answerOnTheTerminal(line); answered >= 0)
        return answered;
    // Qt takes its own options; the picture, and a "--", are never offered to it.
    std::vector<std::string> qtWords{argc > 0 ? argv[0] : "goruntu-isleme"};
    qtWords.insert(qtWords.end(), line.qtWords.begin(), line.qtWords.end());
    std::vector<char *> qtArguments;
    for (std::string &word : qtWords)
        qtArguments.push_back(word.data());
    qtArguments.push_back(nullptr);
    int qtCount = int(qtWords.size());
    QApplication app(qtCount, qtArguments.data());
    // Windows are hidden and shown, never closed for good; the program ends
    // through "Çıkış" or the main window's close box.
    app.setQuitOnLastWindowClosed(false);
    useClassicLook();
    useUsersLanguage();
    Windows windows;
    if (const QString refused = windows.start(NativePath(line.picture)); !refused.isEmpty())
        std::fprintf(stderr, "goruntu-isleme: %s\n", QString(refused).replace(u'\n', u' ').toLocal8Bit().constData());
    return app.exec();
}
