// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#pragma once

#include "effects/effects.h"
#include "effects/laboratory.h"
#include "workspace/workspace.h"

#include <QImage>
#include <QString>
#include <memory>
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

// A workspace for one picture after another, each import finding it as fresh
// as a new one: before it is handed out again, the cells the last import
// wrote (its extent; the effects only read the workspace) are zeroed. Cheaper
// than a new workspace per picture, whose megabytes would be allocated,
// zeroed and faulted in every time.
class FreshWorkspace
{
public:
    FreshWorkspace();
    ImageWorkspace &next();

private:
    std::unique_ptr<ImageWorkspace> workspace_;
};

// The picture is taken by value: a caller that moves it in lets the memory go
// as soon as the original-photo box holds its copy.
Rendering renderPicture(QImage picture, const RunInputs &inputs, FreshWorkspace &workspace);
// The same with a workspace of its own.
Rendering renderPicture(QImage picture, const RunInputs &inputs);

// The same picture through the import, then the laboratory's draw instead of a run.
Rendering renderPicture(QImage picture, const LaboratoryRun &laboratory, FreshWorkspace &workspace);

// Names of the five black and white renderings, for file names.
inline const char *const kBlackWhiteNames[] = {"orijinal", "ortalama", "kirmizi", "yesil", "mavi"};
