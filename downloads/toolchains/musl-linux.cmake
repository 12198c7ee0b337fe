# Builds a static Linux binary on musl, for this machine or, with
# CMAKE_SYSTEM_PROCESSOR set to another, for that one, run there under
# qemu-user. Each machine is a row of downloads/machines.json
# (downloads/machine.cmake reads it): its compiler is Debian's GCC for the
# machine, g++-GNU, with musl-dev:DEBIAN (musl-tools on this machine).
#
# musl's scanf reads numbers as the C standard says, with the mends of
# musl/patches (musl/reader.cmake builds it from musl's files in the tree and
# links it ahead of libc.a). musl also starts in a few thousand instructions,
# and reads a number of any length in constant memory.
#
# The compiler is the system's GCC for the machine, with musl in place of
# glibc:
# - headers: -nostdinc, then GCC's own C++ folders and its include folder, as
#   the compiler reports them, then musl's; and musl-linux.specs, for what
#   libstdc++'s headers ask of glibc;
# - link: musl's start files and libc.a (-B, -L), and -nodefaultlibs: the
#   program uses only header-only parts of the C++ library, and a need for
#   libstdc++, which is built for glibc, fails the link instead of mixing it in.
# These go with the compiler itself, so they reach every compile, every link
# and CMake's own compiler checks, whatever CMAKE_CXX_FLAGS holds: a script in
# the build tree runs it with them, each quoted, as their paths may have
# blanks (compiler-wrapper.cmake).

set(CMAKE_SYSTEM_NAME Linux)
if(NOT CMAKE_SYSTEM_PROCESSOR)
    set(CMAKE_SYSTEM_PROCESSOR "${CMAKE_HOST_SYSTEM_PROCESSOR}")
endif()
include("${CMAKE_CURRENT_LIST_DIR}/../machine.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/compiler-wrapper.cmake")
if(NOT TRIANGLE_MACHINE_GNU)
    message(FATAL_ERROR "No Linux build for ${CMAKE_SYSTEM_PROCESSOR}: its row of downloads/machines.json names no compiler")
endif()
foreach(field gnu musl debian qemu cpus flags link libs musl_unpacked link_old_ld)
    string(TOUPPER "${field}" name)
    set(${field} "${TRIANGLE_MACHINE_${name}}")
endforeach()

# Debian's names for what this needs.
string(REPLACE "_" "-" gnu_package "${gnu}")
if(CMAKE_SYSTEM_PROCESSOR STREQUAL CMAKE_HOST_SYSTEM_PROCESSOR)
    set(packages "musl-tools")
elseif(musl_unpacked)
    set(packages "g++-${gnu_package} qemu-user")
else()
    set(packages "g++-${gnu_package} musl-dev:${debian} qemu-user")
endif()

# musl: the host's, or where the host's Debian has none, another suite's,
# unpacked in the cache and checked against its record at each configure
# (downloads/debian-unpacked), once: CMake's checks of the compiler are
# handed the folder.
if(musl_unpacked AND NOT DEFINED TRIANGLE_MUSL_ROOT)
    separate_arguments(suite_version UNIX_COMMAND "${musl_unpacked}")
    # A Python script, run before the top CMakeLists finds the build's Python:
    # with the one that -DPython3_EXECUTABLE names, where given.
    execute_process(COMMAND ${Python3_EXECUTABLE} "${CMAKE_CURRENT_LIST_DIR}/../debian-unpacked" "musl-dev:${debian}" ${suite_version}
                    OUTPUT_VARIABLE TRIANGLE_MUSL_ROOT ERROR_VARIABLE why RESULT_VARIABLE failed
                    OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_STRIP_TRAILING_WHITESPACE)
    if(failed)
        message(FATAL_ERROR "${why}")
    endif()
    list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES TRIANGLE_MUSL_ROOT)
endif()
set(musl_lib "${TRIANGLE_MUSL_ROOT}/usr/lib/${musl}")
set(musl_include "${TRIANGLE_MUSL_ROOT}/usr/include/${musl}")
find_program(gnu_compiler "${gnu}-g++" NO_CACHE)
if(NOT gnu_compiler OR NOT EXISTS "${musl_lib}/libc.a" OR NOT EXISTS "${musl_include}/stdio.h")
    message(FATAL_ERROR "Building on musl for ${CMAKE_SYSTEM_PROCESSOR} needs ${gnu}-g++ and musl in "
                        "${musl_lib}; on Debian and Ubuntu: apt-get install ${packages}")
endif()

# The compiler's report is read in the C locale: GCC translates its words.
execute_process(COMMAND env LC_ALL=C "${gnu_compiler}" -xc++ -E -v /dev/null OUTPUT_QUIET ERROR_VARIABLE report)
string(REGEX MATCH "#include <...> search starts here:\n(.*)End of search list" search "${report}")
string(REGEX MATCHALL " ([^\n]*/c\\+\\+/[^\n]*)\n" cxx_folders "${CMAKE_MATCH_1}")
execute_process(COMMAND "${gnu_compiler}" -print-file-name=include OUTPUT_VARIABLE gcc_include OUTPUT_STRIP_TRAILING_WHITESPACE)
set(headers -nostdinc)
foreach(folder IN LISTS cxx_folders gcc_include)
    string(STRIP "${folder}" folder)
    cmake_path(NORMAL_PATH folder)
    list(APPEND headers -isystem "${folder}")
endforeach()
list(APPEND headers -isystem "${musl_include}")

separate_arguments(flags UNIX_COMMAND "${flags}")
triangle_compiler_wrapper(CMAKE_CXX_COMPILER "${gnu_compiler}" ${flags} ${headers}
    "-specs=${CMAKE_CURRENT_LIST_DIR}/musl-linux.specs" "-B${musl_lib}/" "-L${musl_lib}" -nodefaultlibs)
# The C compiler of the same machine, for musl's scanf (musl/reader.cmake).
find_program(TRIANGLE_MUSL_CC "${gnu}-gcc" NO_CACHE)
# Static and position-independent: no dynamic loader, musl's or glibc's.
# On 32-bit ARM, GCC 12 does not link -static-pie statically: alone, it
# links a binary that asks for /lib/ld-linux.so.3 and does not start, so the
# machine's row adds the switches that make it static (link).
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static-pie ${link} ${link_old_ld}")
# On 32-bit ARM, the exception tables name GCC's unwinder
# (__aeabi_unwind_cpp_pr0), which is in libgcc_eh.
set(CMAKE_CXX_STANDARD_LIBRARIES "-Wl,--start-group -lc -lgcc ${libs} -Wl,--end-group")

# qemu-user runs the tests as the row's first CPU, where it names one: qemu's
# default would run instructions that the machine lacks.
if(NOT CMAKE_SYSTEM_PROCESSOR STREQUAL CMAKE_HOST_SYSTEM_PROCESSOR)
    separate_arguments(cpus UNIX_COMMAND "${cpus}")
    list(POP_FRONT cpus cpu)
    set(TRIANGLE_QEMU_CPU "${cpu}" CACHE STRING "The CPU that qemu-user runs the tests as; empty for qemu's default")
    set(TRIANGLE_QEMU_OTHER_CPUS "${cpus}" CACHE INTERNAL "The CPUs that downloads/test-unpacked runs the program as too")
    set(CMAKE_CROSSCOMPILING_EMULATOR "${qemu}")
    if(TRIANGLE_QEMU_CPU)
        list(APPEND CMAKE_CROSSCOMPILING_EMULATOR -cpu "${TRIANGLE_QEMU_CPU}")
    endif()
endif()
