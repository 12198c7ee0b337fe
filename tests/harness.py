"""What every test of triangle shares: the program's words, and running it.

run() runs the program on some standard input and returns what it wrote and
its exit status; check() says what is wrong with a run. Under Wine, a run
that fails for Wine's own reasons, in one of the two ways that
wine_failure() knows, is run again, at most twice; each repeat is kept in
REPEATS, for the test to print. No other run is ever repeated.
"""

import os
import subprocess
import textwrap

PROMPT = b"Enter the 3 angles: "
YES = b"A triangle can be formed with these angles."
NO = b"A triangle can't be formed with these angles!"

TIMEOUT = 60  # seconds for one run; generous for valgrind, there only to stop a hang


# Wine, not the program, now and then fails a run, in one of two ways:
# - at start, before the program writes its prompt: exit status 1, nothing on
#   either stream (the emulator's set-up, in the MinGW toolchain file, removes
#   the cause that was found);
# - as Wine's own process exits, after the program has ended: glibc's dynamic
#   loader asserts, and the exit status is 127.
WINE_DL_FINI = (
    b"Inconsistency detected by ld.so: dl-fini.c: 87: _dl_fini: "
    b"Assertion `ns != LM_ID_BASE || i == nloaded' failed!\n"
)
WINE_TRIES = 3  # the first run and at most two repeats
REPEATS = []  # one report a repeat, printed by the test that made it


def under_wine(command):
    return any(os.path.basename(word) in ("wine", "wine64") for word in command[:-1])


def wine_failure(command, got):
    """Names the way a run failed when it failed for Wine's own reasons; ''
    for any other run. The program's own crash under Wine ends with another
    status (an NTSTATUS such as 0xC0000005 has 5 for its low byte)."""
    stdout, stderr, status = got
    if not under_wine(command):
        return ""
    if status == 1 and stdout == b"" and not stderr:
        return "exit status 1 with nothing written"
    if status == 127 and stderr == WINE_DL_FINI:
        return "the _dl_fini assertion, exit status 127"
    return ""


def run_once(command, stdin, popen_args):
    try:
        done = subprocess.run(
            command, input=stdin, stderr=subprocess.PIPE, timeout=TIMEOUT, check=False, **popen_args
        )
    except subprocess.TimeoutExpired:
        return None, b"", f"no end within {TIMEOUT} s"
    return done.stdout, done.stderr, done.returncode


def run(command, stdin=b"", **popen_args):
    """Runs the program; returns (stdout, stderr, exit status). A run that Wine
    failed is repeated (see wine_failure); the output of a failed run that
    wrote one must then be the same as the last run's, or that run is returned,
    to fail the check."""
    popen_args.setdefault("stdout", subprocess.PIPE)
    runs = [run_once(command, stdin, popen_args)]
    while len(runs) < WINE_TRIES and (signature := wine_failure(command, runs[-1])):
        REPEATS.append(f"REPEAT after {signature}\n  stdin: {stdin!r}\n  stdout: {runs[-1][0]!r}")
        runs.append(run_once(command, stdin, popen_args))
    for failed in runs[:-1]:
        if failed[0] and failed[0] != runs[-1][0]:
            return failed
    return runs[-1]


def finish(child, stdin=None):
    """Waits for a program started with Popen; returns its standard error."""
    try:
        return child.communicate(stdin, timeout=TIMEOUT)[1]
    except subprocess.TimeoutExpired:
        child.kill()
        return child.communicate()[1]


def check(label, stdin, got, expected_stdout, why=""):
    """Returns a report of what is wrong with one run, or '' when it is right.
    expected_stdout is the bytes, a tuple of the bytes allowed, or None when
    standard output cannot be seen; why says where that expectation comes from."""
    stdout, stderr, status = got
    wrong = []
    allowed = expected_stdout if isinstance(expected_stdout, tuple) else (expected_stdout,)
    if expected_stdout is not None and stdout not in allowed:
        shown = " or ".join(repr(one) for one in allowed)
        wrong.append(f"  expected stdout: {shown}\n  actual stdout:   {stdout!r}")
        if why:
            wrong.append(f"  expected because: {why}")
    if stderr:  # shown as text: it may be a sanitizer's or valgrind's report
        wrong.append("  stderr:\n" + textwrap.indent(stderr.decode(errors="replace"), "    | "))
    if status != 0:
        wrong.append(f"  exit status: {status}")
    if not wrong:
        return ""
    return f"FAIL {label}\n  stdin: {stdin!r}\n" + "\n".join(wrong)

