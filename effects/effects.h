// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#pragma once

// The processing run in one include, for the windows, the batch program and
// the tests: each part has a header of its own.
//   runinputs.h         what a run reads from the main window, its settings
//   runwindows.h        what a run does to windows, the black and white boxes
//   erosiongrids.h      erosion's three grids
//   adjustedchannels.h  brightness and the channel filters on a pixel
//   frostedglassdots.h  frosted glass's dot centres
//   run.h               the run itself and the nine effect steps

#include "effects/adjustedchannels.h"
#include "effects/erosiongrids.h"
#include "effects/frostedglassdots.h"
#include "effects/run.h"
#include "effects/runinputs.h"
#include "effects/runwindows.h"
