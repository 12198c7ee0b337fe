#!/usr/bin/env python3
"""Writes the compressed files of the Debian package.

usage: debian.py CHANGELOG MANUAL VERSION MAINTAINER OUT

OUT/changelog.gz (CHANGELOG as it stands), OUT/changelog.Debian.gz (its entry
for VERSION, in Debian's format) and OUT/triangle.1.gz (MANUAL).
"""

import gzip
import os
import re
import subprocess
import sys


def gzipped(path, data):
    """Compressed as Debian asks: at the highest level, with no name or time."""
    with open(path, "wb") as raw, gzip.GzipFile(filename="", mode="wb", compresslevel=9, fileobj=raw, mtime=0) as packed:
        packed.write(data)


def main(argv):
    if len(argv) != 6:
        sys.exit(__doc__.strip())
    changelog, manual, version, maintainer, out = argv[1:]
    with open(changelog, encoding="utf-8") as text:
        news = text.read()
    # "## 1.0.0 - 2026-12-15", then the entry's lines up to the next "## ".
    entry = re.search(rf"^## {re.escape(version)} - (\d{{4}}-\d\d-\d\d)\n(.*?)(?=^## |\Z)", news, re.M | re.S)
    if not entry:
        sys.exit(f"debian.py: {changelog} has no entry '## {version} - YYYY-MM-DD'")
    date = subprocess.run(["date", "-u", "-R", "-d", f"{entry.group(1)} 00:00"],
                          capture_output=True, text=True, check=True).stdout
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
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
