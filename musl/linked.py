#!/usr/bin/env python3
"""Checks that each program reads numbers with musl's mended reader, linked
in (musl/reader.cmake), and prints what it found: the musl-reader test.

usage: linked.py OBJDUMP MAP|- BINARY...

Each BINARY imports no function that reads a number (scanf and its kin,
strto*, atof), from a DLL or a shared library; and the link that MAP records
(the downloads' link map, read by downloads/packaging/linkmap.py) took the
mended reader (an object built here, its record beside it naming its
patches) and no archive member of a C library's reader: no scanf,
floatscan, intscan, shgetc or strto* of musl's libc.a, nor MinGW-w64's own
scanf.
"""

import json
import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "downloads", "packaging"))
from report import C_LOCALE, output, report  # noqa: E402


# The C library's readers of numbers, by name: scanf and its kin (the UCRT's
# __stdio_common_vfscanf, glibc's __isoc99_scanf), strtod and its kin, atof.
NUMBER_READER = re.compile(r"\w*(scanf|strto|wcsto|atof|atoi|atol)\w*")
# An archive's members that read numbers: musl's libc.a has vfscanf.lo,
# floatscan.lo, intscan.lo, shgetc.lo, strtod.lo, and MinGW-w64's libmingwex
# lib64_libmingwex_a-mingw_vfscanf.o and the like.
READER_MEMBER = re.compile(r"(scanf|floatscan|intscan|shgetc|strto|wcsto|atof)\w*\.\w+$")


def imports(objdump, binary):
    """The functions that BINARY takes from a DLL or a shared library."""
    headers = output(objdump, "-p", binary)
    if "DLL Name:" in headers:  # PE: the import tables' hint and name lines
        # GNU objdump: VMA, hint and name; llvm-objdump: hint and name.
        return re.findall(r"^\s+(?:[0-9a-f]+\s+)?\d+\s+(\S+)$", headers.split("The Import Tables", 1)[-1], re.M)
    symbols = subprocess.run([objdump, "-T", binary], capture_output=True, text=True, env=C_LOCALE).stdout
    return [line.split()[-1] for line in symbols.splitlines() if "*UND*" in line]


def mended_object(path):
    """Whether PATH is an object built here with patches: its record beside
    it names them (a toolchain's objects built from Debian's source, for
    Windows on ARM64, have a record with none)."""
    try:
        with open(path + ".json", encoding="utf-8") as record:
            return bool(json.load(record).get("patches"))
    except FileNotFoundError:
        return False


def checks_of(objdump, map_file, *binaries):
    checks = []
    if map_file != "-":
        sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "downloads", "packaging"))
        import linkmap  # pylint: disable=import-outside-toplevel

        members, objects = linkmap.read_file(map_file)
        mended = [o for o in objects if mended_object(o)]
        unmended = [f"{archive}({member})" for archive, names in members.items()
                    for member in names if READER_MEMBER.search(member)]
        checks += [(f"the link takes the mended reader: {', '.join(mended) or 'none'}", mended),
                   (f"and no C library's: {', '.join(unmended) or 'none'}", not unmended)]
    for binary in binaries:
        found = [name for name in imports(objdump, binary) if NUMBER_READER.fullmatch(name)]
        checks.append((f"{os.path.basename(binary)} imports no reader of numbers: {', '.join(found) or 'none'}", not found))
    return checks


def main(argv):
    if len(argv) < 4:
        sys.exit(__doc__.strip())
    return report(checks_of(*argv[1:]))


if __name__ == "__main__":
    sys.exit(main(sys.argv))
