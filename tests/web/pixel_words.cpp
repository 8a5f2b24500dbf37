// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
//
// The desktop's words for one pixel of a picture, as its pixel panel writes
// them after an import, in plain text: the page's lens must say the same.
// Usage: pixel-words tr|en PICTURE X Y
// A pixel of the captured extent (1 … width − 1, 1 … height − 1) is described
// from the workspace, any other from the box, as the main window does.

#include "surface/packedcolour.h"
#include "surface/picturefile.h"
#include "surface/qtpicture.h"
#include "ui/language.h"
#include "ui/pixelpanel.h"
#include "workspace/digits.h"
#include "workspace/workspace.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QTextDocumentFragment>
#include <cstdio>

int main(int argc, char **argv)
{
    QGuiApplication application(argc, argv);
    const QStringList words = application.arguments();
    if (words.size() != 5 || (words[1] != u"tr" && words[1] != u"en")) {
        std::fprintf(stderr, "usage: pixel-words tr|en PICTURE X Y\n");
        return 2;
    }
    if (!useLanguage(words[1] == u"en" ? Language::English : Language::Turkish) && words[1] == u"en") {
        std::fprintf(stderr, "the English translation did not load\n");
        return 1;
    }
    const LoadedPicture loaded = loadPicture(words[2], toQSize(ImageWorkspace::kLargestPicture));
    if (!loaded.ok()) {
        std::fprintf(stderr, "%s\n", qPrintable(loaded.error));
        return 1;
    }
    const QPoint at(words[3].toInt(), words[4].toInt());
    const QImage &picture = loaded.picture;
    const bool captured = at.x() >= 1 && at.y() >= 1 && at.x() < picture.width() && at.y() < picture.height();
    const PackedColour colour = picture.valid(at) ? fromQRgb(picture.pixel(at)) : kNoPixel;
    std::optional<std::array<int, 3>> channels;
    if (captured)
        if (const std::optional<ColourSplit> split = splitColour(colour))
            channels = std::array{split->redValue, split->greenValue, split->blueValue};
    const QString html = describePixel(QCoreApplication::translate("PixelPanel", "Orijinal"), at, colour,
                                       captured ? PixelSource::Workspace : PixelSource::Box, channels);
    std::printf("%s\n", qPrintable(QTextDocumentFragment::fromHtml(html).toPlainText()));
    return 0;
}
