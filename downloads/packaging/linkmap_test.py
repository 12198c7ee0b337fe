#!/usr/bin/env python3
"""The link map's reader, on excerpts of real maps from GNU ld 2.40 (Debian 12),
2.44 (Debian 13) and 2.47 (sid), and lld 14's for Windows on ARM64 (Debian
12), and on lines it must refuse. lld's names no folder: its names are
found in scratch folders of the files that it names.

usage: linkmap_test.py
"""

import os
import shutil
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import linkmap  # noqa: E402  (beside this file)
from report import report  # noqa: E402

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


# lld 14, the mingw-arm64 build: the heading, the first publics, a member of
# each archive and an import from a DLL, and the static symbols.
LLD_14 = """\
 triangle

 Timestamp is 00000000 (Thu Jan  1 00:00:00 1970)

 Preferred load address is 0000000140000000

 Start         Length     Name                   Class
 0001:00000000 00000500H .text                   CODE
 000e:00000000 00002d25H .debug_str              DATA

  Address         Publics by Value              Rva+Base               Lib:Object

 0000:00000000       __ImageBase                0000000140000000     <linker-defined>
 0001:0000016c       WinMainCRTStartup          000000014000116c     crt2.o
 0001:000009b0       scanf                      00000001400019b0     reader.o
 0001:00003074       main                       0000000140004074     main.cpp.obj
 0001:00003a20       __getmainargs              0000000140004a20     libmsvcrt:libarm64_libucrt_extra_a-ucrtbase_compat.o
 0001:000043b0       __chkstk                   00000001400053b0     libclang_rt.builtins-aarch64:aarch64_chkstk.S.o
 0001:00004428       free                       0000000140005428     libmsvcrt:api-ms-win-crt-heap-l1-1-0.dll
 0001:0000450c       GetStartupInfoA            000000014000550c     libkernel32:KERNEL32.dll
 0006:00000008       _tls_end                   000000014000b008     libmingw32:libarm64_libmingw32_a-tlssup.o

 entry point at         0001:000004c0

 Static symbols

 0001:00000000       pre_c_init                 0000000140001000     crt2.o
 0001:00000500       __shgetc                   0000000140001500     reader.o
 0001:000032ec       __dyn_tls_dtor             00000001400042ec     libmingw32:libarm64_libmingw32_a-tlssup.o
"""
LLD_FILES = {"lib": ["crt2.o", "libmingw32.a", "libmsvcrt.a", "libkernel32.a"],
             "windows": ["libclang_rt.builtins-aarch64.a"], "musl": ["reader.o"]}


def lld_cases(scratch):
    folders = [os.path.join(scratch, folder) for folder in LLD_FILES]
    lib, windows, musl = folders
    return [
        ("lld 14, Windows on ARM64", LLD_14, folders, (
            {f"{lib}/libmsvcrt.a": {"libarm64_libucrt_extra_a-ucrtbase_compat.o"},
             f"{windows}/libclang_rt.builtins-aarch64.a": {"aarch64_chkstk.S.o"},
             f"{lib}/libmingw32.a": {"libarm64_libmingw32_a-tlssup.o"}},
            [f"{lib}/crt2.o", f"{musl}/reader.o"],
        )),
        ("lld: an object in none of the link's folders", LLD_14, folders[:2],
            "map:15: reader.o is in none of the link's folders"),
        ("lld: an archive in none of them", LLD_14.replace("libmsvcrt:", "libucrt:"), folders,
            "map:17: libucrt.a is in none of the link's folders"),
        ("lld: a line of another shape among the symbols", LLD_14.replace(" entry point at", " entry at"), folders,
            "map:23: not a symbol and the file that defines it"),
        ("lld: no heading of the publics", LLD_14.replace("Publics by Value", "Symbols"), folders,
            "map:1: no heading of public symbols"),
    ]


def main():
    checks = []
    scratch = tempfile.mkdtemp()
    for folder, names in LLD_FILES.items():
        os.makedirs(os.path.join(scratch, folder))
        for file_name in names:
            open(os.path.join(scratch, folder, file_name), "w", encoding="utf-8").close()
    for name, text, *folders, expected in CASES + lld_cases(scratch):
        try:
            got = linkmap.read_lld(text, folders[0]) if folders else linkmap.read(text)
        except linkmap.MapError as error:
            got = str(error)
        if isinstance(expected, str):
            holds = isinstance(got, str) and got.startswith(expected)
        else:
            holds = got == expected
        checks.append((name if holds else f"{name}\n  expected: {expected!r}\n  got:      {got!r}", holds))
    shutil.rmtree(scratch)
    return report(checks)


if __name__ == "__main__":
    sys.exit(main())
