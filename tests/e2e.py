#!/usr/bin/env python3
"""End-to-end tests for triangle: feed it standard input, compare the bytes.

usage: e2e.py [--windows] [--ucrt] GROUP COMMAND [ARG...]
       e2e.py --groups       (prints the groups, one a line, for CMake)

COMMAND runs the program: the built binary, or a wrapper such as wine, qemu
or valgrind followed by it. Every case expects the prompt directly followed
by one verdict, with no line break anywhere, nothing on standard error, and
exit status 0. A row expects another verdict from a program built for
Windows (--windows), and says why; some groups cannot apply there either
(those exit with SKIP, 77, and say why). --ucrt marks a program that reads
with Windows' own C runtime, as the Visual Studio build does, not with
musl's reader: the rows that only musl's reader can judge are left out there,
each named with the reason. The group documents runs the examples that README.md and
the manual page give, as they give them.

Under Wine, a run that fails for Wine's own reasons, in one of the two ways
that wine_failure() knows, is run again, at most twice; each repeat is printed
with the group's result. No other run is ever repeated.
"""

import math
import os
import re
import select
import subprocess
import sys
import time

try:
    import pty
except ImportError:  # only POSIX systems have pseudo-terminals
    pty = None

import oracle
from harness import NO, PROMPT, REPEATS, TIMEOUT, YES, check, finish, run

SKIP = 77


# Where programs differ, a row gives the verdict of each kind that differs
# (the first that the program is of), then everyone else's, and why.
CTRL_Z = {
    "--windows": (NO, "a Ctrl-Z ends text input on Windows, as it does typed at a console"),
    "": (YES, "a Ctrl-Z is just one more character that can separate two numbers"),
}


def off_midpoint(midpoint, step, digits=800):
    """The number whose significant digits are MIDPOINT's, padded with zeros
    to DIGITS, and STEP units of the last added; three digits before the point."""
    text = str(int(midpoint.ljust(digits, "0")) + step)
    return text[:3] + "." + text[3:]


# The midpoints between 180 and the doubles next to it (180 - 2**-46 and
# 180 + 2**-46), with 800 significant digits and one unit of the 800th off
# towards 180's neighbour, which each is read as. A reader that keeps the
# first 768 digits, as Windows' C runtime does, reads the midpoint itself,
# and the tie goes to the even 180.
BELOW_180 = off_midpoint("1799999999999999857891452847979962825775146484375", -1)
ABOVE_180 = off_midpoint("1800000000000000142108547152020037174224853515625", +1)
PAST_768_DIGITS = {
    "--ucrt": (None, "Windows' C runtime keeps 768 significant digits of a number, and reads this one as the midpoint"),
    "": (NO, "one unit in the 800th digit puts it off the midpoint, away from 180"),
}


# One row a case: the bytes on standard input, and the verdict they must give.
CASES = {
    "separators": [
        (b"60 60 60\n", YES),
        (b"90,45,45\n", YES),
        (b"90, 45,   45\n", YES),  # a comma, then blanks
        (b"60/60/60\n", YES),
        (b"60;60:60\n", YES),
        (b"60-60-60\n", YES),  # a minus right after a number separates, it is no sign
        (b"60  60  60\n", YES),  # the first blank separates, the rest are skipped
        (b"60\t60\t\t60\n", YES),
        (b"100,40 40 40\n", YES),  # a comma is no decimal point: 100, 40 and 40, not 100.4
        (b"60 ,60,60\n", NO),  # the blank separates, then a comma cannot begin a number
        (b"60,,60,60\n", NO),
        (b"60 60 ,60\n", NO),
        (b"60\x1a60 60\n", CTRL_Z),
    ],
    "number-forms": [
        (b"1e2 50 30\n", YES),
        (b"90.5 45.5 44\n", YES),
        (b"+60 60. .6E2\n", YES),
        (b"0x1.68p+7 0 0\n", YES),  # 180 as a hexadecimal float
        (b"0x5A 0X2d 45\n", YES),
        (b"-30 105 105\n", YES),  # negative angles are not rejected
        (b"200 -10 -10\n", YES),  # nor are angles above 180
        (b"0 0 180\n", YES),  # nor zero angles
        (b"-0 180 -0\n", YES),
        (b"59.999999999999999999999 60.000000000000000000001 60\n", YES),  # rounds to 60
        (b"1e-400 90 90\n", YES),  # too small for a double: it reads as zero
        (b"1e400 0 0\n", NO),  # too large: infinity
        (b"nan 90 90\n", NO),
        (b"NAN 90 90\n", NO),
        (b"inf -inf 180\n", NO),
        (b"Infinity 0 0\n", NO),
    ],
    "sums": [
        (b"90 45 46\n", NO),
        (b"60.1 60.1 59.8\n", YES),
        (b"32.2 95.9 51.9\n", NO),  # one unit in the last place above 180
        (b"32.2 51.9 95.9\n", YES),  # the same angles, added in another order
        (b"179.99999999999997 0 0\n", NO),  # the double just below 180
        (b"180.00000000000003 0 0\n", NO),  # the double just above 180
        (b"1e300 -1e300 180\n", YES),
        (b"180 1e300 -1e300\n", NO),  # 180 is lost in the first rounding
        # Just over half a unit in the last place of 180 (2**-46 and a little):
        # rounded once, the sum goes up to the next double. x87 arithmetic
        # rounds it first to 80 bits, exactly 180 + 2**-46, a tie, and then
        # to double, down to the even 180.
        (b"90 90 1.4210854715202007e-14\n", NO),
    ],
    # Each number is read correctly rounded to the nearest double, and one unit
    # in the last place decides these verdicts. A reader that rounds twice
    # (first to a wider format, as an 80-bit long double) gets them wrong.
    "rounding": [
        (b"63.782667 84.317333 31.9\n", YES),
        (b"96.517333 63.782667 19.7\n", NO),
        (b"137.70500000000002671 1 41.29499999999999\n", YES),
        # 180 and half a unit, and a little more: rounds up, not to 180. The
        # rounding of these is decided past the 14th hexadecimal digit, where
        # a reader that keeps 14 and a trace of the rest makes a tie of it.
        (b"0x1.68000000000008000001p7 0 0\n", NO),
        (b"0x1.680000000000081p7 0 0\n", NO),
        (b"0x1.680000000000080p7 0 0\n", YES),  # exactly half: the tie goes to the even 180
        (b"0x1.67fffffffffff1p7 0 0\n", NO),  # far below the midpoint under 180: rounds down
        # 180 and 1.499 units: 180 and one unit, which 90 then takes away
        # with the half unit of 270 rounded to even; read as 180 and two
        # units, it stays.
        (b"90 0x1.68000000000017fcp7 -90\n", YES),
        # Right at the midpoint between two doubles, a tie goes to the even one:
        # down to 128 here, and up to 128 + 2**-44 in the second row.
        (b"128.0000000000000142108547152020037174224853515625 0 52\n", YES),
        (b"128.0000000000000426325641456060111522674560546875 0 51.99999999999994315658113919198513031005859375\n", YES),
        # Rounding decided past the 768th digit, first place and second.
        (f"{BELOW_180} 0 0\n".encode(), PAST_768_DIGITS),
        (f"0 {BELOW_180} 0\n".encode(), PAST_768_DIGITS),
        (f"{ABOVE_180} 0 0\n".encode(), PAST_768_DIGITS),
        (f"0 {ABOVE_180} 0\n".encode(), PAST_768_DIGITS),
    ],
    "incomplete": [
        (b"", NO),
        (b"180\n", NO),
        (b"180", NO),
        (b"90 90", NO),
        (b"90 90\n", NO),
        (b"90 90 \n\n", NO),
        (b"abc\n", NO),
        (b"60 60 x\n", NO),
        (b"60 60 -\n", NO),
        (b"\x00\xff\xfe 60 60 60\n", NO),
        (b"0xp3 90 90\n", NO),  # "0x" with no digit after it is no number, not 0
        # An incomplete number is no number, and the read stops there: the
        # digits before it are not taken.
        (b"1e 89 90\n", NO),
        (b"1E- 89 90\n", NO),  # a sign and no digit after the exponent
        (b"1e+x89 90\n", NO),
        (b"0x1p 89 90\n", NO),
        (b"89 90 1e\n", NO),  # the third number, where the read ends
    ],
    "after-third": [
        (b"60 60 60", YES),  # the third number ends at the end of input
        (b"60 60 60 60\n", YES),
        (b"60 60 60abc\n", YES),
        (b"60 60 60,,, and more\n", YES),
        (b"90 45 45\n1 2 3\n", YES),
        (b"90 45 46 -1\n", NO),
    ],
    "lines": [
        (b"60\n60\n60\n", YES),
        (b"60 60\n60\n", YES),
        (b"60 60\n\n\n   60\n", YES),  # blank lines are skipped while waiting
        (b"\n\n  60 60 60\n", YES),
        (b"60\r\n60\r\n60\r\n", YES),  # Windows line breaks
    ],
}



# ---- The documents' examples ----
#
# Every input that the README and the manual page give with its outcome, read
# from the text itself: the program must give the verdict that the text says,
# and what the text says is read (how many angles, which values, a number or
# none, one unit above 180) must be what the C standard's read gives
# (oracle.py, which the values test holds the reader to, bit for bit). Each
# failure names the document and the line. A passage that this reading cannot
# find fails too, naming it: a rewritten example needs its reading here
# rewritten with it. Not read: inf and nan as numbers (the verdict is the same
# whether or not they are), and the Ctrl-Z, whose verdict is the build's
# (separators' row).

SOURCE = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DOCUMENTS = ("README.md", "man/triangle.1.in")
FONTS = {".BR": "BR", ".RB": "RB", ".IR": "IR", ".RI": "RI", ".BI": "BI", ".IB": "IB"}


def manual_text(roff):
    """The manual page as plain text, line for line: bold and italic words in
    backticks, as the README marks its inputs; other requests blank lines."""
    lines = []
    for line in roff.split("\n"):
        request, _, rest = line.partition(" ")
        words = [quoted or word for quoted, word in re.findall(r'"([^"]*)"|(\S+)', rest)]  # roff's arguments
        if request in (".B", ".I"):
            line = f"`{' '.join(words)}`"
        elif request in FONTS:
            line = "".join(word if FONTS[request][i % 2] == "R" else f"`{word}`" for i, word in enumerate(words))
        elif line.startswith("."):
            line = ""
        lines.append(line.replace("\\-", "-").replace("\\(aq", "'"))
    return "\n".join(lines)


def inputs(text):
    return re.findall(r"`([^`]+)`", text)


def sum_of(values):
    return (values[0] + values[1]) + values[2] if len(values) == 3 else math.nan


def verdict_of(values):
    return YES if sum_of(values) == 180 else NO


def gives(count, values):
    if count <= 0:
        return "no number"
    return f"{count} {'number' if count == 1 else 'numbers'}: {', '.join(map(repr, values))}"


def angles(words):
    """The angles that a text names: "60 only", "100, 40 and 40"."""
    return [float(word) for word in re.split(r",? and |, | only$", words) if word]


def prefix_value(text):
    """The value of the longest beginning of TEXT that is a whole number; 0 for none."""
    for end in range(len(text), 0, -1):
        if oracle.NUMBER.fullmatch(text[:end].encode()):
            return oracle.value(text[:end].encode())
    return 0.0


# What each kind of claim runs, each with the input that it is about (which
# gives its line): (INPUT, what the text says, stdin, verdict), and (INPUT,
# what the text says of the read, whether the read agrees, what it gives).
def transcript(match):
    typed, said = match["input"], match["verdict"].encode()
    yield typed, f"`{typed}` gives {said.decode()!r}", f"{typed}\n", said if said in (YES, NO) else b"?"


def read_claims(typed, words):
    """TYPED reads WORDS: "all three", "60 only", "100, 40 and 40", each
    perhaps with ", which form a triangle"."""
    form = words.endswith(", which form a triangle")
    words = words[: -len(", which form a triangle")] if form else words
    count, values = oracle.read(typed.encode())
    named = values if words == "all three" else angles(words)
    if words == "all three":
        holds = count == 3
    else:
        holds = count == len(named) and all(map(oracle.same, values, named))
    yield typed, f"`{typed}` reads {words}", holds, gives(count, values)
    if form:
        said = f"`{typed}` reads {words}, which form a triangle"
        yield typed, said, sum_of(named) == 180, f"a sum of {sum_of(named)!r}"
    yield typed, f"`{typed}` reads {words}", f"{typed}\n", verdict_of(named)


def separator_table(match):
    for row in match["rows"].strip("\n").split("\n"):
        cells = [cell.strip() for cell in row.strip("|").split("|")]
        for typed in inputs(cells[0]):
            yield from read_claims(typed, cells[1])


def three_angles(match):
    for typed in (match["one"], match["other"]):
        yield from read_claims(typed, f"{match['angle']}, {match['angle']} and {match['angle']}")
    # The read stops: one more angle, which a reader that went on would take
    # for the third.
    typed = f"{match['stop']} {match['angle']}"
    count, values = oracle.read(typed.encode())
    yield match["stop"], f"after `{match['stop']}` the read stops", count < 3, f"{gives(count, values)} of `{typed}`"
    yield match["stop"], f"after `{match['stop']}` the read stops", f"{typed}\n", NO


def order(match):
    above = math.nextafter(180, math.inf)
    for key, sum_said, verdict in (("no", above, NO), ("yes", 180.0, YES)):
        count, values = oracle.read(match[key].encode())
        said = "one unit in the last place above 180" if verdict == NO else "exactly 180"
        holds = count == 3 and sum_of(values) == sum_said
        yield match[key], f"`{match[key]}` adds up to {said}", holds, f"a sum of {sum_of(values)!r}"
        yield match[key], f"`{match[key]}` is {'not ' if verdict == NO else ''}a triangle", f"{match[key]}\n", verdict


def given_verdict(verdict, said):
    def claims(match):
        for typed in inputs(match["list"]):
            yield typed, f"`{typed}` {said}", f"{typed}\n", verdict
    return claims


def numbers(match):
    """Each is a number: read as itself, with the angles that make 180 of it."""
    for typed in inputs(match["list"]):
        number, end = oracle.number_at(typed.encode(), 0)
        found = oracle.value(number) if number not in (None, oracle.EOF) else number
        whole = found is not None and found is not oracle.EOF and end == len(typed) and math.isfinite(found)
        yield typed, f"`{typed}` is a number", whole, f"{typed[:end]!r} as {found!r}"
        if whole:
            yield typed, f"`{typed}` is a number", f"{typed} 0 {180 - found!r}\n", verdict_of([found, 0.0, 180 - found])


def no_numbers(match):
    """Each is no number, and the read stops: its beginning that is one,
    with the angles that make 180 of it, is no triangle."""
    for typed in inputs(match["list"]):
        found, _ = oracle.number_at(f"{typed} ".encode(), 0)
        yield typed, f"`{typed}` is no number", found is None, f"{found!r}"
        start = prefix_value(typed)
        yield typed, f"`{typed}` is no number", f"{typed} 90 {90 - start!r}\n", NO


def two_numbers(match):
    """Two numbers, with the angle that makes 180 of them."""
    typed = match["input"]
    count, values = oracle.read(typed.encode())
    yield typed, f"`{typed}` is two numbers", count == 2, gives(count, values)
    if count == 2:
        third = 180 - values[0] - values[1]
        yield typed, f"`{typed}` is two numbers", f"{typed} {third!r}\n", verdict_of([*values, third])


# Each passage: the documents that hold it, what it is, where it is (a
# pattern of the text, with the inputs in backticks), and its claims.
PASSAGES = [
    ("README.md", "the example", r"^Enter the 3 angles: (?P<input>\S.*)\n(?P<verdict>A triangle .*?)\$?$", transcript),
    ("man/triangle.1.in", "the example",
     r"^\$ echo (?P<input>.+) \| triangle\nEnter the 3 angles: (?P<verdict>.+)$", transcript),
    ("README.md", "the separator table", r"^\| You type \| Angles read \|\n\|---\|---\|\n(?P<rows>(?:\|.*\|\n)+)",
     separator_table),
    ("man/triangle.1.in", "the separators' examples",
     r"So\s+`(?P<one>[^`]+)`\s+and\s+`(?P<other>[^`]+)`\s+are three angles of (?P<angle>[0-9.]+),"
     r"\s+while after\s+`(?P<stop>[^`]+)`\s+the read stops", three_angles),
    ("README.md man/triangle.1.in", "the order example",
     r"`(?P<no>[^`]+)`\s+adds up to one unit in the last place above 180 and is not a triangle,"
     r"\s+while\s+`(?P<yes>[^`]+)`\s+adds up to exactly 180 and is\.", order),
    ("README.md", "the angles not rejected", r"not rejected:\s+(?P<list>`[^`]+`)\s+forms one\.",
     given_verdict(YES, "forms one")),
    ("README.md", "the input that gives no three numbers",
     r"does not give three numbers\s+\((?P<list>[^)]*)\)", given_verdict(NO, "gives no three numbers")),
    ("README.md man/triangle.1.in", "the exponent's example", r"exponent\s+\((?P<list>`[^`]+`)\)", numbers),
    ("README.md man/triangle.1.in", "the hexadecimal examples",
     r"hexadecimal[^(]*\((?P<list>`[^`]+`(?:,\s+`[^`]+`)*)\)", numbers),
    ("README.md man/triangle.1.in", "the incomplete numbers",
     r"incomplete\s+number,\s+such as\s+(?P<list>`[^`]+`\s+or\s+`[^`]+`),?\s+is no number", no_numbers),
    ("README.md", "the comma's example", r"`(?P<input>[^`]+)` is two numbers", two_numbers),
]


def documents_group(command):
    failures = []
    for name in DOCUMENTS:
        with open(os.path.join(SOURCE, name), encoding="utf-8") as document:
            text = document.read()
        text = manual_text(text) if name.startswith("man/") else text
        for holders, what, pattern, claims in PASSAGES:
            if name not in holders.split():
                continue
            matches = list(re.finditer(pattern, text, re.M))
            if not matches:
                failures.append(f"FAIL {name}: {what} is not where e2e.py reads it (its pattern: {pattern});"
                                " where the text changed, change its reading in e2e.py")
            for match in matches:
                for typed, *claim in claims(match):
                    at = text.find(typed, match.start(), match.end())
                    where = f"{name}:{text.count(chr(10), 0, max(at, match.start())) + 1}"
                    if not isinstance(claim[1], str):  # what the text says of the read
                        said, holds, read = claim
                        if not holds:
                            failures.append(f"FAIL {where}: {said}, says the text; the read gives {read}")
                        continue
                    said, stdin, verdict = claim
                    report = check(f"{where}: {said}", stdin.encode(), run(command, stdin.encode()), PROMPT + verdict)
                    if report:
                        failures.append(report)
                    else:
                        print(f"ok {where}: {said}")
    return failures


def table_group(command, rows, kinds):
    failures = []
    for number, (stdin, verdict) in enumerate(rows, 1):
        why = ""
        if isinstance(verdict, dict):
            verdict, why = next(verdict[kind] for kind in [*kinds, ""] if kind in verdict)
            shown = stdin if len(stdin) < 80 else stdin[:40] + b"..." + stdin[-20:]
            if verdict is None:
                print(f"row {number} {shown!r} is left out: {why}")
                continue
            said = "can" if verdict == YES else "can't"
            print(f"row {number} {shown!r} expects {said}: {why}")
        report = check(f"row {number}", stdin, run(command, stdin), PROMPT + verdict, why)
        if report:
            failures.append(report)
    return failures


def terminal_group(command):
    """On a terminal the prompt shows before anything is typed, and the program
    waits for the third angle on a later line."""
    main_fd, child_fd = pty.openpty()
    with subprocess.Popen(
        command, stdin=child_fd, stdout=child_fd, stderr=subprocess.PIPE, close_fds=True
    ) as child:
        os.close(child_fd)
        seen = b""

        def read_for(seconds, until=None):
            nonlocal seen
            end = time.monotonic() + seconds
            while until is None or until not in seen:
                left = end - time.monotonic()
                if left <= 0 or not select.select([main_fd], [], [], left)[0]:
                    return
                try:
                    chunk = os.read(main_fd, 1024)
                except OSError:  # the program ended and the terminal closed
                    return
                if not chunk:
                    return
                seen += chunk

        failures = []
        read_for(20, until=PROMPT)
        if seen != PROMPT:
            failures.append(f"FAIL prompt before input\n  expected: {PROMPT!r}\n  actual:   {seen!r}")
        os.write(main_fd, b"60 60\n")
        read_for(0.5)  # the echo comes back; no verdict may come yet
        os.write(main_fd, b"60\n")
        read_for(TIMEOUT, until=YES)
        stderr = finish(child)
        os.close(main_fd)
        # The terminal echoes what was typed, each line break as CR LF.
        expected = PROMPT + b"60 60\r\n60\r\n" + YES
        report = check("typed on a terminal", b"60 60\\n, then 60\\n", (seen, stderr, child.returncode), expected)
        if report:
            failures.append(report)
    return failures


def stream_faults_group(command):
    """Whatever becomes of the standard streams, the exit status is 0 and
    nothing is written to standard error."""

    def close(fd):
        return lambda: os.close(fd)

    failures = []
    angles = b"60 60 60\n"
    with open(os.devnull, "wb") as devnull:
        faults = [  # label, stdin, what stdout must hold, how the streams are set up
            ("stdout closed", angles, None, {"stdout": devnull, "preexec_fn": close(1)}),
            ("stdin closed", None, PROMPT + NO, {"preexec_fn": close(0)}),
        ]
        for label, stdin, expected, popen_args in faults:
            failures.append(check(label, stdin, run(command, stdin, **popen_args), expected))

    with open("/dev/full", "wb") as full:  # every write fails: no space left
        failures.append(check("stdout is /dev/full", angles, run(command, angles, stdout=full), None))

    # The reader of standard output goes away before the verdict is written.
    read_end, write_end = os.pipe()
    with subprocess.Popen(command, stdin=subprocess.PIPE, stdout=write_end, stderr=subprocess.PIPE) as child:
        os.close(write_end)
        os.close(read_end)
        stderr = finish(child, angles)
        failures.append(check("stdout reader gone", angles, (None, stderr, child.returncode), None))
    return [failure for failure in failures if failure]


GROUPS = [*CASES, "documents", "terminal", "stream-faults"]


def main(argv):
    args = argv[1:]
    if args == ["--groups"]:
        print("\n".join(GROUPS))
        return 0
    kinds = []
    while args[:1] and args[0] in ("--windows", "--ucrt"):
        kinds.append(args.pop(0))
    windows = "--windows" in kinds
    if len(args) < 2 or args[0] not in GROUPS:
        print(__doc__.strip(), file=sys.stderr)
        print("groups:", ", ".join(GROUPS), file=sys.stderr)
        return 2
    group, command = args[0], args[1:]

    if group == "terminal":
        if windows:
            print("SKIP: a Windows console program writes to a console, not a pseudo-terminal (under Wine, to Wine's own)")
            return SKIP
        if pty is None:
            print("SKIP: this system has no pseudo-terminals")
            return SKIP
        failures = terminal_group(command)
    elif group == "documents":
        failures = documents_group(command)
    elif group == "stream-faults":
        if os.name == "nt":
            print("SKIP: closing a child's streams and /dev/full need a POSIX system")
            return SKIP
        failures = stream_faults_group(command)
    else:
        failures = table_group(command, CASES[group], kinds)

    for report in failures + REPEATS:
        print(report)
    repeated = f", {len(REPEATS)} runs repeated after Wine failed them" if REPEATS else ""
    print(f"{group}: {'FAILED' if failures else 'passed'}{repeated}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
