#!/usr/bin/env python3
"""tools/version on edited copies of the files it reads: check fails on each
name that the presets do not make and on a table row of mixed machines or
none; set mends any version and package release, wrong or old, and refuses a
version that is not three numbers, rewriting nothing.

usage: tools/version_test.py
"""

import os
import shutil
import subprocess
import sys
import tempfile

TOP = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
sys.path.insert(0, os.path.join(TOP, "downloads", "packaging"))
from report import report  # noqa: E402

READ = ["tools/version", "README.md", "CHANGELOG.md", "CMakeLists.txt",
        "downloads/machines.json", "downloads/packaging/install.cmake"]
# The cases are written for a version of 1.11.0, and another of 1.12.0; they
# are run with project(VERSION)'s own, and 9.9.9 for the other.
CURRENT = next(line.split()[1] for line in open(os.path.join(TOP, "CMakeLists.txt"), encoding="utf-8")
               if line.startswith("    VERSION "))
VERSION = "VERSION 1.11.0\n"
RISCV_ROW = next(line + "\n" for line in open(os.path.join(TOP, "README.md"), encoding="utf-8")
                 if line.startswith("| 64-bit RISC-V |"))

# What is done to the README (old, new, how many: 0 for all) and to
# CMakeLists.txt's version; the command; its exit status; what its output
# says; whether the README is then the clone's own.
CASES = [
    ("the clone's own", [], None, "check 1.11.0", 0, "", True),
    ("a letter O for a zero", [("triangle-1.11.0-1.x86_64", "triangle-1.11.O-1.x86_64", 1)], None,
     "check 1.11.0", 1, "others: triangle-1.11.O-1.x86_64.rpm ", False),
    ("the Debian package's release 2", [("triangle_1.11.0-1_amd64.deb` |", "triangle_1.11.0-2_amd64.deb` |", 1)],
     None, "check 1.11.0", 1, "others: triangle_1.11.0-2_amd64.deb ", False),
    ("a version of two numbers", [("triangle-1.11.0-linux-x86_64.tar.gz`", "triangle-1.11-linux-x86_64.tar.gz`", 1)],
     None, "check 1.11.0", 1, "others: triangle-1.11-linux-x86_64.tar.gz ", False),
    ("an arm64 package in the x86-64 row", [("triangle_1.11.0-1_amd64.deb` |", "triangle_1.11.0-1_arm64.deb` |", 1)],
     None, "check 1.11.0", 1, "rows that are not: x86-64; machines with none: x86_64", False),
    ("no riscv64 row", [(RISCV_ROW, "", 1)], None, "check 1.11.0", 1, "machines with none: riscv64", False),
    ("all of a version of two numbers", [("1.11.0", "1.2", 0)], None, "check 1.2", 1,
     "FAIL CMakeLists.txt: the version is three numbers", False),
    ("set: the wrong names mended",
     [("triangle-1.11.0-1.x86_64", "triangle-1.11.O-1.x86_64", 1), ("_1.11.0-1_amd64.deb` |", "_1.11.0-2_amd64.deb` |", 1),
      ("triangle-1.11.0-linux-x86_64.tar.gz`", "triangle-1.11-linux-x86_64.tar.gz`", 1),
      ("triangle-1.11.0-1.aarch64.rpm", "triangle-1.2-1.aarch64.rpm", 1), ("1.11.0-1_s390x", "1.12.0.1-1_s390x", 1),
      ("triangle-1.11.0.tar.gz", "triangle-1.2.tar.gz", 1)],
     None, "set", 0, "37 download names of 1.11.0", True),
    ("set: names of 1.12.0.1 mended", [("1.11.0", "1.12.0.1", 0)], None, "set", 0, "", True),
    ("set: a version of two numbers refused", [], "VERSION 1.2\n", "set", 1,
     "project(VERSION 1.2) is not three numbers, X.Y.Z, as the download names have it: nothing rewritten", True),
    ("set: a version of four numbers refused", [], "VERSION 1.12.0.1\n", "set", 1, "is not three numbers", True),
    ("set: 1.12.0 then back", [], "VERSION 1.12.0\n", "set, back", 0, "", True),
]



def for_current(value):
    if value == RISCV_ROW:  # the README's own, of CURRENT already
        return value
    if isinstance(value, str):
        return value.replace("1.12.0", "9.9.9").replace("1.11.0", CURRENT)
    if isinstance(value, (list, tuple)):
        return type(value)(for_current(item) for item in value)
    return value


CASES = for_current(CASES)
VERSION = for_current(VERSION)


def main():
    checks = []
    with tempfile.TemporaryDirectory() as scratch:
        for what, edits, version, command, status, said, own in CASES:
            tree = os.path.join(scratch, what.replace(" ", "-").replace(":", ""))
            for name in READ:
                os.makedirs(os.path.dirname(os.path.join(tree, name)), exist_ok=True)
                shutil.copy(os.path.join(TOP, name), os.path.join(tree, name))
            readme_path = os.path.join(tree, "README.md")
            with open(readme_path, encoding="utf-8") as file:
                original = readme = file.read()
            for old, new, count in edits:
                assert old in readme, old
                readme = readme.replace(old, new, count or -1)
            with open(readme_path, "w", encoding="utf-8") as file:
                file.write(readme)

            def run(arguments, version):
                with open(os.path.join(TOP, "CMakeLists.txt"), encoding="utf-8") as file:
                    lists = file.read()
                with open(os.path.join(tree, "CMakeLists.txt"), "w", encoding="utf-8") as file:
                    file.write(lists.replace(VERSION, version or VERSION, 1))
                return subprocess.run([sys.executable, "-B", os.path.join(tree, "tools/version"), *arguments],
                                      capture_output=True, text=True)

            if command == "set, back":
                done = run(["set"], version)
                done = run(["set"], VERSION) if done.returncode == 0 else done
            else:
                done = run(command.split(), version)
            if command.startswith("set") and done.returncode == 0:
                said_by_set = done.stdout
                done = run(["check", CURRENT], VERSION)
                done.stdout = said_by_set + done.stdout
            output = done.stdout + done.stderr
            with open(readme_path, encoding="utf-8") as file:
                readme_after = file.read()
            holds = done.returncode == status and said in output and (readme_after == original) == own
            checks.append((f"{what}: tools/version {command} exits {status}, saying {said!r}, and the README is "
                           f"{'the clone' if own else 'not the clone'}'s"
                           + ("" if holds else f": exit {done.returncode}, {output.strip()!r}"), holds))
    return report(checks)


if __name__ == "__main__":
    sys.exit(main())
