# SPDX-FileCopyrightText: 2026 The Quolip developers
# SPDX-License-Identifier: MIT

# Run by CPack on the staged files before it packs them: CPack's strip keeps the compilers'
# .comment and .note sections, which Debian's own packages do without.
file(GLOB_RECURSE staged LIST_DIRECTORIES false "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*")
foreach(file IN LISTS staged)
    if(IS_SYMLINK "${file}")
        continue()
    endif()
    file(READ "${file}" magic LIMIT 4 HEX)
    if(magic STREQUAL "7f454c46")
        execute_process(COMMAND "${CPACK_OBJCOPY}" --remove-section=.comment --remove-section=.note
                                "${file}" RESULT_VARIABLE failed)
        if(failed)
            message(FATAL_ERROR "objcopy could not tidy ${file}")
        endif()
    endif()
endforeach()
