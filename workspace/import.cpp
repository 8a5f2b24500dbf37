// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#include "workspace/import.h"

#include "surface/workingfiles.h"

#include <QFile>

// Runs the pixel import around an optional working file and reports both results apart, so a file
// error never skips importPixels.
ImportOutcome importPicture(const PictureSurface &picture1, PictureSurface &picture2, ProgressIndicator &progress,
                            ImageWorkspace &workspace, ImportWindowSteps &windows, const QString &rgblerPath, ImportWatch *watch)
{
    ImportOutcome outcome;
    // Declared outside the if, so the file outlives importPixels; the destructor closes it on
    // return.
    QFile rgbler(rgblerPath);
    if (!rgblerPath.isEmpty())
        outcome.rgblerError = openPlainFileForOutput(rgbler);
    outcome.stoppedEarly = importPixels(picture1, picture2, progress, workspace, windows, watch);
    return outcome;
}
