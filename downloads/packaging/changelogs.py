#!/usr/bin/env python3
"""Writes the packages' changelogs, from CHANGELOG.md, and their compressed
manual page.

usage: changelogs.py CHANGELOG MANUAL VERSION-FILE MAINTAINER OUT

CHANGELOG holds an entry "## VERSION - YYYY-MM-DD" for each release, newest
first, each a list of "- " items. VERSION-FILE holds the downloads' version
(version.cmake's): the newest entry's VERSION, or VERSION+dirty from a tree
that differs from its commit, whose packages' newest entry is then that
version's, with an item that says so. Writes into OUT:
- changelog.gz: CHANGELOG as it stands, for the Debian package's docs;
- changelog.Debian.gz: the newest entry, in Debian's format (an entry
  of the same day before it would be an error to lintian);
- rpm-changelog: every entry in the format of an RPM's %changelog;
- triangle.1.gz: MANUAL.
The .gz files are compressed as Debian asks: at the highest level, with no
name or time.
"""

import datetime
import gzip
import os
import re
import sys

ENTRY = re.compile(r"^## (\S+) - (\d{4}-\d\d-\d\d)\n(.*?)(?=^## |\Z)", re.M | re.S)


def gzipped(path, data):
    with open(path, "wb") as raw, gzip.GzipFile(filename="", mode="wb", compresslevel=9, fileobj=raw, mtime=0) as packed:
        packed.write(data)


def items(body):
    """The entry's "- " items, each as its lines, the marker taken off."""
    found = []
    for line in body.strip().splitlines():
        if line.startswith("- "):
            found.append([line[2:]])
        elif line.strip() and found:
            found[-1].append(line.strip())
    return found


def debian_entry(version, day, body, maintainer):
    date = day.strftime("%a, %d %b %Y 00:00:00 +0000")
    lines = [f"triangle ({version}-1) unstable; urgency=medium", ""]
    for item in items(body):
        lines += [f"  * {item[0]}", *(f"    {line}" for line in item[1:])]
    return "\n".join(lines + ["", f" -- {maintainer}  {date}"])


def rpm_entry(version, day, body, maintainer):
    lines = [f"* {day.strftime('%a %b %d %Y')} {maintainer} - {version}-1"]
    for item in items(body):
        lines += [f"- {item[0]}", *(f"  {line}" for line in item[1:])]
    return "\n".join(lines)


def main(argv):
    if len(argv) != 6:
        sys.exit(__doc__.strip())
    changelog, manual, version_file, maintainer, out = argv[1:]
    with open(changelog, encoding="utf-8") as text:
        news = text.read()
    with open(version_file, encoding="utf-8") as text:
        version = text.read().strip()
    release, marked, _ = version.partition("+")
    entries = [(name, datetime.date.fromisoformat(day), body) for name, day, body in ENTRY.findall(news)]
    if not entries or entries[0][0] != release:
        sys.exit(f"changelogs.py: {changelog} has no entry '## {release} - YYYY-MM-DD' before the others")
    if marked:
        _, day, body = entries[0]
        note = f"- Not the {release} release: built from a tree that differs from its commit.\n"
        entries[0] = (version, day, note + body)
    os.makedirs(out, exist_ok=True)
    gzipped(os.path.join(out, "changelog.gz"), news.encode())
    debian = debian_entry(*entries[0], maintainer) + "\n"
    gzipped(os.path.join(out, "changelog.Debian.gz"), debian.encode())
    with open(os.path.join(out, "rpm-changelog"), "w", encoding="utf-8") as text:
        text.write("\n\n".join(rpm_entry(*entry, maintainer) for entry in entries) + "\n")
    with open(manual, "rb") as page:
        gzipped(os.path.join(out, "triangle.1.gz"), page.read())
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
