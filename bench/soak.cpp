// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
// A long session in one process: thousands of imports and processing runs of
// every effect, with pictures of changing sizes. Prints the resident memory
// now and then; it must stay flat. Not part of the test run:
//   ./build/bench/soak [rounds]      (default 3000)

#include "effects/effects.h"
#include "fixtures.h"
#include "runwindows.h"
#include "workspace/import.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

namespace {

long residentKilobytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 3000;

    QTemporaryDir dir;
    ImageWorkspace workspace;
    PictureSurface picture1 = makeOriginalPhoto();
    PictureSurface picture2 = makeProcessedPhoto();
    RecordingProgress progress;
    NoImportWindows windows;
    QuietRunWindows runWindows;
    const QString rgbler = QDir(dir.path()).filePath(kRgblerFileName);

    for (int round = 1; round <= rounds; ++round) {
        const int width = 20 + (round * 37) % 482;
        const int height = 20 + (round * 53) % 482;
        picture1.setPicture(toPicture(makePicture(width, height, [round](int x, int y) { return variedColour(x + round, y); })));
        progress.calls.clear();
        importPicture(picture1, picture2, progress, workspace, windows, rgbler);
        RunInputs inputs;
        inputs.effect = Effect(round % kEffectCount);
        inputs.brightness = round % 511 - 255;
        inputs.mosaicText = std::to_string(round % 6);
        inputs.erosionText = std::to_string(round % 4);
        processingRun(inputs, workspace, picture2, runWindows);
        if (round == 1 || round % 250 == 0)
            std::printf("round %5d  %3d x %3d  resident %ld kB\n", round, width, height, residentKilobytes());
    }
    return 0;
}
