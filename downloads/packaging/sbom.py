#!/usr/bin/env python3
"""The CycloneDX 1.6 SBOM of a binary, written beside each download.

usage: sbom.py write MAP OBJDUMP BINARY VERSION OUT [RECORD]

The program, and each component that its link took in (components.py), with
a dependency on each. A component that the build made from source has a
pedigree: musl's number reader, its ancestor musl's release tarball (with its
SHA-256), and each patch to it (upstream's own, backported, or triangle's),
whole, with the fault that it resolves; Windows on ARM64's C runtime and
compiler builtins, their ancestor Debian's source package at its version,
and the machine they were built for. BINARY is the binary as the downloads
ship it (stripped); its SHA-256 and SHA-512 go in the SBOM. The SBOM holds no
time, and its serial number is a UUID derived from the rest of its content,
so that the same build gives the same bytes. RECORD, the record of the
build environment (buildinfo.py), is named by the SBOM's property
triangle:build-environment, and its packages are the SBOM's tools
(metadata.tools.components), each with its purl. sbom_check.py checks it,
with none of this code.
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
from report import usage, warn

PROGRAM = "triangle"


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


def write(map_file, objdump, binary, version, out, record=None):
    found, problems = components.of_link(map_file, objdump, "sbom.py")
    warn("sbom.py", problems)
    with open(out, "w", encoding="utf-8") as text:
        text.write(sbom(found, binary, version, record))
    return 0


def main(argv):
    command, arguments = usage(__doc__, argv, {"write": (write, range(5, 7))})
    return command(*arguments)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
