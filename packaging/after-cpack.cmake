# Run by cpack after each generator has made its package, and before cpack
# copies it out and writes its checksum; CPACK_PACKAGE_FILES names it, and
# CPACK_TEMPORARY_DIRECTORY holds the files that went into it.
# - An archive records root as its entries' owner (archive_owner.py), whoever
#   built it, as the Debian and RPM packages do: CMake before 4.3 writes the
#   builder's uid and gid into the archives.
# - Beside the package goes the SBOM (sbom.py) of the binary in it, as
#   <package>.cdx.json: cpack has stripped that binary, so its hashes are the
#   shipped bytes'.

if(NOT CPACK_TRIANGLE_LINK_MAP)
    return() # a build without the downloads' notices and SBOMs
endif()
foreach(package IN LISTS CPACK_PACKAGE_FILES)
    if(package MATCHES "\\.(tar\\.gz|zip)$")
        execute_process(COMMAND "${CPACK_TRIANGLE_PYTHON}" -B "${CMAKE_CURRENT_LIST_DIR}/archive_owner.py" "${package}"
                        COMMAND_ERROR_IS_FATAL ANY)
    endif()
    file(GLOB_RECURSE binary LIST_DIRECTORIES false "${CPACK_TEMPORARY_DIRECTORY}/*")
    list(FILTER binary INCLUDE REGEX "/bin/triangle$|/triangle\\.exe$")
    list(LENGTH binary count)
    if(NOT count EQUAL 1)
        message(FATAL_ERROR "after-cpack: not one binary in ${CPACK_TEMPORARY_DIRECTORY}: ${binary}")
    endif()
    cmake_path(GET package FILENAME name)
    execute_process(COMMAND "${CPACK_TRIANGLE_PYTHON}" -B "${CMAKE_CURRENT_LIST_DIR}/sbom.py" "${CPACK_TRIANGLE_LINK_MAP}"
                            "${CPACK_TRIANGLE_OBJDUMP}" "${binary}" "${CPACK_PACKAGE_VERSION}"
                            "${CPACK_PACKAGE_DIRECTORY}/${name}.cdx.json"
                    COMMAND_ERROR_IS_FATAL ANY)
    message(STATUS "SBOM: ${CPACK_PACKAGE_DIRECTORY}/${name}.cdx.json")
endforeach()
