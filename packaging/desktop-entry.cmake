# SPDX-FileCopyrightText: 2026 The Quolip developers
# SPDX-License-Identifier: MIT

# Run at install time: writes the menu entry with an Exec line for the prefix it is installed
# under. The desktop entry rules allow a command's name (looked up on the PATH) or its full path,
# never a relative one; the package's /usr/games is on every PATH, but ~/.local/games and most other
# prefixes' games folders are on none, so there the entry names the launcher by its full path.
# Set by the caller: QUOLIP_DESKTOP_IN, QUOLIP_DESKTOP_NAME, QUOLIP_DESKTOP_DIR, QUOLIP_GAMESDIR.

if(CMAKE_INSTALL_PREFIX STREQUAL "/usr" AND QUOLIP_GAMESDIR MATCHES "^(games|bin)$")
    set(exec quolip)
else()
    set(exec "${CMAKE_INSTALL_PREFIX}/${QUOLIP_GAMESDIR}/quolip")
    if(exec MATCHES "[\n\r]")
        message(FATAL_ERROR "the install prefix holds a line break; a menu entry cannot name it")
    endif()
    if(NOT exec MATCHES "^[A-Za-z0-9/._+,:@=~-]+$")
        # quoted, with \ " ` $ escaped inside the quotes, then each backslash escaped once more
        # as the rules for a string value want
        string(REPLACE "\\" "\\\\\\\\" exec "${exec}")
        string(REPLACE "\"" "\\\\\"" exec "${exec}")
        string(REPLACE "`" "\\\\`" exec "${exec}")
        string(REPLACE "$" "\\\\$" exec "${exec}")
        set(exec "\"${exec}\"")
    endif()
    string(REPLACE "%" "%%" exec "${exec}")
endif()

file(READ "${QUOLIP_DESKTOP_IN}" entry)
string(REGEX REPLACE "\nExec=[^\n]*" "\nExec=${exec}" entry "${entry}")
set(made "${CMAKE_CURRENT_BINARY_DIR}/desktop-entry/${QUOLIP_DESKTOP_NAME}")
file(WRITE "${made}" "${entry}")
file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/${QUOLIP_DESKTOP_DIR}" TYPE FILE FILES "${made}")
