# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: the Görüntü İşleme developers
#
# Before CPack's staging install: its install rewrites the build's
# install_manifest.txt with the package's paths (/usr/...), which the
# README's uninstall recipe would then remove. The user's record of their own
# install is kept aside here and put back by manifest-restore.cmake.
set(kept "${CPACK_GORUNTU_MANIFEST}.cpack")
file(REMOVE "${kept}" "${kept}-none")
if(EXISTS "${CPACK_GORUNTU_MANIFEST}")
  file(COPY_FILE "${CPACK_GORUNTU_MANIFEST}" "${kept}")
else()
  file(TOUCH "${kept}-none")
endif()
