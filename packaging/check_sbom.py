#!/usr/bin/env python3
"""Checks what the CycloneDX schema cannot in a download's SBOM.

usage: check_sbom.py SBOM BINARY MAP OBJDUMP

- every reference (each dependency's ref and dependsOn) names a bom-ref of
  the SBOM, and no two bom-refs are the same;
- the program's SHA-256 and SHA-512 are those of BINARY, the binary as the
  download ships it;
- the program depends on every component, and every component that the
  link took in (by MAP, as the notices have them) is in the SBOM, by its
  Debian package and version, with its license.
"""

import hashlib
import json
import sys

import components


def main(argv):
    if len(argv) != 5:
        sys.exit(__doc__.strip())
    sbom_file, binary, map_file, objdump = argv[1:]
    with open(sbom_file, encoding="utf-8") as text:
        sbom = json.load(text)
    with open(binary, "rb") as shipped:
        data = shipped.read()
    found, problems = components.of_link(map_file, objdump, "check_sbom.py")

    program = sbom.get("metadata", {}).get("component", {})
    parts = sbom.get("components", [])
    refs = [program.get("bom-ref")] + [part.get("bom-ref") for part in parts]
    dependencies = sbom.get("dependencies", [])
    named = [dependency.get("ref") for dependency in dependencies]
    named += [ref for dependency in dependencies for ref in dependency.get("dependsOn", [])]
    hashes = {entry.get("alg"): entry.get("content") for entry in program.get("hashes", [])}
    by_purl = {part.get("purl"): part for part in parts}
    program_needs = next((d.get("dependsOn", []) for d in dependencies if d.get("ref") == program.get("bom-ref")), [])

    checks = [
        ("every bom-ref is there and differs from the others", None not in refs and len(set(refs)) == len(refs)),
        *((f"reference {ref} resolves", ref in refs) for ref in dict.fromkeys(named)),
        ("SHA-256 of the shipped binary", hashes.get("SHA-256") == hashlib.sha256(data).hexdigest()),
        ("SHA-512 of the shipped binary", hashes.get("SHA-512") == hashlib.sha512(data).hexdigest()),
        ("the program depends on every component", sorted(program_needs) == sorted(p.get("bom-ref") for p in parts)),
        *((f"component of the link has a notice: {problem}", False) for problem in problems),
    ]
    for component in found:
        part = by_purl.get(component.purl, {})
        expression = [entry.get("expression") or entry.get("license", {}).get("id") for entry in part.get("licenses", [])]
        checks.append((f"{', '.join(component.files)}: {component.purl}, {component.upstream} {component.upstream_version}, "
                       f"{components.spdx(component.license)}",
                       bool(part) and part.get("name") == component.upstream
                       and part.get("version") == component.upstream_version
                       and expression == [components.spdx(component.license)]))
    failed = 0
    for what, holds in checks:
        print(f"{'ok  ' if holds else 'FAIL'} {what}")
        failed += not holds
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
