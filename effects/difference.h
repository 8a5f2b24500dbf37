// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#pragma once

#include <QImage>

// How far the processed photo is from the original, pixel by pixel: each
// channel |processed − original|, black where they agree. `size` is the
// processed photo's; where the original has no pixel the difference is
// black too, as there is nothing to compare.
QImage differencePicture(const QImage &original, const QImage &processed, QSize size);
