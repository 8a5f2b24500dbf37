// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#pragma once

// The few words the workings, the lens masks and the listings share, in the
// user's language (context "PixelWorking") and locale.

#include <QString>

namespace workingtext {

QString translated(const char *text);
// A fraction with two decimals, or as many as `decimals` says.
QString decimal(double v, int decimals = 2);
// "Kırmızı", "Yeşil" or "Mavi" for channel 0, 1 or 2.
QString channelName(int c);

} // namespace workingtext
