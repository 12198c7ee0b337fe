#!/usr/bin/env python3
"""The downloads of a tree that differs from its commit, in a scratch clone
of SOURCE (its tracked files as they stand, committed there): the PRESET's
downloads of the clean clone carry VERSION, unmarked; then, with a tracked
file changed (src/main.cpp), the source workflow stops, naming it, and
leaves no source download; cpack, before the build has seen the change,
stops; after it, every download, the top folder of the archive, the
packages' versions and changelogs and the SBOMs carry VERSION+dirty
(version.cmake). The suite is left out of the clone's builds.

usage: changed_tree_test.py CMAKE CPACK SOURCE PRESET VERSION
"""

import glob
import gzip
import io
import json
import os
import re
import subprocess
import sys
import tarfile
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from report import output, report  # noqa: E402  (beside this file)

SKIP = 77  # the test's SKIP_RETURN_CODE


def run(command, cwd):
    """COMMAND's run in CWD; where it fails, the end of what it said is
    printed."""
    done = subprocess.run(command, cwd=cwd, capture_output=True, text=True, stdin=subprocess.DEVNULL)
    if done.returncode:
        print(f"{' '.join(command)}: exit {done.returncode}:", *(done.stdout + done.stderr).splitlines()[-12:],
              sep="\n  ")
    return done


def carries(folder, version):
    """(what, holds) for each download in FOLDER: its version is VERSION."""
    checks = []
    mark = re.escape(version)
    for path in sorted(glob.glob(os.path.join(folder, "triangle[-_]*"))):
        name = os.path.basename(path)
        checks.append((f"{name}: named {version}", re.match(rf"triangle[-_]{mark}[-_.]", name)))
        if name.endswith(".cdx.json"):
            with open(path, encoding="utf-8") as text:
                program = json.load(text)["metadata"]["component"]
            field = f"{program['version']}, {program['bom-ref']}"
            checks.append((f"{name}: the SBOM's version and bom-ref: {field}", field == f"{version}, triangle@{version}"))
        elif name.endswith(".tar.gz"):
            with tarfile.open(path) as archive:
                top = archive.getnames()[0]
            checks.append((f"{name}: its top folder {top}", name == top + ".tar.gz"))
        elif name.endswith(".deb"):
            field = output("dpkg-deb", "-f", path, "Version").strip()
            files = subprocess.run(["dpkg-deb", "--fsys-tarfile", path], capture_output=True, check=True).stdout
            with tarfile.open(fileobj=io.BytesIO(files)) as tree:
                changelog = tree.extractfile("./usr/share/doc/triangle/changelog.Debian.gz").read()
            entry = gzip.decompress(changelog).decode().splitlines()[0]
            checks.append((f"{name}: Version {field}, changelog {entry!r}",
                           re.fullmatch(rf"{mark}-\d+", field) and entry.startswith(f"triangle ({field}) ")))
        elif name.endswith(".rpm"):
            field = output("rpm", "-qp", "--queryformat", "%{VERSION}-%{RELEASE}", path)
            entry = output("rpm", "-qp", "--changelog", path).splitlines()[0]
            checks.append((f"{name}: Version-Release {field}, changelog {entry!r}",
                           re.fullmatch(rf"{mark}-\d+", field) and entry.endswith(f" - {field}")))
    return checks


def main(argv):
    if len(argv) != 6:
        sys.exit(__doc__.strip())
    cmake, cpack, source, preset, version = argv[1:]
    if not os.path.isdir(os.path.join(source, ".git")):
        print(f"{source} is no git clone (a source download?): no commit to change")
        return SKIP
    checks = []
    with tempfile.TemporaryDirectory() as scratch:
        clone = os.path.join(scratch, "clone")
        subprocess.run(["git", "clone", "--quiet", source, clone], check=True)
        # SOURCE's own changes, if any, are the clone's commit: what is
        # tested is the tree as it stands.
        changes = subprocess.run(["git", "-C", source, "diff", "--binary", "HEAD"], capture_output=True,
                                 check=True).stdout
        if changes:
            subprocess.run(["git", "-C", clone, "apply", "--index"], input=changes, check=True)
            subprocess.run(["git", "-C", clone, "-c", "user.name=test", "-c", "user.email=test@example.org",
                            "-c", "commit.gpgsign=false", "commit", "--quiet", "--no-verify",
                            "--message", "the tree as it stands"], check=True)
        folder = os.path.join(clone, "build", preset)
        configure = [cmake, "--preset", preset, "-DBUILD_TESTING=OFF"]
        build = [cmake, "--build", "--preset", preset]
        package = [cpack, "--preset", preset]
        for step in configure, build, package:
            done = run(step, clone)
            checks.append((f"clean: {' '.join(step[1:])}: exit {done.returncode}", done.returncode == 0))
        clean = sorted(map(os.path.basename, glob.glob(os.path.join(folder, "triangle[-_]*"))))
        checks += [(f"clean: {what}", holds) for what, holds in carries(folder, version)]

        with open(os.path.join(clone, "src", "main.cpp"), "a", encoding="utf-8") as program:
            program.write("// a change that is not committed\n")
        done = run([cmake, "--workflow", "--preset", "source"], clone)
        left = glob.glob(os.path.join(clone, "build", "source", "triangle-*"))
        checks.append((f"changed: the source workflow stops, naming src/main.cpp, and leaves no download: "
                       f"exit {done.returncode}, {left}",
                       done.returncode != 0 and "  src/main.cpp\n" in done.stderr + done.stdout and not left))
        done = run(package, clone)
        checks.append((f"changed after the build: cpack stops: exit {done.returncode}",
                       done.returncode != 0 and "it changed after the build" in done.stdout + done.stderr))
        for step in build, package:
            done = run(step, clone)
            checks.append((f"changed: {' '.join(step[1:])}: exit {done.returncode}", done.returncode == 0))
        marked = f"{version}+dirty"
        names = sorted(map(os.path.basename, glob.glob(os.path.join(folder, "triangle[-_]*"))))
        checks.append((f"changed: the clean downloads' names, each marked {marked}: {names}",
                       clean and names == sorted(name.replace(version, marked, 1) for name in clean)))
        checks += [(f"changed: {what}", holds) for what, holds in carries(folder, marked)]
    return report(checks)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
