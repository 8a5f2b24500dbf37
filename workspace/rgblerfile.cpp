// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#include "workspace/rgblerfile.h"

#include "surface/workingfiles.h"

void RgblerFile::empty()
{
    error_ = openPlainFileForOutput(file_);
}
