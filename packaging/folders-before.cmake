# SPDX-FileCopyrightText: 2026 The Quolip developers
# SPDX-License-Identifier: MIT

# Run at install time, before anything is installed: notes which of the folders the install
# writes into are there already (QUOLIP_FOLDERS_BEFORE, relative to the prefix), so the list
# written at its end (user-manifest.cmake) names as the install's own none that was there, even
# empty (as /usr/local/games is on Debian). Set by the caller: QUOLIP_DESTINATIONS, the install
# rules' folders relative to the prefix.

set(root "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
set(QUOLIP_FOLDERS_BEFORE)
set(candidates)
foreach(folder IN LISTS QUOLIP_DESTINATIONS)
    while(NOT folder STREQUAL "" AND NOT folder STREQUAL ".")
        list(APPEND candidates "${folder}")
        get_filename_component(folder "${folder}" DIRECTORY)
    endwhile()
endforeach()
# the icon theme's folders by size and kind, which the rendered icons go into
file(GLOB icons LIST_DIRECTORIES true RELATIVE "${root}" "${root}/share/icons/hicolor/*" "${root}/share/icons/hicolor/*/*")
list(APPEND candidates ${icons})
list(REMOVE_DUPLICATES candidates)
foreach(folder IN LISTS candidates)
    if(IS_DIRECTORY "${root}/${folder}")
        list(APPEND QUOLIP_FOLDERS_BEFORE "${folder}")
    endif()
endforeach()
if(IS_DIRECTORY "${root}")
    list(APPEND QUOLIP_FOLDERS_BEFORE ".")
endif()
