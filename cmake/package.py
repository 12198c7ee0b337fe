#!/usr/bin/env python3
"""The files that go into the downloads beside the program, made at build time.

usage: package.py notices MAP OBJDUMP LICENSE MAINTAINER OUT
       package.py debian CHANGELOG MANUAL VERSION MAINTAINER OUT
       package.py check MAP OBJDUMP LICENSE DOWNLOAD

The linker's map (-Wl,-Map) names every object file that went into the
binary, and every member that the link took from an archive. Each of them,
but for the program's own objects and the import stubs of Windows' DLLs
(which carry no code), comes from a Debian package, whose copyright file is
its notice. A component is one such notice, with the files that it covers.

notices: OUT/NOTICES, the notice of each component word for word, under one
         line that says what it covers; and OUT/copyright, the same with the
         project's LICENSE in Debian's machine-readable format, for the
         Debian package. A component whose license is not on file below is
         left out, with a warning, and the check fails on it.
debian:  OUT/changelog.gz (CHANGELOG as it stands), OUT/changelog.Debian.gz
         (its entry for VERSION, in Debian's format) and OUT/triangle.1.gz.
check:   fails unless the files named LICENSE*, NOTICES* or copyright under
         DOWNLOAD (an unpacked archive or an installed package) hold the
         project's license and the notice of every component that MAP names.
"""

import gzip
import os
import re
import subprocess
import sys

import linkmap

# The licenses of the components whose notices have been read, by the Debian
# source package that builds them. Each notice says the rest: mingw-w64 names
# other licenses for some of its files.
LICENSES = {
    r"musl": "MIT",
    r"gcc-\d+(-cross)?|gcc-mingw-w64": "GPL-3+ with GCC-exception-3.1",
    r"mingw-w64": "ZPL-2.1",
}

HEADER = re.compile(r"^Notice for (.+) \(from Debian's [^)]+\), under .+$", re.M)
DEP5 = "https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/"


def output(*command):
    return subprocess.run(command, capture_output=True, text=True, check=True).stdout


def read(path):
    with open(path, encoding="utf-8") as text:
        return text.read()


def own_license(license_file):
    """The holders in LICENSE's copyright line, and the grant that follows it."""
    text = read(license_file)
    holders = re.search(r"^Copyright \(c\) (.+)$", text, re.M).group(1)
    return holders, text[text.index("Permission is hereby granted"):]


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
    members, objects = linkmap.read_file(map_file)
    files = set(objects)
    for archive, names in members.items():
        if names - import_stubs(objdump, archive):
            files.add(archive)
    return sorted(files, key=os.path.basename)


def components(files):
    """Groups the files by notice: {notice path: (license or None, [packages], [files])}."""
    found = {}
    for path in files:
        owners = subprocess.run(["dpkg", "-S", path], capture_output=True, text=True)
        if owners.returncode:
            print(f"package.py: warning: no Debian package holds {path}, so it has no notice", file=sys.stderr)
            continue
        package = owners.stdout.split(": ", 1)[0].split(", ")[0]  # "musl-dev:arm64: /usr/lib/..."
        version, source = output("dpkg-query", "-W", "-f", "${Version} ${source:Package}", package).split()
        notice = os.path.realpath(f"/usr/share/doc/{package.split(':')[0]}/copyright")
        license_name = next((name for pattern, name in LICENSES.items() if re.fullmatch(pattern, source)), None)
        if license_name is None:
            print(f"package.py: warning: {path} is from Debian's {source}, whose license is not on file", file=sys.stderr)
        entry = found.setdefault(notice, (license_name, [], []))
        if f"{package} {version}" not in entry[1]:
            entry[1].append(f"{package} {version}")
        entry[2].append(os.path.basename(path))
    return found


def header(license_name, packages, files):
    return f"Notice for {', '.join(files)} (from Debian's {', '.join(packages)}), under {license_name}"


def indented(text):
    """Text as the body of a field in Debian's control-file syntax."""
    return "\n".join(f" {line}" if line.strip() else " ." for line in text.rstrip().splitlines())


def notices(map_file, objdump, license_file, maintainer, out):
    holders, grant = own_license(license_file)
    known = [(path, *entry) for path, entry in components(linked_files(map_file, objdump)).items() if entry[0]]

    plain = [
        "The program's own code is under the MIT License, in the LICENSE file beside",
        "this one. Linked statically, the binary also carries code of the components",
        "below, each under its own license. Each one's notice is the copyright file",
        "of the Debian package that it was linked from, word for word, after one line",
        "that says what it covers.",
    ]
    licenses = {}
    for path, license_name, packages, files in known:
        notice = read(path)
        plain += ["", "=" * 78, header(license_name, packages, files), "=" * 78, "", notice.rstrip()]
        licenses.setdefault(license_name, []).append(f"{header(license_name, packages, files)}\n\n{notice}")
    os.makedirs(out, exist_ok=True)
    with open(os.path.join(out, "NOTICES"), "w", encoding="utf-8") as text:
        text.write("\n".join(plain) + "\n")

    binary_licenses = " and ".join(dict.fromkeys(["MIT", *licenses]))
    paragraphs = [
        f"Format: {DEP5}\nUpstream-Name: triangle\nUpstream-Contact: {maintainer}\n"
        "Comment: usr/bin/triangle is linked statically: besides the program's own\n"
        " code, it carries code of the components that its paragraph names. The\n"
        " License paragraphs after it hold each component's notice: the copyright\n"
        " file of the Debian package that it was linked from, word for word.",
        f"Files: *\nCopyright: {holders}\nLicense: MIT\n{indented(grant)}",
        f"Files: usr/bin/triangle\nCopyright: {holders}\nLicense: {binary_licenses}\n"
        "Comment: Linked in:\n" + "\n".join(f" {header(*component[1:])}" for component in known),
        *(f"License: {name}\n{indented(chr(10).join(texts))}" for name, texts in licenses.items()),
    ]
    with open(os.path.join(out, "copyright"), "w", encoding="utf-8") as text:
        text.write("\n\n".join(paragraphs) + "\n")


def gzipped(path, data):
    """Compressed as Debian asks: at the highest level, with no name or time."""
    with open(path, "wb") as raw, gzip.GzipFile(filename="", mode="wb", compresslevel=9, fileobj=raw, mtime=0) as packed:
        packed.write(data)


def debian(changelog, manual, version, maintainer, out):
    news = read(changelog)
    # "## 1.0.0 - 2026-12-15", then the entry's lines up to the next "## ".
    entry = re.search(rf"^## {re.escape(version)} - (\d{{4}}-\d\d-\d\d)\n(.*?)(?=^## |\Z)", news, re.M | re.S)
    if not entry:
        sys.exit(f"package.py: {changelog} has no entry '## {version} - YYYY-MM-DD'")
    date = output("date", "-u", "-R", "-d", f"{entry.group(1)} 00:00")
    items = re.sub(r"^- ", "* ", entry.group(2).strip(), flags=re.M)
    debian_entry = (
        f"triangle ({version}-1) unstable; urgency=medium\n\n"
        + "\n".join(f"  {line}" if line else "" for line in items.splitlines())
        + f"\n\n -- {maintainer}  {date}"
    )
    os.makedirs(out, exist_ok=True)
    gzipped(os.path.join(out, "changelog.gz"), news.encode())
    gzipped(os.path.join(out, "changelog.Debian.gz"), debian_entry.encode())
    with open(manual, "rb") as page:
        gzipped(os.path.join(out, "triangle.1.gz"), page.read())


def unfolded(text, control=False):
    """Text to compare, with no line ending in blanks; for a file in Debian's
    control-file syntax (control), with its field bodies unindented."""
    lines = text.splitlines()
    if control:
        lines = ["" if line == " ." else line[1:] if line.startswith(" ") else line for line in lines]
    return "\n".join(line.rstrip() for line in lines)


def check(map_file, objdump, license_file, download):
    texts = []
    for folder, _, names in os.walk(download):
        for name in sorted(names):
            if name.startswith(("LICENSE", "NOTICES")) or name == "copyright":
                texts.append(unfolded(read(os.path.join(folder, name)), control=name == "copyright"))
                print(f"notices in {os.path.relpath(os.path.join(folder, name), download)}")
    shipped = "\n".join(texts)
    covered = {name for files in HEADER.findall(shipped) for name in files.split(", ")}

    holders, grant = own_license(license_file)
    failed = 0 if holders in shipped and unfolded(grant).strip() in shipped else 1
    print(f"{'FAIL' if failed else 'ok  '} the program's own license: {holders}")
    linked = linked_files(map_file, objdump)
    notice_of = {name: path for path, (_, _, files) in components(linked).items() for name in files}
    for name in map(os.path.basename, linked):
        notice = notice_of.get(name)
        holds = bool(notice) and name in covered and unfolded(read(notice)).strip() in shipped
        print(f"{'ok  ' if holds else 'FAIL'} {name}: {notice or 'no notice on file'}")
        failed += not holds
    return 1 if failed else 0


def main(argv):
    verbs = {"notices": (notices, 5), "debian": (debian, 5), "check": (check, 4)}
    if len(argv) < 2 or argv[1] not in verbs or len(argv) - 2 != verbs[argv[1]][1]:
        sys.exit(__doc__.strip())
    try:
        return verbs[argv[1]][0](*argv[2:]) or 0
    except linkmap.MapError as error:
        sys.exit(f"package.py: the link map cannot be read: {error}")


if __name__ == "__main__":
    sys.exit(main(sys.argv))
