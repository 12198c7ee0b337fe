# The number reader of every build: musl's scanf, built from musl's own files
# as its release has them (musl/upstream, with their record), with the
# patches in musl/patches, which mend where it misrounds. musl/build-reader builds
# it whole, its reader and the libm functions that it calls, with
# musl/glue.c for standard input, into one object whose only global name is
# the one that the program's scanf reaches: scanf with musl's and MinGW's
# headers, __isoc99_scanf or __isoc23_scanf with glibc's. Linked ahead of the
# C library, it is the scanf that the link takes; nothing else of it meets
# the C library's names. The musl-reader test of downloads/packaging/tests.cmake checks
# that no binary takes the C library's own reader.
#
# - On musl (the Linux downloads: the toolchain is musl-linux.cmake, which
#   sets TRIANGLE_MUSL_CC), the compiler is the machine's GCC, with the stack
#   protector, as Debian builds musl's libc.a, from which the rest of the C
#   library comes.
# - On any other C library (glibc, Windows' Universal CRT), it is the build's
#   C compiler with the build's C flags (CMAKE_C_FLAGS and the build type's:
#   a distribution's hardening and debug information, the sanitizers), so
#   that the reader is built as every other object is. musl's own switches
#   come after them (musl/build-reader), and its -O2 holds.
#
# Sets TRIANGLE_MUSL_READER, the object to link, and writes beside it what it
# is built from (OBJECT.json), for the notices and the SBOM; defines
# triangle_link_musl_reader(TARGET).

set(here "${CMAKE_CURRENT_LIST_DIR}")
set(out "${PROJECT_BINARY_DIR}/musl")
set(source "${out}/source")

# musl's files with the patches applied, in the build folder: a patch that
# does not apply stops the configure, and says which. Python is the top
# CMakeLists' Python3_EXECUTABLE, here and in build-reader (TRIANGLE_PYTHON).
file(GLOB patches "${here}/patches/*.patch")
file(GLOB_RECURSE released "${here}/upstream/*")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             "${here}/release.py" "${here}/upstream.json" ${patches} ${released})
execute_process(COMMAND "${Python3_EXECUTABLE}" -B "${here}/release.py" patched "${source}"
                OUTPUT_VARIABLE release OUTPUT_STRIP_TRAILING_WHITESPACE
                ERROR_VARIABLE why RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "No mended number reader:\n${why}")
endif()

# LTO's objects hold the compiler's own code, not the machine's (GCC's slim
# ones, clang's bitcode), which neither ld -r nor objcopy can join or hide the
# names of: the reader is compiled to the machine's code, and takes no part
# in LTO, which could not reach into it anyway, as its names are local.
set(lto "^-f(no-)?(fat-)?lto")
if(TRIANGLE_MUSL_CC)
    # Compiled as Debian compiles musl's libc.a: its optimisation is musl's
    # own, and the machine's switches of the program (SSE2 arithmetic on
    # i686) stay out, as musl's float.h describes the machine's own.
    set(reader_compiler "${TRIANGLE_MUSL_CC}")
    set(flags -fstack-protector-strong -fomit-frame-pointer)
else()
    enable_language(C)
    set(reader_compiler ${CMAKE_C_COMPILER} ${CMAKE_C_COMPILER_ARG1})
    string(TOUPPER "${CMAKE_BUILD_TYPE}" config)
    separate_arguments(flags UNIX_COMMAND "${CMAKE_C_FLAGS} ${CMAKE_C_FLAGS_${config}}")
    list(FILTER flags EXCLUDE REGEX "${lto}")
endif()

# The name that the program's call of scanf reaches, as the build's own
# compiler and headers give it: glibc's map it to __isoc99_scanf, and from
# 2.38 to __isoc23_scanf (C++ sees _GNU_SOURCE); musl's and MinGW's leave it
# scanf. The reader defines that name.
file(WRITE "${out}/call.cpp" "#include <cstdio>\nint main() { double angle; return std::scanf(\"%lf\", &angle); }\n")
# The call is compiled with the build's flags but LTO, whose objects nm
# cannot read: the name is the headers' choice, which LTO leaves alone.
function(triangle_scanf_name result)
    string(TOUPPER "${CMAKE_BUILD_TYPE}" config)
    foreach(variable CMAKE_CXX_FLAGS CMAKE_CXX_FLAGS_${config})
        separate_arguments(value UNIX_COMMAND "${${variable}}")
        list(FILTER value EXCLUDE REGEX "${lto}")
        list(JOIN value " " ${variable})
    endforeach()
    set(CMAKE_INTERPROCEDURAL_OPTIMIZATION OFF)
    set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)
    try_compile(compiled "${out}/call" SOURCES "${out}/call.cpp" CXX_STANDARD 17 COPY_FILE "${out}/call.a"
                OUTPUT_VARIABLE why)
    if(compiled)
        execute_process(COMMAND "${CMAKE_NM}" -u "${out}/call.a" OUTPUT_VARIABLE undefined COMMAND_ERROR_IS_FATAL ANY)
        string(REGEX MATCH "[A-Za-z0-9_]*scanf[A-Za-z0-9_]*" name "${undefined}")
    endif()
    if(NOT name)
        message(FATAL_ERROR "No call of scanf found in a program that calls it:\n${why}${undefined}")
    endif()
    set(${result} "${name}" PARENT_SCOPE)
endfunction()
triangle_scanf_name(name)
# 32-bit Windows marks every C name with a leading _: the name is the C one.
if(WIN32 AND CMAKE_SIZEOF_VOID_P EQUAL 4)
    string(REGEX REPLACE "^_" "" name "${name}")
endif()
set(options --keep scanf)
if(NOT name STREQUAL "scanf")
    set(options --keep scanf=${name})
endif()

set(TRIANGLE_READER_LONG_DOUBLE "" CACHE STRING
    "The reader's long double: empty for the machine's, or double (for valgrind)")
if(TRIANGLE_READER_LONG_DOUBLE STREQUAL "double")
    # The reader's long double as double, as on 32-bit ARM, whose float
    # limits it then takes: for valgrind, which does x87's 80-bit
    # arithmetic in 64 bits, and would misround the x86 reader's sums.
    list(APPEND options --float arm)
    list(APPEND flags -mlong-double-64)
endif()
set(TRIANGLE_MUSL_READER "${out}/reader.o")
add_custom_command(
    OUTPUT "${TRIANGLE_MUSL_READER}" "${TRIANGLE_MUSL_READER}.json"
    COMMAND "${CMAKE_COMMAND}" -E env "TRIANGLE_PYTHON=${Python3_EXECUTABLE}"
            "${here}/build-reader" ${options} --record "${source}" "${TRIANGLE_MUSL_READER}" ${reader_compiler} ${flags}
    DEPENDS "${here}/build-reader" "${here}/glue.c" "${here}/upstream.json" ${patches} ${released}
    COMMENT "Compiling ${release}'s scanf and number reader, mended"
    VERBATIM
)
add_custom_target(musl-reader DEPENDS "${TRIANGLE_MUSL_READER}")

# TARGET links the mended reader, ahead of the C library, by its absolute
# path, which the link map then names.
function(triangle_link_musl_reader target)
    add_dependencies(${target} musl-reader)
    target_link_options(${target} PRIVATE "${TRIANGLE_MUSL_READER}")
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS "${TRIANGLE_MUSL_READER}")
endfunction()
