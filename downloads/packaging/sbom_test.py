#!/usr/bin/env python3
"""The schema check of sbom_check.py must pass an SBOM as sbom.py writes it and
reject each malformed one in the table: a validator that lets these through
would let a broken SBOM ship. Run by downloads/test-unpacked."""

import glob
import json
import os
import sys

import components
import sbom
import sbom_check
from report import report

PATCHES = sorted(glob.glob(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "musl", "patches", "*.patch")))
READER = components.Component("", "1.2.5", "musl", "/dev/null", "musl", "", ["reader.o"], "MIT", source_version="1.2.5",
                              built=["reader.o"], patches=PATCHES, sources=["src/internal/floatscan.c"],
                              ours=["musl/glue.c"], tarball="musl-1.2.5.tar.gz", tarball_sha256="0" * 64)
LIBC = components.Component("musl-dev:amd64", "1.2.3-1", "musl", "/dev/null", "musl", "amd64", ["libc.a"], "MIT",
                            source_version="1.2.3-1", suite="bookworm")


def written():
    return json.loads(sbom.sbom([READER, LIBC], __file__, "1.2.0"))


def without(*path):
    def change(document):
        *parents, last = path
        for key in parents:
            document = document[key]
        del document[last]
    return change


def setting(value, *path):
    def change(document):
        *parents, last = path
        for key in parents:
            document = document[key]
        document[last] = value
    return change


MALFORMED = [
    ("no bomFormat", without("bomFormat")),
    ("a bomFormat other than CycloneDX", setting("SPDX", "bomFormat")),
    ("specVersion as a number", setting(1.6, "specVersion")),
    ("a property the schema does not know", setting(1, "triangle")),
    ("a serial number that is no URN of a UUID", setting("urn:uuid:not-a-uuid", "serialNumber")),
    ("a hash algorithm CycloneDX does not name", setting("SHA-999", "metadata", "component", "hashes", 0, "alg")),
    ("a hash that is not hexadecimal", setting("xyz", "metadata", "component", "hashes", 0, "content")),
    ("a license id that SPDX does not list", setting([{"license": {"id": "Not-A-License"}}], "components", 0, "licenses")),
    ("a component of no known type", setting("gadget", "components", 0, "type")),
    ("a component with no name", without("components", 0, "name")),
    ("dependsOn as a string", setting("musl", "dependencies", 0, "dependsOn")),
    ("a patch of no known type", setting("hotfix", "components", 0, "pedigree", "patches", 0, "type")),
    ("a patch whose diff is not text", setting({"text": "--- a/x"}, "components", 0, "pedigree", "patches", 0, "diff")),
    ("an ancestor's hash that is not hexadecimal", setting("xyz", "components", 0, "pedigree", "ancestors", 0, "hashes", 0, "content")),
    ("a patch that resolves an issue of no known type", setting("bug", "components", 0, "pedigree", "patches", 0, "resolves", 0, "type")),
]


def main():
    errors = sbom_check.schema_errors(written())
    checks = [("an SBOM as sbom.py writes it passes" + "".join(f"\n       {error}" for error in errors), not errors)]
    for what, change in MALFORMED:
        document = written()
        change(document)
        errors = sbom_check.schema_errors(document)
        checks.append((f"rejected: {what}{': ' + errors[0] if errors else ''}", bool(errors)))
    return report(checks)


if __name__ == "__main__":
    sys.exit(main())
