// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#pragma once

#include <QImage>

// What the window's repaint does before every run: a QImage::fill, which on
// a processor with the wider vector instructions leaves their upper halves in
// use (see workspace/vectorstate.h). A benchmark that calls this before each
// run times the run as the window and the batch renderer meet it, so that a
// fast path that forgets to clear that state shows it in the figure. The fill
// of 64 x 64 pixels itself takes about a microsecond.
inline void fillAsQtDraws()
{
    static QImage drawn(64, 64, QImage::Format_RGB32);
    drawn.fill(0xFF102030u);
}
