# The machine's row of machines.json, read once a configure: the toolchain
# files include this for the machine they build for (CMAKE_SYSTEM_PROCESSOR),
# and musl/reader.cmake for a build without one (the host's row). Each field
# becomes TRIANGLE_MACHINE_<FIELD>, empty where the row has none, and the row
# itself TRIANGLE_MACHINE_ROW, for the tests of the binary's headers.
#
# A row's fields: gnu, the compiler's triplet; musl, the folder of Debian's
# musl for it; musl_arch, musl's arch/ folder; debian and rpm, the packages'
# architectures; qemu, the qemu-user program that runs it; elf_class and
# elf_machine, as readelf -h names them; pie, whether the binary is
# static-pie; flags and libs, what it adds to every C++ compile and link;
# float, the float limits musl's reader takes where the compiler's long
# double is not the machine's; pe_machine, the exe's machine, as pefile
# names it.

# CMake's checks of the compiler read the toolchain file again: they are
# handed the row, and the table is not read again.
if(NOT DEFINED TRIANGLE_MACHINE_ROW)
    file(READ "${CMAKE_CURRENT_LIST_DIR}/machines.json" machines)
    string(JSON TRIANGLE_MACHINE_ROW ERROR_VARIABLE unknown GET "${machines}" "${CMAKE_SYSTEM_PROCESSOR}")
    if(unknown)
        message(FATAL_ERROR "No build for ${CMAKE_SYSTEM_PROCESSOR}: it is not a row of downloads/machines.json")
    endif()
    string(REGEX REPLACE "\n *" " " TRIANGLE_MACHINE_ROW "${TRIANGLE_MACHINE_ROW}")
    list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES TRIANGLE_MACHINE_ROW)
endif()
foreach(field gnu musl musl_arch debian rpm qemu elf_class elf_machine pie flags libs float pe_machine)
    string(TOUPPER "${field}" name)
    string(JSON TRIANGLE_MACHINE_${name} ERROR_VARIABLE absent GET "${TRIANGLE_MACHINE_ROW}" ${field})
    if(absent)
        set(TRIANGLE_MACHINE_${name} "")
    endif()
endforeach()
