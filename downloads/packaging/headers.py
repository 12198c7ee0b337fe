#!/usr/bin/env python3
"""Checks what the headers of a release binary must hold, and prints it.

usage: headers.py elf READELF ROW BINARY
       headers.py pe OBJDUMP ROW VERSION BINARY

ROW is the machine's row of downloads/machines.json, as JSON.
elf: the Linux binary is for the row's machine (its ELF class and
     machine, and on ARM its float ABI), needs no shared library and is
     hardened: a stack that cannot run code, stack protectors, and
     position-independent with full RELRO.
pe:  the Windows exe is for the row's PE machine, imports only
     Windows' kernel and the Universal CRT, keeps ASLR (high-entropy in a
     64-bit exe) and DEP, and carries
     its version and copyright (read with python3-pefile).
"""

import json
import re
import sys

from report import output, report, usage


def elf(readelf, row, binary):
    headers = output(readelf, "-hlWd", binary)
    switches = output(readelf, "-p", ".GCC.command.line", binary)
    stack = re.search(r"GNU_STACK(?:\s+\S+){5}\s+(\S+)", headers)
    row = json.loads(row)
    elf_class, name = row["elf_class"], row["elf_machine"]
    checks = [
        (f"{elf_class} for {name}", re.search(rf"Class:\s+{elf_class}$", headers, re.M)
         and re.search(rf"Machine:\s+{name}$", headers, re.M)),
        ("no program interpreter (static)", "INTERP" not in headers),
        ("no shared library needed", "(NEEDED)" not in headers),
        ("stack not executable", stack and "E" not in stack.group(1)),
        ("compiled with -fstack-protector-strong", "-fstack-protector-strong" in switches),
    ]
    checks += [
        ("position-independent (PIE)", "DYN (Position-Independent" in headers and re.search(r"FLAGS_1\).*\bPIE\b", headers)),
        ("full RELRO: GNU_RELRO and BIND_NOW", "GNU_RELRO" in headers and re.search(r"\(FLAGS\).*\bBIND_NOW\b", headers)),
    ]
    if row.get("float_abi"):
        checks.append((f"{row['float_abi']}-float ABI", re.search(rf"Flags:.*\b{row['float_abi']}-float ABI", headers)))
    return checks


# Windows' own: the kernel and the Universal CRT, which reads numbers correctly
# rounded. Not the old msvcrt.dll; and anything else, such as libstdc++-6.dll
# or libwinpthread-1.dll, would have to be shipped beside the exe.
SYSTEM_DLL = re.compile(r"kernel32\.dll|ucrtbase\.dll|api-ms-win-crt-[a-z0-9-]+\.dll", re.IGNORECASE)


def version_resource(binary):
    """The version resource's fixed file and product versions, as "1.5.0.0",
    and its strings, read with python3-pefile."""
    try:
        import pefile  # pylint: disable=import-outside-toplevel
    except ImportError:
        sys.exit(f"{sys.argv[0]}: {sys.executable} cannot import pefile (Debian and Ubuntu: apt-get install python3-pefile)")
    image = pefile.PE(binary)
    if not hasattr(image, "VS_FIXEDFILEINFO"):
        return pefile.MACHINE_TYPE.get(image.FILE_HEADER.Machine, ""), "", "", {}
    fixed = image.VS_FIXEDFILEINFO[0]
    dotted = lambda high, low: f"{high >> 16}.{high & 0xFFFF}.{low >> 16}.{low & 0xFFFF}"
    strings = {}
    for info in image.FileInfo[0]:
        for table in getattr(info, "StringTable", []):
            strings.update({key.decode(): value.decode() for key, value in table.entries.items()})
    return (pefile.MACHINE_TYPE.get(image.FILE_HEADER.Machine, ""), dotted(fixed.FileVersionMS, fixed.FileVersionLS),
            dotted(fixed.ProductVersionMS, fixed.ProductVersionLS), strings)


def pe(objdump, row, version, binary):
    headers = output(objdump, "-p", binary)
    dlls = re.findall(r"DLL Name: (\S+)", headers)
    print("imports:", ", ".join(dlls) or "none")
    characteristics = headers.split("DllCharacteristics", 1)[-1].split("SizeOfStackReserve", 1)[0]
    pe_machine, file_version, product_version, strings = version_resource(binary)
    wanted = json.loads(row)["pe_machine"]
    return [
        (f"machine {wanted}: {pe_machine}", pe_machine == wanted),
        ("imports only the kernel and the Universal CRT", dlls and all(SYSTEM_DLL.fullmatch(dll) for dll in dlls)),
        # ASLR and DEP in every exe; the 64-bit address space's entropy in
        # PE32+ only, as PE32 has no such flag.
        *((f"DllCharacteristics {flag}", flag in characteristics) for flag in
          ("DYNAMIC_BASE", "NX_COMPAT", *(("HIGH_ENTROPY_VA",) if re.search(r"^Magic\s+020b", headers, re.M) else ()))),
        (f"version resource: file version {version}.0: {file_version}", file_version == f"{version}.0"),
        (f"version resource: product version {version}.0: {product_version}", product_version == f"{version}.0"),
        *((f"version resource: {name} {value!r}: {strings.get(name)!r}", strings.get(name) == value) for name, value in
          (("FileVersion", version), ("ProductVersion", version), ("OriginalFilename", "triangle.exe"))),
        ("version resource: LegalCopyright", re.fullmatch(r"Copyright \(c\) \d{4} \S.*", strings.get("LegalCopyright", ""))),
    ]


def main(argv):
    check, arguments = usage(__doc__, argv, {"elf": (elf, 3), "pe": (pe, 4)})
    return report(check(*arguments))


if __name__ == "__main__":
    sys.exit(main(sys.argv))
