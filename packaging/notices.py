#!/usr/bin/env python3
"""Writes the notices of what a binary links in, for its downloads.

usage: notices.py MAP OBJDUMP LICENSE MAINTAINER OUT

OUT/NOTICES, for the archives: under one heading line for each component
(components.py), the notice that its license asks for.
OUT/copyright, for the Debian package, in Debian's machine-readable format:
the project's license for every file; for usr/bin/triangle, every holder and
every license of the code it carries; then one License paragraph a license.
OUT/license.spdx: the licenses of the binary as an SPDX expression, for the
RPM package's License field.
A linked file with no notice is left out, with a warning; the check of the
downloads (check_notices.py) fails on it.
"""

import os
import re
import sys

import components
from components import DEP5, indented, read


def own_license(license_file):
    """The holders in LICENSE's copyright line, and the grant that follows it."""
    text = read(license_file)
    holders = re.search(r"^Copyright \(c\) (.+)$", text, re.M).group(1)
    return holders, text[text.index("Permission is hereby granted"):]


def plain(found):
    lines = [
        "The program's own code is under the MIT License, in the LICENSE file beside",
        "this one. Linked statically, the binary also carries code of the components",
        "below, each under its own license. Each one's notice, under a line that says",
        "what it covers, is what its license asks a copy of the binary to carry.",
    ]
    for component in found:
        lines += ["", "=" * 78, component.heading, "=" * 78, "", component.notice]
    return "\n".join(lines) + "\n"


def debian_copyright(found, holders, grant, maintainer):
    names = ["MIT"]
    for component in found:
        names += [name for name in components.license_names(component.license) if name not in names]
    binary_holders = [holders]
    for component in found:
        binary_holders += [holder for holder in component.holders if holder not in binary_holders]
    # One License paragraph a name; where components give one name different
    # texts (musl's and MinGW-w64's BSD-3-clause name different holders), the
    # paragraph holds each text.
    texts = {"MIT": grant}
    for component in found:
        for name, text in component.texts.items():
            if name not in texts:
                texts[name] = text
            elif text not in texts[name]:
                texts[name] += f"\n\n{text}"
    continued = "\n".join(f" {holder}" for holder in binary_holders[1:])
    return "\n\n".join([
        f"Format: {DEP5}\nUpstream-Name: triangle\nUpstream-Contact: {maintainer}\n"
        "Comment: usr/bin/triangle is linked statically: besides the program's own\n"
        " code, it carries code of the components that its paragraph names, under\n"
        " their own licenses.",
        f"Files: *\nCopyright: {holders}\nLicense: MIT",
        f"Files: usr/bin/triangle\nCopyright: {holders}\n{continued}\nLicense: {' and '.join(names)}\n"
        "Comment: Linked in:\n" + "\n".join(f" {component.heading}" for component in found),
        *(f"License: {name}\n{indented(texts[name])}" for name in names if name in texts),
    ]) + "\n"


def main(argv):
    if len(argv) != 6:
        sys.exit(__doc__.strip())
    map_file, objdump, license_file, maintainer, out = argv[1:]
    found, problems = components.of_link(map_file, objdump, "notices.py")
    for problem in problems:
        print(f"notices.py: warning: {problem}", file=sys.stderr)
    holders, grant = own_license(license_file)
    os.makedirs(out, exist_ok=True)
    with open(os.path.join(out, "NOTICES"), "w", encoding="utf-8") as text:
        text.write(plain(found))
    with open(os.path.join(out, "copyright"), "w", encoding="utf-8") as text:
        text.write(debian_copyright(found, holders, grant, maintainer))
    with open(os.path.join(out, "license.spdx"), "w", encoding="utf-8") as text:
        text.write(components.spdx(" and ".join(["MIT", *(component.license for component in found)])) + "\n")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
