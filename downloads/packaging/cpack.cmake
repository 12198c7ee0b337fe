# Read by cpack as it starts each generator.

# The downloads' version, asked of the tree now (version.cmake): VERSION, or
# VERSION+dirty from a tree that differs from its commit, in every name and
# package field, and the SBOMs (after-cpack.cmake). It must be the one that
# the build made the changelogs for, and the binary from: a tree changed
# since the build, or restored, is built again first.
include("${CMAKE_CURRENT_LIST_DIR}/version.cmake")
triangle_downloads_version(version changed "${CPACK_TRIANGLE_SOURCE_DIR}" "${CPACK_TRIANGLE_VERSION}")
file(STRINGS "${CPACK_TRIANGLE_MADE}/version" built LIMIT_COUNT 1)
set(why "")
if(changed)
    set(why " (the tree ${changed})")
endif()
if(NOT version STREQUAL built)
    message(FATAL_ERROR "The build is of ${built}, the tree now of ${version}${why}: it changed after the build; "
                        "build again (cmake --build), then package")
endif()
if(changed)
    message(STATUS "The downloads are ${version}, not ${CPACK_TRIANGLE_VERSION}${why}")
endif()
set(CPACK_PACKAGE_VERSION "${version}")
set(CPACK_PACKAGE_FILE_NAME "triangle-${version}-${CPACK_TRIANGLE_SYSTEM_AND_MACHINE}")
# The folder holds the downloads of the last packaging, each of one version:
# the generator's earlier ones (another version's, or their leftovers) go.
set(kinds TGZ "triangle-*.tar.gz" ZIP "triangle-*.zip" DEB "triangle_*.deb" RPM "triangle-*.rpm")
list(FIND kinds "${CPACK_GENERATOR}" kind)
if(kind GREATER_EQUAL 0)
    math(EXPR kind "${kind} + 1")
    list(GET kinds ${kind} pattern)
    file(GLOB earlier "${CPACK_PACKAGE_DIRECTORY}/${pattern}" "${CPACK_PACKAGE_DIRECTORY}/${pattern}.sha256"
                      "${CPACK_PACKAGE_DIRECTORY}/${pattern}.cdx.json")
    if(CPACK_GENERATOR MATCHES "^(TGZ|ZIP)$") # the first generator: the record too (after-cpack.cmake)
        file(GLOB records "${CPACK_PACKAGE_DIRECTORY}/triangle-*.buildinfo")
        list(APPEND earlier ${records})
    endif()
    if(earlier)
        file(REMOVE ${earlier})
    endif()
endif()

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
