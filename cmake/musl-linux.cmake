# Builds a static Linux binary on musl (Debian: musl-tools), for this machine
# or, with CMAKE_SYSTEM_PROCESSOR set to another, for that one, run there under
# qemu-user: aarch64 (g++-aarch64-linux-gnu and musl-dev:arm64), armv7
# (g++-arm-linux-gnueabihf and musl-dev:armhf, 32-bit ARM with hardware
# floating point, as Debian's armhf port) or i686 (g++-i686-linux-gnu and
# musl-dev:i386, 32-bit x86 with SSE2 arithmetic, which the program needs).
# Each machine is one row of machines.json.
#
# musl's scanf reads numbers as the C standard says: correctly rounded (with
# the mends of musl/patches: musl/reader.cmake builds it from musl's files in
# the tree and links it ahead of libc.a), and an incomplete
# number such as "1e" or "0x1p" is no number. glibc did until 2.42
# read the digits before it, and a static glibc binary would keep that reading
# for good. musl also starts in a few thousand instructions, and reads a number
# of any length in constant memory.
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
# and CMake's own compiler checks, whatever CMAKE_CXX_FLAGS holds.

set(CMAKE_SYSTEM_NAME Linux)
if(NOT CMAKE_SYSTEM_PROCESSOR)
    set(CMAKE_SYSTEM_PROCESSOR "${CMAKE_HOST_SYSTEM_PROCESSOR}")
endif()
# Each machine's names are one row of machines.json: GNU's (the compiler),
# musl's folder and its source's arch/ folder, Debian's and RPM's
# architectures, qemu-user's program, readelf's class and machine, whether
# the binary is static-pie, and the switches and libraries that the machine
# adds to every compile and link.
file(READ "${CMAKE_CURRENT_LIST_DIR}/machines.json" machines)
string(JSON machine ERROR_VARIABLE unknown GET "${machines}" "${CMAKE_SYSTEM_PROCESSOR}")
if(unknown)
    message(FATAL_ERROR "No musl build for ${CMAKE_SYSTEM_PROCESSOR}: it is not a row of cmake/machines.json")
endif()
foreach(field gnu musl musl_arch debian rpm qemu flags libs)
    string(JSON ${field} GET "${machine}" ${field})
endforeach()
string(JSON pie GET "${machine}" pie)
# For the packaging and the reader of numbers (musl/reader.cmake), which
# takes musl's headers of the machine from musl/upstream, not from here.
set(TRIANGLE_MACHINE_MUSL_ARCH "${musl_arch}")
set(TRIANGLE_MACHINE_DEBIAN "${debian}")
set(TRIANGLE_MACHINE_RPM "${rpm}")

# Debian's names for what this needs.
if(CMAKE_SYSTEM_PROCESSOR STREQUAL CMAKE_HOST_SYSTEM_PROCESSOR)
    set(packages "musl-tools")
else()
    string(REPLACE "_" "-" gnu_package "${gnu}")
    set(packages "g++-${gnu_package} musl-dev:${debian} qemu-user")
endif()

find_program(gnu_compiler "${gnu}-g++" NO_CACHE)
if(NOT gnu_compiler OR NOT EXISTS "/usr/lib/${musl}/libc.a" OR NOT EXISTS "/usr/include/${musl}/stdio.h")
    message(FATAL_ERROR "Building on musl for ${CMAKE_SYSTEM_PROCESSOR} needs ${gnu}-g++ and musl in "
                        "/usr/lib/${musl}; on Debian and Ubuntu: apt-get install ${packages}")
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
list(APPEND headers -isystem "/usr/include/${musl}")

separate_arguments(flags UNIX_COMMAND "${flags}")
set(CMAKE_CXX_COMPILER "${gnu_compiler}" ${flags} ${headers} "-specs=${CMAKE_CURRENT_LIST_DIR}/musl-linux.specs"
    "-B/usr/lib/${musl}/" "-L/usr/lib/${musl}" -nodefaultlibs)
# The C compiler of the same machine, for musl's scanf (musl/reader.cmake).
find_program(TRIANGLE_MUSL_CC "${gnu}-gcc" NO_CACHE)
if(pie)
    # Static and position-independent: no dynamic loader, musl's or glibc's.
    set(TRIANGLE_PIE ON)
    set(CMAKE_EXE_LINKER_FLAGS_INIT "-static-pie")
else()
    # Static, without PIE: with Debian's GCC 12 and 14, -static-pie on 32-bit
    # ARM links a binary that asks for /lib/ld-linux-armhf.so.3 and does not
    # start. The binary keeps the rest of the hardening: RELRO, a stack that
    # cannot run code, stack protectors.
    set(TRIANGLE_PIE OFF)
    set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
endif()
# On 32-bit ARM, the exception tables name GCC's unwinder
# (__aeabi_unwind_cpp_pr0), which is in libgcc_eh.
set(CMAKE_CXX_STANDARD_LIBRARIES "-Wl,--start-group -lc -lgcc ${libs} -Wl,--end-group")

if(NOT CMAKE_SYSTEM_PROCESSOR STREQUAL CMAKE_HOST_SYSTEM_PROCESSOR)
    set(CMAKE_CROSSCOMPILING_EMULATOR "${qemu}")
endif()
