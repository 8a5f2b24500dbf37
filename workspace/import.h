// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#pragma once

#include "workspace/pictureimport.h"

#include <QString>

struct ImportOutcome
{
    // A captured colour of -1 ended the split before its last pixel.
    bool stoppedEarly = false;
    // Why "rgbler.txt" could not be emptied; empty when it was. The import
    // runs to its end either way.
    QString rgblerError;
};

// Name of the file that every import creates or empties in the working directory.
inline constexpr char kRgblerFileName[] = "rgbler.txt";

// The import of the windows and the batch renderer: importPixels, with
// `rgblerPath`, the "rgbler.txt" to empty, emptied first and kept open until
// the pixels are in; empty for an import that has no working folder (the
// batch renderer), which touches no file.
ImportOutcome importPicture(const PictureSurface &picture1, PictureSurface &picture2, ProgressIndicator &progress,
                            ImageWorkspace &workspace, ImportWindowSteps &windows, const QString &rgblerPath, ImportWatch *watch = nullptr);
