# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: the Görüntü İşleme developers
# The image core's files, from the top of the source tree: the program's
# build (core/CMakeLists.txt) and the page's WebAssembly build
# (web/CMakeLists.txt) both take them from here.
set(GORUNTU_CORE_SOURCES
  core/charconv.h
  core/geometry.h
  core/picture.h core/picture.cpp
  core/sourcetext.h
  surface/conversions.h
  surface/packedcolour.h
  surface/picturesurface.h surface/picturesurface.cpp
  surface/drawtarget.h surface/drawtarget.cpp
  surface/progress.h
  workspace/workspace.h workspace/workspace.cpp
  workspace/digits.h workspace/digits.cpp
  workspace/digits_fast.h
  workspace/pixelloop.h
  workspace/pictureimport.h workspace/pictureimport.cpp
  workspace/vectorstate.h workspace/vectorstate.cpp
)
# The effects, the laboratory and practice: every file the effect table
# reaches, one effect's files together. Listed apart, since the tests build
# them a second time with the plain four-lane code.
set(GORUNTU_CORE_EFFECTS_SOURCES
  effects/rounding.h effects/lanes.h effects/fastextent.h
  effects/leadingnumber.h effects/leadingnumber.cpp
  effects/difference.h effects/difference.cpp
  effects/effect.h effects/effecttable.cpp effects/effectlists.h effects/effectlists.cpp
  effects/effects.h effects/runinputs.h effects/runwindows.h effects/adjustedchannels.h
  effects/frostedglassdots.h effects/erosiongrids.h effects/erosiongrids.cpp
  effects/run.h effects/run.cpp
  effects/pointeffects.h effects/pointeffects.cpp effects/pointeffects_fast.cpp
  effects/colourrange.h effects/colourrange.cpp effects/colourrange_fast.cpp
  effects/blackwhite.h effects/blackwhite.cpp effects/blackwhite_fast.cpp
  effects/frostedglass.h effects/frostedglass.cpp effects/frostedglass_fast.cpp
  effects/edgelines.h effects/edgelines.cpp effects/edgelines_fast.cpp
  effects/erosion.h effects/erosion.cpp effects/erosion_fast.cpp effects/erosion_lesson.cpp
  effects/working.h effects/working.cpp effects/workingsteps.h
  effects/histogram.h effects/histogram.cpp
  effects/slowmotion.h effects/slowmotion.cpp
  effects/practice.h effects/practice.cpp effects/practiceround.h effects/practiceround.cpp effects/practiceslips.cpp
  effects/stepindex.h effects/stepindex.cpp
  effects/laboratory.h effects/laboratory.cpp effects/laboratory_fast.cpp
  effects/laboratoryworking.h effects/laboratoryworking.cpp
  effects/lenssquare.h effects/lenssquare.cpp
)
