#!/usr/bin/env python3
"""Checks a download's SBOM: against CycloneDX's own 1.6 JSON schema, and
for what a schema cannot check.

usage: check_sbom.py SBOM BINARY MAP OBJDUMP

- the schema: CycloneDX 1.6, as the CycloneDX project's JavaScript library
  10.3.0 ships it (cyclonedx/, with the SPDX and JSF schemas it refers to),
  validated by python3-jsonschema;
- every reference (each dependency's ref and dependsOn) names a bom-ref of
  the SBOM, and no two bom-refs are the same;
- the program's SHA-256 and SHA-512 are those of BINARY, the binary as the
  download ships it;
- the program depends on every component, and every component that the
  link took in (by MAP, as the notices have them) is in the SBOM, by its
  Debian package and version, or its release, with its license; one that
  the build made from source has a pedigree: musl's number reader, mended,
  musl's release tarball as its ancestor, with its SHA-256, and each patch
  it was built with, word for word, and it names the files of musl's that
  it carries; Windows on ARM64's C runtime and builtins, Debian's source
  package as their ancestor.
"""

import hashlib
import json
import os
import sys

try:
    import jsonschema
except ImportError:
    sys.exit(f"check_sbom.py: {sys.executable} cannot import jsonschema (Debian and Ubuntu: apt-get install python3-jsonschema)")

import components

SCHEMAS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "cyclonedx")


def schema_errors(sbom):
    """What CycloneDX's 1.6 schema finds wrong in SBOM (parsed JSON), as
    "path: message" lines; none for a valid SBOM."""
    schemas = {}
    for name in ("bom-1.6", "spdx", "jsf-0.82"):
        with open(os.path.join(SCHEMAS, f"{name}.SNAPSHOT.schema.json"), encoding="utf-8") as text:
            schemas[name] = json.load(text)
    # The bom schema refers to the others by these names, beside its own $id.
    store = {f"http://cyclonedx.org/schema/{name}.SNAPSHOT.schema.json": schema for name, schema in schemas.items()}
    validator_class = jsonschema.Draft7Validator
    try:  # jsonschema 4.18 and later
        from referencing import Registry
        from referencing.jsonschema import DRAFT7
        registry = Registry().with_resources((uri, DRAFT7.create_resource(schema)) for uri, schema in store.items())
        validator = validator_class(schemas["bom-1.6"], registry=registry,
                                    format_checker=validator_class.FORMAT_CHECKER)
    except ImportError:  # Debian 12's 4.10
        resolver = jsonschema.RefResolver.from_schema(schemas["bom-1.6"], store=store)
        validator = validator_class(schemas["bom-1.6"], resolver=resolver,
                                    format_checker=jsonschema.draft7_format_checker)
    return [f"{'/'.join(map(str, error.absolute_path)) or '(top)'}: {error.message}"
            for error in sorted(validator.iter_errors(sbom), key=lambda error: list(map(str, error.absolute_path)))]



def main(argv):
    if len(argv) != 5:
        sys.exit(__doc__.strip())
    sbom_file, binary, map_file, objdump = argv[1:]
    with open(sbom_file, encoding="utf-8") as text:
        sbom = json.load(text)
    with open(binary, "rb") as shipped:
        data = shipped.read()
    found, problems = components.of_link(map_file, objdump, "check_sbom.py")
    invalid = schema_errors(sbom)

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
        ("valid CycloneDX 1.6 (its JSON schema)", not invalid),
        *((f"schema: {error}", False) for error in invalid),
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
        if component.built:
            pedigree = part.get("pedigree", {})
            ancestors = [(ancestor.get("purl"), [(h.get("alg"), h.get("content")) for h in ancestor.get("hashes", [])])
                         for ancestor in pedigree.get("ancestors", [])]
            diffs = [entry.get("diff", {}).get("text", {}).get("content") for entry in pedigree.get("patches", [])]
            if component.tarball:
                ancestor = (component.purl, [("SHA-256", component.tarball_sha256)])
                what = f"{component.tarball}, SHA-256 {component.tarball_sha256}"
            else:
                ancestor, what = (component.source_purl, []), component.source_purl
            checks.append((f"{', '.join(component.built)}: built from {what}, with {len(component.patches)} patches",
                           ancestors == [ancestor] and diffs == [components.read(path) for path in component.patches]))
        if component.sources:
            properties = {entry.get("name"): entry.get("value") for entry in part.get("properties", [])}
            checks.append((f"{', '.join(component.built)}: carries {len(component.sources)} files of {component.source}",
                           properties.get("triangle:source-files") == ", ".join(component.sources)))
    failed = 0
    for what, holds in checks:
        print(f"{'ok  ' if holds else 'FAIL'} {what}")
        failed += not holds
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
