# The machine's row of machines.json, read once a configure: the toolchain
# files include this for the machine they build for (CMAKE_SYSTEM_PROCESSOR),
# and the downloads' packaging for a build without one (the host's row). Each field
# becomes TRIANGLE_MACHINE_<FIELD>, empty where the row has none, and the row
# itself TRIANGLE_MACHINE_ROW, for the tests of the binary's headers.
#
# A row's fields: gnu, the compiler's triplet; musl, the folder of Debian's
# musl for it; debian and rpm, the packages'
# architectures; qemu, the qemu-user program that runs it, and cpus, the
# CPUs it is run as, where qemu's default would run more than the machine
# has: the first for the suite, the others once more for the runs of the
# program by downloads/test-unpacked; elf_class and elf_machine, as readelf
# -h names them, and float_abi, the ARM float ABI that readelf's flags name;
# flags, link and libs, what it adds to every C++ compile, to the link and to
# its libraries; pe_machine, the exe's machine, as pefile names it. (musl's
# reader learns its machine from the compiler: musl/build-reader.)
# Where the host's Debian (12) has no musl for the machine: musl_unpacked,
# the suite and version of Debian's musl-dev:DEBIAN that
# downloads/debian-unpacked lays in the cache in its place, and
# link_old_ld, what the host's older linker needs to link that suite's
# files. A host whose own Debian has the package needs neither: the move is
# their deletion.
# What is said of the machine, which tools/table writes into the presets and
# the documents (and no build reads): name, as the README's table names it;
# needs, the README's line of what it needs, where it says one; long_double,
# the bits of its long double's significand (LDBL_MANT_DIG), of each binary
# of the row, which fuzz/run fuzzes a reader of; preset, where the machine's
# preset is not its name (the host's, release).

# CMake's checks of the compiler read the toolchain file again, in a project
# of their own: they are handed the machine and its row, and the table is not
# read again.
# An edited table configures a configured build again.
if(NOT DEFINED TRIANGLE_MACHINE_ROW)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${CMAKE_CURRENT_LIST_DIR}/machines.json")
    file(READ "${CMAKE_CURRENT_LIST_DIR}/machines.json" machines)
    string(JSON TRIANGLE_MACHINE_ROW ERROR_VARIABLE unknown GET "${machines}" "${CMAKE_SYSTEM_PROCESSOR}")
    if(unknown)
        message(FATAL_ERROR "No build for ${CMAKE_SYSTEM_PROCESSOR}: it is not a row of downloads/machines.json")
    endif()
    foreach(prose name needs)
        string(JSON TRIANGLE_MACHINE_ROW REMOVE "${TRIANGLE_MACHINE_ROW}" ${prose})
    endforeach()
    string(REGEX REPLACE "\n *" " " TRIANGLE_MACHINE_ROW "${TRIANGLE_MACHINE_ROW}")
    list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES CMAKE_SYSTEM_PROCESSOR TRIANGLE_MACHINE_ROW)
endif()
foreach(field gnu musl debian rpm qemu cpus elf_class elf_machine float_abi flags link libs pe_machine
        musl_unpacked link_old_ld)
    string(TOUPPER "${field}" name)
    string(JSON TRIANGLE_MACHINE_${name} ERROR_VARIABLE absent GET "${TRIANGLE_MACHINE_ROW}" ${field})
    if(absent)
        set(TRIANGLE_MACHINE_${name} "")
    endif()
endforeach()
