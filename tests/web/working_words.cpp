// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
//
// The desktop's working of one pixel of the processed photo, as its lens
// says it after a run: the picture imported, the run's settings, the steps
// in words, a line a step. The page's lens on the processed photo must say
// the same.
// Usage: working-words tr|en PICTURE OPTION X Y [SETTING=VALUE ...] [mask=CHANNEL/PASS]
// with SETTING one of mosaic, brightness, red, green, blue, lower, upper,
// erosion (the main window's boxes and sliders). With mask=, what the lens
// draws over its grid for that channel and pass instead: a line a marked
// cell ("x y role note", role 0 read, 1 the dot, 2 the source, 3 renewed),
// then "--" and the lines under the grid.

#include "effects/effects.h"
#include "effects/working.h"
#include "effects/workingwords.h"
#include "surface/picturefile.h"
#include "surface/picturesurface.h"
#include "surface/qtpicture.h"
#include "ui/language.h"
#include "workspace/pictureimport.h"
#include "workspace/workspace.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <cstdio>
#include <memory>

int main(int argc, char **argv)
{
    QGuiApplication application(argc, argv);
    const QStringList words = application.arguments();
    const std::optional<Effect> effect = words.size() >= 6 ? effectOfOption(words[3].toInt()) : std::nullopt;
    if (!effect || (words[1] != u"tr" && words[1] != u"en")) {
        std::fprintf(stderr, "usage: working-words tr|en PICTURE OPTION X Y [SETTING=VALUE ...]\n");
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
    RunInputs inputs;
    inputs.effect = *effect;
    std::optional<std::pair<int, int>> mask;
    for (qsizetype k = 6; k < words.size(); ++k) {
        const QString name = words[k].section(u'=', 0, 0);
        const QString value = words[k].section(u'=', 1);
        if (name == u"mosaic")
            inputs.mosaicText = value.toStdString();
        else if (name == u"lower")
            inputs.lowerText = value.toStdString();
        else if (name == u"upper")
            inputs.upperText = value.toStdString();
        else if (name == u"erosion")
            inputs.erosionText = value.toStdString();
        else if (name == u"brightness")
            inputs.brightness = value.toInt();
        else if (name == u"red")
            inputs.redFilter = value.toInt();
        else if (name == u"green")
            inputs.greenFilter = value.toInt();
        else if (name == u"blue")
            inputs.blueFilter = value.toInt();
        else if (name == u"mask")
            mask = std::pair(value.section(u'/', 0, 0).toInt(), value.section(u'/', 1).toInt());
        else {
            std::fprintf(stderr, "no setting %s\n", qPrintable(name));
            return 2;
        }
    }
    PictureSurface picture1(0, 0, {true, true, PictureSurface::Border::FixedSingle});
    PictureSurface picture2(0, 0, {false, false, PictureSurface::Border::None});
    picture1.setPicture(toPicture(loaded.picture));
    auto workspace = std::make_unique<ImageWorkspace>();
    NoProgress progress;
    NoImportWindows windows;
    importPixels(picture1, picture2, progress, *workspace, windows);
    const PixelWorking working = pixelWorking(inputs, *workspace, words[4].toInt(), words[5].toInt());
    if (mask) {
        const LensMask drawn = lensMask(working, mask->first, mask->second);
        for (const MaskCell &cell : drawn.cells)
            std::printf("%d %d %d %s\n", cell.at.x(), cell.at.y(), int(cell.role), qPrintable(cell.note));
        std::printf("--\n%s\n", qPrintable(drawn.caption));
        return 0;
    }
    const QStringList lines = wordsOf(working);
    std::printf("%s\n", qPrintable(lines.join(u'\n')));
    return 0;
}
