// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#pragma once

#include "surface/picturesurface.h"
#include "surface/progress.h"
#include "workspace/workspace.h"

// What the import does to windows at its end, in this order: show the main
// window, hide the error window, hide the black and white window, clear the
// main window. Each applies once its window exists; that is the windows' part.
class ImportWindowSteps
{
public:
    virtual ~ImportWindowSteps() = default;
    virtual void showMainWindow() = 0;
    virtual void hideErrorWindow() = 0;
    virtual void hideBlackWhiteWindow() = 0;
    virtual void clearMainWindow() = 0;
};

// The window steps of an import that has no windows (the batch renderer).
class NoImportWindows : public ImportWindowSteps
{
public:
    void showMainWindow() override {}
    void hideErrorWindow() override {}
    void hideBlackWhiteWindow() override {}
    void clearMainWindow() override {}
};

// Told of the import's steps as it takes them, a column at a time, as the
// progress bar is: rows 1..lastRow of column x captured, or split. For
// showing an import pixel by pixel in its own order.
class ImportWatch
{
public:
    virtual ~ImportWatch() = default;
    virtual void captured(int x, int lastRow) = 0;
    virtual void split(int x, int lastRow) = 0;
};

// Captures every pixel of `picture1` into the workspace and splits each colour
// into red, green and blue through its base-2 digit string, with `progress`
// advanced column by column. `picture2` is made visible, given picture1's size
// and left blank. `watch`, if any, is told of each column either pass
// finishes. True when a captured colour of -1 ended the split before its
// last pixel. The import of a file (workspace/import.h) empties its working
// file around this.
bool importPixels(const PictureSurface &picture1, PictureSurface &picture2, ProgressIndicator &progress, ImageWorkspace &workspace,
                  ImportWindowSteps &windows, ImportWatch *watch = nullptr);

// How a split reaches each colour's channels: through the digit-string rule
// itself (workspace/digits.h), through its tabled version
// (workspace/digits_fast.h), or straight from the colour's three bytes, the
// values the digit strings give for every colour 0 … 16,777,215 (the tests
// hold all three to it, every colour), which is what the import uses. The
// digit strings are never kept, so the shortest way to their values serves.
enum class DigitFunctions { Rule, Tabled, Bytes };

// The second pass of the import on its own: every captured colour of the
// extent through its digit string into the channel planes, column by column,
// the progress value set after each column. Returns false when a colour of -1
// stopped it; that pixel and all after it keep their earlier channels.
bool splitChannels(ImageWorkspace &workspace, ProgressIndicator &progress, DigitFunctions functions = DigitFunctions::Bytes,
                   ImportWatch *watch = nullptr);
