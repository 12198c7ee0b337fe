# The checks of what goes into the downloads, as tests; included by
# tests/CMakeLists.txt, which sets python and binary.

# The reader of the link map, on excerpts of real maps: in every build.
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
if(TRIANGLE_DOWNLOADS)
    set(download "${PROJECT_BINARY_DIR}/package")
    if(TRIANGLE_TEST_PROGRAM)
        cmake_path(GET TRIANGLE_TEST_PROGRAM PARENT_PATH download)
        cmake_path(GET download PARENT_PATH download)
    endif()
    add_test(NAME notices COMMAND ${python} "${CMAKE_CURRENT_LIST_DIR}/notices.py" check
             "${TRIANGLE_LINK_MAP}" "${CMAKE_OBJDUMP}" "${PROJECT_SOURCE_DIR}/LICENSE" "${download}")
endif()

# The link took musl's mended reader (an object built here, with the record
# of what it is built from beside it), and not the C library's own: no
# archive member that reads numbers (libc.a's vfscanf.lo, floatscan.lo and
# kin on musl, MinGW-w64's scanf), and no reader of numbers imported from
# glibc or the UCRT. The probe too, where it is built here.
if(TRIANGLE_MUSL_READER)
    set(map -)
    if(TRIANGLE_DOWNLOADS)
        set(map "${TRIANGLE_LINK_MAP}")
    endif()
    add_test(NAME musl-reader COMMAND ${headers} reader "${CMAKE_OBJDUMP}" "${map}" ${binary} $<TARGET_FILE:probe>)
endif()
