"""The exact reading of triangle's input, from the C standard's rules: what
scanf("%lf%*c%lf%*c%lf") must convert, and each number's value, correctly
rounded in the rounding mode given (MODES: to nearest, ties to even, by
default, as the program reads; or downward, upward or toward zero, as C asks
of strtod and scanf in the mode that is current), with its sign.

A %lf conversion skips white space, then takes the longest run of characters
that is, or begins, a number as strtod takes it (the standard's "input
item"); if that run is not a whole number, the read stops there. So "1e" or
"0x" or "nan(" followed by a blank is no number, and neither is "infin".
The value is the number's exact value as a Fraction (a decimal exponent
past any double's reach taken in as one that rounds alike), rounded once:
Python's int division rounds correctly to nearest, subnormals included, and
the directed modes step from there to the double on the mode's side.
"""

import functools
import math
import re
import sys
from fractions import Fraction

SPACE = b" \t\n\v\f\r"

SIGN = rb"[+-]?"
DECIMAL = rb"(?:[0-9]+\.?[0-9]*|\.[0-9]+)(?:[eE][+-]?[0-9]+)?"
HEXADECIMAL = rb"0[xX](?:[0-9a-fA-F]+\.?[0-9a-fA-F]*|\.[0-9a-fA-F]+)(?:[pP][+-]?[0-9]+)?"
INFINITY = rb"(?i:inf(?:inity)?)"
NAN = rb"(?i:nan)(?:\([0-9A-Za-z_]*\))?"
NUMBER = re.compile(SIGN + rb"(?:" + rb"|".join([HEXADECIMAL, DECIMAL, INFINITY, NAN]) + rb")")
# Every beginning of a number, and nothing else.
BEGINNING = re.compile(SIGN + rb"(?:" + rb"|".join([
    rb"0[xX](?:[0-9a-fA-F]+\.?[0-9a-fA-F]*(?:[pP][+-]?[0-9]*)?|\.(?:[0-9a-fA-F]+(?:[pP][+-]?[0-9]*)?)?)?",
    rb"[0-9]+\.?[0-9]*(?:[eE][+-]?[0-9]*)?",
    rb"\.(?:[0-9]+(?:[eE][+-]?[0-9]*)?)?",
    rb"(?i:i(?:n(?:f(?:i(?:n(?:i(?:t(?:y)?)?)?)?)?)?)?)",
    rb"(?i:n(?:a(?:n(?:\([0-9A-Za-z_]*\)?)?)?)?)",
]) + rb")?")


# The C library's names of the rounding modes, without FE_.
MODES = ("TONEAREST", "DOWNWARD", "UPWARD", "TOWARDZERO")

# Python 3.11 and its security updates of older ones refuse, by default, to
# convert more than 4,300 decimal digits to an int; the suite's numbers have
# up to 20,000, and are its own.
if hasattr(sys, "set_int_max_str_digits"):
    sys.set_int_max_str_digits(0)

MAX = Fraction(sys.float_info.max)
# The least magnitude that rounds to infinity to nearest: halfway from the
# largest double to 2**1024.
OVERFLOW = MAX + Fraction(2) ** 970


def exact(body):
    """The magnitude of BODY, a decimal or hexadecimal number without its
    sign, as a Fraction. An exponent that takes the value past 10**400 or
    below 10**-400 (2**1330 or 2**-1330 in hexadecimal) stands for any value
    out there: each rounds as every other of its side does, in every mode."""
    hexadecimal = body.startswith("0x")
    digits, _, exponent = body[2 if hexadecimal else 0:].partition("p" if hexadecimal else "e")
    whole, _, fraction = digits.partition(".")
    significand = int(whole + fraction or "0", 16 if hexadecimal else 10)
    if not significand:
        return Fraction(0)
    base, limit = (2, 1330) if hexadecimal else (10, 400)
    scale = int(exponent or "0") - len(fraction) * (4 if hexadecimal else 1)
    top = scale + (significand.bit_length() if hexadecimal else len((whole + fraction).lstrip("0")))
    if top > limit:
        return Fraction(base) ** limit
    if top < -limit:
        return Fraction(1, base**limit)
    return significand * Fraction(base) ** scale


def rounded(magnitude, negative, mode):
    """The double that MAGNITUDE (a Fraction, not negative) rounds to in
    MODE, with the sign that NEGATIVE says."""
    if magnitude > MAX:
        away = {"TONEAREST": magnitude >= OVERFLOW, "DOWNWARD": negative, "UPWARD": not negative, "TOWARDZERO": False}
        double = math.inf if away[mode] else sys.float_info.max
    else:
        double = magnitude.numerator / magnitude.denominator  # to nearest, ties to even
        if mode != "TONEAREST" and Fraction(double) != magnitude:
            up = {"DOWNWARD": negative, "UPWARD": not negative, "TOWARDZERO": False}[mode]
            if up and double < magnitude:
                double = math.nextafter(double, math.inf)
            elif not up and double > magnitude:
                double = math.nextafter(double, 0)
    return -double if negative else double


def value(number, mode="TONEAREST"):
    """The double that NUMBER, a whole number as bytes, reads as in MODE."""
    text = number.decode("ascii").lower()
    negative = text.startswith("-")
    body = text.lstrip("+-")
    if body.startswith("inf"):
        return -math.inf if negative else math.inf
    if body.startswith("nan"):
        return math.nan
    return rounded(exact(body), negative, mode)


def number_at(data, start):
    """(number, end) of the %lf conversion at START, the number as bytes, or
    (None, end) when the input item there is no number; (EOF, start) at the
    end of input."""
    while start < len(data) and data[start] in SPACE:
        start += 1
    if start == len(data):
        return EOF, start
    end = start
    while end < len(data) and BEGINNING.fullmatch(data, start, end + 1):
        end += 1
    if end > start and NUMBER.fullmatch(data, start, end):
        return data[start:end], end
    return None, end


EOF = object()


@functools.lru_cache(maxsize=None)
def numbers(data):
    """(count, numbers) of scanf("%lf%*c%lf%*c%lf") on DATA: the count as
    scanf returns it (-1, EOF, when input ends before the first number), and
    the numbers converted, as bytes. Kept for each DATA, which is then read
    in each mode without being scanned again."""
    found = []
    position = 0
    for index in range(3):
        if index:  # %*c: exactly one character, whatever it is
            if position == len(data):
                break
            position += 1
        number, position = number_at(data, position)
        if number is EOF:
            return (-1 if index == 0 else index), tuple(found)
        if number is None:
            break
        found.append(number)
    return len(found), tuple(found)


def read(data, mode="TONEAREST"):
    """(count, values) of scanf("%lf%*c%lf%*c%lf") on DATA in MODE: the
    count, and the values converted."""
    count, found = numbers(data)
    return count, [value(number, mode) for number in found]


# The grammar on its own: input, then what must be converted.
SELF_TEST = [
    (b"60 60 60", (3, [60.0, 60.0, 60.0])),
    (b"60-60-60", (3, [60.0, 60.0, 60.0])),
    (b"60 ,60,60", (1, [60.0])),
    (b"", (-1, [])),
    (b"  \n ", (-1, [])),
    (b"90 90", (2, [90.0, 90.0])),
    (b"1e 89 90", (0, [])),
    (b"1e+x89 90", (0, [])),
    (b"0xp3 90 90", (0, [])),
    (b"0x1p 1 1", (0, [])),
    (b"infin 1 1", (0, [])),
    (b"infinity -inf +INF", (3, [math.inf, -math.inf, math.inf])),
    (b"nan(abc_1) 0x1.8p1 .5e1", (3, [math.nan, 3.0, 5.0])),
    (b"nan( 1 1", (0, [])),
    (b"-0 -0x0p0 1.", (3, [-0.0, -0.0, 1.0])),
    (b"0x.8 0X1P-1074 -1e-400", (3, [0.5, 5e-324, -0.0])),
    (b"1e400 -0x1p1024 2", (3, [math.inf, -math.inf, 2.0])),
    (b"60 60 60abc", (3, [60.0, 60.0, 60.0])),
    (b"60\n\n 60\t 60", (3, [60.0, 60.0, 60.0])),
    (b"..5 1 1", (0, [])),
    # Exponents past a long's range: MPFR 4.2.0 read the first as infinity.
    (b".06e-9223372036854775808 1e99999999999999999999 -.0e-99999999999999999999", (3, [0.0, math.inf, -0.0])),
    (b"10000000000000000000e-9223372036854775808 0x.01p-9223372036854775808 -0x1p99999999999999999999",
     (3, [0.0, 0.0, -math.inf])),
    (b"+-1 1 1", (0, [])),
]


def same(one, other):
    """Bit for bit, a zero's sign included; any NaN is the same as another."""
    if math.isnan(one) or math.isnan(other):
        return math.isnan(one) and math.isnan(other)
    return one == other and math.copysign(1.0, one) == math.copysign(1.0, other)


def self_test():
    """The cases of SELF_TEST that the oracle gets wrong, as lines."""
    wrong = []
    for data, (count, values) in SELF_TEST:
        got_count, got = read(data)
        if got_count != count or len(got) != len(values) or not all(map(same, got, values)):
            wrong.append(f"oracle: {data!r} gives {got_count} {got}, not {count} {values}")
    return wrong
