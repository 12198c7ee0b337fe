#!/usr/bin/env python3
"""The record of a preset's build environment: the Debian packages that can
change its downloads' bytes, each at this machine's version, in the form of
Debian's .buildinfo (deb822). Written beside the downloads by the package
step (after-cpack.cmake), named as the archive is, with .buildinfo; laid
again by downloads/rebuild.

usage: buildinfo.py write OUT PRESET SOURCE BUILD MAP VERSION PROGRAM...
       buildinfo.py traced TRACE RECORD
       buildinfo.py pins RECORD

write: the record. Its packages are those that hold
  - each PROGRAM (the compilers, binutils, CMake and CPack, Ninja, Python,
    dpkg-deb, rpmbuild, tar, gzip, patch, git, strip-nondeterminism: what
    CMake found, install.cmake), and the compiler's own programs (cc1plus,
    cc1, collect2, as, ld, as it names them);
  - each file that the build read: the headers of every compile (Ninja's
    record of them), the files that the link took in (MAP: the start files,
    libgcc, musl or MinGW-w64), the copyright files that the notices quote,
    the Python modules that the steps import from outside Python's own
    library (python3-debian...), the Perl modules of strip-nondeterminism,
    CMake's modules, rpm's macros and the magic that rpmbuild classifies
    files with.
  Which package holds a file is dpkg's (a file that a package diverts is the
  diverting package's: binutils-multiarch's objdump, where installed). A
  program that no package holds (a Python of pyenv's, say) stops it: the
  record could not name it. Its other fields: the suites and component of
  this machine's Debian release, the source's commit (git's, or
  downloads/commit-time's in a source download), and the commit's time, as
  Build-Date and as the time stamp of Debian's snapshot archive (debian and
  debian-security) that holds these versions after a point release has
  moved on. What the build made in its cache from Debian's sources (Windows
  on ARM64's C runtime and builtins, with their wrappers of clang-14) no
  package holds: Built-From-Source names those sources, as the FILE.json
  records beside the files do, and downloads/rebuild does not lay them.
  Nothing else of the machine: no host name, no path, no other time. So the
  same commit and the same packages give the same bytes.
traced: checks RECORD against TRACE, strace's log of the preset's
  configure, build and package steps (downloads/trace runs them so): every
  package whose programs the steps ran, or whose files they read, is in the
  record, but for what the record leaves out on purpose, as no byte of a
  download comes from it:
  - the programs' run-time: the shared libraries that the loader maps, and
    the standard libraries of Python and Perl, at whatever version apt gives
    with the recorded packages;
  - the shell and the utilities that scripts run to name, move and select
    files (bash, dash, coreutils, findutils, grep, sed, diffutils, mawk);
  - what the C library and the interpreters read of the machine: locales,
    time zones, /etc, dpkg's and apt's own files, and the metadata of
    installed Python packages that Python scans as it starts.
  Whether these really leave the bytes alone is downloads/rebuild's to show:
  its root has the mirror's versions of them, not this machine's.
pins: the record's packages, one NAME=VERSION (NAME:ARCH for another
  architecture) a line, as apt-get install takes them.
"""

import datetime
import glob
import json
import os
import re
import shutil
import subprocess
import sys

import linkmap
from report import report, usage

C_LOCALE = {**os.environ, "LC_ALL": "C"}
PLUMBING = {"bash", "dash", "coreutils", "findutils", "grep", "sed", "diffutils", "mawk", "util-linux",
            "debianutils", "libc-bin"}


def output(*command, check=True):
    return subprocess.run(command, capture_output=True, text=True, check=check, env=C_LOCALE).stdout


def variants(path):
    """PATH as dpkg may list it: Debian 12 merges /bin into /usr/bin, but its
    packages list their files where they were before."""
    found = [path, os.path.normpath(path), os.path.realpath(path)]
    for merged, old in (("/usr/bin/", "/bin/"), ("/usr/sbin/", "/sbin/"), ("/usr/lib/", "/lib/"),
                        ("/usr/lib64/", "/lib64/")):
        for candidate in list(found):
            if candidate.startswith(merged):
                found.append(old + candidate[len(merged):])
            elif candidate.startswith(old):
                found.append(merged + candidate[len(old):])
    return list(dict.fromkeys(found))


def owners(paths):
    """{path: [package, ...]} for each of PATHS that a package holds: the
    diverting package for a diverted file."""
    asked = {variant: path for path in paths for variant in variants(path)}
    found = {}
    # dpkg-query -S takes patterns; each path is asked as it is, in batches.
    names = sorted(asked)
    for start in range(0, len(names), 200):
        text = output("dpkg-query", "-S", *names[start:start + 200], check=False)
        diverted = {}
        for line in text.splitlines():
            match = re.match(r"diversion by (\S+) from: (.*)$", line)
            if match:
                diverted[match.group(2)] = match.group(1)
                continue
            if line.startswith("diversion by "):
                continue
            held, _, path = line.partition(": ")
            if path in asked and asked[path] not in found:
                found[asked[path]] = [name.strip() for name in held.split(",")]
        for path, package in diverted.items():
            if path in asked:
                found[asked[path]] = [package]
    return found


def compiler_programs(program):
    """The compiler behind a toolchain's wrapper script, and its own programs.
    A wrapper that the build made (compiler-wrapper.cmake's) names the
    compiler's path; one of the toolchain made in the cache (Windows on
    ARM64's) execs the compiler by name with its configuration, and is asked
    itself, as the build asks it."""
    asked = None
    try:
        with open(program, encoding="utf-8") as script:
            text = script.read()
        wrapped = re.search(r"^exec '([^']*)'", text, re.M)
        named = re.search(r"^exec ([^'\s]+) ", text, re.M)
        if wrapped:
            program = wrapped.group(1)
        elif named:
            asked, program = program, shutil.which(named.group(1)) or named.group(1)
    except (OSError, UnicodeDecodeError):
        pass
    found = [program]
    if asked:
        program = asked
    name = os.path.basename(program)
    if re.search(r"(g\+\+|gcc|clang\+\+|clang)(-[0-9.]+)?$", name):
        for tool in ("cc1plus", "cc1", "collect2", "as", "ld"):
            named = output(program, f"-print-prog-name={tool}", check=False).strip()
            if named and not os.path.isabs(named):
                named = shutil.which(named) or ""
            if named and os.path.exists(named):
                found.append(named)
        # The headers that the compiler reads of itself (stdc-predef.h), as the
        # toolchain files' queries of it do.
        headers = output(program, "-xc++", "-E", "-M", "/dev/null", check=False)
        found += re.findall(r"(/\S+\.h)\b", headers)
        sibling = os.path.join(os.path.dirname(program), re.sub(r"g\+\+", "gcc", name))
        if sibling != program and os.path.exists(sibling) and not asked:
            found.append(sibling)
    return found


def python_modules(python):
    """The files of the modules that the steps' Python imports from outside
    its own standard library."""
    code = ("import sys, sysconfig\n"
            "started = set(sys.modules)\n"  # the site's own, and what .pth files of other packages import
            "import debian.copyright, debian.deb822\n"
            # what CMake's FindPython asks of the interpreter, at the configure,
            # where it has distutils (Python 3.12 has none, nor a Debian 12
            # without python3-distutils or setuptools: FindPython then asks
            # sysconfig, as this does)
            "import warnings; warnings.simplefilter('ignore')\n"
            "try:\n"
            "    from distutils import sysconfig as asked\n"
            "except ImportError:\n"
            "    pass\n"
            "std = (sysconfig.get_paths()['stdlib'], sysconfig.get_paths()['platstdlib'])\n"
            "for name, m in list(sys.modules.items()):\n"
            "    f = getattr(m, '__file__', None)\n"
            "    if f and name not in started and not f.startswith(std): print(f)\n")
    return [line for line in output(python, "-c", code).splitlines() if "/dist-packages/" in line]


def perl_modules():
    """The Perl modules of strip-nondeterminism, outside Perl's own."""
    text = output("perl", "-MFile::StripNondeterminism", "-MFile::StripNondeterminism::handlers::zip", "-e",
                  'print "$_\\n" for values %INC', check=False)
    return [line for line in text.splitlines() if line.startswith("/usr/share/perl5/")]


def build_files(build, map_file):
    """The files of the machine that the compiles and the link read."""
    files = set()
    deps = output("ninja", "-C", build, "-t", "deps", check=False)
    for line in deps.splitlines():
        line = line.strip()
        if line.startswith("/usr/"):
            files.add(line)
    for line in glob.glob(os.path.join(build, "**", "*.d"), recursive=True):
        if not os.path.isfile(line):
            continue
        with open(line, encoding="utf-8", errors="replace") as depfile:
            files.update(re.findall(r"(/usr/\S+)", depfile.read().replace("\\\n", " ")))
    try:
        members, objects = linkmap.read_file(map_file)
        files.update(path for path in [*members, *objects] if path.startswith("/usr/"))
    except (OSError, linkmap.MapError):
        pass
    return sorted(files)


def deb_name(package, architecture, build_architecture):
    name = package.split(":")[0]
    return name if architecture in ("all", build_architecture) else f"{name}:{architecture}"


def commit(source):
    found = output("git", "-C", source, "rev-parse", "HEAD", check=False).strip()
    if re.fullmatch(r"[0-9a-f]{40}", found):
        return found
    try:  # a source download's: git archive wrote it there
        with open(os.path.join(source, "downloads", "commit-time"), encoding="utf-8") as text:
            found = re.findall(r"^[0-9a-f]{40}$", text.read(), re.M)
    except OSError:
        found = []
    return found[0] if found else "unknown"


def release():
    with open("/etc/os-release", encoding="utf-8") as text:
        fields = dict(re.findall(r'^(\w+)="?([^"\n]*)"?$', text.read(), re.M))
    return fields.get("ID", ""), fields.get("VERSION_CODENAME", "")


def write(out, preset, source, build, map_file, version, *programs):
    build_architecture = output("dpkg", "--print-architecture").strip()
    wanted = []
    for program in programs:
        if program and not os.path.isabs(program):
            program = shutil.which(program) or program
        if program:
            wanted += compiler_programs(program)
    python = next((p for p in programs if re.search(r"python3[.0-9]*$", os.path.basename(p))), None)
    files = build_files(build, map_file)
    if python:
        files += python_modules(python)
    if any(os.path.basename(p) == "strip-nondeterminism" for p in programs):
        files += perl_modules()
    cmake_root = glob.glob("/usr/share/cmake-*/Modules/CPack.cmake")
    files += cmake_root[:1]
    if any(os.path.basename(p) == "rpmbuild" for p in programs):
        files += ["/usr/lib/rpm/macros", "/usr/share/misc/magic.mgc"]
    held = owners(wanted + files)
    # What the build made in the cache from Debian's sources (Windows on
    # ARM64's C runtime, headers and builtins) no package holds: the record
    # names the sources instead, as the FILE.json beside its files do.
    cache = os.path.realpath(os.path.join(os.environ.get("XDG_CACHE_HOME") or os.path.expanduser("~/.cache"), "triangle"))
    made = {os.path.relpath(os.path.realpath(path), cache).split(os.sep)[0] for path in wanted
            if path not in held and os.path.realpath(path).startswith(cache + os.sep)}
    missing = [program for program in wanted if program not in held
               and os.path.relpath(os.path.realpath(program), cache).split(os.sep)[0] not in made]
    built_from = set()
    for folder in made:
        for record_file in glob.glob(os.path.join(cache, folder, "**", "*.json"), recursive=True):
            with open(record_file, encoding="utf-8") as text:
                source_name, _, source_version = json.load(text).get("source", "").partition(" ")
            if source_version:
                built_from.add((source_name, source_version))
    if missing:
        sys.exit(f"buildinfo.py: no Debian package holds {', '.join(missing)}, so the record cannot name it: "
                 "build with Debian's own (-DPython3_EXECUTABLE=/usr/bin/python3 for Python)")
    packages = set()
    for path, names in held.items():
        packages.add(names[0])
    # The copyright files that the notices quote are those of the linked files' packages.
    copyrights = []
    for package in packages:
        copyright_file = os.path.realpath(f"/usr/share/doc/{package.split(':')[0]}/copyright")
        if os.path.exists(copyright_file):
            copyrights.append(copyright_file)
    for path, names in owners(copyrights).items():
        if not set(names) & packages:
            packages.add(names[0])
    lines = output("dpkg-query", "-W", "-f", "${binary:Package}\t${Version}\t${Architecture}\n", *sorted(packages))
    entries = sorted({(deb_name(name, arch, build_architecture), version_)
                      for name, version_, arch in (line.split("\t") for line in lines.splitlines())})
    time = os.environ.get("SOURCE_DATE_EPOCH", "0")
    when = datetime.datetime.fromtimestamp(int(time), datetime.timezone.utc)
    distribution, codename = release()
    record = (
        "Format: 1.0\n"
        "Source: triangle\n"
        f"Version: {version}\n"
        f"Preset: {preset}\n"
        f"Build-Origin: {distribution.capitalize()}\n"
        f"Build-Architecture: {build_architecture}\n"
        f"Build-Date: {when.strftime('%a, %d %b %Y %H:%M:%S +0000')}\n"
        f"Source-Commit: {commit(source)}\n"
        f"Suites: {codename} {codename}-updates {codename}-security\n"
        "Components: main\n"
        f"Snapshot: {when.strftime('%Y%m%dT%H%M%SZ')} debian debian-security\n"
        "Installed-Build-Depends:\n"
        + ",\n".join(f" {name} (= {version_})" for name, version_ in entries) + "\n"
        + ("Built-From-Source:\n" + ",\n".join(f" {name} (= {version_})" for name, version_ in sorted(built_from)) + "\n"
           if built_from else "")
    )
    with open(out + ".new", "w", encoding="utf-8") as text:
        text.write(record)
    os.replace(out + ".new", out)
    return 0


def pinned(record):
    """The record's packages: [(name, version)]."""
    with open(record, encoding="utf-8") as text:
        content = text.read()
    part = re.search(r"^Installed-Build-Depends:\n((?: .*\n?)*)", content, re.M)
    return re.findall(r"^ (\S+) \(= ([^)]+)\)", part.group(1) if part else "", re.M)


def field(record, name):
    with open(record, encoding="utf-8") as text:
        found = re.search(rf"^{name}: (.*)$", text.read(), re.M)
    return found.group(1) if found else ""


def pins(record):
    for name, version in pinned(record):
        print(f"{name}={version}")
    return 0


LEFT_OUT = re.compile(
    r"\.so(\.[0-9.]+)?$"  # shared libraries, which the loader maps
    r"|^/usr/lib/python3\.[0-9]+/|^/usr/share/perl/|^/usr/lib/[^/]+/perl(-base|5)?/"  # interpreters' own libraries
    r"|\.(egg|dist)-info(/|$)|\.pth$"  # installed Python packages' metadata
    r"|^/usr/lib/locale/|^/usr/share/locale/|/gconv/|^/usr/share/zoneinfo/|^/usr/lib/ssl/|^/usr/share/i18n/"
    r"|^/etc/|^/var/")


def traced(trace, record):
    """Checks that RECORD names every package that TRACE shows the steps used."""
    used = {}
    pattern = re.compile(r'^\d+\s+(execve|openat|open)\((?:AT_FDCWD, )?"(/[^"]+)".*\) = \d+')
    with open(trace, encoding="utf-8", errors="replace") as log:
        for line in log:
            match = pattern.match(line)
            if not match:
                continue
            kind, path = match.groups()
            if kind != "execve" and (LEFT_OUT.search(path) or os.path.isdir(path)):
                continue
            if path.startswith(("/proc/", "/dev/", "/sys/", "/tmp/", "/var/tmp/", "/root/", "/home/", "/work/")):
                continue
            path = re.sub(r"/__pycache__/([^/.]+)\.[^/]*\.pyc$", r"/\1.py", path)
            used.setdefault(path, kind)
    held = owners(sorted(used))
    architecture = output("dpkg", "--print-architecture").strip()
    recorded = {name for name, _ in pinned(record)}
    checks, seen = [], set()
    for path, names in sorted(held.items()):
        plain = [deb_name(name, name.split(":")[1] if ":" in name else architecture, architecture)
                 for name in names]
        if set(plain) & recorded or set(n.split(":")[0] for n in plain) & PLUMBING or plain[0] in seen:
            continue
        seen.add(plain[0])
        checks.append((f"{plain[0]} is recorded: the steps {'ran' if used[path] == 'execve' else 'read'} {path}",
                       False))
    checks.append((f"every package that the trace shows is recorded, or left out on purpose "
                   f"({len(recorded)} recorded, {len(held)} files of packages traced)", not checks))
    return report(checks)


def main(argv):
    command, arguments = usage(__doc__, argv, {"write": (write, range(6, 100)), "traced": (traced, 2),
                                               "pins": (pins, 1)})
    return command(*arguments)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
