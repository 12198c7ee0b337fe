#!/usr/bin/env python3
"""Random inputs for triangle, each checked against what must hold for it.

usage: property.py [--seed N] [--cases N] COMMAND [ARG...]

Five kinds of input, a few hundred runs in all:
  angles typed as the program reads them, whose verdict is worked out here in
      binary64 and must not change when the separators are swapped for others
      or text is added after the third angle;
  whole-number angles, whose sums are exact: a triangle exactly when the
      integer sum is 180;
  a first angle of 17 to 25 digits next to the midpoint between two doubles
      near 180, then 0, then 180 less the first as correctly rounded: a triangle
      only when the program reads the first correctly rounded too;
  an angle cut off where it is not yet a number ("12e", "0x5Ap+"), the other
      two adding up to 180 with its digits: no triangle, as the C standard
      reads it;
  random bytes, which must still give the prompt and one of the two verdicts.
Every run must also leave standard error empty and exit with 0. A failure
prints the seed; --seed repeats the run. --cases runs N cases of each kind in
place of the counts below: fewer where every run is slow (under valgrind), or
thousands to see how often Wine fails a run on its own (each is repeated and
printed, then counted on the last line).
"""

import math
import os
import random
import string
import sys
from concurrent.futures import ThreadPoolExecutor
from decimal import Context, Decimal

from harness import NO, PROMPT, REPEATS, YES, check, run


# Characters that cannot continue any number written here, so each one ends
# the number before it and is taken as the separator. Letters, digits, '.' and
# '(' could continue a number, and Ctrl-Z ends the input on Windows.
SEPARATORS = " \t\n,;:/-+|*#=!?&@~^%$<>[]{}'\"\\_`)"
WHITE = " \t\n"


def white(rng, most):
    return "".join(rng.choice(WHITE) for _ in range(rng.randint(0, most)))


def number(rng):
    """Returns an angle as typed, and its value as the C library reads it."""
    kind = rng.randrange(8)
    sign = rng.choice(["", "", "-", "+"])
    if kind == 0:
        text = str(rng.randint(0, 400))
    elif kind == 1:
        places = rng.randint(1, 3)
        text = f"{rng.randint(0, 200 * 10**places) / 10**places:.{places}f}"
    elif kind == 2:
        text = f"{rng.randint(0, 9999)}{rng.choice('eE')}{rng.randint(-4, 3)}"
    elif kind == 3:
        text = rng.choice(["", "0"]) + "." + str(rng.randint(0, 999))
    elif kind == 4:
        text = "".join(rng.choice(string.digits) for _ in range(rng.randint(18, 30)))
        text = text[:3] + "." + text[3:]
    elif kind == 5:
        value = rng.uniform(0, 360)
        text = value.hex() if rng.random() < 0.5 else f"0x{rng.randint(0, 400):X}"
        return sign + text, float.fromhex(sign + text)
    elif kind == 6:
        text = rng.choice(["inf", "INF", "infinity", "Infinity", "nan", "NaN", "1e400", "1e-400"])
    else:
        text = repr(rng.uniform(0, 720))
    return sign + text, float(sign + text)


def angles(rng):
    """Three angles as (text, value); often the third makes a decimal sum of 180."""
    first, second = number(rng), number(rng)
    decimal = all(c in string.digits + "+-." for c in first[0] + second[0])
    if decimal and rng.random() < 0.7:
        third = str(Decimal(180) - Decimal(first[0]) - Decimal(second[0]))
        return [first, second, (third, float(third))]
    return [first, second, number(rng)]


def typed(rng, texts, tail, separators=SEPARATORS):
    """The angles joined by random separators, each followed by white space."""
    line = white(rng, 2) + texts[0]
    for text in texts[1:]:
        line += rng.choice(separators) + white(rng, 3) + text
    return (line + tail).encode()


def grammar_cases(rng, count):
    for _ in range(count):
        three = angles(rng)
        texts = [text for text, _ in three]
        total = (three[0][1] + three[1][1]) + three[2][1]  # binary64, in the program's order
        verdict = YES if total == 180 else NO
        plain = typed(rng, texts, rng.choice(["", "\n"]))
        # Other separators, and then more text after the third angle.
        junk = "".join(rng.choice(string.printable) for _ in range(rng.randint(1, 12)))
        varied = typed(rng, texts, rng.choice(SEPARATORS) + junk)
        for stdin in (plain, varied):
            yield f"angles {texts}, sum {total!r}", stdin, PROMPT + verdict


def whole_number_cases(rng, count):
    for _ in range(count):
        first, second = rng.randint(-10**6, 10**6), rng.randint(-10**6, 10**6)
        third = 180 - first - second if rng.random() < 0.5 else rng.randint(-10**6, 10**6)
        verdict = YES if first + second + third == 180 else NO
        yield f"whole numbers, sum {first + second + third}", f"{first} {second} {third}\n".encode(), PROMPT + verdict


def midpoint_cases(rng, count):
    """One unit in the last place of the first angle decides these verdicts. A
    reader that rounds twice, first to a wider format, misses such numbers."""
    exact = Context(prec=60)  # enough for any double near 180 and its midpoints
    for _ in range(count):
        below = rng.uniform(128, 256)  # a double in the same binade as 180
        midpoint = exact.add(Decimal(below), Decimal(math.ulp(below)) / 2)
        text = format(midpoint, f".{rng.randint(17, 25)}g")
        first = float(text)  # Python reads decimals correctly rounded
        third = repr(180 - first)  # exact: the two are within a factor of two
        verdict = YES if (first + 0.0) + float(third) == 180 else NO
        yield f"midpoint, {text} is {first.hex()}", typed(rng, [text, "0", third], "\n"), PROMPT + verdict


def incomplete_cases(rng, count):
    """An angle cut off where it is not yet a number ("12.5e", "0x5Ap+"), in any
    of the three places, and the other two adding up to 180 with the digits
    before the cut. The C standard reads no number there, and the read stops:
    never a triangle. A reader that takes the digits finds 180, as glibc did
    before 2.42."""
    for _ in range(count):
        if rng.random() < 0.5:
            digits = f"{rng.randint(-200, 400)}" + rng.choice(["", f".{rng.randint(0, 99)}"])
            cut, value = digits + rng.choice(["e", "E", "e+", "E-"]), float(digits)
        else:
            digits = f"{rng.choice(['', '-'])}0x{rng.randint(0, 400):X}"
            cut, value = digits + rng.choice(["p", "P", "p+", "p-"]), float.fromhex(digits)
        first = rng.randint(-500, 500)
        second = str(Decimal(180) - Decimal(repr(value)) - first)
        angles = [(str(first), float(first)), (second, float(second))]
        place = rng.randrange(3)
        angles.insert(place, (cut, value))
        total = (angles[0][1] + angles[1][1]) + angles[2][1]
        # A sign after the cut would continue it: "12e" and "-80" make "12e-80".
        line = typed(rng, [text for text, _ in angles], "\n", SEPARATORS.replace("+", "").replace("-", ""))
        yield f"incomplete number {cut!r} in place {place + 1}, sum of the digits {total!r}", line, PROMPT + NO


def raw_cases(rng, count):
    near_numbers = b"0123456789 \t\n,.-+eExXpPinfaINFAN"
    for _ in range(count):
        length = rng.randint(0, 48)
        if rng.random() < 0.5:
            stdin = bytes(rng.randrange(256) for _ in range(length))
        else:
            stdin = bytes(rng.choice(near_numbers) for _ in range(length))
        yield "random bytes", stdin, (PROMPT + YES, PROMPT + NO)


# Each kind of case and how many of it a run makes (a grammar case runs twice).
KINDS = [(grammar_cases, 120), (whole_number_cases, 60), (midpoint_cases, 60), (incomplete_cases, 60), (raw_cases, 120)]


def main(argv):
    args = argv[1:]
    options = {"--seed": random.SystemRandom().randrange(2**32), "--cases": None}
    while args[:1] and args[0] in options and len(args) > 1:
        option = args.pop(0)
        options[option] = int(args.pop(0))
    if not args:
        sys.exit(__doc__.strip())
    seed, command = options["--seed"], args

    rng = random.Random(seed)
    cases = [case for kind, count in KINDS for case in kind(rng, options["--cases"] or count)]
    with ThreadPoolExecutor(max_workers=os.cpu_count()) as pool:  # runs are independent
        results = list(pool.map(lambda case: run(command, case[1]), cases))
    failures = 0
    for (label, stdin, expected), got in zip(cases, results):
        report = check(label, stdin, got, expected)
        if report:
            failures += 1
            print(report)
    for report in REPEATS:
        print(report)
    repeated = f", {len(REPEATS)} repeated after Wine failed them" if REPEATS else ""
    print(f"property: {len(cases)} runs, {failures} failed{repeated}, seed {seed}")
    if failures:
        fewer = f" --cases {options['--cases']}" if options["--cases"] else ""
        print(f"repeat with: {argv[0]} --seed {seed}{fewer} {' '.join(command)}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
