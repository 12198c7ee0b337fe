# Run by cpack after each generator has made its package, and before cpack
# copies it out and writes its checksum; CPACK_PACKAGE_FILES names it, and
# CPACK_TEMPORARY_DIRECTORY holds the files that went into it.
#
# cpack's archives and Debian package depend on who builds them, and where:
# the builder's uid and gid in the archives (CMake before 4.3), the time zone
# in the zip's DOS times, and in the Debian package's Installed-Size the sizes
# of folders, which each file system counts its own way. Standard tools make
# them again, the same bytes for anyone, with root (0) as every entry's owner
# and SOURCE_DATE_EPOCH (cpack.cmake) as its time:
# - .tar.gz: GNU tar, in name order, then gzip -9n (no name or time);
# - .zip: strip-nondeterminism, which works in UTC;
# - .deb: dpkg-deb, unpacked and built again, with an Installed-Size counted
#   as dpkg-gencontrol counts it: each file's size in KiB, rounded up, and
#   1 for each folder.
# Then the record of the build environment (buildinfo.py) goes beside the
# packages, as <archive>.buildinfo, and the SBOM (sbom.py) of the binary in
# the package beside it, as <package>.cdx.json: cpack has stripped that
# binary, so its hashes are the shipped bytes'.

# A step that fails takes the package, and its SBOM, with it: cpack would
# otherwise copy the package out and write its checksum as if it were made.
function(fail why)
    file(REMOVE ${CPACK_PACKAGE_FILES} "${sbom}")
    message(FATAL_ERROR "after-cpack: ${why}")
endfunction()
function(run) # execute_process's arguments: fails if a command fails
    execute_process(${ARGN} RESULTS_VARIABLE results)
    foreach(result IN LISTS results)
        if(NOT result STREQUAL "0")
            list(JOIN ARGN " " command)
            fail("${command}: ${result}")
        endif()
    endforeach()
endfunction()

set(time "$ENV{SOURCE_DATE_EPOCH}") # cpack.cmake's
set(C env LC_ALL=C) # tools whose order or output could follow the builder's language

foreach(package IN LISTS CPACK_PACKAGE_FILES)
    cmake_path(GET package FILENAME name)
    set(sbom "${CPACK_PACKAGE_DIRECTORY}/${name}.cdx.json")
    set(unpacked "${CPACK_TOPLEVEL_DIRECTORY}/again")
    file(REMOVE_RECURSE "${unpacked}")
    file(MAKE_DIRECTORY "${unpacked}")
    if(package MATCHES "\\.tar\\.gz$")
        run(COMMAND tar -xzf "${package}" -C "${unpacked}")
        file(GLOB top RELATIVE "${unpacked}" "${unpacked}/*")
        run(
            COMMAND ${C} tar --create --format=ustar --sort=name --owner=root:0 --group=root:0
                    "--mtime=@${time}" --mode=u=rwX,go=rX -C "${unpacked}" ${top}
            COMMAND gzip -9n
            OUTPUT_FILE "${package}")
    elseif(package MATCHES "\\.zip$")
        find_program(strip_nondeterminism strip-nondeterminism)
        if(NOT strip_nondeterminism)
            fail("the zip needs strip-nondeterminism (Debian and Ubuntu: apt-get install strip-nondeterminism)")
        endif()
        run(COMMAND "${strip_nondeterminism}" --type zip --timestamp "${time}" "${package}")
    elseif(package MATCHES "\\.deb$")
        run(COMMAND dpkg-deb --raw-extract "${package}" "${unpacked}")
        run(COMMAND chmod -R u=rwX,go=rX "${unpacked}")
        file(GLOB_RECURSE entries LIST_DIRECTORIES true "${unpacked}/*")
        list(FILTER entries EXCLUDE REGEX "^${unpacked}/DEBIAN(/|$)")
        set(size 0)
        foreach(entry IN LISTS entries)
            if(IS_DIRECTORY "${entry}" OR IS_SYMLINK "${entry}")
                math(EXPR size "${size} + 1")
            else()
                file(SIZE "${entry}" bytes)
                math(EXPR size "${size} + (${bytes} + 1023) / 1024")
            endif()
        endforeach()
        file(READ "${unpacked}/DEBIAN/control" control)
        string(REGEX REPLACE "\nInstalled-Size: [0-9]+\n" "\nInstalled-Size: ${size}\n" control "${control}")
        file(WRITE "${unpacked}/DEBIAN/control" "${control}")
        run(COMMAND ${C} dpkg-deb --root-owner-group -Zgzip -z9 --build "${unpacked}" "${package}"
            OUTPUT_QUIET)
    endif()
    file(REMOVE_RECURSE "${unpacked}")

    file(GLOB_RECURSE binary LIST_DIRECTORIES false "${CPACK_TEMPORARY_DIRECTORY}/*")
    list(FILTER binary INCLUDE REGEX "/bin/triangle$|/triangle\\.exe$")
    list(LENGTH binary count)
    if(NOT count EQUAL 1)
        fail("not one binary in ${CPACK_TEMPORARY_DIRECTORY}: ${binary}")
    endif()
    # The record of the build environment, the same for each package of the
    # preset, and the SBOM, which names it and lists its packages.
    set(record "${CPACK_PACKAGE_DIRECTORY}/triangle-${CPACK_PACKAGE_VERSION}-${CPACK_TRIANGLE_SYSTEM_AND_MACHINE}.buildinfo")
    run(COMMAND "${CPACK_TRIANGLE_PYTHON}" -B "${CMAKE_CURRENT_LIST_DIR}/buildinfo.py" write "${record}"
                "${CPACK_TRIANGLE_PRESET}" "${CPACK_TRIANGLE_SOURCE_DIR}" "${CPACK_TRIANGLE_BUILD_DIR}"
                "${CPACK_TRIANGLE_LINK_MAP}" "${CPACK_PACKAGE_VERSION}" ${CPACK_TRIANGLE_TOOLS})
    run(COMMAND "${CPACK_TRIANGLE_PYTHON}" -B "${CMAKE_CURRENT_LIST_DIR}/sbom.py" write "${CPACK_TRIANGLE_LINK_MAP}"
                "${CPACK_TRIANGLE_OBJDUMP}" "${binary}" "${CPACK_PACKAGE_VERSION}" "${sbom}" "${record}")
    message(STATUS "SBOM: ${sbom}")
endforeach()
