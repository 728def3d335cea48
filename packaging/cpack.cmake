# SPDX-FileCopyrightText: 2026 The Quolip developers
# SPDX-License-Identifier: MIT

# The Debian package: tools/package builds it (cpack in the build folder).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quolip)
set(CPACK_PACKAGE_VENDOR "The Quolip developers")
set(CPACK_PACKAGE_CONTACT "Quolip developers <quolip@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "code-breaking game with coloured pegs")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)
set(CPACK_STRIP_FILES ON)
find_program(QUOLIP_OBJCOPY objcopy REQUIRED)
set(CPACK_OBJCOPY ${QUOLIP_OBJCOPY})
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/strip-comments.cmake)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${QUOLIP_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# dpkg-shlibdeps names the libraries the program and its modules link; the plug-ins Qt loads at run
# time (the X11 platform, the multimedia back ends, SVG, CUPS printing) ship in the packages of the
# libraries that load them (libqt6gui6, libqt6multimedia6, libqt6svg6, libqt6printsupport6). The
# layout's texts fit with Liberation Sans (Arial's widths; the forms' "MS Sans Serif" maps to it
# too) and with DejaVu Sans, its substitute, which has the Arabic letters Liberation lacks.
set(QUOLIP_DEB_DEPENDS "fonts-liberation2 | fonts-liberation" fonts-dejavu-core)
# Qt's own dialogs (printing, message boxes) in the player's language; on a Wayland desktop the game
# runs natively with Qt's Wayland platform (through XWayland without it).
set(QUOLIP_DEB_RECOMMENDS qt6-translations-l10n qt6-wayland)
list(JOIN QUOLIP_DEB_DEPENDS ", " CPACK_DEBIAN_PACKAGE_DEPENDS)
list(JOIN QUOLIP_DEB_RECOMMENDS ", " CPACK_DEBIAN_PACKAGE_RECOMMENDS)
# Installed into a staging folder below DESTDIR, so the install step sees the package's own
# prefix /usr (the menu entry is written for the prefix it is installed under).
set(CPACK_SET_DESTDIR ON)
# The program and the package's own files; a user install's uninstaller and its list stay out.
set(CPACK_INSTALL_CMAKE_PROJECTS "${CMAKE_BINARY_DIR};Quolip;Unspecified;/" "${CMAKE_BINARY_DIR};Quolip;deb;/")
set(CPACK_INSTALL_PREFIX ${CPACK_PACKAGING_INSTALL_PREFIX})
# CPack puts the summary above it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Quolip hides a code of four pegs, each one of six colours, and you guess it
row by row. After each row the board answers with key pegs: a black one for
each peg of the right colour in the right place, a white one for each further
peg of a right colour in a wrong place. Each level won leaves one row fewer;
a Top-20 list of each player's own keeps the best games.")

include(CPack)
