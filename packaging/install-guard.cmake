# SPDX-FileCopyrightText: 2026 The Quolip developers
# SPDX-License-Identifier: MIT

# Run at install time, before anything is installed: the data folder must not be, hold or lie in
# the installing player's own folder (${XDG_DATA_HOME:-~/.local/share}/quolip), where the launcher
# starts the game and the player's list and files live; an install there would overwrite them.
# Set by the caller: QUOLIP_DATADIR, relative to the prefix.

set(data "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${QUOLIP_DATADIR}")
set(base "$ENV{XDG_DATA_HOME}")
if(NOT IS_ABSOLUTE "${base}")
    set(base "$ENV{HOME}/.local/share")
endif()
if(NOT "$ENV{HOME}" STREQUAL "" OR IS_ABSOLUTE "$ENV{XDG_DATA_HOME}")
    get_filename_component(data "${data}" REALPATH)
    get_filename_component(player "${base}/quolip" REALPATH)
    string(FIND "${data}/" "${player}/" data_in_player)
    string(FIND "${player}/" "${data}/" player_in_data)
    if(data_in_player EQUAL 0 OR player_in_data EQUAL 0)
        message(FATAL_ERROR "quolip: the data folder ${data} would share the player's own folder "
            "${player}; install under another prefix (or with another XDG_DATA_HOME)")
    endif()
endif()
