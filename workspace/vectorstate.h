// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#pragma once

// Qt draws with the wider vector instructions where the processor has them,
// and some of its routines (QImage::fill among them) return with the upper
// halves of the vector registers still in use. The fast paths here are built
// for the plain instruction set; on processors that track that state, each of
// their vector instructions then waits on the upper halves it does not use,
// and a loop runs several times slower. clearVectorState() marks the upper
// halves unused again (vzeroupper) on a processor with those instructions and
// does nothing on any other, or where the build is not for such a processor.
// The fast paths call it on entry, and again after anything of Qt's they call
// that may draw: a repaint, a fill.
void clearVectorState();
