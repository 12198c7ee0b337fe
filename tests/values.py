#!/usr/bin/env python3
"""The values that the program's read gives, against the exact ones.

usage: values.py [--ucrt] COMMAND [ARG...]

COMMAND runs the probe (probe.cpp), which reads each line of its standard
input as triangle reads its input, with the same reader, and prints the
count and the three values' 64 bits in hexadecimal. Each value must be the
double nearest to the number typed, ties to even, with its sign, a zero's
included (oracle.py). The rows are numbers built where a reader goes wrong:
the misreadings that were found, hexadecimal numbers of 13 to 40 digits
around the midpoints between the doubles next to 180, subnormals of both
signs at every width of significand, signed zeros, decimal midpoints of 17
to 2,000 digits, each exactly, just above and just below, and numbers that
are not whole, so that some rows convert nothing.

Every build reads with musl's mended reader, and every row is judged. But
--ucrt: the probe reads with Windows' own C runtime (the Visual Studio
build), which keeps 768 significant digits of a decimal number: the decimals
of more digits are left out there, and counted.
"""

import math
import random
import re
import struct
import sys
from fractions import Fraction

import oracle
from harness import REPEATS, check, run

# The misreadings that were found in musl 1.2.3 to 1.2.6, each with the value
# it must read as.
FOUND = [
    # Where long double is double (32-bit ARM, 64-bit POWER, the ARM64 exe), the 15th hexadecimal digit and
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
    exponent = math.floor(math.log10(value))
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


def numbers():
    rng = random.Random(1800)
    found = list(FOUND) + ZEROS + NOT_WHOLE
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


def significant_digits(number):
    mantissa = re.split(r"[eE]", number.lstrip("+-"))[0].replace(".", "")
    return len(mantissa.lstrip("0"))


LEFT_OUT = {
    "--ucrt": [
        ("decimal numbers of more than 768 significant digits, which Windows' own runtime cuts",
         lambda number: "x" not in number.lower() and significant_digits(number) > 768),
    ],
}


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

    every = list(dict.fromkeys(numbers()))
    left_out = {}
    for what, applies in LEFT_OUT.get(kind, []):
        left_out[what] = sum(map(applies, every))
        every = [number for number in every if not applies(number)]
    rows = [" ".join(every[i:i + 3]) for i in range(0, len(every), 3)]
    rows[-1] = " ".join((rows[-1].split() + ["0", "0"])[:3])
    stdin = "".join(row + "\n" for row in rows).encode()
    stdout, stderr, status = run(args, stdin)
    report = check("the probe", b"(the rows)", (b"", stderr, status), b"")
    if report:
        print(report)
        return 1
    lines = stdout.decode(errors="replace").splitlines()
    failures = 0
    for number, row in enumerate(rows):
        count, values = oracle.read(row.encode())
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
            print(f"FAIL {shown_row}\n  expected: {count} {' '.join(v.hex() for v in values)}\n  actual:   {shown or lines[number:number + 1]}")
    if failures > 40:
        print(f"... and {failures - 40} more rows")
    for line in REPEATS:
        print(line)
    for what, count in left_out.items():
        print(f"left out: {count} {what}")
    print(f"values: {len(every)} numbers in {len(rows)} rows, {failures} rows read wrong")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
