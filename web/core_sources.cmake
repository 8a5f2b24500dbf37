# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: the Görüntü İşleme developers
# What the page's WebAssembly takes of the program, from the top of the
# source tree: the image core's files, the effects, the laboratory and
# practice among them, and the working's words. The page's build
# (web/CMakeLists.txt) and the test of the core in WebAssembly
# (tests/web/CMakeLists.txt) both take them from here, .cpp files only.
include(${CMAKE_CURRENT_LIST_DIR}/../core/sources.cmake)
set(GORUNTU_PAGE_CORE_SOURCES ${GORUNTU_CORE_SOURCES} ${GORUNTU_CORE_EFFECTS_SOURCES}
  # The working's words, through the stand-ins below.
  effects/workingtext.cpp effects/workingwords.cpp
  # Practice's words (hints, checks, the grid), the same way.
  effects/practicewords.cpp
  # The effects' captions and rules, which its hints name.
  effects/effectwords.cpp
  # What the lens marks over its grid.
  effects/lensmask.cpp
)
list(FILTER GORUNTU_PAGE_CORE_SOURCES INCLUDE REGEX "\\.cpp$")
# An effect's file that moves into the core's list is then named twice.
list(REMOVE_DUPLICATES GORUNTU_PAGE_CORE_SOURCES)
# Where the few string, locale and translation calls of the toolkit that the
# working's words make stand in (see stand-ins/QString): after the tree.
set(GORUNTU_PAGE_STAND_INS ${CMAKE_CURRENT_LIST_DIR}/stand-ins)
