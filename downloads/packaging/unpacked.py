#!/usr/bin/env python3
"""Checks of a download as a user gets it, for downloads/test-unpacked.

usage: unpacked.py links README
       unpacked.py rpmlint CONFIG FINDINGS VERSION ARCH

links: a link in the shipped README must lead to a file in the download.
rpmlint: each filter of CONFIG (rpmlint.toml) must match one of rpmlint's
  findings without the filters (FINDINGS, a file), but one whose line says
  that only another rpmlint, or another machine's package, needs it:
  "# rpmlint 2.4 only", "# armv7hl only". VERSION is what rpmlint --version
  prints, ARCH the package's.
"""

import os
import re
import sys
import tomllib

from report import report, usage


def links(readme):
    with open(readme, encoding="utf-8") as text:
        targets = re.findall(r"\]\(([^)#]+)\)", text.read())
    broken = [t for t in targets if "://" not in t and not os.path.exists(os.path.join(os.path.dirname(readme), t))]
    return report([(f"README: {len(targets)} links, {'broken: ' + ', '.join(broken) if broken else 'none broken'}",
                    not broken)])


def rpmlint(config, findings_file, version, arch):
    with open(config, "rb") as toml:
        filters = tomllib.load(toml)["Filters"]
    with open(config, encoding="utf-8") as text:
        lines = text.read()
    with open(findings_file, encoding="utf-8") as text:
        findings = text.read().splitlines()

    def only(filter_):  # what the filter's line says alone needs it: "rpmlint 2.4" or a machine, or None
        found = re.search(rf"^\s*'{re.escape(filter_)}',\s*# (rpmlint [0-9.]+|\S+) only$", lines, re.M)
        return found.group(1) if found else None

    def ours(needer):
        if needer.startswith("rpmlint "):
            return version.strip().startswith(needer[len("rpmlint "):] + ".")
        return needer == arch

    unused = [f for f in filters if not any(re.search(f, line) for line in findings)]
    other = [f for f in unused if only(f) and not ours(only(f))]
    wrong = [f for f in unused if f not in other]
    if wrong:
        return report([("rpmlint finds nothing that these filters match: " + ", ".join(wrong), False)])
    return report([(f"rpmlint {version.strip()}, {arch}: {len(filters) - len(unused)} filters, each matches a finding"
                    f"{f'; {len(other)} only for another rpmlint or machine' if other else ''}", True)])


def main(argv):
    command, arguments = usage(__doc__, argv, {"links": (links, 1), "rpmlint": (rpmlint, 4)})
    return command(*arguments)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
