// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
// The least that any program spends which reads a picture and writes it back
// durably through Qt's image I/O: start-up of Qt Gui and Core, one read, one
// negative in place, one synced save. Beside goruntu-toplu and ImageMagick in
// bench/imagemagick.sh, it shows how much of the batch renderer's time is
// this floor and how much its own work. With --start-only it returns at once:
// what starting a program that links Qt Gui costs (exec, dynamic linking).
// Usage: qtfloor IN.bmp OUT.bmp | qtfloor --start-only

#include <QCoreApplication>
#include <QImage>
#include <QImageReader>
#include <QSaveFile>
#include <cstdio>
#include <cstring>
#include <unistd.h>

int main(int argc, char *argv[])
{
    if (argc == 2 && std::strcmp(argv[1], "--start-only") == 0)
        return 0;
    if (argc != 3) {
        std::fputs("usage: qtfloor IN.bmp OUT.bmp | qtfloor --start-only\n", stderr);
        return 2;
    }
    QCoreApplication application(argc, argv);
    QImage picture;
    if (!QImageReader(QString::fromLocal8Bit(argv[1])).read(&picture))
        return 1;
    picture.invertPixels();
    QSaveFile file(QString::fromLocal8Bit(argv[2]));
    if (!file.open(QIODevice::WriteOnly) || !picture.save(&file, "BMP") || !file.flush() || fsync(file.handle()) != 0)
        return 1;
    return file.commit() ? 0 : 1;
}
