// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#pragma once

#include <QtGlobal>

// Whether `bytes` of memory could be had now, asked of the system itself.
bool memoryAvailable(qint64 bytes);
