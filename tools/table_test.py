#!/usr/bin/env python3
"""tools/table on edited copies of the files it reads: check fails, naming
the file and the line, on a name that the presets do not make, on a text
that the table or the version no longer say, and on a row of the table
deleted or changed; set mends each of them, so that check passes and CMake
reads the presets that it wrote, one workflow for each Linux machine of the
table but the host's; and set refuses a version that is not three numbers,
rewriting nothing.

usage: tools/table_test.py CMAKE
"""

import json
import os
import re
import shutil
import subprocess
import sys
import tempfile

TOP = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
sys.path.insert(0, os.path.join(TOP, "downloads", "packaging"))
from report import report  # noqa: E402

READ = ["tools/table", "README.md", "HACKING.md", "CHANGELOG.md", "CMakeLists.txt", "CMakePresets.json",
        "downloads/machines.json", "downloads/packaging/install.cmake", "downloads/packaging/report.py"]
VERSION = next(line.split()[1] for line in open(os.path.join(TOP, "CMakeLists.txt"), encoding="utf-8")
               if line.startswith("    VERSION "))
with open(os.path.join(TOP, "downloads/machines.json"), encoding="utf-8") as table:
    MACHINES = json.load(table)
# The last Linux machine with a preset of its own, as the one deleted, and
# its Debian architecture, which only its names carry.
GONE = [key for key, row in MACHINES.items() if "debian" in row and "preset" not in row][-1]
GONE_ROW = next(line for line in open(os.path.join(TOP, "README.md"), encoding="utf-8")
                if f"-linux-{GONE}." in line)
GONE_LINE = open(os.path.join(TOP, "README.md"), encoding="utf-8").read().splitlines().index(GONE_ROW.rstrip("\n")) + 1
DEB = f"triangle_{VERSION}-1_amd64.deb"
OLD = "9.9.8"  # a version that no download has, for names to mend


def without_row(text):
    machines = json.loads(text)
    del machines[GONE]
    return json.dumps(machines, indent=2) + "\n"


def needs_changed(text):
    machines = json.loads(text)
    key = next(key for key, row in machines.items() if "needs" in row)
    machines[key]["needs"] += " Or newer."
    return json.dumps(machines, indent=2) + "\n"


def edit(old, new, count=1):
    def apply(text):
        assert old in text, old
        return text.replace(old, new, count or -1)
    return apply


def cross_line(text):
    return next(number for number, line in enumerate(text.splitlines(), 1) if "# the cross machines" in line)


HACKING_CROSS = cross_line(open(os.path.join(TOP, "HACKING.md"), encoding="utf-8").read())
DEB_LINE = next(number for number, line in enumerate(open(os.path.join(TOP, "README.md"), encoding="utf-8"), 1)
                if f"sha256sum -c {DEB}" in line)

# What is done to which file; the command; its exit status; what its output
# says; whether set leaves the tree's files as the clone has them.
CASES = [
    ("the clone's own", {}, "check", 0, "ok   README.md: as downloads/machines.json", True),
    ("a letter O for a zero", {"README.md": edit(f"sha256sum -c {DEB}", f"sha256sum -c {DEB.replace('.0-1', '.O-1')}")},
     "check", 1, f"FAIL README.md:{DEB_LINE}: {DEB.replace('.0-1', '.O-1')}.sha256 is no name that the presets make", True),
    ("the Debian package's release 2", {"README.md": edit(f"sha256sum -c {DEB}", f"sha256sum -c {DEB.replace('-1_', '-2_')}")},
     "check", 1, f"FAIL README.md:{DEB_LINE}: {DEB.replace('-1_', '-2_')}.sha256 is no name", True),
    ("a machine's row of the README deleted", {"README.md": edit(GONE_ROW, "")}, "check", 1,
     f"FAIL README.md:{GONE_LINE}: lacks '|", True),
    ("the names of another version", {"README.md": edit(VERSION, OLD, 0)}, "check", 1,
     f"is no name that the presets make of {VERSION}", True),
    ("a hand edit of the cross machines' install line", {"HACKING.md": edit(" qemu-user  # the cross", "  # the cross")},
     "check", 1, f"FAIL HACKING.md:{HACKING_CROSS + 1}: holds 'sudo apt-get install g++-", True),
    ("a preset line edited", {"CMakePresets.json": edit(f'"CMAKE_SYSTEM_PROCESSOR": "{GONE}"}}}}',
                                                        '"CMAKE_SYSTEM_PROCESSOR": "sparc64"}}')},
     "check", 1, "FAIL CMakePresets.json:", True),
    ("a row deleted from the table", {"downloads/machines.json": without_row}, "check", 1,
     f"FAIL README.md:{GONE_LINE}: holds '| ", False),
    ("a row deleted, then set", {"downloads/machines.json": without_row}, "set", 0, "CMakePresets.json: rewritten", False),
    ("a machine's needs changed, then set", {"downloads/machines.json": needs_changed}, "set", 0,
     "README.md: rewritten", False),
    ("the names of another version, then set", {"README.md": edit(VERSION, OLD, 0)}, "set", 0,
     f"download names of {VERSION}", True),
    ("a newer changelog entry", {"CHANGELOG.md": edit(f"## {VERSION} - ", f"## {OLD}1 - ")}, "check", 1,
     f"FAIL CHANGELOG.md:3: the newest entry is {VERSION}: {OLD}1", True),
    ("a version of two numbers, then set", {"CMakeLists.txt": edit(f"    VERSION {VERSION}\n", "    VERSION 1.2\n")},
     "set", 1, "project(VERSION 1.2) is not three numbers, X.Y.Z, as the download names have it: nothing rewritten",
     True),
    ("a version of four numbers, then set", {"CMakeLists.txt": edit(f"    VERSION {VERSION}\n", f"    VERSION {VERSION}.1\n")},
     "set", 1, "is not three numbers", True),
]
WRITTEN = ["CMakePresets.json", "README.md", "HACKING.md"]


def main(cmake):
    checks = []
    with tempfile.TemporaryDirectory() as scratch:
        for what, edits, command, status, said, own in CASES:
            tree = os.path.join(scratch, re.sub(r"\W+", "-", what))
            for name in READ:
                os.makedirs(os.path.dirname(os.path.join(tree, name)), exist_ok=True)
                shutil.copy(os.path.join(TOP, name), os.path.join(tree, name))
            for name, change in edits.items():
                with open(os.path.join(tree, name), encoding="utf-8") as file:
                    changed = change(file.read())
                with open(os.path.join(tree, name), "w", encoding="utf-8") as file:
                    file.write(changed)
            before = {name: open(os.path.join(tree, name), encoding="utf-8").read() for name in WRITTEN}

            def run(*arguments):
                return subprocess.run([sys.executable, "-B", os.path.join(tree, "tools/table"), *arguments],
                                      capture_output=True, text=True)

            done = run(*(["check", VERSION] if command == "check" else ["set"]))
            output = done.stdout + done.stderr
            problems = []
            if done.returncode != status or said not in output:
                problems.append(f"exit {done.returncode}, {output.strip()!r}")
            after = {name: open(os.path.join(tree, name), encoding="utf-8").read() for name in WRITTEN}
            if command == "set" and status == 0:
                again = run("check", VERSION)
                if again.returncode:
                    problems.append(f"check after set: {again.stdout.strip()!r}")
                ours = {name: open(os.path.join(TOP, name), encoding="utf-8").read() for name in WRITTEN}
                if (after == ours) != own:
                    problems.append("the written files are " + ("not " if own else "") + "the clone's")
                listed = subprocess.run([cmake, "--list-presets=workflow"], cwd=tree, capture_output=True, text=True)
                names = set(re.findall(r'^  "([^"]+)"', listed.stdout, re.M))
                machines = json.load(open(os.path.join(tree, "downloads/machines.json"), encoding="utf-8"))
                linux = {key for key, row in machines.items() if "debian" in row and "preset" not in row}
                if listed.returncode or not linux <= names or (names & set(MACHINES)) - linux:
                    problems.append(f"cmake --list-presets=workflow: {listed.returncode}, {sorted(names)}")
                if what.startswith("a row deleted"):
                    naming = [name for name in WRITTEN if re.search(rf"\b{GONE}\b", after[name])]
                    if naming:
                        problems.append(f"{', '.join(naming)} still name {GONE}")
            elif after != before:
                problems.append(f"tools/table {command} changed a file")
            checks.append((f"{what}: tools/table {command} exits {status}, saying {said!r}"
                           + (f": {'; '.join(problems)}" if problems else ""), not problems))
    return report(checks)


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__.strip())
    sys.exit(main(sys.argv[1]))
