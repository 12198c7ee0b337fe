"""What a link took in, read from GNU ld's map (-Wl,-Map=FILE), or from
lld's for Windows, in the form of Microsoft's linker (-Wl,--Xlink=-map:FILE).

GNU ld's map:

Two parts of the map name the inputs:
- "Archive member included to satisfy reference by file (symbol)": one line
  ARCHIVE(MEMBER) at the start of a line for each member that the link took,
  with the file and symbol that wanted it after blanks on the same line or
  indented on the next. A blank line ends the part.
- "Linker script and memory map": a line "LOAD FILE" for each file on the
  link's command line, objects and archives alike.

The map's other parts are notes about the inputs, not a list of them, and are
not read: since binutils 2.41 or so, "Merging program properties" holds lines
such as "Removed property 0xc0000002 to merge A.o (not found) and
B.a(member.lo) (0x3)", which name inputs in passing. Within the two parts read
here, a line of any other shape is an error that quotes it.

lld's map names no folder: its "Publics by Value" and "Static Symbols"
parts give, for each symbol, the file that defines it, as OBJECT or
LIBRARY:MEMBER with LIBRARY the archive's name without its folder or ".a",
such as libmingw32:libarm64_libmingw32_a-gccmain.o. A member named after a
DLL (libkernel32:KERNEL32.dll) only imports from it, and is no code of the
archive's. The folders that the link searched, the toolchain's libraries'
and the mended reader's, are in the file MAP.folders, one a line, written at
configure. An object named as CMake names the program's own (NAME.obj, or
NAME.res for a resource) is the program's; any other name is found in the
first folder that has it, and one in none is an error. A file that defines
no public name is not named by this map: a download's notices come from the
archives and objects that it names, which hold the code that was called.
"""

import os
import re

from report import output

MEMBERS_HEADING = "Archive member included to satisfy reference by file (symbol)"

# /usr/lib/x86_64-linux-musl/libc.a(exit.lo), then maybe the file and symbol
# that wanted it; the archive's own name ends in .a.
MEMBER = re.compile(r"(?P<archive>\S.*?\.a)\((?P<member>[^()]+)\)(?:\s+\S.*\(.*\))?")
# The file and symbol that wanted the member above, on a line of their own.
WANTED_BY = re.compile(r"\s+\S.*\(.*\)")
LOAD = re.compile(r"LOAD (?P<path>\S.*)")


class MapError(Exception):
    """A line of the map that names an input in a shape this reader does not know."""

    def __init__(self, path, number, line, why):
        super().__init__(f"{path}:{number}: {why}: {line!r}")


def read(text, path="map"):
    """Returns ({archive: {member, ...}}, [object, ...]): the archive members and
    the object files (absolute paths, normalised) that the link took. The
    program's own objects, named by relative paths, are left out."""
    members, objects = {}, []
    lines = text.splitlines()
    found_loads = False
    number = 0
    while number < len(lines):
        line = lines[number]
        number += 1
        if line == MEMBERS_HEADING:
            if number < len(lines) and lines[number] == "":
                number += 1
            while number < len(lines) and lines[number] != "":
                entry = lines[number]
                number += 1
                if entry[:1].isspace():
                    if not WANTED_BY.fullmatch(entry):
                        raise MapError(path, number, entry, "not a file and symbol that wanted a member")
                    continue
                match = MEMBER.fullmatch(entry)
                if not match:
                    raise MapError(path, number, entry, "not an archive member")
                archive = os.path.normpath(match["archive"])
                members.setdefault(archive, set()).add(match["member"])
        elif line.startswith("LOAD "):
            found_loads = True
            match = LOAD.fullmatch(line)
            input_path = match["path"] if match else ""
            if not match or (os.path.isabs(input_path) and not input_path.endswith((".o", ".obj", ".a"))):
                raise MapError(path, number, line, "not an object file or an archive")
            if os.path.isabs(input_path) and input_path.endswith((".o", ".obj")):
                objects.append(os.path.normpath(input_path))
    if not found_loads:
        raise MapError(path, 1, lines[0] if lines else "", "no LOAD line: not a map written by GNU ld")
    return members, objects


LLD_HEADING = re.compile(r"\s+Address\s+Publics by Value\s+Rva\+Base\s+Lib:Object")
# " 0001:00000500       main       0000000140001500 f   main.cpp.obj": the
# section and offset, the name, the address, maybe a flag, and the file.
LLD_SYMBOL = re.compile(r"\s+[0-9a-f]{4}:[0-9a-f]{8}\s+\S.*?\s+[0-9a-f]{16}(?:\s+[fi])?\s+(?P<file>\S+)")


def read_lld(text, folders, path="map"):
    """As read(), for lld's map of a Windows link, with the folders that the
    link searched."""
    members, objects = {}, []
    lines = text.splitlines()
    number = next((n for n, line in enumerate(lines, 1) if LLD_HEADING.fullmatch(line)), None)
    if number is None:
        raise MapError(path, 1, lines[0] if lines else "", "no heading of public symbols: not a map written by lld")

    def found(name, entry_number, entry):
        for folder in folders:
            if os.path.exists(os.path.join(folder, name)):
                return os.path.normpath(os.path.join(folder, name))
        raise MapError(path, entry_number, entry, f"{name} is in none of the link's folders: {', '.join(folders) or 'none'}")

    for entry_number, entry in enumerate(lines[number:], number + 1):
        if not entry.strip() or entry.strip() == "Static symbols":
            continue
        match = LLD_SYMBOL.fullmatch(entry)
        if not match:
            if entry.startswith(" entry point at"):
                continue
            raise MapError(path, entry_number, entry, "not a symbol and the file that defines it")
        name = match["file"]
        if name == "<linker-defined>":
            continue
        library, _, member = name.rpartition(":")
        if library:
            if not member.lower().endswith(".dll"):  # an import from a DLL: no code
                members.setdefault(found(library + ".a", entry_number, entry), set()).add(member)
        elif not name.endswith((".obj", ".res")):  # the program's own, as CMake names them
            if found(name, entry_number, entry) not in objects:
                objects.append(found(name, entry_number, entry))
    return members, objects


def read_file(path):
    with open(path, encoding="utf-8", errors="replace") as text:
        content = text.read()
    if "Lib:Object" in content:
        try:
            with open(path + ".folders", encoding="utf-8") as listed:
                folders = [line for line in listed.read().splitlines() if line]
        except FileNotFoundError:
            folders = []
        return read_lld(content, folders, path)
    return read(content, path)


def import_stubs(objdump, archive):
    """The members of an archive that only import a function from a DLL."""
    stubs, member = set(), None
    for line in output(objdump, "-h", archive).splitlines():
        if line.endswith(("file format pe-x86-64", "file format pe-i386")):
            member = line.split(":", 1)[0]
        elif member and ".idata$" in line:
            stubs.add(member)
    return stubs


def linked_files(map_file, objdump):
    """The files that the link took code from, but for the program's own."""
    members, objects = read_file(map_file)
    files = set(objects)
    for archive, names in members.items():
        if names - import_stubs(objdump, archive):
            files.add(archive)
    return sorted(files, key=os.path.basename)
