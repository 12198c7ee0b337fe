# The number reader of every build: musl's, built from Debian's source of the
# very musl installed for this machine, with the patches in musl/patches,
# which mend where it misrounds.
#
# - On musl (the Linux downloads: the toolchain is musl-linux.cmake, which
#   sets TRIANGLE_MUSL_CC and TRIANGLE_MACHINE_*), musl is the C library, and
#   one object of its libc.a reads a floating number for scanf and strtod:
#   __floatscan, its src/internal/floatscan.c. Built mended and linked ahead
#   of libc.a, it is the one the link takes: libc.a's floatscan.lo defines
#   __floatscan and nothing else, so the link never reaches for it (the
#   musl-reader test of packaging/tests.cmake checks the link map).
# - On any other C library (glibc, Windows' Universal CRT), musl/reader builds
#   musl's scanf whole, its reader and the libm functions that it calls, with
#   musl/glue.c for standard input, into one object whose only global name is
#   the one that the program's scanf reaches (__isoc99_scanf or
#   __isoc23_scanf with glibc's headers, scanf with MinGW's). It is compiled
#   with the build's instrumentation (sanitizers, debug information), so that
#   ASan and UBSan watch it too; the optimisation stays musl's. The
#   musl-reader test of packaging/tests.cmake checks that no binary takes the
#   C library's reader.
#
# Sets TRIANGLE_MUSL_READER, the object to link, and writes beside it what it
# is built from (OBJECT.json), for the notices and the SBOM; defines
# triangle_link_musl_reader(TARGET).

set(here "${CMAKE_CURRENT_LIST_DIR}")
set(out "${PROJECT_BINARY_DIR}/musl")
set(source "${out}/source")
if(NOT TRIANGLE_MUSL_CC)
    # The machine's names, from its row in machines.json.
    file(READ "${PROJECT_SOURCE_DIR}/cmake/machines.json" machines)
    string(JSON machine ERROR_VARIABLE unknown GET "${machines}" "${CMAKE_SYSTEM_PROCESSOR}")
    if(unknown)
        message(FATAL_ERROR "No musl reader for ${CMAKE_SYSTEM_PROCESSOR}: it is not a row of cmake/machines.json")
    endif()
    string(JSON TRIANGLE_MACHINE_DEBIAN GET "${machine}" debian)
    string(JSON TRIANGLE_MACHINE_MUSL_ARCH GET "${machine}" musl_arch)
endif()
set(arch "${TRIANGLE_MACHINE_MUSL_ARCH}")
set(package "musl-dev:${TRIANGLE_MACHINE_DEBIAN}")
file(GLOB patches "${here}/patches/*.patch")
list(SORT patches)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${here}/source" ${patches})

# The source of the installed version, patched; the script says what is
# missing when it cannot be had, and the build stops there.
execute_process(COMMAND "${here}/source" "${package}" "${source}"
                OUTPUT_VARIABLE source_and_version OUTPUT_STRIP_TRAILING_WHITESPACE
                ERROR_VARIABLE why RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "No mended number reader for ${CMAKE_SYSTEM_PROCESSOR}:\n${why}")
endif()

if(NOT TRIANGLE_MUSL_CC)
    # musl's scanf whole, for a C library that is not musl, by the build's C
    # compiler with the build type's switches but its optimisation.
    set(TRIANGLE_READER_LONG_DOUBLE "" CACHE STRING
        "The reader's long double: empty for the machine's, or double (for valgrind)")
    enable_language(C)
    string(TOUPPER "${CMAKE_BUILD_TYPE}" config)
    separate_arguments(instrumentation UNIX_COMMAND "${CMAKE_CXX_FLAGS_${config}}")
    list(FILTER instrumentation EXCLUDE REGEX "^-[OD]")
    # The name that the program's call of scanf reaches, as the build's own
    # compiler and headers give it: glibc's map it to __isoc99_scanf, and
    # from 2.38 to __isoc23_scanf (C++ sees _GNU_SOURCE); MinGW's leave it
    # scanf. The reader defines that name.
    file(WRITE "${out}/call.cpp" "#include <cstdio>\nint main() { double angle; return std::scanf(\"%lf\", &angle); }\n")
    set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)
    try_compile(compiled "${out}/call" SOURCES "${out}/call.cpp" CXX_STANDARD 17 COPY_FILE "${out}/call.a"
                OUTPUT_VARIABLE why)
    unset(CMAKE_TRY_COMPILE_TARGET_TYPE)
    if(compiled)
        execute_process(COMMAND "${CMAKE_NM}" -u "${out}/call.a" OUTPUT_VARIABLE undefined COMMAND_ERROR_IS_FATAL ANY)
        string(REGEX MATCH "[A-Za-z0-9_]*scanf[A-Za-z0-9_]*" name "${undefined}")
    endif()
    if(NOT name)
        message(FATAL_ERROR "No call of scanf found in a program that calls it:\n${why}${undefined}")
    endif()
    set(options --keep scanf)
    if(NOT name STREQUAL "scanf")
        set(options --keep scanf=${name})
    endif()
    if(TRIANGLE_READER_LONG_DOUBLE STREQUAL "double")
        # The reader's long double as double, as on 32-bit ARM, whose float
        # limits it then takes: for valgrind, which does x87's 80-bit
        # arithmetic in 64 bits, and would misround the x86 reader's sums.
        list(APPEND options --float arm)
        list(APPEND instrumentation -mlong-double-64)
    endif()
    set(TRIANGLE_MUSL_READER "${out}/reader.o")
    add_custom_command(
        OUTPUT "${TRIANGLE_MUSL_READER}" "${TRIANGLE_MUSL_READER}.json"
        COMMAND "${here}/reader" ${options} --record "${package}" "${source}" "${arch}" "${TRIANGLE_MUSL_READER}"
                ${CMAKE_C_COMPILER} ${CMAKE_C_COMPILER_ARG1} ${instrumentation}
        DEPENDS "${here}/reader" "${here}/glue.c" "${source}/src/internal/floatscan.c"
        COMMENT "Compiling musl's scanf and number reader, mended, from Debian's ${source_and_version}"
        VERBATIM
    )
else()
    # The two headers that musl's build generates, as its Makefile does.
    file(MAKE_DIRECTORY "${out}/include/bits")
    execute_process(COMMAND sed -f tools/mkalltypes.sed "arch/${arch}/bits/alltypes.h.in" include/alltypes.h.in
                    WORKING_DIRECTORY "${source}" OUTPUT_FILE "${out}/include/bits/alltypes.h" COMMAND_ERROR_IS_FATAL ANY)
    file(READ "${source}/arch/${arch}/bits/syscall.h.in" syscalls)
    string(REGEX MATCHALL "#define __NR_[^\n]*\n" numbers "${syscalls}")
    string(REPLACE "#define __NR_" "#define SYS_" numbers "${numbers}")
    string(REPLACE ";" "" numbers "${numbers}")
    file(WRITE "${out}/include/bits/syscall.h" "${syscalls}${numbers}")

    # musl's own switches (its configure's, for C99 freestanding code and exact
    # floating arithmetic), Debian's optimisation and stack protector, and
    # position-independent code, as libc.a's members are. The source is named
    # relative to the source folder, so that no path of the build goes in.
    set(TRIANGLE_MUSL_READER "${out}/floatscan.o")
    add_custom_command(
        OUTPUT "${TRIANGLE_MUSL_READER}"
        COMMAND "${TRIANGLE_MUSL_CC}" -std=c99 -ffreestanding -nostdinc -fexcess-precision=standard -frounding-math
                -D_XOPEN_SOURCE=700 -I "arch/${arch}" -I arch/generic -I src/include -I src/internal -I "${out}/include"
                -I include -O2 -fPIC -fstack-protector-strong -fomit-frame-pointer -fno-unwind-tables
                -fno-asynchronous-unwind-tables -ffunction-sections -fdata-sections -Wa,--noexecstack
                -c src/internal/floatscan.c -o "${TRIANGLE_MUSL_READER}"
        DEPENDS "${source}/src/internal/floatscan.c"
        WORKING_DIRECTORY "${source}"
        COMMENT "Compiling musl's number reader, mended, from Debian's ${source_and_version}"
        VERBATIM
    )

    # What the object is, for components.py: the Debian package whose libc.a it
    # stands in for, the source it is built from, and the patches.
    set(patch_list ${patches})
    list(TRANSFORM patch_list REPLACE "(.+)" "\"\\1\"")
    list(JOIN patch_list ", " patch_list)
    file(CONFIGURE OUTPUT "${TRIANGLE_MUSL_READER}.json" CONTENT [[
{"package": "@package@", "source": "@source_and_version@", "patches": [@patch_list@]}
]] @ONLY)
endif()
add_custom_target(musl-reader DEPENDS "${TRIANGLE_MUSL_READER}")

# TARGET links the mended reader, ahead of the C library, by its absolute
# path, which the link map then names.
function(triangle_link_musl_reader target)
    add_dependencies(${target} musl-reader)
    target_link_options(${target} PRIVATE "${TRIANGLE_MUSL_READER}")
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS "${TRIANGLE_MUSL_READER}")
endfunction()
