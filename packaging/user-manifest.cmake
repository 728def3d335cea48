# SPDX-FileCopyrightText: 2026 The Quolip developers
# SPDX-License-Identifier: MIT

# Run at the end of an install: lists what it installed, relative to the prefix, beside the
# uninstaller, which removes just those files again. Set by the caller: QUOLIP_MANIFEST, relative
# to the prefix.
#
# After the files come the folders the install made ("share/metainfo/", the prefix itself as "./"),
# deepest first, for the uninstaller to remove once empty. A folder counts as made by the install
# when it holds nothing but what the install wrote and such folders, and was not there before
# (folders-before.cmake): so never one that held a file before, nor an empty one of the system's,
# and never one above the prefix.

cmake_policy(PUSH)
cmake_policy(SET CMP0057 NEW) # if(IN_LIST): an install script runs with no policies set
set(root "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
set(manifest "${root}/${QUOLIP_MANIFEST}")
set(listed "${QUOLIP_MANIFEST}\n")
set(installed "${QUOLIP_MANIFEST}")
set(folders)
foreach(file IN LISTS CMAKE_INSTALL_MANIFEST_FILES)
    file(RELATIVE_PATH relative "${root}" "${file}")
    if(NOT relative MATCHES "^\\.\\./" AND NOT relative STREQUAL QUOLIP_MANIFEST)
        string(APPEND listed "${relative}\n")
        list(APPEND installed "${relative}")
    endif()
endforeach()
foreach(relative IN LISTS installed)
    string(REGEX REPLACE "/[^/]*$" "" folder "${relative}")
    while(NOT folder STREQUAL relative)
        list(APPEND folders "${folder}")
        set(relative "${folder}")
        string(REGEX REPLACE "/[^/]*$" "" folder "${relative}")
    endwhile()
endforeach()
list(REMOVE_DUPLICATES folders)

# deepest first: a folder is judged after every folder in it
set(by_depth)
foreach(folder IN LISTS folders)
    string(REGEX REPLACE "[^/]" "" slashes "${folder}")
    string(LENGTH "${slashes}" depth)
    math(EXPR key "1000 - ${depth}")
    list(APPEND by_depth "${key}|${folder}")
endforeach()
list(SORT by_depth COMPARE NATURAL)
list(APPEND by_depth "9999|.")

set(made)
foreach(entry IN LISTS by_depth)
    string(REGEX REPLACE "^[0-9]+\\|" "" folder "${entry}")
    if(folder STREQUAL ".")
        set(path "${root}")
    else()
        set(path "${root}/${folder}")
    endif()
    file(GLOB children LIST_DIRECTORIES true "${path}/*")
    set(ours TRUE)
    foreach(child IN LISTS children)
        file(RELATIVE_PATH relative "${root}" "${child}")
        if(NOT relative IN_LIST installed AND NOT relative IN_LIST made)
            set(ours FALSE)
            break()
        endif()
    endforeach()
    if(ours AND DEFINED QUOLIP_FOLDERS_BEFORE AND folder IN_LIST QUOLIP_FOLDERS_BEFORE)
        set(ours FALSE)
    endif()
    if(ours)
        list(APPEND made "${folder}")
        string(APPEND listed "${folder}/\n")
    endif()
endforeach()

message(STATUS "Installing: ${manifest}")
file(WRITE "${manifest}" "${listed}")
cmake_policy(POP)
