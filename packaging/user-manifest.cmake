# SPDX-FileCopyrightText: 2026 The Quolip developers
# SPDX-License-Identifier: MIT

# Run at the end of an install: lists what it installed, relative to the prefix, beside the
# uninstaller, which removes just those files again. Set by the caller: QUOLIP_MANIFEST, relative
# to the prefix.

set(root "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
set(manifest "${root}/${QUOLIP_MANIFEST}")
set(listed "${QUOLIP_MANIFEST}\n")
foreach(file IN LISTS CMAKE_INSTALL_MANIFEST_FILES)
    file(RELATIVE_PATH relative "${root}" "${file}")
    if(NOT relative MATCHES "^\\.\\./" AND NOT relative STREQUAL QUOLIP_MANIFEST)
        string(APPEND listed "${relative}\n")
    endif()
endforeach()
message(STATUS "Installing: ${manifest}")
file(WRITE "${manifest}" "${listed}")
