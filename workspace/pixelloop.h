// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#pragma once

#include "workspace/workspace.h"

// The pixel loop every effect's rule is written in,
//   For x = 1 To genislik: For y = 1 To yukseklik
// columns outside and rows inside, each from 1 to its last index (an
// extent with a fraction stops at its whole part). `visit(x, y)` is called
// for each pixel in that order. A fast path that reaches a whole column at
// once keeps its own loop, and so do the rules a run draws by (drawPointRule,
// blackWhiteRule): through the lambda the compiler no longer built each point
// rule's loop around its own colour, and the rules ran 13 to 58 % slower
// (measured on AMD EPYC).
template <class Visit>
inline void forEachPixel(float lastX, float lastY, Visit &&visit)
{
    for (int x = 1; x <= lastX; ++x)
        for (int y = 1; y <= lastY; ++y)
            visit(x, y);
}

// The same over the workspace's picture, as the import left it.
template <class Visit>
inline void forEachPixel(const ImageWorkspace &workspace, Visit &&visit)
{
    forEachPixel(workspace.genislik, workspace.yukseklik, visit);
}
