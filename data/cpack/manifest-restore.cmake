# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: the Görüntü İşleme developers
#
# After CPack's staging install, before the package is made: the user's
# install_manifest.txt back as it was (or gone again, if there was none).
set(kept "${CPACK_GORUNTU_MANIFEST}.cpack")
if(EXISTS "${kept}")
  file(RENAME "${kept}" "${CPACK_GORUNTU_MANIFEST}")
elseif(EXISTS "${kept}-none")
  file(REMOVE "${CPACK_GORUNTU_MANIFEST}" "${kept}-none")
endif()
