# Cross-compiles for 64-bit Windows with MinGW-w64 (Debian: g++-mingw-w64-x86-64)
# and runs the tests under Wine (Debian: wine).

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

# The C runtime is Windows' Universal CRT (ucrtbase.dll, reached through the
# api-ms-win-crt-* DLLs), not the old msvcrt.dll. Numbers are read by musl's
# mended reader, built in (musl/reader.cmake), which defines scanf: the UCRT's
# keeps 768 significant digits of a number, and MinGW-w64's own scanf, which
# libstdc++ switches on in every C++ header, reads into an 80-bit long double
# and rounds a second time (63.782667 reads one unit high), and reads "1e"
# as 1.
#
# GCC 12 has no -mcrtdll=ucrt, so mingw-w64-ucrt.specs does its work: it
# defines _UCRT and links libucrt.a in place of libmsvcrt.a. It also makes
# every C++ file see <stdio.h> first, with __USE_MINGW_ANSI_STDIO=0, before
# libstdc++ can turn MinGW's stdio on: the program's call is then to scanf
# itself, which the reader defines, not to MinGW's __mingw_scanf. The specs
# go with the compiler itself, so they reach every compile, every link and
# CMake's own compiler checks, whatever CMAKE_CXX_FLAGS holds, by way of a
# script that quotes their path (compiler-wrapper.cmake). The C compiler
# builds musl's reader.
include("${CMAKE_CURRENT_LIST_DIR}/compiler-wrapper.cmake")
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc)
find_program(compiler x86_64-w64-mingw32-g++ NO_CACHE)
if(NOT compiler)
    message(FATAL_ERROR "No x86_64-w64-mingw32-g++: on Debian and Ubuntu, apt-get install g++-mingw-w64-x86-64")
endif()
triangle_compiler_wrapper(CMAKE_CXX_COMPILER "${compiler}" "-specs=${CMAKE_CURRENT_LIST_DIR}/mingw-w64-ucrt.specs")
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)

# The exe must run on a bare Windows: link the C++ and GCC runtimes in, so it
# imports nothing beyond Windows' own DLLs. No time stamp in its header, so
# that two builds of one source give the same bytes.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -Wl,--no-insert-timestamp")

# Wine writes its own messages to standard error unless told not to. It runs
# the tests in a prefix of the build tree's own, which tests/wine.sh sets up,
# and leaves the user's ~/.wine alone: the tests of each tree start and stop
# a Wine server of their own, and two trees' tests can run at once. setarch -R turns address randomisation
# off for Wine: without its preloader, as Debian builds it, Wine's loader gets
# a heap anywhere in the gigabyte above it (Linux 6.9 and later), now and then
# over 0x7FFE0000, where every Windows process must have its shared user data.
# Wine then fails to start, about one run in 2,400 ("failed to map the shared
# user data"), with exit status 1 and nothing else. The exe still loads where
# it did. Wine's debugger is turned off: a program that crashes then ends at
# once with the exception's code (5 for an access violation, 0xC0000005),
# where the debugger would hang until the tests' time-out.
set(CMAKE_CROSSCOMPILING_EMULATOR
    env WINEDEBUG=-all "WINEPREFIX=${CMAKE_BINARY_DIR}/wine" WINEDLLOVERRIDES=winedbg.exe=d setarch -R wine)
