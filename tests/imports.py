#!/usr/bin/env python3
"""Checks that a Windows executable needs only Windows' own DLLs: the kernel
and the Universal C Runtime.

usage: imports.py OBJDUMP EXE
"""

import re
import subprocess
import sys

# Windows' own: the kernel and the Universal CRT, which reads numbers correctly
# rounded. Not the old msvcrt.dll; and anything else, such as libstdc++-6.dll
# or libwinpthread-1.dll, would have to be shipped beside the exe.
SYSTEM_DLL = re.compile(r"kernel32\.dll|ucrtbase\.dll|api-ms-win-crt-[a-z0-9-]+\.dll", re.IGNORECASE)


def main(objdump, exe):
    headers = subprocess.run([objdump, "-p", exe], capture_output=True, text=True, check=True).stdout
    dlls = re.findall(r"DLL Name: (\S+)", headers)
    print("imports:", ", ".join(dlls) or "none")
    foreign = [dll for dll in dlls if not SYSTEM_DLL.fullmatch(dll)]
    if foreign or not dlls:
        print("FAIL: not Windows' kernel or Universal CRT:", ", ".join(foreign) or "(no imports found)")
        return 1
    return 0


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__.strip())
    sys.exit(main(*sys.argv[1:]))
