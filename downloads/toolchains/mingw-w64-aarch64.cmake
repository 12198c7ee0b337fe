# Cross-compiles for Windows on ARM64 with Debian's clang and lld (Debian:
# clang-14, lld-14, llvm-14), and runs the tests under Debian's arm64 Wine
# under qemu-aarch64 (Debian: qemu-user). Debian ships no C runtime for
# aarch64-w64-mingw32: downloads/windows-arm64/make builds MinGW-w64's, with the
# Universal CRT as default, and compiler-rt's builtins, from Debian's sources
# of the installed mingw-w64 and clang, once, into ~/.cache/triangle, and
# lays the arm64 Wine there beside the host's. It says what is missing when
# it cannot, and the configure stops there.
#
# The machine is ARM64, as Windows names it: the zip is
# triangle-VERSION-windows-arm64.zip, and the row of downloads/machines.json
# gives musl's and Debian's names of it for the mended reader (musl's scanf,
# built for this target as on x64). clang's long double here is a double, as
# on 32-bit ARM, whose float limits musl/build-reader then takes.

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR ARM64)
set(llvm 14)

# CMake's checks of the compilers read this file again, and need no Wine.
get_property(checking GLOBAL PROPERTY IN_TRY_COMPILE)
set(parts toolchain)
if(NOT checking)
    list(APPEND parts wine)
endif()
foreach(part IN LISTS parts)
    execute_process(COMMAND "${CMAKE_CURRENT_LIST_DIR}/../windows-arm64/make" ${part} ${llvm}
                    OUTPUT_VARIABLE ${part} OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "No ${part} for Windows on ARM64: downloads/windows-arm64/make says why, above")
    endif()
endforeach()

# The script's compilers: clang with its configuration for the target, the
# sysroot, the builtins and lld, which so reaches every compile and link,
# CMake's checks and musl's reader alike.
set(CMAKE_C_COMPILER "${toolchain}/bin/aarch64-w64-mingw32-clang")
set(CMAKE_CXX_COMPILER "${toolchain}/bin/aarch64-w64-mingw32-clang++")
set(CMAKE_RC_COMPILER llvm-windres-${llvm})
set(CMAKE_RC_FLAGS_INIT "--target=aarch64-w64-mingw32 -I ${toolchain}/sysroot/aarch64-w64-mingw32/include")
set(CMAKE_OBJDUMP llvm-objdump-${llvm} CACHE FILEPATH "")
set(CMAKE_STRIP llvm-strip-${llvm} CACHE FILEPATH "")
set(CMAKE_NM llvm-nm-${llvm} CACHE FILEPATH "")

set(CMAKE_FIND_ROOT_PATH "${toolchain}/sysroot/aarch64-w64-mingw32")
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)

# Static, so that the exe imports nothing beyond Windows' own DLLs, and no
# time stamp in its header, as in the x64 build.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -Wl,--no-insert-timestamp")

# As the x64 build runs Wine (mingw-w64-x86_64.cmake says why each part), but
# Debian's arm64 Wine, through its script, with its own server.
set(CMAKE_CROSSCOMPILING_EMULATOR
    env WINEDEBUG=-all "WINEPREFIX=${CMAKE_BINARY_DIR}/wine" WINEDLLOVERRIDES=winedbg.exe=d
    "WINESERVER=${wine}/usr/lib/wine/wineserver" setarch -R "${wine}/wine")
