"""The components that a binary carries besides the program's own code, and
what each one's license asks a download to say about it.

The link map (linkmap.py) names the object files and archive members that
went in. Each, but for the program's own objects and the import stubs of
Windows' DLLs (which carry no code), comes from a Debian package; the files
from one package are one component. What the component's license asks for
is worked out from that package's copyright file, by the Debian source
package that built it:

- musl (MIT, some files under other permissive licenses): its whole copyright
  file, which holds every holder's notice and every license text.
- GCC's runtime: crtbegin/crtend and libgcc's members, under GPL-3+ with the
  GCC Runtime Library Exception 3.1. The exception lets a program compiled by
  GCC carry that code under terms of its own choice, and asks for no notice;
  a short statement names it.
- MinGW-w64's runtime (ZPL-2.1 and others): the paragraphs of its copyright
  file that cover the runtime (mingw-w64-crt, and the default "*"), with the
  license texts that they name. Those of its headers, tools and libraries
  that the exe does not link are left out.
- compiler-rt's builtins (Apache-2.0 with LLVM's exception, which lets
  compiled code embedded in a program go without the license's notices),
  built here for Windows on ARM64 from Debian's llvm-toolchain source: in
  the same way, the paragraphs that cover compiler-rt/lib/builtins and the
  default.

Which package a file is from, and its version and suite: dpkg's, for what
apt installed (dpkg -S; the suite is the host's release); for a package
unpacked in the cache in place of one that the host's Debian lacks
(downloads/debian-unpacked), its record, laid.json at the top of its folder,
which must name the file with its SHA-256.

A file built here has beside it FILE.json, its record:
- musl's number reader (musl/build-reader): the record of the musl release whose
  files it is built from (musl/upstream.json: the release, its tarball's
  name and SHA-256), the patches of musl/patches, the files of musl's that
  it carries and triangle's own that went in with them. It is a component
  of its own, musl at that release, whose notice is musl's own COPYRIGHT
  (musl/upstream/COPYRIGHT), and whose license is the MIT License that
  COPYRIGHT gives: none of the files carried has a notice of its own.
- a library of the Windows on ARM64 toolchain, built from a Debian source
  package: the Debian package whose source it is and the source's version.
  It belongs to that package's component.

A file from no package, or from a source package not listed here, has no
notice, and the check of the downloads fails on it.
"""

import json
import os
import re
import subprocess
import sys
import urllib.parse
from dataclasses import dataclass, field

import linkmap
from report import C_LOCALE, output, sha256

try:
    from debian.copyright import Copyright, FilesParagraph, LicenseParagraph
except ImportError:
    sys.exit(f"{sys.argv[0]}: {sys.executable} cannot import debian.copyright (Debian and Ubuntu: apt-get install python3-debian)")

DEP5 = "https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/"
GCC_EXCEPTION = "GPL-3+ with GCC-exception-3.1"


def read(path):
    with open(path, encoding="utf-8") as text:
        return text.read()


# ---- Debian's machine-readable copyright files, read by python3-debian ----


def copyright_paragraphs(text):
    """The paragraphs of a Debian machine-readable copyright file: the header,
    then each Files and License paragraph in the file's order."""
    return list(Copyright(text.splitlines(keepends=True), strict=False).all_paragraphs())


def render(paragraph):
    return paragraph.dump().rstrip("\n")


def license_names(synopsis):
    """The license names in a License field's first line, such as
    "BSD-2-clause-NetBSD and ISC" or "GPL-3+ with GCC-exception-3.1"."""
    return [name.strip() for name in re.split(r"\s+(?:and|or)\s+", synopsis) if name.strip()]


def indented(text):
    """Plain text as a field's continuation lines."""
    return "\n".join(f" {line}" if line.strip() else " ." for line in text.rstrip().splitlines())


def holders(paragraph):
    """The holders named by a Files paragraph's Copyright field, one a line."""
    return [line.strip() for line in (paragraph.copyright or "").splitlines() if line.strip()]


# ---- Components ----


# SPDX's identifiers for the license names of Debian's copyright files; a name
# that SPDX has no identifier for is written LicenseRef-<name>.
SPDX = {
    "MIT": "MIT",
    "ISC": "ISC",
    "BSD-2-clause": "BSD-2-Clause",
    "BSD-3-clause": "BSD-3-Clause",
    "BSD-2-clause-NetBSD": "BSD-2-Clause-NetBSD",
    "ZPL-2.1": "ZPL-2.1",
    "permissive": "SunPro",  # musl's math from Sun: "freely granted, provided that this notice is preserved"
    "Permissive-Sun": "SunPro",
    GCC_EXCEPTION: "GPL-3.0-or-later WITH GCC-exception-3.1",
    "APACHE-2-LLVM-EXCEPTIONS": "Apache-2.0 WITH LLVM-exception",
}


def spdx(license_names_joined):
    """An SPDX expression for license names joined with " and "."""
    ids = []
    for name in license_names(license_names_joined):
        found = SPDX.get(name) or "LicenseRef-" + re.sub(r"[^A-Za-z0-9.-]", "-", name)
        if found not in ids:
            ids.append(found)
    return " AND ".join(f"({id})" if " WITH " in id and len(ids) > 1 else id for id in ids)


@dataclass
class Component:
    package: str  # "musl-dev:amd64"
    version: str  # Debian's version of the package
    source: str  # the Debian source package, such as "musl" or "gcc-12"
    copyright_file: str
    upstream: str = ""  # the project's own name, such as "musl" or "gcc"
    architecture: str = ""  # Debian's, such as "amd64", "arm64" or "all"
    files: list = field(default_factory=list)  # base names of the files that the link took
    license: str = ""  # the license names, joined with " and "
    holders: list = field(default_factory=list)  # Copyright lines
    notice: str = ""  # what NOTICES says of it, under its heading
    texts: dict = field(default_factory=dict)  # license name -> its text, for a DEP-5 License paragraph
    source_version: str = ""  # Debian's version of the source package
    built: list = field(default_factory=list)  # base names of the files built here from its source
    patches: list = field(default_factory=list)  # paths of the patches those were built with (the reader's)
    sources: list = field(default_factory=list)  # the release's files that those carry
    ours: list = field(default_factory=list)  # triangle's own files built in with them
    tarball: str = ""  # a release's tarball, "musl-1.2.5.tar.gz", for a component built from one
    tarball_sha256: str = ""
    suite: str = ""  # the Debian release the package is from, such as "bookworm"

    @property
    def mended(self):
        """The source's files that the patches change."""
        found = []
        for path in self.patches:
            found += [name for name in re.findall(r"^\+\+\+ b/(\S+)", read(path), re.M) if name not in found]
        return found

    @property
    def upstream_version(self):
        """Debian's version without its epoch and Debian revision: "12.2.0" of
        "12.2.0-14+deb12u1"."""
        return self.version.split(":", 1)[-1].rsplit("-", 1)[0]

    @property
    def purl(self):
        if self.tarball:
            return f"pkg:generic/{self.upstream}@{self.version}"
        name = self.package.split(":", 1)[0]
        version = urllib.parse.quote(self.version, safe=".-_~")  # "+" as %2B, ":" as %3A
        return f"pkg:deb/debian/{name}@{version}?arch={self.architecture}&distro={self.suite}"

    @property
    def source_purl(self):
        version = urllib.parse.quote(self.source_version, safe=".-_~")
        return f"pkg:deb/debian/{self.source}@{version}?arch=source&distro={self.suite}"

    @property
    def heading(self):
        if self.tarball:
            return (f"Notice for {', '.join(self.files)} ({self.upstream} {self.version}'s {', '.join(self.sources)}, "
                    f"from its release tarball {self.tarball}, with {len(self.patches)} patches to "
                    f"{', '.join(self.mended)}, and triangle's own {', '.join(self.ours)} under triangle's license), "
                    f"under {self.license}")
        built = ""
        if self.built:
            built = f"; {', '.join(self.built)} built from Debian's source of {self.source} {self.source_version}"
        debian = f"Debian {self.suite}'s" if self.suite else "Debian's"
        return f"Notice for {', '.join(self.files)} (from {debian} {self.package} {self.version}{built}), under {self.license}"


def whole_file(component):
    """musl: the whole copyright file. Holders and license texts come from its
    paragraphs, but for those of Debian's own packaging (debian/*)."""
    text = read(component.copyright_file)
    kept = [p for p in copyright_paragraphs(text)[1:]
            if not (isinstance(p, FilesParagraph) and p.files[0].startswith("debian/"))]
    return text.rstrip(), kept


def runtime_paragraphs(component, folder):
    """MinGW-w64, compiler-rt: the paragraphs of the runtime's FOLDER and the
    default, and the license paragraphs they name."""
    header, *body = copyright_paragraphs(read(component.copyright_file))
    files = [p for p in body if isinstance(p, FilesParagraph) and any(
        pattern == "*" or pattern.startswith(folder) for pattern in p.files)]
    named = {name for p in files for name in license_names(p.license.synopsis)}
    standalone = [p for p in body if isinstance(p, LicenseParagraph)
                  and license_names(p.license.synopsis)[0] in named]
    notice = "\n\n".join(render(p) for p in [header, *files, *standalone])
    return notice, files + standalone


def gcc_runtime(component):
    """GCC's runtime: a statement that names the exception; the exception's
    text, from GCC's copyright file, for a DEP-5 License paragraph."""
    text = read(component.copyright_file)
    start = text.index("GCC RUNTIME LIBRARY EXCEPTION")
    end = text.index("requirements of the license of GCC.", start) + len("requirements of the license of GCC.")
    component.license = GCC_EXCEPTION
    component.holders = ["Free Software Foundation, Inc."]
    component.notice = (
        "Part of GCC's runtime library, Copyright (C) Free Software Foundation, Inc.,\n"
        "under the GNU General Public License version 3 or later with the GCC\n"
        "Runtime Library Exception, version 3.1. The exception lets a program that\n"
        "GCC compiled carry this code under terms of its own choice."
    )
    component.texts = {GCC_EXCEPTION: (
        "On Debian systems, the GNU General Public License version 3 is in\n"
        "/usr/share/common-licenses/GPL-3. The exception, from GCC's copyright file:\n\n"
        + text[start:end]
    )}


def from_paragraphs(component, notice, kept):
    component.notice = notice
    names, texts, holders_seen = [], {}, []
    for paragraph in kept:
        license = paragraph.license
        for name in license_names(license.synopsis):
            if name not in names:
                names.append(name)
        if license.text:  # a license text, in a Files paragraph or one of its own
            name = license_names(license.synopsis)[0]
            if license.text not in texts.get(name, ""):  # one name, several texts: public-domain
                texts[name] = f"{texts[name]}\n\n{license.text}" if name in texts else license.text
        if isinstance(paragraph, FilesParagraph):
            for holder in holders(paragraph):
                if holder not in holders_seen:
                    holders_seen.append(holder)
    component.license = " and ".join(names)
    component.holders = holders_seen
    component.texts = texts


def musl(component):
    from_paragraphs(component, *whole_file(component))


def musl_release(component):
    """musl's COPYRIGHT, whole: its MIT License, under the holders' line."""
    text = read(component.copyright_file)
    component.notice = text.rstrip()
    component.license = "MIT"
    component.holders = [re.search(r"^Copyright © (.+)$", text, re.M).group(1)]
    start = text.index("Permission is hereby granted")
    component.texts = {"MIT": text[start:text.index("-----", start)].strip()}


def released(built):
    """The component of a file built from a release's files (musl's reader)."""
    with open(built["release"], encoding="utf-8") as text:
        record = json.load(text)
    folder = os.path.dirname(built["release"])
    component = Component("", record["release"], "musl", os.path.join(folder, "upstream", "COPYRIGHT"), "musl",
                          source_version=record["release"], tarball=record["tarball"],
                          tarball_sha256=record["sha256"])
    musl_release(component)
    return component


def mingw_w64(component):
    from_paragraphs(component, *runtime_paragraphs(component, "mingw-w64-crt/"))


def compiler_rt(component):
    from_paragraphs(component, *runtime_paragraphs(component, "compiler-rt/lib/builtins/"))


# By Debian source package: the project it packages, and how its notice is made.
SOURCES = {
    r"musl": ("musl", musl),
    r"gcc-\d+(-cross(-ports)?)?|gcc-mingw-w64": ("gcc", gcc_runtime),  # -cross-ports: Debian 13 and later for armel
    r"mingw-w64": ("mingw-w64", mingw_w64),
    r"llvm-toolchain-\d+": ("compiler-rt", compiler_rt),  # its builtins, built here for Windows on ARM64
}


def codename():
    """The Debian release that the components come from, such as "bookworm"."""
    try:
        with open("/etc/os-release", encoding="utf-8") as release:
            found = re.search(r"^VERSION_CODENAME=\"?([^\"\n]*)", release.read(), re.M)
    except OSError:
        return ""
    return found.group(1) if found else ""


CODENAME = codename()


def built_from(path):
    """What FILE.json says of a file built here, or None for any other file."""
    try:
        with open(path + ".json", encoding="utf-8") as record:
            return json.load(record)
    except FileNotFoundError:
        return None


def laid(path):
    """The record of the unpacked package whose folder holds PATH, and the
    folder; None for a file of no such folder."""
    folder = os.path.dirname(os.path.abspath(path))
    while not os.path.isfile(os.path.join(folder, "laid.json")):
        if os.path.dirname(folder) == folder:
            return None
        folder = os.path.dirname(folder)
    with open(os.path.join(folder, "laid.json"), encoding="utf-8") as record:
        return json.load(record), folder


def package_of(path, built):
    """Where PATH is from: (package, version, source, source version,
    architecture, suite, copyright file), or a problem's text."""
    unpacked = laid(path)
    if unpacked:
        record, folder = unpacked
        if record["files"].get(os.path.relpath(os.path.abspath(path), folder)) != sha256(path):
            return f"{path} is not as {record['package']} {record['version']} laid it: not the file of its record"
        return (record["package"], record["version"], record["source"], record["source_version"],
                record["package"].split(":")[1], record["suite"], os.path.join(folder, record["copyright"]))
    if built:
        package = built["package"]
    else:
        owners = subprocess.run(["dpkg", "-S", path], capture_output=True, text=True, env=C_LOCALE)
        if owners.returncode:
            return f"no Debian package holds {path}, so it has no notice"
        package = owners.stdout.split(": ", 1)[0].split(", ")[0]  # "musl-dev:arm64: /usr/lib/..."
    version, source, source_version, architecture = output(
        "dpkg-query", "-W", "-f", "${Version} ${source:Package} ${source:Version} ${Architecture}", package).split()
    copyright_file = os.path.realpath(f"/usr/share/doc/{package.split(':')[0]}/copyright")
    return package, version, source, source_version, architecture, CODENAME, copyright_file


def components(files):
    """Groups the files by the package they came from. Returns (components,
    problems): a file from no package, or from a source package not known
    above, is a problem, and no component."""
    found, problems = {}, []
    for path in files:
        built = built_from(path)
        if built and "release" in built:
            if built["release"] not in found:
                found[built["release"]] = released(built)
            component = found[built["release"]]
            component.files.append(os.path.basename(path))
            component.built.append(os.path.basename(path))
            component.patches += [patch for patch in built["patches"] if patch not in component.patches]
            component.sources += [name for name in built["files"] if name not in component.sources]
            component.ours += [name for name in built["ours"] if name not in component.ours]
            continue
        origin = package_of(path, built)
        if isinstance(origin, str):
            problems.append(origin)
            continue
        package, version, source, source_version, architecture, suite, copyright_file = origin
        if built and built["source"] != f"{source} {source_version}":  # a toolchain's, built from Debian's source
            problems.append(f"{path} is built from {built['source']}, but {package} is from {source} {source_version}")
            continue
        upstream, make = next((known for pattern, known in SOURCES.items() if re.fullmatch(pattern, source)), ("", None))
        if make is None:
            problems.append(f"{path} is from Debian's {source}, whose license is not on file")
            continue
        if package not in found:
            found[package] = Component(package, version, source, copyright_file, upstream, architecture,
                                       source_version=source_version, suite=suite)
            make(found[package])
        found[package].files.append(os.path.basename(path))
        if built:
            found[package].built.append(os.path.basename(path))
    return sorted(found.values(), key=lambda c: c.files[0]), problems


def of_link(map_file, objdump, tool):
    """The components of the link that MAP records, and the problems; a map
    that cannot be read ends TOOL with the line that could not be."""
    try:
        return components(linkmap.linked_files(map_file, objdump))
    except linkmap.MapError as error:
        sys.exit(f"{tool}: the link map cannot be read: {error}")
