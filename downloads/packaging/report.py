"""The one way that the checks here report: each check on a line of its own,
"ok  " or "FAIL" before what it checked, then the exit status; and what the
scripts here and in musl/ share: a tool's output, read in the C locale, and
a file's SHA-256."""

import hashlib
import os
import subprocess
import sys

# Tools' words are read in the C locale: readelf, objdump and dpkg translate
# theirs into the builder's language.
C_LOCALE = {**os.environ, "LC_ALL": "C"}


def output(*command):
    """COMMAND's standard output, in the C locale; a failure raises."""
    return subprocess.run(command, capture_output=True, text=True, check=True, env=C_LOCALE).stdout


def sha256(path):
    with open(path, "rb") as data:
        return hashlib.sha256(data.read()).hexdigest()


def report(checks):
    """Prints each (what, holds) of CHECKS; returns 1 if any failed, else 0."""
    failed = 0
    for what, holds in checks:
        print(f"{'ok  ' if holds else 'FAIL'} {what}")
        failed += not holds
    return 1 if failed else 0


def warn(tool, problems):
    """A generator's problems, which its check then fails on, as warnings."""
    for problem in problems:
        print(f"{tool}: warning: {problem}", file=sys.stderr)


def usage(doc, argv, commands):
    """The command of ARGV among COMMANDS ({name: (function, how many
    arguments: a number or a range)}) and its arguments; or DOC, the usage,
    and exit status 1."""
    wanted = commands.get(argv[1])[1] if len(argv) > 1 and argv[1] in commands else None
    given = len(argv) - 2
    if wanted is None or (given not in wanted if isinstance(wanted, range) else given != wanted):
        sys.exit(doc.strip())
    return commands[argv[1]][0], argv[2:]
