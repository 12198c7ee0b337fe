#!/usr/bin/env python3
"""Checks a download's SBOM against what the SBOM must say, worked out here
from the binary, its link map and dpkg, with none of the code that writes it
(sbom.py, components.py): a fault of theirs is a difference here.

usage: sbom_check.py SBOM BINARY MAP OBJDUMP

- SBOM against CycloneDX's own 1.6 JSON schema, as the CycloneDX project's
  JavaScript library 10.3.0 ships it (cyclonedx/, with the SPDX and JSF
  schemas it refers to), validated by python3-jsonschema; every reference (each
  dependency's ref and dependsOn) names a bom-ref of the SBOM, and no two
  bom-refs are the same; the program depends on every component.
- The program's SHA-256 and SHA-512 are those of BINARY, the binary as the
  download ships it.
- Each file that the link took code from (MAP, read by linkmap.py; an
  archive whose members only import from a DLL is none) is in the SBOM, in
  the component of its package, and every component holds such files:
  - a file that FILE.json records as built from a release (musl's reader):
    the release's name, version and tarball SHA-256 as its record has them
    (musl/upstream.json), MIT as the release's COPYRIGHT says, the
    release's files it carries, and each patch, word for word and in order,
    a backport where upstream's commit is named;
  - any other file: the Debian package that holds it, by dpkg -S, or by the
    laid.json of the unpacked package whose folder holds it, or the package
    its FILE.json names (a toolchain's, built here from Debian's source,
    which is then its ancestor); its purl, Debian version and upstream's
    version, by dpkg-query; and licenses that its copyright file names.
  Which of a copyright file's paragraphs apply to the linked files is the
  notices' own judgement, and their check's (notices.py).
- The SBOM names the record of its build environment, a .buildinfo beside
  it (its property triangle:build-environment), and its tools are that
  record's packages, in its order, each with its Debian version and purl
  (of the record's first suite; a foreign architecture's with its arch).
sbom_test.py checks that the schema check rejects malformed SBOMs.
"""

import hashlib
import json
import os
import re
import subprocess
import sys
import urllib.parse

import linkmap
from report import report

SCHEMAS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "cyclonedx")
C_LOCALE = {**os.environ, "LC_ALL": "C"}  # dpkg and objdump translate their words

# The project that a Debian source package packages: the component's name.
PROJECTS = [(r"musl", "musl"), (r"gcc-\d+(-cross(-ports)?)?|gcc-mingw-w64", "gcc"), (r"mingw-w64", "mingw-w64"),
            (r"llvm-toolchain-\d+", "compiler-rt")]
# How a copyright file names a license, by SPDX's id, where its License:
# lines do not give the id itself (in any case): other names on those lines,
# and words of a file that has none (GCC's).
LICENSE_NAMES = {"SunPro": ["permissive", "Permissive-Sun"], "GPL-3.0-or-later": ["GPL-3+"],
                 "Apache-2.0": ["APACHE-2-LLVM-EXCEPTIONS"], "LLVM-exception": ["APACHE-2-LLVM-EXCEPTIONS"]}
LICENSE_WORDS = {"GPL-3.0-or-later": r"GNU General Public License;\s+either\s+version\s+3,\s+or\s+\(at your option\)\s+any\s+later",
                 "GCC-exception-3.1": r"GCC RUNTIME LIBRARY EXCEPTION\s+Version 3\.1"}

def output(*command):
    return subprocess.run(command, capture_output=True, text=True, check=True, env=C_LOCALE).stdout


def read(path):
    with open(path, encoding="utf-8") as text:
        return text.read()


def schema_errors(sbom):
    """What CycloneDX's 1.6 schema finds wrong in SBOM (parsed JSON), as
    "path: message" lines; none for a valid SBOM."""
    try:
        import jsonschema  # pylint: disable=import-outside-toplevel
    except ImportError:
        sys.exit(f"sbom_check.py: {sys.executable} cannot import jsonschema (Debian and Ubuntu: apt-get install python3-jsonschema)")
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


def record_of(path):
    """FILE.json beside PATH, or None."""
    return json.loads(read(path + ".json")) if os.path.exists(path + ".json") else None


def suite():
    found = re.search(r"^VERSION_CODENAME=\"?([^\"\n]*)", read("/etc/os-release"), re.M)
    return found.group(1) if found else ""


def purl(name, version, architecture, distro):
    return f"pkg:deb/debian/{name}@{urllib.parse.quote(version, safe='.-_~')}?arch={architecture}&distro={distro}"


def from_release(record):
    """What the SBOM must say of files built from a release's files."""
    release = json.loads(read(record["release"]))
    copyright_text = read(os.path.join(os.path.dirname(record["release"]), "upstream", "COPYRIGHT"))
    license_id = re.search(r"licensed under the following standard (\S+) license", copyright_text).group(1)
    name = release["tarball"].rsplit("-", 1)[0]
    identity = f"pkg:generic/{name}@{release['release']}"
    patches = [read(path) for path in record["patches"]]
    return identity, {
        "name": name, "version": release["release"], "licenses": [license_id],
        "ancestors": [(identity, [("SHA-256", release["sha256"])])],
        "patches": [("backport" if "\n(cherry picked from commit " in text else "unofficial", text) for text in patches],
        "source-files": ", ".join(record["files"]),
    }


def from_package(path, record, distro):
    """What the SBOM must say of a file from a Debian package, and the
    package's copyright file; or a problem's text."""
    folder = os.path.dirname(os.path.abspath(path))
    while folder != os.path.dirname(folder) and not os.path.isfile(os.path.join(folder, "laid.json")):
        folder = os.path.dirname(folder)
    if os.path.isfile(os.path.join(folder, "laid.json")):
        laid = json.loads(read(os.path.join(folder, "laid.json")))
        if laid["files"].get(os.path.relpath(os.path.abspath(path), folder)) != sha256(path):
            return f"{path} is not the file that {laid['package']} {laid['version']} laid"
        package, version, source, source_version = (laid[key] for key in ("package", "version", "source", "source_version"))
        architecture, distro = package.split(":")[1], laid["suite"]
        copyright_file = os.path.join(folder, laid["copyright"])
    else:
        if record:
            package = record["package"]
        else:
            owners = subprocess.run(["dpkg", "-S", path], capture_output=True, text=True, env=C_LOCALE)
            if owners.returncode:
                return f"no Debian package holds {path}"
            package = owners.stdout.split(": ", 1)[0].split(", ")[0]
        version, source, source_version, architecture = output(
            "dpkg-query", "-W", "-f", "${Version} ${source:Package} ${source:Version} ${Architecture}", package).split()
        copyright_file = f"/usr/share/doc/{package.split(':')[0]}/copyright"
    project = next((name for pattern, name in PROJECTS if re.fullmatch(pattern, source)), None)
    if project is None:
        return f"{path} is from Debian's {source}, which no component is made of"
    name = package.split(":")[0]
    must = {"name": project, "version": version.split(":", 1)[-1].rsplit("-", 1)[0],
            "debian:package": f"{name} {version}", "copyright": read(copyright_file)}
    if record:  # built here from Debian's source
        quoted = urllib.parse.quote(source_version, safe=".-_~")
        must["ancestors"] = [(f"pkg:deb/debian/{source}@{quoted}?arch=source&distro={distro}", [])]
    return purl(name, version, architecture, distro), must


def sha256(path):
    with open(path, "rb") as data:
        return hashlib.sha256(data.read()).hexdigest()


def named_by(license_id, copyright_text):
    """Whether the copyright file names the license that SPDX calls LICENSE_ID."""
    names = [license_id[len("LicenseRef-"):] if license_id.startswith("LicenseRef-") else license_id]
    names += LICENSE_NAMES.get(license_id, [])
    on_a_line = any(re.search(rf"^License:.*(?<![\w.+-]){re.escape(name)}(?![\w.+-])", copyright_text, re.M | re.I)
                    for name in names)
    return on_a_line or bool(license_id in LICENSE_WORDS and re.search(LICENSE_WORDS[license_id], copyright_text))


def component_checks(identity, must, part, files):
    said = f"{', '.join(files)}: {identity}, {must['name']} {must['version']}"
    properties = {entry.get("name"): entry.get("value") for entry in part.get("properties", [])}
    licenses = [entry.get("expression") or entry.get("license", {}).get("id") for entry in part.get("licenses", [])]
    ids = [word for expression in licenses if expression for word in re.findall(r"[\w.+-]+", expression)
           if word not in ("AND", "OR", "WITH")]
    if not part:
        return [(f"{said}: in the SBOM, by that purl", False)]
    checks = [
        (f"{said}: its name and version (the SBOM's: {part.get('name')} {part.get('version')})",
         part.get("name") == must["name"] and part.get("version") == must["version"]),
        (f"{said}: the linked files {', '.join(files)}",
         sorted(properties.get("triangle:linked-files", "").split(", ")) == sorted(files)),
    ]
    if "copyright" in must:
        checks.append((f"{said}: Debian's package {must['debian:package']}",
                       properties.get("debian:package") == must["debian:package"]))
        checks.append((f"{said}: licenses {', '.join(ids) or 'none'}, each named by its copyright file",
                       bool(ids) and all(named_by(one, must["copyright"]) for one in ids)))
    else:
        checks.append((f"{said}: license {', '.join(must['licenses'])}", licenses == must["licenses"]))
    pedigree = part.get("pedigree", {})
    ancestors = [(ancestor.get("purl"), [(h.get("alg"), h.get("content")) for h in ancestor.get("hashes", [])])
                 for ancestor in pedigree.get("ancestors", [])]
    if "ancestors" in must:
        checks.append((f"{said}: built from {must['ancestors'][0][0]}", ancestors == must["ancestors"]))
    if "patches" in must:
        patches = [(entry.get("type"), entry.get("diff", {}).get("text", {}).get("content"))
                   for entry in pedigree.get("patches", [])]
        checks.append((f"{said}: its {len(must['patches'])} patches, word for word", patches == must["patches"]))
        checks.append((f"{said}: the release's files it carries",
                       properties.get("triangle:source-files") == must["source-files"]))
    return checks


def record_checks(sbom, sbom_file):
    """What the SBOM must say of the record of its build environment."""
    properties = {entry.get("name"): entry.get("value") for entry in sbom.get("metadata", {}).get("properties", [])}
    name = properties.get("triangle:build-environment", "")
    path = os.path.join(os.path.dirname(os.path.abspath(sbom_file)), name)
    if not name or not os.path.isfile(path):
        return [(f"names the record of its build environment, beside it: {name or '(none)'}", False)]
    text = read(path)
    distro = re.search(r"^Suites: (\S+)", text, re.M).group(1)
    packages = re.search(r"^Installed-Build-Depends:\n((?: .*\n?)*)", text, re.M).group(1)
    wanted = []
    for package, version in re.findall(r"^ (\S+) \(= ([^)]+)\)", packages, re.M):
        package, _, architecture = package.partition(":")
        qualifiers = (f"arch={architecture}&" if architecture else "") + f"distro={distro}"
        wanted.append((package, version, f"pkg:deb/debian/{package}@{urllib.parse.quote(version, safe='.-_~')}?{qualifiers}"))
    tools = [(tool.get("name"), tool.get("version"), tool.get("purl"))
             for tool in sbom.get("metadata", {}).get("tools", {}).get("components", [])]
    return [(f"names the record of its build environment, beside it: {name}", True),
            (f"its tools are the record's {len(wanted)} packages", tools == wanted and bool(wanted)),
            *((f"tool {tool[2]}: not in the record", False) for tool in tools if tool not in wanted),
            *((f"the record's {want[2]}: not among its tools", False) for want in wanted if want not in tools)]


def main(argv):
    if len(argv) != 5:
        sys.exit(__doc__.strip())
    sbom_file, binary, map_file, objdump = argv[1:]
    sbom = json.loads(read(sbom_file))
    with open(binary, "rb") as shipped:
        data = shipped.read()
    invalid = schema_errors(sbom)
    program = sbom.get("metadata", {}).get("component", {})
    parts = sbom.get("components", [])
    refs = [program.get("bom-ref")] + [part.get("bom-ref") for part in parts]
    dependencies = sbom.get("dependencies", [])
    named = [dependency.get("ref") for dependency in dependencies]
    named += [ref for dependency in dependencies for ref in dependency.get("dependsOn", [])]
    hashes = {entry.get("alg"): entry.get("content") for entry in program.get("hashes", [])}
    program_needs = next((d.get("dependsOn", []) for d in dependencies if d.get("ref") == program.get("bom-ref")), [])
    checks = [
        ("valid CycloneDX 1.6 (its JSON schema)", not invalid),
        *((f"schema: {error}", False) for error in invalid),
        ("every bom-ref is there and differs from the others", None not in refs and len(set(refs)) == len(refs)),
        *((f"reference {ref} resolves", ref in refs) for ref in dict.fromkeys(named)),
        ("SHA-256 of the shipped binary", hashes.get("SHA-256") == hashlib.sha256(data).hexdigest()),
        ("SHA-512 of the shipped binary", hashes.get("SHA-512") == hashlib.sha512(data).hexdigest()),
        ("the program depends on every component", sorted(program_needs) == sorted(p.get("bom-ref") for p in parts)),
    ]

    checks += record_checks(sbom, sbom_file)

    # Each linked file, by the component it must be in.
    wanted, distro = {}, suite()
    for path in linkmap.linked_files(map_file, objdump):
        record = record_of(path)
        found = from_release(record) if record and "release" in record else from_package(path, record, distro)
        if isinstance(found, str):
            checks.append((found, False))
            continue
        identity, must = found
        wanted.setdefault(identity, (must, []))[1].append(os.path.basename(path))
    by_purl = {part.get("purl"): part for part in parts}
    for identity, (must, files) in wanted.items():
        checks += component_checks(identity, must, by_purl.get(identity, {}), sorted(files))
    for part in parts:
        if part.get("purl") not in wanted:
            checks.append((f"{part.get('purl')}: a component of the SBOM that the link took no file from", False))
    return report(checks)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
