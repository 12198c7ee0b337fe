#!/usr/bin/env python3
"""The build's Python is the one that CMake finds, and every step runs it: a
configure of this source, and the build of the reader (musl/build-reader's
record), with -DPython3_EXECUTABLE naming this test's own Python, pass where
the PATH has no python3 or one that must not run; an interpreter older than
the scripts need (the top CMakeLists' python_oldest) stops the configure,
with a message that names it, and HACKING.md says that oldest. The old one
is this Python, saying it is the release before the oldest.

usage: python_test.py SOURCE SCRATCH GENERATOR MAKE_PROGRAM C_COMPILER CXX_COMPILER
"""

import os
import re
import shutil
import subprocess
import sys


def write(path, text, mode=0o644):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as file:
        file.write(text)
    os.chmod(path, mode)


def main():
    source, scratch, generator, make, c, cxx = sys.argv[1:7]
    with open(os.path.join(source, "CMakeLists.txt"), encoding="utf-8") as text:
        major, minor = re.search(r"^set\(python_oldest (\d+)\.(\d+)\)$", text.read(), re.M).groups()
    oldest, older = f"{major}.{minor}", (int(major), int(minor) - 1, 20)
    with open(os.path.join(source, "HACKING.md"), encoding="utf-8") as text:
        said = re.findall(r"^- Python: (\S+) or newer", text.read(), re.M)
    shutil.rmtree(scratch, ignore_errors=True)
    # The PATH's tools, less every python: links to each, first found first.
    bare = os.path.join(scratch, "bin")
    os.makedirs(bare)
    for folder in os.environ["PATH"].split(os.pathsep):
        if os.path.isdir(folder):
            for name in os.listdir(folder):
                path = os.path.join(folder, name)
                if not name.startswith("python") and os.access(path, os.X_OK) and \
                        not os.path.lexists(os.path.join(bare, name)):
                    os.symlink(path, os.path.join(bare, name))
    # A python3 that must not run, and an old one: this Python, saying it is older.
    trap = os.path.join(scratch, "trap")
    write(os.path.join(trap, "python3"), f"#!/bin/sh\necho 'the PATH python3 ran' >>'{scratch}/trapped'\nexit 1\n", 0o755)
    old = os.path.join(scratch, "old", "python3")
    write(os.path.join(scratch, "old", "site", "sitecustomize.py"),
          f"import sys\nsys.version_info = ({older[0]}, {older[1]}, {older[2]}, 'final', 0)\n")
    write(old, f"#!/bin/sh\nPYTHONPATH='{scratch}/old/site' exec '{sys.executable}' \"$@\"\n", 0o755)

    # What: the PATH, the Python named, whether the configure passes, what it says.
    cases = [
        ("no python3 on the PATH", [bare], sys.executable, True, ""),
        ("a python3 on the PATH that must not run", [trap, bare], sys.executable, True, ""),
        ("an old Python named", [bare], old, False,
         f"The build's scripts need Python {oldest} or newer, and {old} is {'.'.join(map(str, older))}: install one, "
         "or name it with -DPython3_EXECUTABLE=/path/to/python3"),
    ]
    failures = []
    if said != [oldest]:
        print(f"FAIL HACKING.md says the oldest Python is {' and '.join(said) or 'nothing'} ('- Python: X.Y or newer'), "
              f"and CMakeLists.txt's python_oldest is {oldest}")
        failures.append("HACKING.md")
    else:
        print(f"ok   HACKING.md says Python {oldest} or newer, as CMakeLists.txt's python_oldest")
    for number, (what, path, python, passes, message) in enumerate(cases):
        build = os.path.join(scratch, f"build-{number}")
        env = {**os.environ, "PATH": os.pathsep.join(path)}
        env.pop("PYTHONPATH", None)
        steps = [[shutil.which("cmake"), "-S", source, "-B", build, "-G", generator, f"-DCMAKE_MAKE_PROGRAM={make}",
                  f"-DCMAKE_C_COMPILER={c}", f"-DCMAKE_CXX_COMPILER={cxx}", f"-DPython3_EXECUTABLE={python}"],
                 [shutil.which("cmake"), "--build", build, "--target", "musl-reader"]]
        said = ""
        for step in steps if passes else steps[:1]:
            done = subprocess.run(step, env=env, capture_output=True, text=True)
            said += done.stdout + done.stderr
            if done.returncode:
                break
        recorded = os.path.exists(os.path.join(build, "musl", "reader.o.json"))
        trapped = os.path.exists(os.path.join(scratch, "trapped"))
        holds = (done.returncode == 0) == passes and recorded == passes and not trapped \
            and " ".join(message.split()) in " ".join(said.split())
        print(f"{'ok  ' if holds else 'FAIL'} {what}, -DPython3_EXECUTABLE={python}: the configure "
              f"{'passes, and the reader and its record are built' if passes else 'stops: ' + message}"
              + ("" if holds else f"\n{said.strip()}"))
        if not holds:
            failures.append(what)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
