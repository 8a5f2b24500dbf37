// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
// A program that leaks on purpose, run by the sanitizer build's tests to show
// that LeakSanitizer, with the options the tests run under, still reports a
// block lost by the program's own code. It first does what the picture tests
// do (a GUI application, a picture written, read back and scaled to fit by
// Qt's image readers), so the threads and thread-local data Qt leaves at exit
// are there too.

#include "surface/picturefile.h"

#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>
#include <cstdio>
#include <cstring>

namespace {

// The lost block: 4242 bytes, a size the test looks for in the report.
[[gnu::noinline]] void loseABlock()
{
    static void *volatile kept;
    kept = new char[4242];
    std::memset(kept, 1, 4242);
    kept = nullptr;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("wide.jpg"));
    QImage picture(1000, 400, QImage::Format_RGB32);
    picture.fill(0x336699);
    if (!picture.save(file, "JPG"))
        return 3;
    const LoadedPicture loaded = loadPicture(file, QSize(501, 501));
    if (!loaded.ok() || !loaded.scaled())
        return 4;
    loseABlock();
    std::puts("block lost");
    return 0;
}
