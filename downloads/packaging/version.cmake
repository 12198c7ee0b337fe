# The downloads' version: project(VERSION) where the tree is its commit's,
# and VERSION+dirty where a tracked file differs from the commit, so that no
# download built from a changed tree takes the release's name. The mark goes
# into every name, the packages' fields and changelogs and the SBOMs, in the
# form that both Debian and RPM accept as a version: "+dirty", which both
# sort after VERSION. The binaries themselves carry no mark (the exe's
# version resource is VERSION's): their bytes are the sources' alone.
#
# A source download (downloads/commit-time filled in by git archive) is its
# commit's files, so clean; a tree that is neither that nor the top of a git
# work tree has no commit to vouch for it, and is marked. Untracked files are
# no concern: no download takes one in.
#
# include()d by cpack.cmake, which asks again when the packages are made;
# run as a script (cmake -DSOURCE=... -DVERSION=... -DOUT=... -P) at each
# build of the downloads' presets, it writes the version to OUT, only where
# it differs from OUT's, so that what is made of it (the changelogs) is made
# again only then.

# triangle_downloads_version(RESULT CHANGED SOURCE VERSION): RESULT, the
# downloads' version; CHANGED, why it is marked (the files that differ), or
# empty.
function(triangle_downloads_version result changed source version)
    set(${result} "${version}" PARENT_SCOPE)
    set(${changed} "" PARENT_SCOPE)
    file(STRINGS "${source}/downloads/commit-time" commit_time REGEX "^[0-9]+$")
    if(commit_time)
        return()
    endif()
    # --no-optional-locks: the index is not rewritten, by a builder who may
    # not own it or while another git works.
    execute_process(COMMAND git --no-optional-locks rev-parse --show-prefix
                    WORKING_DIRECTORY "${source}" OUTPUT_VARIABLE prefix RESULT_VARIABLE failed
                    OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    if(failed OR NOT prefix STREQUAL "")
        set(${result} "${version}+dirty" PARENT_SCOPE)
        set(${changed} "no commit: ${source} is neither a source download nor the top of a git work tree"
            PARENT_SCOPE)
        return()
    endif()
    execute_process(COMMAND git --no-optional-locks status --porcelain --untracked-files=no
                    WORKING_DIRECTORY "${source}" OUTPUT_VARIABLE status RESULT_VARIABLE failed
                    ERROR_VARIABLE why)
    if(failed)
        message(FATAL_ERROR "git status in ${source} failed: ${why}")
    endif()
    if(status)
        string(REGEX REPLACE "\n$" "" status "${status}") # the first line's X may be a blank
        string(REPLACE "\n" ";" lines "${status}")
        set(files "")
        foreach(line IN LISTS lines) # "XY PATH"
            string(SUBSTRING "${line}" 3 -1 file)
            list(APPEND files "${file}")
        endforeach()
        list(JOIN files ", " files)
        set(${result} "${version}+dirty" PARENT_SCOPE)
        set(${changed} "differs from its commit: ${files}" PARENT_SCOPE)
    endif()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
    triangle_downloads_version(version changed "${SOURCE}" "${VERSION}")
    if(changed)
        message(STATUS "The downloads are ${version}, not ${VERSION}, as the tree ${changed}")
    endif()
    set(recorded "")
    if(EXISTS "${OUT}")
        file(READ "${OUT}" recorded)
    endif()
    if(NOT recorded STREQUAL "${version}\n")
        file(WRITE "${OUT}" "${version}\n")
    endif()
endif()
