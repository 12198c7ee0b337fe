#!/usr/bin/env python3
"""Checks that a download carries the program's license and the notice of every
component that its binary links in.

usage: check_notices.py MAP OBJDUMP LICENSE DOWNLOAD

DOWNLOAD is the folder of files made for the downloads, an unpacked archive or
an installed package. Its files named LICENSE*, NOTICES* and copyright must
hold the holders and grant of LICENSE; and for each component that MAP names
(components.py):
- in NOTICES, its heading and its notice, word for word;
- in a Debian copyright file, its heading in the binary's paragraph, its
  holders in that paragraph's Copyright field, its licenses in its License
  field, and for each license a License paragraph that holds its text.
A linked file with no notice on file fails.
"""

import os
import sys

import components
from components import FilesParagraph, LicenseParagraph, read
from notices import own_license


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


def main(argv):
    if len(argv) != 5:
        sys.exit(__doc__.strip())
    map_file, objdump, license_file, download = argv[1:]
    files = shipped(download)
    for name in files:
        print(f"notices in {name}")
    notices = "\n".join(unfolded(text) for name, text in files.items() if os.path.basename(name).startswith("NOTICES"))
    debian = [text for name, text in files.items() if os.path.basename(name) == "copyright"]
    everything = "\n".join(unfolded(text) for text in files.values())

    holders, grant = own_license(license_file)
    own = holders in everything and any(folded(grant) in folded(text) for text in files.values())
    failed = [] if own else ["the program's own license"]
    print(f"{'ok  ' if own else 'FAIL'} the program's own license: {holders}")
    if not notices and not debian:
        failed.append("no NOTICES and no copyright file")
        print("FAIL no NOTICES and no copyright file")

    found, problems = components.of_link(map_file, objdump, "check_notices.py")
    for problem in problems:
        print(f"FAIL {problem}")
        failed.append(problem)
    for component in found:
        checks = []
        if notices:
            checks += [("heading in NOTICES", component.heading in notices),
                       ("notice in NOTICES", unfolded(component.notice) in notices)]
        for text in debian:
            checks += debian_checks(component, text)
        wrong = [what for what, holds in checks if not holds]
        print(f"{'FAIL' if wrong else 'ok  '} {', '.join(component.files)}: {component.package or component.upstream} {component.version}")
        for what in wrong:
            print(f"       missing: {what}")
        failed += wrong
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
