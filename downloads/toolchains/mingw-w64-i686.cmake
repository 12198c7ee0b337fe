# Cross-compiles for 32-bit Windows with MinGW-w64 (Debian:
# g++-mingw-w64-i686-win32, binutils-mingw-w64-i686, mingw-w64-i686-dev) and
# runs the tests under Debian's i386 Wine under Debian 13's qemu-i386, which
# downloads/windows-i686/wine lays once; the configure stops, saying why,
# where it cannot. The exe is built as the x64 one is (mingw-w64-x86_64.cmake
# says why each part): on the Universal CRT, static, with musl's mended reader.
#
# The machine is the i686 row of downloads/machines.json: its switches (SSE2
# arithmetic, which the program needs) go to the C++ compiler only; musl's
# reader keeps musl's own i386 switches, as on Linux.

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR i686)
include("${CMAKE_CURRENT_LIST_DIR}/../machine.cmake")
separate_arguments(flags UNIX_COMMAND "${TRIANGLE_MACHINE_FLAGS}")

include("${CMAKE_CURRENT_LIST_DIR}/compiler-wrapper.cmake")
set(CMAKE_C_COMPILER i686-w64-mingw32-gcc)
find_program(compiler i686-w64-mingw32-g++ NO_CACHE)
if(NOT compiler)
    message(FATAL_ERROR "No i686-w64-mingw32-g++: on Debian and Ubuntu, apt-get install g++-mingw-w64-i686-win32")
endif()
triangle_compiler_wrapper(CMAKE_CXX_COMPILER "${compiler}" ${flags} "-specs=${CMAKE_CURRENT_LIST_DIR}/mingw-w64-ucrt.specs")
set(CMAKE_RC_COMPILER i686-w64-mingw32-windres)

set(CMAKE_FIND_ROOT_PATH /usr/i686-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -Wl,--no-insert-timestamp")

# CMake's checks of the compilers read this file again, and need no Wine.
get_property(checking GLOBAL PROPERTY IN_TRY_COMPILE)
if(NOT checking)
    execute_process(COMMAND "${CMAKE_CURRENT_LIST_DIR}/../windows-i686/wine" ${Python3_EXECUTABLE}
                    OUTPUT_VARIABLE wine OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "No Wine for 32-bit Windows: downloads/windows-i686/wine says why, above")
    endif()
    set(CMAKE_CROSSCOMPILING_EMULATOR
        env WINEDEBUG=-all "WINEPREFIX=${CMAKE_BINARY_DIR}/wine" WINEDLLOVERRIDES=winedbg.exe=d
        "WINESERVER=${wine}/usr/lib/wine/wineserver" "${wine}/wine")
endif()
