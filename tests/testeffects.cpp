// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
// Registers the test build's effects as a test program starts, before its
// main: linked into a test program, not into a library, so that it is
// always there.
#include "tests/testeffects.h"

namespace {

const bool kRegistered = [] {
    registerEffect(sepiaEffect(kTestSepia));
    return true;
}();

} // namespace
