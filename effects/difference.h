// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#pragma once

#include "core/geometry.h"
#include "core/picture.h"

// How far the processed photo is from the original, pixel by pixel: each
// channel |processed − original|, black where they agree. `size` is the
// processed photo's; where the original has no pixel the difference is
// black too, as there is nothing to compare. Both are read as the opaque
// pictures the boxes show; the difference is opaque.
core::Picture differencePicture(const core::Picture &original, const core::Picture &processed, core::Size size);
