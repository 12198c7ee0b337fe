"""The exact reading of triangle's input, from the C standard's rules: what
scanf("%lf%*c%lf%*c%lf") must convert, and each number's value, correctly
rounded to the nearest double (ties to even), with its sign.

A %lf conversion skips white space, then takes the longest run of characters
that is, or begins, a number as strtod takes it (the standard's "input
item"); if that run is not a whole number, the read stops there. So "1e" or
"0x" or "nan(" followed by a blank is no number, and neither is "infin".
Python's float() and float.fromhex() round correctly, however long the
number, and are used for the value.
"""

import math
import re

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


def value(number):
    """The double nearest to NUMBER, a whole number as bytes."""
    text = number.decode("ascii").lower()
    sign = -1.0 if text.startswith("-") else 1.0
    body = text.lstrip("+-")
    if body.startswith("inf"):
        return sign * math.inf
    if body.startswith("nan"):
        return math.nan
    if body.startswith("0x"):
        try:
            return math.copysign(float.fromhex(body), sign)
        except OverflowError:
            return sign * math.inf
    return math.copysign(float(body), sign)


def number_at(data, start):
    """(value, end) of the %lf conversion at START, or (None, end) when the
    input item there is no number; (EOF, start) at the end of input."""
    while start < len(data) and data[start] in SPACE:
        start += 1
    if start == len(data):
        return EOF, start
    end = start
    while end < len(data) and BEGINNING.fullmatch(data, start, end + 1):
        end += 1
    if end > start and NUMBER.fullmatch(data, start, end):
        return value(data[start:end]), end
    return None, end


EOF = object()


def read(data):
    """(count, values) of scanf("%lf%*c%lf%*c%lf") on DATA: the count as
    scanf returns it (-1, EOF, when input ends before the first number), and
    the values converted."""
    values = []
    position = 0
    for index in range(3):
        if index:  # %*c: exactly one character, whatever it is
            if position == len(data):
                break
            position += 1
        found, position = number_at(data, position)
        if found is EOF:
            return (-1 if index == 0 else index), values
        if found is None:
            break
        values.append(found)
    return len(values), values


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
