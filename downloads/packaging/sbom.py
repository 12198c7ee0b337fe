#!/usr/bin/env python3
"""The CycloneDX 1.6 SBOM of a binary: written beside each download, and
checked there.

usage: sbom.py write MAP OBJDUMP BINARY VERSION OUT [RECORD]
       sbom.py check SBOM BINARY MAP OBJDUMP

write: the program, and each component that its link took in
  (components.py), with a dependency on each. A component that the build
  made from source has a pedigree: musl's number reader, its ancestor musl's
  release tarball (with its SHA-256), and each patch to it (upstream's own, backported, or triangle's),
  whole, with the fault that it resolves; Windows on ARM64's C runtime and
  compiler builtins, their ancestor Debian's source package at its version,
  and the machine they were built for. BINARY is the binary as the downloads
  ship it (stripped); its SHA-256 and SHA-512 go in the SBOM. The SBOM holds
  no time, and its serial number is a UUID derived from the rest of its
  content, so that the same build gives the same bytes. RECORD, the record
  of the build environment (buildinfo.py), is named by the SBOM's property
  triangle:build-environment, and its packages are the SBOM's tools
  (metadata.tools.components), each with its purl.
check: SBOM against CycloneDX's own 1.6 JSON schema, as the CycloneDX
  project's JavaScript library 10.3.0 ships it (cyclonedx/, with the SPDX
  and JSF schemas it refers to), validated by python3-jsonschema; then what
  a schema cannot check:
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
  - it names the record of the build environment, which is beside it, and
    its tools are that record's packages.
  sbom_test.py checks that the schema check rejects malformed SBOMs.
"""

import email
import hashlib
import json
import os
import sys
import urllib.parse
import uuid

import buildinfo
import components
from report import report, usage, warn

PROGRAM = "triangle"
SCHEMAS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "cyclonedx")


def hashes(path):
    with open(path, "rb") as binary:
        data = binary.read()
    return [{"alg": "SHA-256", "content": hashlib.sha256(data).hexdigest()},
            {"alg": "SHA-512", "content": hashlib.sha512(data).hexdigest()}]


def license_choice(expression):
    """CycloneDX's licenses field: an id alone, or an expression."""
    if " " in expression:
        return [{"expression": expression}]
    return [{"license": {"id": expression}}]


def patch(path):
    """A patch in git format-patch's form, as CycloneDX's patch: the fault it
    resolves is its subject, with the first paragraph of its message. A
    commit of upstream's, cherry-picked ("(cherry picked from commit ...)"),
    is a backport; the others are triangle's own, unofficial."""
    with open(path, encoding="utf-8") as text:
        diff = text.read()
    message = email.message_from_string(diff)
    subject = " ".join(message["Subject"].split())
    subject = subject.split("] ", 1)[1] if subject.startswith("[PATCH") else subject
    body = message.get_payload().split("\n\n", 1)[0]
    return {
        "type": "backport" if "\n(cherry picked from commit " in message.get_payload() else "unofficial",
        "diff": {"text": {"contentType": "text/x-diff", "content": diff}},
        "resolves": [{"type": "defect", "name": subject, "description": " ".join(body.split())}],
    }


def pedigree(component):
    if component.tarball:
        return {
            "ancestors": [{
                "type": "library",
                "name": component.upstream,
                "version": component.version,
                "purl": component.purl,
                "description": f"{component.upstream}'s release tarball, {component.tarball}",
                "hashes": [{"alg": "SHA-256", "content": component.tarball_sha256}],
            }],
            "patches": [patch(path) for path in component.patches],
            "notes": f"{', '.join(component.built)} built from {component.upstream} {component.version}'s files "
                     f"{', '.join(component.sources)}, as its release tarball has them, with these patches, "
                     f"and with triangle's own {', '.join(component.ours)} (MIT) for standard input",
        }
    return {
        "ancestors": [{
            "type": "library",
            "name": component.upstream,
            "version": component.upstream_version,
            "purl": component.source_purl,
        }],
        "notes": f"{', '.join(component.built)} built from Debian's source of {component.source} "
                 f"{component.source_version} as Debian ships it, for a machine that Debian's {component.package} "
                 "is not built for",
    }


def tools(record):
    """The packages of the record of the build environment, as CycloneDX's
    tools, and the properties that name the record."""
    if not record:
        return {}
    codename = buildinfo.field(record, "Suites").split(" ")[0]
    parts = []
    for name, version in buildinfo.pinned(record):
        package, _, architecture = name.partition(":")
        quoted = urllib.parse.quote(version, safe=".-_~")
        qualifiers = (f"arch={architecture}&" if architecture else "") + f"distro={codename}"
        parts.append({"type": "application", "name": package, "version": version,
                      "purl": f"pkg:deb/debian/{package}@{quoted}?{qualifiers}"})
    return {"tools": {"components": parts},
            "properties": [{"name": "triangle:build-environment", "value": os.path.basename(record)}]}


def sbom(found, binary, version, record=None):
    program_ref = f"{PROGRAM}@{version}"
    parts = []
    for component in found:
        parts.append({
            **({"pedigree": pedigree(component)} if component.built else {}),
            "type": "library",
            "bom-ref": component.purl,
            "name": component.upstream,
            "version": component.upstream_version,
            "purl": component.purl,
            "licenses": license_choice(components.spdx(component.license)),
            "properties": [
                *([{"name": "debian:package", "value": f"{component.package.split(':')[0]} {component.version}"}]
                  if component.package else []),
                {"name": "triangle:linked-files", "value": ", ".join(component.files)},
                *([{"name": "triangle:source-files", "value": ", ".join(component.sources)},
                   {"name": "triangle:own-files", "value": ", ".join(component.ours) + " (MIT)"}]
                  if component.sources else []),
            ],
        })
    document = {
        "$schema": "http://cyclonedx.org/schema/bom-1.6.schema.json",
        "bomFormat": "CycloneDX",
        "specVersion": "1.6",
        "serialNumber": "",
        "version": 1,
        "metadata": {
            "component": {
                "type": "application",
                "bom-ref": program_ref,
                "name": PROGRAM,
                "version": version,
                "description": "Tells whether three angles can be the angles of a triangle",
                "licenses": license_choice("MIT"),
                "hashes": hashes(binary),
            },
            **tools(record),
        },
        "components": parts,
        "dependencies": [
            {"ref": program_ref, "dependsOn": [part["bom-ref"] for part in parts]},
            *({"ref": part["bom-ref"], "dependsOn": []} for part in parts),
        ],
    }
    content = json.dumps(document, indent=2, sort_keys=True)
    document["serialNumber"] = f"urn:uuid:{uuid.uuid5(uuid.NAMESPACE_URL, 'triangle-sbom:' + content)}"
    return json.dumps(document, indent=2) + "\n"


def schema_errors(sbom):
    """What CycloneDX's 1.6 schema finds wrong in SBOM (parsed JSON), as
    "path: message" lines; none for a valid SBOM."""
    try:
        import jsonschema  # pylint: disable=import-outside-toplevel
    except ImportError:
        sys.exit(f"sbom.py: {sys.executable} cannot import jsonschema (Debian and Ubuntu: apt-get install python3-jsonschema)")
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


def write(map_file, objdump, binary, version, out, record=None):
    found, problems = components.of_link(map_file, objdump, "sbom.py")
    warn("sbom.py", problems)
    with open(out, "w", encoding="utf-8") as text:
        text.write(sbom(found, binary, version, record))
    return 0


def check(sbom_file, binary, map_file, objdump):
    with open(sbom_file, encoding="utf-8") as text:
        sbom = json.load(text)
    with open(binary, "rb") as shipped:
        data = shipped.read()
    found, problems = components.of_link(map_file, objdump, "sbom.py")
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
    named = next((entry.get("value") for entry in sbom.get("metadata", {}).get("properties", [])
                  if entry.get("name") == "triangle:build-environment"), "")
    record = os.path.join(os.path.dirname(os.path.abspath(sbom_file)), named) if named else ""
    checks.append((f"names the record of its build environment, beside it: {named or '(none)'}",
                   bool(named) and os.path.isfile(record)))
    if named and os.path.isfile(record):
        checks.append(("its tools are the record's packages", sbom["metadata"].get("tools") == tools(record)["tools"]))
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
    return report(checks)


def main(argv):
    command, arguments = usage(__doc__, argv, {"write": (write, range(5, 7)), "check": (check, 4)})
    return command(*arguments)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
