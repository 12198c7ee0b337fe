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
# Then the SBOM (sbom.py) of the binary in the package goes beside it, as
# <package>.cdx.json: cpack has stripped that binary, so its hashes are the
# shipped bytes'.

if(NOT CPACK_TRIANGLE_LINK_MAP)
    return() # a build without the downloads' notices and SBOMs
endif()
set(time "$ENV{SOURCE_DATE_EPOCH}")
if(NOT time MATCHES "^[0-9]+$")
    message(FATAL_ERROR "after-cpack: SOURCE_DATE_EPOCH is not set; build from a git clone, or set it")
endif()
set(C env LC_ALL=C) # tools whose order or output could follow the builder's language

foreach(package IN LISTS CPACK_PACKAGE_FILES)
    set(unpacked "${CPACK_TOPLEVEL_DIRECTORY}/again")
    file(REMOVE_RECURSE "${unpacked}")
    file(MAKE_DIRECTORY "${unpacked}")
    if(package MATCHES "\\.tar\\.gz$")
        execute_process(COMMAND tar -xzf "${package}" -C "${unpacked}" COMMAND_ERROR_IS_FATAL ANY)
        file(GLOB top RELATIVE "${unpacked}" "${unpacked}/*")
        execute_process(
            COMMAND ${C} tar --create --format=ustar --sort=name --owner=root:0 --group=root:0
                    "--mtime=@${time}" --mode=u=rwX,go=rX -C "${unpacked}" ${top}
            COMMAND gzip -9n
            OUTPUT_FILE "${package}"
            COMMAND_ERROR_IS_FATAL ANY)
    elseif(package MATCHES "\\.zip$")
        find_program(strip_nondeterminism strip-nondeterminism)
        if(NOT strip_nondeterminism)
            message(FATAL_ERROR "after-cpack: the zip needs strip-nondeterminism (Debian and Ubuntu: apt-get install strip-nondeterminism)")
        endif()
        execute_process(COMMAND "${strip_nondeterminism}" --type zip --timestamp "${time}" "${package}"
                        COMMAND_ERROR_IS_FATAL ANY)
    elseif(package MATCHES "\\.deb$")
        execute_process(COMMAND dpkg-deb --raw-extract "${package}" "${unpacked}" COMMAND_ERROR_IS_FATAL ANY)
        execute_process(COMMAND chmod -R u=rwX,go=rX "${unpacked}" COMMAND_ERROR_IS_FATAL ANY)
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
        execute_process(COMMAND ${C} dpkg-deb --root-owner-group -Zgzip -z9 --build "${unpacked}" "${package}"
                        OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
    endif()
    file(REMOVE_RECURSE "${unpacked}")

    file(GLOB_RECURSE binary LIST_DIRECTORIES false "${CPACK_TEMPORARY_DIRECTORY}/*")
    list(FILTER binary INCLUDE REGEX "/bin/triangle$|/triangle\\.exe$")
    list(LENGTH binary count)
    if(NOT count EQUAL 1)
        message(FATAL_ERROR "after-cpack: not one binary in ${CPACK_TEMPORARY_DIRECTORY}: ${binary}")
    endif()
    cmake_path(GET package FILENAME name)
    execute_process(COMMAND "${CPACK_TRIANGLE_PYTHON}" -B "${CMAKE_CURRENT_LIST_DIR}/sbom.py" write "${CPACK_TRIANGLE_LINK_MAP}"
                            "${CPACK_TRIANGLE_OBJDUMP}" "${binary}" "${CPACK_PACKAGE_VERSION}"
                            "${CPACK_PACKAGE_DIRECTORY}/${name}.cdx.json"
                    COMMAND_ERROR_IS_FATAL ANY)
    message(STATUS "SBOM: ${CPACK_PACKAGE_DIRECTORY}/${name}.cdx.json")
endforeach()
