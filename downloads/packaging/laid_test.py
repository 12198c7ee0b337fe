#!/usr/bin/env python3
"""A Debian package unpacked in the cache (downloads/debian-unpacked), as the
build takes it and as the notices name its files (components.py), on copies
of FOLDER, the package as the configure laid it, in scratch caches. Runs
offline in a network namespace of its own (unshare -rn) where it says so,
with apt's retries, which there only wait, turned off; once online, to lay
a changed copy again.

usage: laid_test.py SCRIPT PACKAGE:ARCH SUITE VERSION FOLDER
"""

import os
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import components  # noqa: E402  (beside this file)
from report import report  # noqa: E402

SKIP = 77  # the test's SKIP_RETURN_CODE


def main(argv):
    if len(argv) != 6:
        sys.exit(__doc__.strip())
    script, package, suite, version, laid = argv[1:]
    name = os.path.basename(laid)
    if subprocess.run(["unshare", "-rn", "true"], capture_output=True).returncode:
        print("unshare -rn cannot make a network namespace here: nothing to run offline in")
        return SKIP
    checks = []
    with tempfile.TemporaryDirectory() as scratch:
        no_retries = os.path.join(scratch, "apt.conf")
        with open(no_retries, "w", encoding="utf-8") as conf:
            conf.write('Acquire::Retries "0";\n')

        def lay(case, offline, change=None):
            """Runs SCRIPT in a cache of its own, which holds a copy of the
            package that CHANGE(copy) changed, or nothing without CHANGE."""
            cache = os.path.join(scratch, case.replace(" ", "-"))
            folder = os.path.join(cache, "triangle", name)
            if change:
                shutil.copytree(laid, folder, symlinks=True)
                change(folder)
            command = (["unshare", "-rn"] if offline else []) + [sys.executable, script, package, suite, version]
            env = {**os.environ, "XDG_CACHE_HOME": cache, **({"APT_CONFIG": no_retries} if offline else {})}
            done = subprocess.run(command, capture_output=True, text=True, env=env)
            return done, folder

        def refused(case, change=None):
            done, folder = lay(case, True, change)
            lines = done.stderr.splitlines()
            checks.append((f"offline, {case}: fails, with one line that names {package} {version} of {suite}, "
                           f"and leaves no folder: exit {done.returncode}, {done.stderr.strip()!r}",
                           done.returncode == 1 and not done.stdout and len(lines) == 1
                           and f"{suite}'s {package} {version}" in lines[0] and not os.path.exists(folder)))

        refused("nothing laid")
        done, folder = lay("laid whole", True, lambda folder: None)
        checks.append((f"offline, laid whole: taken as it stands: {done.stdout.strip()!r} {done.stderr.strip()!r}",
                       done.returncode == 0 and done.stdout == folder + "\n"))
        libc = next(os.path.join(top, file) for top, _, files in os.walk(laid) for file in files if file == "libc.a")
        relative = os.path.relpath(libc, laid)

        def changed(folder):
            with open(os.path.join(folder, relative), "r+b") as archive:
                archive.seek(100)
                archive.write(b"X")

        for case, change in [
            ("a file changed", changed),
            ("a file missing", lambda folder: os.remove(os.path.join(folder, relative))),
            ("a file added", lambda folder: open(os.path.join(folder, relative + ".extra"), "w").close()),
            ("no record, as a laying cut short leaves it", lambda folder: os.remove(os.path.join(folder, "laid.json"))),
        ]:
            refused(case, change)
        done, folder = lay("a file changed online", False, changed)
        checks.append((f"online, a file changed: laid again, as the package has it: {done.stderr.strip()!r}",
                       done.returncode == 0 and done.stdout == folder + "\n"
                       and components.sha256(os.path.join(folder, relative)) == components.sha256(libc)))

        # What the notices make of a laid file, and of one that is not as laid.
        origin = components.package_of(libc, None)
        checks.append((f"{relative}: from the record: {origin[:2]}, {origin[5]}",
                       origin[0] == package and origin[1] == version and origin[5] == suite))
        copy = os.path.join(scratch, "named", name)
        shutil.copytree(laid, copy, symlinks=True)
        changed(copy)
        problem = components.package_of(os.path.join(copy, relative), None)
        checks.append((f"{relative} changed after the laying: no package, but a problem: {problem!r}",
                       isinstance(problem, str) and "not the file of its record" in problem))
    return report(checks)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
