"""What a link took in, read from GNU ld's map (-Wl,-Map=FILE).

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
"""

import os
import re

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


def read_file(path):
    with open(path, encoding="utf-8", errors="replace") as text:
        return read(text.read(), path)
