# The checks of what goes into the downloads, as tests; included by
# tests/CMakeLists.txt with the downloads, and it sets python and binary.

# The reader of the link map, on excerpts of real maps.
add_test(NAME link-map COMMAND ${python} "${CMAKE_CURRENT_LIST_DIR}/linkmap_test.py")

# The release binaries' headers.
set(headers ${python} "${CMAKE_CURRENT_LIST_DIR}/headers.py")
if(TRIANGLE_HARDENED)
    add_test(NAME linux-headers COMMAND ${headers} elf "${CMAKE_READELF}" "${TRIANGLE_MACHINE_ROW}" ${binary})
endif()
if(MINGW)
    add_test(NAME windows-headers COMMAND ${headers} pe "${CMAKE_OBJDUMP}" "${TRIANGLE_MACHINE_ROW}" "${PROJECT_VERSION}" ${binary})
endif()

# Each component that the link took code from has its notice: in the files
# made to go in the downloads; or, for a program in an unpacked archive (its
# bin/ or top folder) or an installed package (its usr/bin/), in the folder
# above the program's.
set(download "${PROJECT_BINARY_DIR}/package")
if(TRIANGLE_TEST_PROGRAM)
    cmake_path(GET TRIANGLE_TEST_PROGRAM PARENT_PATH download)
    cmake_path(GET download PARENT_PATH download)
endif()
add_test(NAME notices COMMAND ${python} "${CMAKE_CURRENT_LIST_DIR}/notices.py" check
         "${TRIANGLE_LINK_MAP}" "${CMAKE_OBJDUMP}" "${PROJECT_SOURCE_DIR}/LICENSE" "${download}")

# A machine whose musl is another Debian's, unpacked in the cache: its laying,
# offline and online, and its record as the notices read it; in the build's
# own suite only, as it tests the laying, not a download.
if(TRIANGLE_MACHINE_MUSL_UNPACKED AND NOT TRIANGLE_TEST_PROGRAM)
    separate_arguments(suite_version UNIX_COMMAND "${TRIANGLE_MACHINE_MUSL_UNPACKED}")
    add_test(NAME laid-musl COMMAND ${python} "${CMAKE_CURRENT_LIST_DIR}/laid_test.py"
             "${PROJECT_SOURCE_DIR}/downloads/debian-unpacked" "musl-dev:${TRIANGLE_MACHINE_DEBIAN}" ${suite_version}
             "${TRIANGLE_MUSL_ROOT}")
    set_tests_properties(laid-musl PROPERTIES SKIP_RETURN_CODE 77)
endif()

# The downloads of a changed tree: in a scratch clone of the tree, the
# source workflow stops and every name and version of the release's own
# downloads is marked, which a clean clone's are not; on the host's release
# build only, not again for each download that test-unpacked tests.
if(TRIANGLE_HARDENED AND NOT CMAKE_CROSSCOMPILING_EMULATOR AND NOT TRIANGLE_TEST_PROGRAM)
    add_test(NAME changed-tree COMMAND ${python} "${CMAKE_CURRENT_LIST_DIR}/changed_tree_test.py" "${CMAKE_COMMAND}"
             "${CMAKE_CPACK_COMMAND}" "${PROJECT_SOURCE_DIR}" release "${PROJECT_VERSION}")
    set_tests_properties(changed-tree PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 600)
endif()
