// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#include "surface/drawtarget.h"

// Replays one kept step on a box, passing over the import kinds, Capture and Split.
void redraw(PictureSurface &box, const RecordedStep &step)
{
    if (step.kind == RecordedStep::Kind::Refresh) {
        box.Refresh();
        return;
    }
    if (step.kind != RecordedStep::Kind::Draw)
        return;
    // Put back below, so later draws keep the box's width.
    const int width = box.DrawWidth();
    box.setDrawWidth(step.width);
    box.PSet(int(step.x), int(step.y), step.colour);
    box.setDrawWidth(width);
}
