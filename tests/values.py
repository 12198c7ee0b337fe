#!/usr/bin/env python3
"""The values that the program's read gives, against the exact ones, in each
rounding mode.

usage: values.py [--ucrt] COMMAND [ARG...]

COMMAND runs the probe (probe.cpp), which reads each line of its standard
input as triangle reads its input, with the same reader, in the rounding mode
that its last argument names, and prints the count and the three values' 64
bits in hexadecimal. Each value must be the double that the number typed
rounds to in that mode, with its sign, a zero's included (oracle.py): the
program reads to nearest, and C asks the reader to round in the mode that is
current. The rows are numbers built where a reader goes wrong: the
misreadings that were found, hexadecimal numbers of 13 to 40 digits around
the midpoints between the doubles next to 180, subnormals of both signs at
every width of significand, the edges of the range (the smallest
subnormals, the least normal, the largest double and past it, 180 and its
neighbours), signed zeros, decimal midpoints of 17 to 2,000 digits, each
exactly, just above and just below, numbers that are not whole, so that some
rows convert nothing, and glibc's own hard cases, whose results in each mode
first judge the oracle, where Debian's glibc-source package is installed.

Every build reads with musl's mended reader, and every row is judged, in
each of the four modes; but a C library for a machine without a
floating-point unit (soft float) has only the nearest, and valgrind
computes to nearest in every mode: the other modes are left out there, and
said. And
--ucrt: the probe reads with Windows' own C runtime (the Visual Studio
build), read to nearest only, which keeps 768 significant digits of a
decimal number: the decimals of more digits are left out there, and counted.
"""

import glob
import math
import os
import random
import re
import struct
import sys
import tarfile
from fractions import Fraction

import oracle
from harness import REPEATS, check, run

# The misreadings that were found in musl 1.2.3 to 1.2.6.
FOUND = [
    # Where long double is double (a long_double of 53 in downloads/machines.json), the 15th hexadecimal digit and
    # on only made a tie: these read one unit off, up or down.
    "0x1.67fffffffffff1p7", "0x1.68000000000008000001p7", "0x1.680000000000081p7", "0x1.68000000000017fcp7",
    # musl's own examples of that fault, as its mend (musl/patches/0001) gives them.
    "0x1.111111111111281", "0x1.11111111111111",
    # Tiny negative numbers rounded toward zero, and a zero lost its sign (where each did: musl/patches/0002, 0003).
    "-2.470328229206232721e-324", "-7.41098468761869816264853189302332058548e-324", "-0x1p-1075",
    # Everywhere: subnormals of 31 bits from hexadecimal misrounded, either way.
    "0x3.cc9b3d5b94bp-1045", "0x9.5a88d420c2e3p-1047", "-0x3.cc9b3d5b94bp-1045",
    # The same three, as fuzz/run found them with the mends left out.
    "0X1144444444444711444444", "-0X1P-1080", "-0x0000000000001p-1075", "-0x4.d61ce42f91fffffp-1046",
    "0X55555555555P-1086",
    # In the directed rounding modes, decimals just below one or two units of
    # the smallest subnormal read a unit too far, hexadecimal ones of fewer
    # than 32 bits were rounded twice, and zeros that underflow took the sign
    # of the mode (musl/patches/0002, 0004, 0003).
    "4.94065645841246544176568792868e-324", "-4.94065645841246544176568792868e-324",
    "9.88131291682493088353137585736e-324", "-9.88131291682493088353137585736e-324", "4.9406564584124654e-324",
    "9.8813129168249308e-324", "-0x3.ffffffffffffp-1075", "-0x3.374b2657ae47p-1045", "0x5.619df03ffffffp-1047",
    "0x6.73a20fffffffp-1076", "1e-330", "-1e-330", "0x1p-1076",
    # Everywhere: where the digits ran out at the last limb of the reader's
    # ring, a zero limb was written below it; the fuzzer's UBSan found it, and
    # the sanitize build's probe sees it.
    "0.00142108547152020037174224853515625", "128.000p000000.00142108547152020037174224853515625",
]

# Numbers that are not whole, with whole ones of their kind, three to a row:
# where the first is not whole, the read converts nothing (count 0; a reader
# that returned EOF there would end the probe's reading).
NOT_WHOLE = ["1e", "1E-", "0x", "0x1p", "0x.p1", ".", "-.e1", "+", "nan(", "nan(1", "nan(a b)", "infin", "in",
             "-infinit", "nax", "0x1P+", "0X.8P-x", "1e+x", "nan()", "-nan(_9Az)", "infinity", "-INF", "0x.8p1", ".5"]

ZEROS = ["0", "-0", "+0", "-0.0", "-0e-999", "-0x0p0", "-0x0.000p+99", "-1e-400", "-0x1p-1076", "-0x1p-1075",
         "0x1p-1075", "-0x1.0000000000001p-1075", "-2.4703282292062327e-324", "nan", "-nan", "nan(0x1f)",
         "NAN(n_1)", "inf", "-Infinity"]


def hexadecimal(value, exponent, digits):
    """VALUE (a Fraction) as a hexadecimal number of DIGITS digits, the first
    one for VALUE / 2**EXPONENT, which is between 1 and 16: truncated, and the
    next number of as many digits up. Both if VALUE has more digits."""
    scaled = value / Fraction(2) ** exponent * 16 ** (digits - 1)
    whole = math.floor(scaled)
    found = []
    for significand in sorted({whole, whole + 1} | ({whole - 1} if scaled == whole else set())):
        text = f"{significand:x}"
        if len(text) == digits:
            found.append(f"0x{text[0]}.{text[1:]}p{exponent:+d}")
    return found


def decimal(value, digits):
    """VALUE (a Fraction, not 0) in DIGITS significant decimal digits:
    truncated, and one unit of the last digit up; both if VALUE has more."""
    sign = "-" if value < 0 else ""
    value = abs(value)
    exponent = math.floor((value.numerator.bit_length() - value.denominator.bit_length()) * math.log10(2))
    while Fraction(10) ** exponent > value:
        exponent -= 1
    while Fraction(10) ** (exponent + 1) <= value:
        exponent += 1
    scaled = value / Fraction(10) ** (exponent - digits + 1)
    whole = math.floor(scaled)
    found = []
    for significand in sorted({whole, whole + 1} | ({whole - 1} if scaled == whole else set())):
        text = str(significand)
        shift = len(text) - digits  # one more digit when rounding up gives 10...0
        found.append(f"{sign}{text[0]}.{text[1:]}e{exponent + shift}")
    return found


def exact_digits(value):
    """How many significant decimal digits VALUE (a dyadic Fraction) has."""
    value = abs(value)
    numerator = value.numerator * 5 ** (value.denominator.bit_length() - 1)
    return len(str(numerator).rstrip("0"))


def neighbours(value):
    """The double and the midpoints around VALUE, as Fractions."""
    below, above = math.nextafter(value, -math.inf), math.nextafter(value, math.inf)
    return [Fraction(value), (Fraction(below) + Fraction(value)) / 2, (Fraction(value) + Fraction(above)) / 2]


def binary_exponent(value):
    """The power of 2 that VALUE (a positive Fraction) lies between it and the
    next."""
    exponent = value.numerator.bit_length() - value.denominator.bit_length()
    return exponent - 1 if Fraction(2) ** exponent > value else exponent


def numbers():
    rng = random.Random(1800)
    found = list(FOUND) + ZEROS + NOT_WHOLE
    # The edges of the range, which the directed rounding modes cross where
    # rounding to nearest does not: the first eight halves of the smallest
    # subnormal, where the reader keeps one bit of the result or none; the
    # least normal double; the largest, the midpoint past it and 2**1024;
    # and 180 and the doubles next to it. Each exactly, and just below and
    # above, in decimal of 17 to 40 digits and in hexadecimal, of both signs.
    smallest = Fraction(1, 2**1074)
    edges = [half * smallest / 2 for half in range(1, 9)]
    edges += [Fraction(2) ** -1022, Fraction(sys.float_info.max), oracle.OVERFLOW, Fraction(2) ** 1024]
    edges += [Fraction(double) for double in (180.0, math.nextafter(180.0, 0), math.nextafter(180.0, 256))]
    for edge in edges:
        for sign in ("", "-"):
            for digits in sorted({17, 21, 30, 40, exact_digits(edge)}):
                found += [sign + text for text in decimal(edge, digits)]
            for digits in (14, 15, 16, 20):
                found += [sign + text for text in hexadecimal(edge, binary_exponent(edge), digits)]
    # Hexadecimal numbers around 180 and the doubles next to it, with each
    # leading digit (1, 2 or 3, 4 to 7, 8 to f: the rounding bit then moves
    # across a digit), of 13 to 40 digits.
    for double in [180.0, math.nextafter(180.0, 0), math.nextafter(180.0, 256), 90.0, 0.1, 1e300]:
        for point in neighbours(double):
            top = math.floor(math.log2(point))
            for leading in range(4):
                for digits in range(13, 41):
                    found += hexadecimal(point, top - leading, digits)
    # Subnormals of both signs, at each width of significand, and the
    # midpoints next to them, in hexadecimal and in decimal.
    smallest = Fraction(1, 2**1074)
    for width in range(1, 53):
        for _ in range(3 if width != 31 else 12):
            significand = rng.randrange(1 << (width - 1), 1 << width)
            sign = rng.choice([1, -1])
            double = sign * significand * smallest
            midpoint = double + sign * smallest / 2
            found.append(f"{'-' if sign < 0 else ''}0x{significand:x}p-1074")
            top = math.floor(math.log2(abs(midpoint)))
            for digits in (13, 14, 15, 16, 17, 20, 30, 40):
                found += [("-" if sign < 0 else "") + text for text in hexadecimal(abs(midpoint), top - rng.randrange(4), digits)]
            for digits in (17, 25, 40, exact_digits(midpoint), exact_digits(midpoint) + 20):
                found += decimal(midpoint, digits)
    # Decimal midpoints of 17 to 2,000 digits, around 180 and random doubles:
    # past some 1,150 significant digits, musl's reader keeps only a trace of
    # the rest.
    doubles = [180.0, math.nextafter(180.0, 0), math.nextafter(180.0, 256), 60.1, 1e23, 2.2250738585072014e-308]
    doubles += [rng.uniform(-1000, 1000) for _ in range(6)]
    doubles += [math.ldexp(rng.random(), rng.randrange(-1000, 1000)) for _ in range(6)]
    for double in doubles:
        for point in neighbours(double)[1:]:
            exact = exact_digits(point)
            for digits in sorted({17, 18, 20, 30, 50, 100, 200, 400, 800, 1200, 2000, exact, exact + 1}):
                if 17 <= digits <= 2000:
                    found += decimal(point, digits)
    # Decimal midpoints of 769 to 2,000 digits near 180, 90, 0.1 and 1e300,
    # exactly and one unit of the last digit above and below: Windows' own
    # runtime keeps 768 digits and rounds these to even.
    for double in [180.0, math.nextafter(180.0, 0), 90.0, 0.1, 1e300]:
        for point in neighbours(double)[1:]:
            for digits in (769, 770, 800, 1000, 1500, 2000):
                found += decimal(point, digits)
    # Past the reader's ring of digits: musl keeps (KMAX-3)*9 of them (18,405
    # where long double has 64 or 113 bits, 1,125 where it is a double), and
    # folds any nonzero digit after them into one sticky bit. The midpoints
    # next to 180 and the double above it, exact, padded with zeros to 20,000
    # digits, alone (a tie) and then with a 1 (past the tie).
    for double in [180.0, math.nextafter(180.0, 256)]:
        for point in neighbours(double)[1:]:
            exact = decimal(point, exact_digits(point))[1]
            mantissa, exponent = exact.split("e")
            padded = mantissa + "0" * (20_000 - exact_digits(point))
            found += [f"{padded}e{exponent}", f"{padded}1e{exponent}"]
    return found


# glibc's own hard cases of strtod, with the double that each must read as in
# each rounding mode, which glibc's generator took from MPFR: in the source of
# glibc that Debian's glibc-source package installs.
GLIBC_SOURCE = "/usr/src/glibc/glibc-*.tar.xz"
GLIBC_DATA = "stdlib/tst-strtod-round-data.h"
GLIBC_MODES = {"DOWNWARD": 10, "TONEAREST": 12, "TOWARDZERO": 14, "UPWARD": 16}  # the double's field of each


def glibc_cases():
    """(the tarball, [(number, {mode: double})]) of glibc's hard cases, or
    (None, []) where glibc's source is not installed."""
    tarballs = sorted(glob.glob(GLIBC_SOURCE))
    if not tarballs:
        return None, []
    with tarfile.open(tarballs[-1]) as archive:
        for member in archive:
            if member.name.endswith("/" + GLIBC_DATA):
                text = archive.extractfile(member).read().decode("ascii")
                break
        else:
            sys.exit(f"values: {tarballs[-1]} holds no {GLIBC_DATA}")
    cases = []
    for literals, fields in re.findall(r'TEST \(((?:\s*"[^"]*")+),(.*?)\)(?:,\n|\n)', text, re.S):
        number = "".join(re.findall(r'"([^"]*)"', literals))
        fields = [field.strip() for field in fields.split(",")]
        cases.append((number, {mode: float.fromhex(fields[at]) for mode, at in GLIBC_MODES.items()}))
    return tarballs[-1], cases


def significant_digits(number):
    mantissa = re.split(r"[eE]", number.lstrip("+-"))[0].replace(".", "")
    return len(mantissa.lstrip("0"))


LEFT_OUT = {
    "--ucrt": [
        ("decimal numbers of more than 768 significant digits, which Windows' own runtime cuts",
         lambda number: "x" not in number.lower() and significant_digits(number) > 768),
    ],
}


# The rounding modes that each kind of reader is asked to read in: musl's in
# all four; Windows' own runtime, which C does not bind to the mode, as the
# program reads, to nearest.
MODES = {"--ucrt": ("TONEAREST",)}


# What the probe says, with exit status 3, of a mode that the C library does
# not have: a soft float rounds to nearest only.
NO_SUCH_MODE = b"probe: the C library here has no such rounding mode\n"


def parse(text):
    """A value as the probe writes it: its 64 bits, in 16 hexadecimal digits."""
    if not re.fullmatch(r"[0-9a-f]{16}", text):
        raise ValueError(f"not the 64 bits of a double: {text!r}")
    return struct.unpack(">d", bytes.fromhex(text))[0]


def main(argv):
    args = argv[1:]
    kind = args.pop(0) if args[:1] and args[0] in LEFT_OUT else ""
    if not args:
        sys.exit(__doc__.strip())
    wrong = oracle.self_test()
    for line in wrong:
        print(line)
    if wrong:
        return 1

    # glibc's cases: first the oracle's reading of each, in each mode, then
    # they are rows like the others.
    source, cases = glibc_cases()
    wrong = [f"oracle: {number[:60]} reads {mode} as {oracle.value(number.encode(), mode).hex()}, glibc's data "
             f"says {double.hex()}" for number, doubles in cases for mode, double in doubles.items()
             if not oracle.same(oracle.value(number.encode(), mode), double)]
    for line in wrong:
        print(line)
    if wrong:
        return 1
    print(f"glibc's data: {len(cases)} numbers, each read as the oracle reads it in every mode ({source})"
          if source else f"glibc's data: none here ({GLIBC_SOURCE}, from Debian's glibc-source package)")
    every = list(dict.fromkeys(numbers() + [number for number, _ in cases]))
    left_out = {}
    for what, applies in LEFT_OUT.get(kind, []):
        left_out[what] = sum(map(applies, every))
        every = [number for number in every if not applies(number)]
    rows = [" ".join(every[i:i + 3]) for i in range(0, len(every), 3)]
    rows[-1] = " ".join((rows[-1].split() + ["0", "0"])[:3])
    stdin = "".join(row + "\n" for row in rows).encode()
    modes = MODES.get(kind, oracle.MODES)
    # valgrind computes to nearest whatever the mode is, as its manual says.
    valgrind = any(os.path.basename(word) == "valgrind" for word in args)
    failures = {}
    for mode in modes:
        if valgrind and mode != "TONEAREST":
            left_out[f"rows read {mode}, in which valgrind does not compute"] = len(rows)
            continue
        got = run([*args, mode], stdin)
        if got[1:] == (NO_SUCH_MODE, 3):
            left_out[f"rows read {mode}, a rounding mode that the C library here has not"] = len(rows)
            continue
        failures[mode] = compare(rows, got, mode)
        if failures[mode] is None:
            return 1
    for line in REPEATS:
        print(line)
    for what, count in left_out.items():
        print(f"left out: {count} {what}")
    print(f"values: {len(every)} numbers in {len(rows)} rows, read in {len(failures)} rounding modes: "
          + ", ".join(f"{count} rows read wrong {mode}" for mode, count in failures.items()))
    return 1 if any(failures.values()) else 0


def compare(rows, got, mode):
    """How many ROWS the probe's run GOT read otherwise than the oracle in
    MODE, each of the first 40 shown; None when the run itself failed."""
    stdout, stderr, status = got
    report = check(f"the probe, {mode}", b"(the rows)", (b"", stderr, status), b"")
    if report:
        print(report)
        return None
    lines = stdout.decode(errors="replace").splitlines()
    failures = 0
    for number, row in enumerate(rows):
        count, values = oracle.read(row.encode(), mode)
        got = lines[number].split() if number < len(lines) else []
        try:
            got_count, got_values = int(got[0]), [parse(text) for text in got[1:4]]
        except (IndexError, ValueError):
            got_count, got_values = None, []
        if got_count == count and len(got_values) == 3 and all(map(oracle.same, values, got_values[:count])):
            continue
        failures += 1
        if failures <= 40:
            shown = " ".join(str(v) if isinstance(v, int) else v.hex() for v in [got_count, *got_values] if v is not None)
            shown_row = re.sub(r"(\S{30})\S{40,}(\S{30})", lambda m: f"{m[1]}...({len(m[0])} characters)...{m[2]}", row)
            print(f"FAIL {mode} {shown_row}\n  expected: {count} {' '.join(v.hex() for v in values)}\n  actual:   {shown or lines[number:number + 1]}")
    if failures > 40:
        print(f"... and {failures - 40} more rows read wrong {mode}")
    return failures


if __name__ == "__main__":
    sys.exit(main(sys.argv))
