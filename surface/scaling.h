// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#pragma once

// A picture brought to the workspace's size and pixel format, by Qt where
// its thread pool can run, on the calling thread where it cannot.

#include <QImage>
#include <QSize>

// The picture scaled down smoothly to `target`.
QImage scaledDown(const QImage &image, QSize target);
// The picture in the workspace's pixel format.
QImage inWorkingFormat(const QImage &image);
// Whether `target` is at most half of `declared` along the axis that
// shrinks least, as a reader that scales by eighths works it out.
bool halvedOrMore(QSize declared, QSize target);
