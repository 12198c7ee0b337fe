# The downloads: what an archive holds beside the program and its manual page
# (whose install rules are the top CMakeLists'), the files made for the
# packages, and the packages that cpack writes. Included by the top
# CMakeLists where TRIANGLE_DOWNLOADS is on, as the presets that make
# downloads have it; ends with include(CPack).
#
# Components: the program (Unspecified) and its plain manual page ("manual")
# make an install; "archive" adds the README, the license and the notices at
# the top of an archive. The Debian and RPM packages have the compressed
# manual page ("compressed-manual") and, in the places their systems keep
# them, the rest: "debian" and "rpm". cpack.cmake chooses the
# components of each generator.

# The machine's row of the table, for the packages' architectures and the
# checks of the binary's headers: read by the toolchain file, or here for the
# host's machine.
include("${CMAKE_CURRENT_LIST_DIR}/../machine.cmake")
# Windows opens a .txt file with a double click.
set(text_suffix "")
if(WIN32)
    set(text_suffix .txt)
endif()
install(FILES "${PROJECT_SOURCE_DIR}/README.md" DESTINATION . COMPONENT archive EXCLUDE_FROM_ALL)
install(FILES "${PROJECT_SOURCE_DIR}/LICENSE" DESTINATION . RENAME "LICENSE${text_suffix}" COMPONENT archive EXCLUDE_FROM_ALL)

set(TRIANGLE_MAINTAINER "The triangle authors <triangle@example.org>" CACHE STRING
    "Who maintains the Debian package, as its Maintainer field and changelog name them")
# The linker's map names each archive member and object that went in;
# notices.py finds the Debian package of each and writes what its
# license asks for.
# The notices read Debian's copyright files with python3-debian, in the
# Python of every step (the top CMakeLists').
execute_process(COMMAND "${Python3_EXECUTABLE}" -c "import debian.copyright" RESULT_VARIABLE failed
                OUTPUT_QUIET ERROR_QUIET)
if(failed)
    message(FATAL_ERROR "The downloads' notices are read from Debian's copyright files with python3-debian, "
                        "which ${Python3_EXECUTABLE} lacks; on Debian and Ubuntu: apt-get install python3-debian, "
                        "or name a Python that has it with -DPython3_EXECUTABLE=/path/to/python3")
endif()
set(TRIANGLE_LINK_MAP "${PROJECT_BINARY_DIR}/triangle.map" CACHE FILEPATH
    "The link map that the notices, and the test of them, are learned from")
if(WIN32 AND CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    # lld for Windows: its map in the form of Microsoft's linker, which
    # names each member's archive, but by name only; beside it, the
    # folders that the link searched (linkmap.py), but where the tests
    # are pointed at another build's program and map.
    target_link_options(triangle PRIVATE "LINKER:--Xlink=-map:${TRIANGLE_LINK_MAP}")
    if(NOT TRIANGLE_TEST_PROGRAM)
        cmake_path(GET TRIANGLE_MUSL_READER PARENT_PATH reader_folder)
        string(REPLACE ";" "\n" folders "${CMAKE_CXX_IMPLICIT_LINK_DIRECTORIES};${reader_folder}")
        file(WRITE "${TRIANGLE_LINK_MAP}.folders" "${folders}\n")
    endif()
else()
    target_link_options(triangle PRIVATE "LINKER:-Map=${TRIANGLE_LINK_MAP}")
endif()
# The linker writes the map's headings in the builder's language: here,
# always in English, as linkmap.py reads them.
set_property(TARGET triangle PROPERTY CXX_LINKER_LAUNCHER env LC_ALL=C)
set(here "${CMAKE_CURRENT_LIST_DIR}")
set(made "${PROJECT_BINARY_DIR}/package")
set(record_of_the_link "${here}/components.py" "${here}/linkmap.py" "${here}/report.py")
add_custom_command(
    OUTPUT "${made}/NOTICES" "${made}/copyright" "${made}/license.spdx"
    COMMAND "${Python3_EXECUTABLE}" -B "${here}/notices.py" write "${TRIANGLE_LINK_MAP}" "${CMAKE_OBJDUMP}"
            "${PROJECT_SOURCE_DIR}/LICENSE" "${TRIANGLE_MAINTAINER}" "${made}"
    DEPENDS triangle "${here}/notices.py" ${record_of_the_link} LICENSE
    COMMENT "Writing the notices of what triangle links in"
    VERBATIM
)
set(package_files "${made}/NOTICES" "${made}/copyright" "${made}/license.spdx")
# The downloads' version, asked of the tree at each build (version.cmake):
# VERSION, or VERSION+dirty from a tree that differs from its commit. The
# file changes only with it, and the changelogs with the file; cpack.cmake
# asks again when the packages are made.
add_custom_target(downloads-version ALL
    COMMAND "${CMAKE_COMMAND}" "-DSOURCE=${PROJECT_SOURCE_DIR}" "-DVERSION=${PROJECT_VERSION}" "-DOUT=${made}/version"
            -P "${here}/version.cmake"
    BYPRODUCTS "${made}/version"
    VERBATIM
)
install(FILES "${made}/NOTICES" DESTINATION . RENAME "NOTICES${text_suffix}" COMPONENT archive EXCLUDE_FROM_ALL)
if(NOT WIN32)
    set(changelogs "${made}/changelog.gz" "${made}/changelog.Debian.gz" "${made}/rpm-changelog" "${made}/triangle.1.gz")
    add_custom_command(
        OUTPUT ${changelogs}
        COMMAND "${Python3_EXECUTABLE}" -B "${here}/changelogs.py" "${PROJECT_SOURCE_DIR}/CHANGELOG.md"
                "${PROJECT_BINARY_DIR}/triangle.1" "${made}/version" "${TRIANGLE_MAINTAINER}" "${made}"
        DEPENDS "${here}/changelogs.py" CHANGELOG.md "${PROJECT_BINARY_DIR}/triangle.1" "${made}/version"
        VERBATIM
    )
    list(APPEND package_files ${changelogs})
    install(FILES "${made}/triangle.1.gz" DESTINATION "${CMAKE_INSTALL_MANDIR}/man1"
            COMPONENT compressed-manual EXCLUDE_FROM_ALL)
    install(FILES "${made}/copyright" "${made}/changelog.gz" "${made}/changelog.Debian.gz"
            DESTINATION "${CMAKE_INSTALL_DOCDIR}" COMPONENT debian EXCLUDE_FROM_ALL)
    install(FILES "${here}/lintian-overrides" DESTINATION "${CMAKE_INSTALL_DATADIR}/lintian/overrides" RENAME triangle
            COMPONENT debian EXCLUDE_FROM_ALL)
    install(FILES LICENSE "${made}/NOTICES" DESTINATION "${CMAKE_INSTALL_DATADIR}/licenses/triangle"
            COMPONENT rpm EXCLUDE_FROM_ALL)
endif()
add_custom_target(package-files ALL DEPENDS ${package_files})

# cpack, the release workflows' last step, writes the install tree to
# triangle-<version>-<system>-<machine> (.tar.gz on Linux, .zip on Windows),
# <version> being the downloads' (version.cmake; cpack.cmake sets it),
# with its SHA-256 beside it, and with stripped binaries; with the downloads
# on Linux, also the Debian package triangle_<version>-1_<architecture>.deb
# and the RPM package triangle-<version>-1.<machine>.rpm. Beside each goes
# its SBOM, <download>.cdx.json.
string(TOLOWER "${CMAKE_SYSTEM_NAME}-${CMAKE_SYSTEM_PROCESSOR}" system_and_machine)
string(REPLACE "amd64" "x86_64" system_and_machine "${system_and_machine}")
set(CPACK_PACKAGE_FILE_NAME "${PROJECT_NAME}-${PROJECT_VERSION}-${system_and_machine}")
if(WIN32)
    set(CPACK_GENERATOR ZIP)
else()
    # The RPM package needs rpmbuild, which the README's quick start does not
    # install: without it, the other downloads are made.
    set(CPACK_GENERATOR TGZ DEB)
    find_program(TRIANGLE_RPMBUILD rpmbuild DOC "rpmbuild, which makes the RPM package")
    if(TRIANGLE_RPMBUILD)
        list(APPEND CPACK_GENERATOR RPM)
    else()
        message(STATUS "No rpmbuild, so no RPM package (Debian and Ubuntu: apt-get install rpm)")
    endif()
endif()
set(CPACK_PACKAGE_CHECKSUM SHA256)
set(CPACK_STRIP_FILES ON)
set(CPACK_ARCHIVE_COMPONENT_INSTALL ON)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_RPM_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
set(CPACK_COMPONENT_INCLUDE_TOPLEVEL_DIRECTORY ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# The Debian package: static, so it depends on nothing.
# The architectures' names are the machine's row of downloads/machines.json.
set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE "${TRIANGLE_MACHINE_DEBIAN}")
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_PACKAGE_CONTACT "${TRIANGLE_MAINTAINER}")
set(CPACK_PACKAGE_VENDOR "The triangle authors")
set(CPACK_PACKAGE_DESCRIPTION "triangle asks for three angles in degrees, reads them from standard input
and says whether they can be the angles of a triangle: they can exactly when
they add up to 180. The sum is worked out in double precision and compared
with 180 exactly.")

# The RPM package: static, so it requires nothing but what rpm itself
# provides. Its binary is cpack's, the very bytes of the archive's: rpmbuild's
# own steps after the install (stripping, compressing, build-id links) are
# off. The build time and every file's time are SOURCE_DATE_EPOCH
# (cpack.cmake), and the build host is fixed, so that a rebuild gives the same
# bytes. The License field is the binary's licenses, learned from the link.
set(CPACK_RPM_FILE_NAME RPM-DEFAULT)
set(CPACK_RPM_PACKAGE_RELEASE 1)
set(CPACK_RPM_PACKAGE_ARCHITECTURE "${TRIANGLE_MACHINE_RPM}")
set(CPACK_RPM_PACKAGE_AUTOREQPROV OFF)
set(CPACK_RPM_PACKAGE_GROUP "Applications/Engineering")
set(CPACK_RPM_CHANGELOG_FILE "${PROJECT_BINARY_DIR}/package/rpm-changelog")
set(CPACK_RPM_USER_FILELIST
    "%license /usr/${CMAKE_INSTALL_DATADIR}/licenses/triangle/LICENSE"
    "%license /usr/${CMAKE_INSTALL_DATADIR}/licenses/triangle/NOTICES")
set(CPACK_RPM_EXCLUDE_FROM_AUTO_FILELIST_ADDITION
    "/usr/${CMAKE_INSTALL_DATADIR}/licenses" "/usr/${CMAKE_INSTALL_MANDIR}" "/usr/${CMAKE_INSTALL_MANDIR}/man1")
set(CPACK_PACKAGE_RELOCATABLE OFF)
set(CPACK_RPM_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
# In place of rpmbuild's steps after the install, every file takes the time
# SOURCE_DATE_EPOCH, as in the other packages: an older time, such as a
# source file's from its checkout, is not clamped.
set(CPACK_RPM_SPEC_MORE_DEFINE "%define __os_install_post find %{buildroot} -exec touch -h -d @$SOURCE_DATE_EPOCH {} +
%define packager ${TRIANGLE_MAINTAINER}
%define _build_id_links none
%define use_source_date_epoch_as_buildtime 1
%define clamp_mtime_to_source_date_epoch 1
%define _buildhost reproducible")

# Read by cpack when it runs, once for each generator: what goes in each
# package, the last commit's time for the files, and the RPM's License field.
# Before each generator packs, before-cpack.cmake opens the staged files to
# all readers whatever the umask; after it, after-cpack.cmake makes the
# archives and the Debian package again with standard tools, the same bytes
# for any builder, and writes the SBOM beside each package.
set(CPACK_PROJECT_CONFIG_FILE "${CMAKE_CURRENT_LIST_DIR}/cpack.cmake")
set(CPACK_PRE_BUILD_SCRIPTS "${CMAKE_CURRENT_LIST_DIR}/before-cpack.cmake")
set(CPACK_POST_BUILD_SCRIPTS "${CMAKE_CURRENT_LIST_DIR}/after-cpack.cmake")
set(CPACK_TRIANGLE_SOURCE_DIR "${PROJECT_SOURCE_DIR}")
set(CPACK_TRIANGLE_MADE "${PROJECT_BINARY_DIR}/package")
set(CPACK_TRIANGLE_VERSION "${PROJECT_VERSION}")
set(CPACK_TRIANGLE_SYSTEM_AND_MACHINE "${system_and_machine}")
set(CPACK_TRIANGLE_PYTHON "${Python3_EXECUTABLE}")
set(CPACK_TRIANGLE_LINK_MAP "${TRIANGLE_LINK_MAP}")
set(CPACK_TRIANGLE_OBJDUMP "${CMAKE_OBJDUMP}")
# The programs that the steps run, for the record of the build environment
# (buildinfo.py): found here as the steps find them; the system's ld too,
# whose version CMake asks at the configure.
set(tools dpkg-query patch git ld)
if(WIN32)
    list(APPEND tools strip-nondeterminism perl)
else()
    list(APPEND tools dpkg-deb tar gzip)
endif()
foreach(tool IN LISTS tools)
    string(MAKE_C_IDENTIFIER "TRIANGLE_TOOL_${tool}" variable)
    find_program(${variable} "${tool}")
    list(APPEND found_tools "${${variable}}")
endforeach()
set(CPACK_TRIANGLE_TOOLS "${CMAKE_CXX_COMPILER}" "${CMAKE_C_COMPILER}" "${CMAKE_AR}" "${CMAKE_RANLIB}" "${CMAKE_NM}"
    "${CMAKE_OBJDUMP}" "${CMAKE_OBJCOPY}" "${CMAKE_STRIP}" "${CMAKE_READELF}" "${CMAKE_LINKER}" "${CMAKE_RC_COMPILER}"
    "${CMAKE_COMMAND}" "${CMAKE_CPACK_COMMAND}" "${CMAKE_MAKE_PROGRAM}" "${Python3_EXECUTABLE}" "${TRIANGLE_RPMBUILD}"
    ${found_tools})
list(FILTER CPACK_TRIANGLE_TOOLS EXCLUDE REGEX "^$|-NOTFOUND$")
cmake_path(GET PROJECT_BINARY_DIR FILENAME folder)
set(TRIANGLE_PRESET "${folder}" CACHE STRING "The preset that the build is of, as the build environment's record names it")
set(CPACK_TRIANGLE_PRESET "${TRIANGLE_PRESET}")
set(CPACK_TRIANGLE_BUILD_DIR "${PROJECT_BINARY_DIR}")
include(CPack)
