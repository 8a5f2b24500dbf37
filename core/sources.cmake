# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: the Görüntü İşleme developers
# The image core's files, from the top of the source tree: the program's
# build (core/CMakeLists.txt) and the page's WebAssembly build
# (web/CMakeLists.txt) both take them from here.
set(GORUNTU_CORE_SOURCES
  core/geometry.h
  core/picture.h core/picture.cpp
  surface/conversions.h
  surface/packedcolour.h
  surface/picturesurface.h surface/picturesurface.cpp
  surface/drawtarget.h surface/drawtarget.cpp
  surface/progress.h
  workspace/workspace.h workspace/workspace.cpp
  workspace/digits.h workspace/digits.cpp
  workspace/digits_fast.h
  workspace/pictureimport.h workspace/pictureimport.cpp
  workspace/vectorstate.h workspace/vectorstate.cpp
  effects/difference.h effects/difference.cpp
  effects/rounding.h effects/lanes.h effects/fastextent.h
  effects/leadingnumber.h effects/leadingnumber.cpp
)
