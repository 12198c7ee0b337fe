# Read by cpack as it starts each generator.

# What each package holds: an archive has the README, the license and the
# notices at its top; the Debian and RPM packages have them, and the
# compressed manual page, where their systems keep them.
if(CPACK_GENERATOR STREQUAL "DEB")
    set(CPACK_COMPONENTS_ALL Unspecified compressed-manual debian)
    set(CPACK_COMPONENT_INCLUDE_TOPLEVEL_DIRECTORY OFF)
elseif(CPACK_GENERATOR STREQUAL "RPM")
    set(CPACK_COMPONENTS_ALL Unspecified compressed-manual rpm)
    set(CPACK_COMPONENT_INCLUDE_TOPLEVEL_DIRECTORY OFF)
    # The licenses of the program and of all that its link took in.
    file(STRINGS "${CPACK_TRIANGLE_MADE}/license.spdx" CPACK_RPM_PACKAGE_LICENSE)
    # rpmbuild reads paths with blanks as two, and cpack stops in a build
    # folder that has one ("rpmbuild can't handle paths with spaces"): the RPM
    # is made by way of a link to the build folder, from a folder of its own
    # in /tmp. The files stay in the build folder; the link is left in /tmp.
    if(CPACK_PACKAGE_DIRECTORY MATCHES " ")
        execute_process(COMMAND mktemp -d -p /tmp triangle-rpm.XXXXXX OUTPUT_VARIABLE link
                        OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
        file(CREATE_LINK "${CPACK_PACKAGE_DIRECTORY}" "${link}/build" SYMBOLIC)
        set(CPACK_OUTPUT_FILE_PREFIX "${CPACK_PACKAGE_DIRECTORY}")
        set(CPACK_PACKAGE_DIRECTORY "${link}/build")
    endif()
else()
    set(CPACK_COMPONENTS_ALL Unspecified manual archive)
endif()

# The packages' entries take the time of the last commit, not of the build,
# so that two builds of one commit give the same bytes: from git, or in a
# source download, from downloads/commit-time, which git archive filled in
# with it. A SOURCE_DATE_EPOCH set by whoever runs cpack wins.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
    file(STRINGS "${CPACK_TRIANGLE_SOURCE_DIR}/downloads/commit-time" commit_time REGEX "^[0-9]+$")
    if(NOT commit_time)
        execute_process(
            COMMAND git log -1 --format=%ct
            WORKING_DIRECTORY "${CPACK_TRIANGLE_SOURCE_DIR}"
            OUTPUT_VARIABLE commit_time
            OUTPUT_STRIP_TRAILING_WHITESPACE
            ERROR_QUIET
        )
    endif()
    if(NOT commit_time)
        # No package is made: the generator stops before it begins.
        message(FATAL_ERROR "No time for the packages' files: SOURCE_DATE_EPOCH is not set, and neither git nor "
                            "downloads/commit-time gives the last commit's; build from a git clone or a source "
                            "download, or set SOURCE_DATE_EPOCH")
    endif()
    set(ENV{SOURCE_DATE_EPOCH} "${commit_time}")
endif()
