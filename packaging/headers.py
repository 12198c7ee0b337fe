#!/usr/bin/env python3
"""Checks what the headers of a release binary must hold, and prints it.

usage: headers.py elf READELF MACHINE BINARY
       headers.py pe OBJDUMP WINDRES VERSION BINARY

elf: the Linux binary is for MACHINE (a row of cmake/machines.json: its
     ELF class and machine), needs no shared library and is hardened: a
     stack that cannot run code, stack protectors, and position-independent
     with full RELRO; or where the row says no PIE (armv7), static without
     PIE, with RELRO, and hard-float.
pe:  the Windows exe imports only Windows' kernel and the Universal CRT, keeps
     ASLR and DEP, and carries its version and copyright.
"""

import json
import os
import re
import subprocess
import sys


# Tools' words are read in the C locale: readelf, objdump and dpkg translate
# theirs into the builder's language.
C_LOCALE = {**os.environ, "LC_ALL": "C"}


def output(*command):
    return subprocess.run(command, capture_output=True, text=True, check=True, env=C_LOCALE).stdout


# Each machine's class and machine as readelf -h names them, and whether it
# is static-pie, from the one table of the machines.
with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "cmake", "machines.json"), encoding="utf-8") as table:
    MACHINES = json.load(table)


def elf(readelf, machine, binary):
    headers = output(readelf, "-hlWd", binary)
    switches = output(readelf, "-p", ".GCC.command.line", binary)
    stack = re.search(r"GNU_STACK(?:\s+\S+){5}\s+(\S+)", headers)
    row = MACHINES.get(machine, {"elf_class": "", "elf_machine": machine, "pie": True})
    elf_class, name = row["elf_class"], row["elf_machine"]
    checks = [
        (f"{elf_class} for {machine}", re.search(rf"Class:\s+{elf_class}$", headers, re.M)
         and re.search(rf"Machine:\s+{name}$", headers, re.M)),
        ("no program interpreter (static)", "INTERP" not in headers),
        ("no shared library needed", "(NEEDED)" not in headers),
        ("stack not executable", stack and "E" not in stack.group(1)),
        ("compiled with -fstack-protector-strong", "-fstack-protector-strong" in switches),
    ]
    if not row["pie"]:
        checks += [
            ("hard-float ABI", re.search(r"Flags:.*\bhard-float ABI", headers)),
            ("static executable, no PIE", "EXEC (Executable file)" in headers and "no dynamic section" in headers),
            ("RELRO: GNU_RELRO", "GNU_RELRO" in headers),
        ]
    else:
        checks += [
            ("position-independent (PIE)", "DYN (Position-Independent" in headers and re.search(r"FLAGS_1\).*\bPIE\b", headers)),
            ("full RELRO: GNU_RELRO and BIND_NOW", "GNU_RELRO" in headers and re.search(r"\(FLAGS\).*\bBIND_NOW\b", headers)),
        ]
    return checks


# Windows' own: the kernel and the Universal CRT, which reads numbers correctly
# rounded. Not the old msvcrt.dll; and anything else, such as libstdc++-6.dll
# or libwinpthread-1.dll, would have to be shipped beside the exe.
SYSTEM_DLL = re.compile(r"kernel32\.dll|ucrtbase\.dll|api-ms-win-crt-[a-z0-9-]+\.dll", re.IGNORECASE)


def pe(objdump, windres, version, binary):
    headers = output(objdump, "-p", binary)
    dlls = re.findall(r"DLL Name: (\S+)", headers)
    print("imports:", ", ".join(dlls) or "none")
    characteristics = headers.split("DllCharacteristics", 1)[-1].split("SizeOfStackReserve", 1)[0]
    resource = output(windres, "-i", binary, "-O", "rc")
    numbers = ", ".join(version.split(".") + ["0"])
    resource_lines = [
        f"FILEVERSION {numbers}",
        f"PRODUCTVERSION {numbers}",
        f'VALUE "FileVersion", "{version}"',
        f'VALUE "ProductVersion", "{version}"',
        'VALUE "OriginalFilename", "triangle.exe"',
    ]
    return [
        ("imports only the kernel and the Universal CRT", dlls and all(SYSTEM_DLL.fullmatch(dll) for dll in dlls)),
        *((f"DllCharacteristics {flag}", flag in characteristics) for flag in ("DYNAMIC_BASE", "HIGH_ENTROPY_VA", "NX_COMPAT")),
        *((f"version resource: {line}", line in resource) for line in resource_lines),
        ("version resource: LegalCopyright", re.search(r'VALUE "LegalCopyright", "Copyright \(c\) \d{4} \S', resource)),
    ]


def main(argv):
    checks = {"elf": (elf, (3,)), "pe": (pe, (4,))}
    if len(argv) < 2 or argv[1] not in checks or len(argv) - 2 not in checks[argv[1]][1]:
        sys.exit(__doc__.strip())
    check, _ = checks[argv[1]]
    failed = 0
    for what, holds in check(*argv[2:]):
        print(f"{'ok  ' if holds else 'FAIL'} {what}")
        failed += not holds
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
