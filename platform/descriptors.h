// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#pragma once

#include <optional>

// How many more files (descriptors: a file, a folder, a thread's wake-up
// channel) the process may open now, under its limit on open files; nothing
// where the limit is so high that no run comes near it.
std::optional<int> descriptorsFree();
