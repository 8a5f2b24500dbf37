#pragma once

#include "effects/effects.h"

#include <QImage>
#include <QString>
#include <vector>

// One picture through the main road of the windowed program: imported into a
// fresh workspace through the digit strings, then one processing run.
struct Rendering
{
    // The processed photo at the picture's own size; for "Siyah / Beyaz" the
    // five renderings of the black and white window instead, in its order.
    std::vector<QImage> images;
    bool mosaicMessage = false; // the run answered the mosaic size with its message
};

// The picture is taken by value: a caller that moves it in lets the memory go
// as soon as the original-photo box holds its copy.
Rendering renderPicture(QImage picture, const RunInputs &inputs);

// Names of the five black and white renderings, for file names.
inline const char *const kBlackWhiteNames[] = {"orijinal", "ortalama", "kirmizi", "yesil", "mavi"};
