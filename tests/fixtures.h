// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#pragma once

#include "corefixtures.h"
#include "surface/qtpicture.h"

#include <QImage>
#include <functional>
#include <string>
#include <vector>

// Defined in a build with the address sanitizer, whose own memory and threads
// some tests cannot put under a limit.
#if defined(__SANITIZE_ADDRESS__)
#define GORUNTU_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define GORUNTU_ADDRESS_SANITIZER 1
#endif
#endif

// A picture of width x height whose pixel (x, y) has the packed colour colourAt(x, y).
inline QImage makePicture(int width, int height, const std::function<PackedColour(int, int)> &colourAt)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, toQRgb(colourAt(x, y)));
    return image;
}

// A 1 x 1 GIF whose one pixel is palette entry 0, (200, 100, 50).
inline QByteArray oneRedPixelGif()
{
    return QByteArray("GIF89a\x01\x00\x01\x00\x80\x00\x00"
                      "\xC8\x64\x32\x00\x00\x00"
                      ",\x00\x00\x00\x00\x01\x00\x01\x00\x00"
                      "\x02\x02\x44\x01\x00;",
                      6 + 7 + 6 + 10 + 6);
}

// The original-photo box: keeps its drawing, takes its picture's size, has a border.
inline PictureSurface makeOriginalPhoto(const QImage &picture = QImage())
{
    PictureSurface surface(53, 40, {true, true, PictureSurface::Border::FixedSingle});
    if (!picture.isNull())
        surface.setPicture(toPicture(picture));
    return surface;
}

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

// Runs `body` where file permissions really apply: as root (as in CI) in a
// child process that has given up root for the "nobody" user. Returns the
// exit status of `body`, or 98 and 99 when the child could not run it.
inline int runUnprivileged(const std::function<int()> &body)
{
    if (geteuid() != 0)
        return body();
    const pid_t pid = fork();
    if (pid == 0) {
        if (setgid(65534) != 0 || setuid(65534) != 0)
            _exit(99);
        _exit(body());
    }
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
        return 98;
    return WEXITSTATUS(status);
}
