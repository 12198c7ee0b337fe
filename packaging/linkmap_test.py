#!/usr/bin/env python3
"""The link map's reader, on excerpts of real maps from GNU ld 2.40 (Debian 12),
2.44 (Debian 13) and 2.47 (sid), and on lines it must refuse.

usage: linkmap_test.py
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import linkmap  # noqa: E402  (beside this file)

MUSL = "/usr/lib/x86_64-linux-musl"
GCC14 = "/usr/lib/gcc/x86_64-linux-gnu/14"
ARM_MUSL = "/usr/lib/aarch64-linux-musl"
ARM_GCC16 = "/usr/lib/gcc-cross/aarch64-linux-gnu/16"
MINGW_GCC16 = "/usr/lib/gcc/x86_64-w64-mingw32/16-win32"
MINGW_LIB = "/usr/lib/gcc/x86_64-w64-mingw32/16-win32/../../../../x86_64-w64-mingw32/lib"

# ld 2.40, the release build for x86-64 on musl: two notes about properties,
# which name only object files.
LD_2_40 = f"""\
Archive member included to satisfy reference by file (symbol)

{MUSL}/libc.a(__libc_start_main.lo)
                              {MUSL}/rcrt1.o (__libc_start_main)
{MUSL}/libc.a(exit.lo)
                              CMakeFiles/triangle.dir/src/main.cpp.o (exit)

Merging program properties

Removed property 0xc0000002 to merge /usr/lib/gcc/x86_64-linux-gnu/12/crtbeginS.o (0x3) and {MUSL}/rcrt1.o (not found)

Discarded input sections

 .note.GNU-stack
Memory Configuration

Linker script and memory map

LOAD {MUSL}/rcrt1.o
LOAD /usr/lib/gcc/x86_64-linux-gnu/12/crtbeginS.o
LOAD CMakeFiles/triangle.dir/src/main.cpp.o
START GROUP
LOAD {MUSL}/libc.a
END GROUP
LOAD {MUSL}/crtn.o
"""

# ld 2.44, the same build: a note for every input, archive members among them,
# which the reader before this one took for archives.
LD_2_44 = f"""\
Archive member included to satisfy reference by file (symbol)

{MUSL}/libc.a(__libc_start_main.lo)
                              {MUSL}/rcrt1.o (__libc_start_main)
{MUSL}/libc.a(realloc.lo)
                              {MUSL}/libc.a(realloc.lo) (__libc_realloc)

Merging program properties

Removed property 0xc0000002 to merge {MUSL}/rcrt1.o (0x3) and {MUSL}/crti.o (not found)
Removed property 0xc0000002 to merge {MUSL}/rcrt1.o (not found) and {MUSL}/libc.a(exit.lo) (0x3)
Removed property 0xc0000002 to merge {MUSL}/rcrt1.o (not found) and {GCC14}/crtendS.o (0x3)

Discarded input sections

Linker script and memory map

LOAD {MUSL}/rcrt1.o
LOAD {GCC14}/crtbeginS.o
LOAD CMakeFiles/triangle.dir/src/main.cpp.o
LOAD {MUSL}/libc.a
LOAD {GCC14}/libgcc.a
LOAD {GCC14}/crtendS.o
LOAD linker stubs
"""

# ld 2.47, the aarch64 build: libgcc's members, a part of object attributes
# with no lines, and a note that names the program's own object.
LD_2_47_AARCH64 = f"""\
Archive member included to satisfy reference by file (symbol)

{ARM_MUSL}/libc.a(floatscan.lo)
                              {ARM_MUSL}/libc.a(vfscanf.lo) (__floatscan)
{ARM_GCC16}/libgcc.a(addtf3.o)
                              {ARM_MUSL}/libc.a(floatscan.lo) (__addtf3)

Merging object attributes


Merging program properties

Removed property 0xc0000000 to merge {ARM_MUSL}/rcrt1.o (not found) and CMakeFiles/triangle.dir/src/main.cpp.o (0x0)
Removed property 0xc0000000 to merge {ARM_MUSL}/rcrt1.o (not found) and {ARM_MUSL}/libc.a(__libc_start_main.lo) (0x7)

/DISCARD/
 *(.note.GNU-stack)
OUTPUT(triangle elf64-littleaarch64)
LOAD {ARM_MUSL}/rcrt1.o
LOAD {ARM_GCC16}/crtbeginS.o
LOAD {ARM_MUSL}/libc.a
LOAD {ARM_GCC16}/libgcc.a
LOAD linker stubs
"""

# ld 2.47 for MinGW-w64: paths through "..", a short member line with its
# wanting file on the same line, the exe's resource, and ld's own DLL input.
LD_2_47_MINGW = f"""\
Archive member included to satisfy reference by file (symbol)

{MINGW_LIB}/libkernel32.a(libkernel32s01449.o)
                              {MINGW_LIB}/crt2.o (__imp_Sleep)
libucrt.a(lib64_libucrt_a-fputs.o)  CMakeFiles/triangle.dir/src/main.cpp.obj (fputs)

Discarded input sections

Linker script and memory map

                0x0000000140000000                __image_base__ = 0x140000000
LOAD {MINGW_LIB}/crt2.o
LOAD {MINGW_GCC16}/crtbegin.o
LOAD CMakeFiles/triangle.dir/src/main.cpp.obj
LOAD CMakeFiles/triangle.dir/triangle.rc.res
LOAD {MINGW_LIB}/libkernel32.a
LOAD dll stuff
"""

MINGW_LIB_NORMAL = "/usr/x86_64-w64-mingw32/lib"

# name, map text, (members by archive, objects) or the start of the error.
CASES = [
    ("ld 2.40, x86-64", LD_2_40, (
        {f"{MUSL}/libc.a": {"__libc_start_main.lo", "exit.lo"}},
        [f"{MUSL}/rcrt1.o", "/usr/lib/gcc/x86_64-linux-gnu/12/crtbeginS.o", f"{MUSL}/crtn.o"],
    )),
    ("ld 2.44, x86-64: notes name archive members", LD_2_44, (
        {f"{MUSL}/libc.a": {"__libc_start_main.lo", "realloc.lo"}},
        [f"{MUSL}/rcrt1.o", f"{GCC14}/crtbeginS.o", f"{GCC14}/crtendS.o"],
    )),
    ("ld 2.47, aarch64", LD_2_47_AARCH64, (
        {f"{ARM_MUSL}/libc.a": {"floatscan.lo"}, f"{ARM_GCC16}/libgcc.a": {"addtf3.o"}},
        [f"{ARM_MUSL}/rcrt1.o", f"{ARM_GCC16}/crtbeginS.o"],
    )),
    ("ld 2.47, MinGW-w64", LD_2_47_MINGW, (
        {f"{MINGW_LIB_NORMAL}/libkernel32.a": {"libkernel32s01449.o"}, "libucrt.a": {"lib64_libucrt_a-fputs.o"}},
        [f"{MINGW_LIB_NORMAL}/crt2.o", f"{MINGW_GCC16}/crtbegin.o"],
    )),
    ("a note among the members", LD_2_44.replace(
        f"{MUSL}/libc.a(realloc.lo)\n",
        f"Removed property 0xc0000002 to merge {MUSL}/rcrt1.o (not found) and {MUSL}/libc.a(exit.lo) (0x3)\n"),
        "map:5: not an archive member: 'Removed property"),
    ("a member of a file that is no archive", LD_2_40.replace("libc.a(exit.lo)", "libc.so(exit.lo)"),
        "map:5: not an archive member: '/usr/lib/x86_64-linux-musl/libc.so(exit.lo)'"),
    ("a wanting file with no symbol", LD_2_40.replace(f"{MUSL}/rcrt1.o (__libc_start_main)", f"{MUSL}/rcrt1.o"),
        "map:4: not a file and symbol that wanted a member"),
    ("a shared library loaded", LD_2_40.replace("LOAD /usr/lib/gcc/x86_64-linux-gnu/12/crtbeginS.o",
        "LOAD /usr/lib/x86_64-linux-gnu/libc.so.6"),
        "map:20: not an object file or an archive: 'LOAD /usr/lib/x86_64-linux-gnu/libc.so.6'"),
    ("no map at all", "triangle: file format elf64-x86-64\n", "map:1: no LOAD line"),
]


def main():
    failed = 0
    for name, text, expected in CASES:
        try:
            got = linkmap.read(text)
        except linkmap.MapError as error:
            got = str(error)
        if isinstance(expected, str):
            holds = isinstance(got, str) and got.startswith(expected)
        else:
            holds = got == expected
        print(f"{'ok  ' if holds else 'FAIL'} {name}")
        if not holds:
            print(f"  expected: {expected!r}\n  got:      {got!r}")
        failed += not holds
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
