#!/usr/bin/env python3
"""The notices of what a binary links in: written for its downloads, and
checked in a download.

usage: notices.py write MAP OBJDUMP LICENSE MAINTAINER OUT
       notices.py check MAP OBJDUMP LICENSE DOWNLOAD
       notices.py debian COPYRIGHT

write: OUT/NOTICES, for the archives: under one heading line for each
  component (components.py), the notice that its license asks for.
  OUT/copyright, for the Debian package, in Debian's machine-readable format:
  the project's license for every file; for usr/bin/triangle, every holder
  and every license of the code it carries; then one License paragraph a
  license. OUT/license.spdx: the licenses of the binary as an SPDX
  expression, for the RPM package's License field. A linked file with no
  notice is left out, with a warning; the check fails on it.
check: DOWNLOAD is the folder of files made for the downloads, an unpacked
  archive or an installed package. Its files named LICENSE*, NOTICES* and
  copyright must hold the holders and grant of LICENSE; and for each
  component that MAP names:
  - in NOTICES, its heading and its notice, word for word;
  - in a Debian copyright file, its heading in the binary's paragraph, its
    holders in that paragraph's Copyright field, its licenses in its License
    field, and for each license a License paragraph that holds its text.
  A linked file with no notice on file fails.
debian: Debian's own parser of machine-readable copyright files
  (python3-debian) reads COPYRIGHT strictly, its warnings as errors.
"""

import os
import re
import sys
import warnings

import components
from components import DEP5, FilesParagraph, LicenseParagraph, indented, read
from report import report, usage, warn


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


def unfolded(text):
    """Text to compare, with no line ending in blanks."""
    return "\n".join(line.rstrip() for line in text.splitlines())


def folded(text):
    """Text to compare however it is wrapped or indented, a field's "." lines
    as the empty lines that they stand for."""
    return " ".join(word for line in text.splitlines() if line.strip() != "." for word in line.split())


def shipped(download):
    """{name: text} of the files under DOWNLOAD that carry licenses and notices."""
    found = {}
    for folder, _, names in sorted(os.walk(download)):
        for name in sorted(names):
            if name.startswith(("LICENSE", "NOTICES")) or name == "copyright":
                path = os.path.join(folder, name)
                found[os.path.relpath(path, download)] = read(path)
    return found


def debian_checks(component, text):
    """What the Debian copyright file must say of one component."""
    found = components.copyright_paragraphs(text)
    binary = next((p for p in found if isinstance(p, FilesParagraph) and p.files == ("usr/bin/triangle",)), None)
    licenses = {components.license_names(p.license.synopsis)[0]: p.license.text
                for p in found if isinstance(p, LicenseParagraph)}  # name -> text
    binary_holders = components.holders(binary) if binary else []
    binary_licenses = components.license_names(binary.license.synopsis) if binary else []
    comment = binary.comment or "" if binary else ""
    checks = [("heading in the binary's paragraph", component.heading in " ".join(comment.split()))]
    checks += [(f"holder {holder}", holder in binary_holders) for holder in component.holders]
    for name in components.license_names(component.license):
        checks.append((f"license {name} in the binary's paragraph", name in binary_licenses))
        text = component.texts.get(name, "")
        checks.append((f"License paragraph {name} with its text", name in licenses and folded(text) in folded(licenses[name])))
    return checks


def write(map_file, objdump, license_file, maintainer, out):
    found, problems = components.of_link(map_file, objdump, "notices.py")
    warn("notices.py", problems)
    holders, grant = own_license(license_file)
    os.makedirs(out, exist_ok=True)
    with open(os.path.join(out, "NOTICES"), "w", encoding="utf-8") as text:
        text.write(plain(found))
    with open(os.path.join(out, "copyright"), "w", encoding="utf-8") as text:
        text.write(debian_copyright(found, holders, grant, maintainer))
    with open(os.path.join(out, "license.spdx"), "w", encoding="utf-8") as text:
        text.write(components.spdx(" and ".join(["MIT", *(component.license for component in found)])) + "\n")
    return 0


def check(map_file, objdump, license_file, download):
    files = shipped(download)
    for name in files:
        print(f"notices in {name}")
    notices = "\n".join(unfolded(text) for name, text in files.items() if os.path.basename(name).startswith("NOTICES"))
    debian = [text for name, text in files.items() if os.path.basename(name) == "copyright"]
    everything = "\n".join(unfolded(text) for text in files.values())

    holders, grant = own_license(license_file)
    checks = [(f"the program's own license: {holders}",
               holders in everything and any(folded(grant) in folded(text) for text in files.values()))]
    if not notices and not debian:
        checks.append(("no NOTICES and no copyright file", False))
    found, problems = components.of_link(map_file, objdump, "notices.py")
    checks += [(problem, False) for problem in problems]
    for component in found:
        wanted = []
        if notices:
            wanted += [("heading in NOTICES", component.heading in notices),
                       ("notice in NOTICES", unfolded(component.notice) in notices)]
        for text in debian:
            wanted += debian_checks(component, text)
        wrong = [what for what, holds in wanted if not holds]
        checks.append((f"{', '.join(component.files)}: {component.package or component.upstream} {component.version}"
                       + "".join(f"\n       missing: {what}" for what in wrong), not wrong))
    return report(checks)


def debian(copyright_file):
    warnings.simplefilter("error")
    with open(copyright_file, encoding="utf-8") as text:
        parsed = components.Copyright(text, strict=True)
    print("python3-debian reads the copyright file:",
          ", ".join(paragraph.license.synopsis for paragraph in parsed.all_license_paragraphs()))
    return 0


def main(argv):
    command, arguments = usage(__doc__, argv, {"write": (write, 5), "check": (check, 4), "debian": (debian, 1)})
    return command(*arguments)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
