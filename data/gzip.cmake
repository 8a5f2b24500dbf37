# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: the Görüntü İşleme developers
#
# gzip -n -9 SOURCE into OUTPUT: no name and no time in the header.
# cmake -DGZIP=... -DSOURCE=... -DOUTPUT=... -P gzip.cmake
get_filename_component(folder "${OUTPUT}" DIRECTORY)
file(MAKE_DIRECTORY "${folder}")
execute_process(COMMAND "${GZIP}" -n -9 -c "${SOURCE}" OUTPUT_FILE "${OUTPUT}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  file(REMOVE "${OUTPUT}")
  message(FATAL_ERROR "gzip ${SOURCE}: ${status}")
endif()
