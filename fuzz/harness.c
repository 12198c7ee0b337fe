// A differential fuzz of triangle's read (fuzz/run builds and runs it).
//
// Each input, up to its first NUL byte, is read twice: by musl's scanf with
// triangle's format, "%lf%*c%lf%*c%lf", built from the source the Linux
// downloads are built from, mends included, and instrumented for afl++; and
// by an exact oracle: the C standard's grammar of a scanf conversion, written
// here, and MPFR's correctly rounded conversion to the nearest double. Any
// difference in the count converted, in a value (bit for bit, a zero's sign
// included, any NaN as any other) or in the verdict is printed and aborts,
// which afl++ keeps as a crash. Each input is read so in each of the four
// rounding modes, in which C asks strtod and scanf to round.
//
// usage: fuzz < INPUT                       one input, as afl++ runs it
//        fuzz --lines oracle|musl [MODE] < INPUT
//                                           each line's reading, as tests/probe.cpp
//                                           prints it: the count and the three
//                                           values' bits in hexadecimal
//        fuzz --whole oracle|musl [MODE] < INPUT
//                                           the same of the whole input
// MODE is TONEAREST (the default), DOWNWARD, UPWARD or TOWARDZERO.
//
// A NUL ends the input here, where triangle would take it as a character
// that no number holds: scanf of a string reads no further. The number
// reader is the same code on a string as on standard input.
#include <errno.h>
#include <fenv.h>
#include <float.h>
#include <inttypes.h>
#include <math.h>
#include <mpfr.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h> // read(), in the fuzz loop

#ifndef __AFL_FUZZ_TESTCASE_LEN
#error "built by afl-clang-fast: fuzz/run builds it"
#endif

// musl's scanf of a string, as musl/build-reader builds it: its other names are
// local to its object, musl/glue.c's among them.
int musl_sscanf(const char *text, const char *format, ...);

// The kind of long double that fuzz/run builds this for, which musl/build-reader
// checks is the one of musl's float limits that the reader is built with.
_Static_assert(LDBL_MANT_DIG == LONG_DOUBLE_BITS, "the long double of this kind");

static const char format[] = "%lf%*c%lf%*c%lf";

// The rounding modes, by C's names and MPFR's.
static const struct {
    const char *name;
    int mode;
    mpfr_rnd_t mpfr;
} modes[] = {{"TONEAREST", FE_TONEAREST, MPFR_RNDN},
             {"DOWNWARD", FE_DOWNWARD, MPFR_RNDD},
             {"UPWARD", FE_UPWARD, MPFR_RNDU},
             {"TOWARDZERO", FE_TOWARDZERO, MPFR_RNDZ}};
#define MODES (sizeof modes / sizeof modes[0])

static int is_space(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}
static int is_digit(char c)
{
    return c >= '0' && c <= '9';
}
static int is_hex(char c)
{
    return is_digit(c) || ((c | 0x20) >= 'a' && (c | 0x20) <= 'f');
}
static int lower(char c)
{
    return c >= 'A' && c <= 'Z' ? c | 0x20 : c;
}

// The characters of the word WORD that TEXT begins with, case aside.
static size_t word(const char *text, const char *word)
{
    size_t n = 0;
    while (word[n] && lower(text[n]) == word[n])
        n++;
    return n;
}

// The digits, and an exponent's, at TEXT: *DIGITS counts the significand's;
// *WHOLE says whether the run is a whole number, not only its beginning.
static size_t significand_and_exponent(const char *text, int hex, int *whole)
{
    int (*digit)(char) = hex ? is_hex : is_digit;
    size_t n = 0, digits = 0;
    while (digit(text[n]))
        n++, digits++;
    if (text[n] == '.') {
        n++;
        while (digit(text[n]))
            n++, digits++;
    }
    *whole = digits > 0;
    if (!digits || lower(text[n]) != (hex ? 'p' : 'e'))
        return n;
    size_t e = n + 1;
    if (text[e] == '+' || text[e] == '-')
        e++;
    size_t exponent = e;
    while (is_digit(text[e]))
        e++;
    *whole = e > exponent;
    return e;
}

// The input item at TEXT: the longest run of characters that is a number as
// strtod takes it, or the beginning of one. Its length; *WHOLE when it is a
// whole number, which is then converted, and a matching failure when not.
static size_t input_item(const char *text, int *whole)
{
    size_t n = (text[0] == '+' || text[0] == '-');
    const char *body = text + n;
    *whole = 0;
    if (lower(body[0]) == 'i') {
        size_t m = word(body, "infinity");
        *whole = m == 3 || m == 8;
        return n + m;
    }
    if (lower(body[0]) == 'n') {
        size_t m = word(body, "nan");
        if (m < 3 || body[3] != '(') {
            *whole = m == 3;
            return n + m;
        }
        m = 4;
        while (is_digit(body[m]) || (lower(body[m]) >= 'a' && lower(body[m]) <= 'z') ||
               body[m] == '_')
            m++;
        if (body[m] != ')')
            return n + m;
        *whole = 1;
        return n + m + 1;
    }
    if (body[0] == '0' && lower(body[1]) == 'x')
        return n + 2 + significand_and_exponent(body + 2, 1, whole);
    return n + significand_and_exponent(body, 0, whole);
}

// MPFR 4.2.0 reads ".06e-9223372036854775808", and any number with a
// leading zero after its point and an exponent below LONG_MIN, as infinity:
// the exponent saturates, and taking the zero off then wraps it around. So an
// exponent of more than 9 digits becomes 1000000000 with its sign, which
// changes no result: a significand of fewer than 100 million digits is then
// 0 if it is, and otherwise far beyond a double's range either way.
static void clamp_exponent(char *number, int hex)
{
    char *exponent = strchr(number, hex ? 'p' : 'e');
    if (!exponent)
        exponent = strchr(number, hex ? 'P' : 'E');
    if (!exponent)
        return;
    char *digits = exponent + 1 + (exponent[1] == '+' || exponent[1] == '-');
    while (*digits == '0' && digits[1])
        digits++;
    if (strlen(digits) > 9)
        strcpy(digits, "1000000000");
}

// The double that the whole number of LENGTH characters at TEXT rounds to
// in MODE, with its sign: MPFR rounds the exact value once, to 53 bits, with
// the exponent range of a double, subnormals included. MPFR is given the
// magnitude, which rounds downward where the number, negative, rounds upward.
static double rounded(const char *text, size_t length, size_t mode)
{
    static mpfr_t x;
    static char *digits;
    static size_t room;
    int negative = text[0] == '-';
    size_t n = (text[0] == '+' || text[0] == '-');
    double magnitude;
    if (lower(text[n]) == 'i') {
        magnitude = INFINITY;
    } else if (lower(text[n]) == 'n') {
        magnitude = NAN;
    } else {
        if (!room) {
            mpfr_set_emin(-1073);
            mpfr_set_emax(1024);
            mpfr_init2(x, 53);
        }
        if (length >= 100000000)
            abort(); // past what clamp_exponent holds to
        if (length + 1 > room) {
            room = 2 * (length + 1);
            digits = realloc(digits, room);
            if (!digits)
                abort();
        }
        memcpy(digits, text + n, length - n);
        digits[length - n] = '\0';
        int hex = lower(digits[1]) == 'x';
        clamp_exponent(digits, hex);
        mpfr_rnd_t rnd = modes[mode].mpfr;
        if (negative && rnd == MPFR_RNDD)
            rnd = MPFR_RNDU;
        else if (negative && rnd == MPFR_RNDU)
            rnd = MPFR_RNDD;
        int inexact = mpfr_strtofr(x, digits, NULL, hex ? 16 : 10, rnd);
        mpfr_subnormalize(x, inexact, rnd);
        magnitude = mpfr_get_d(x, rnd);
    }
    return negative ? -magnitude : magnitude;
}

// What scanf(format) must give on TEXT in MODE: the count it returns (EOF
// when the input ends before the first conversion), and VALUES, as
// converted.
static int oracle(const char *text, double values[3], size_t mode)
{
    size_t at = 0;
    for (int index = 0; index < 3; index++) {
        if (index) { // %*c: one character, whatever it is
            if (!text[at])
                return index;
            at++;
        }
        while (is_space(text[at]))
            at++;
        if (!text[at])
            return index ? index : EOF;
        int whole;
        size_t length = input_item(text + at, &whole);
        if (!whole)
            return index;
        values[index] = rounded(text + at, length, mode);
        at += length;
    }
    return 3;
}

// musl's scanf on TEXT in MODE; the mode is the program's again after it.
static int musl(const char *text, double values[3], size_t mode)
{
    if (fesetround(modes[mode].mode))
        abort();
    int count = musl_sscanf(text, format, &values[0], &values[1], &values[2]);
    fesetround(FE_TONEAREST);
    return count;
}

static int same(double one, double other)
{
    if (isnan(one) || isnan(other))
        return isnan(one) && isnan(other);
    return one == other && signbit(one) == signbit(other);
}

static int verdict(const double values[3])
{
    return (values[0] + values[1]) + values[2] == 180.0;
}

// The read of TEXT by READER in MODE, as tests/probe.cpp prints it: the
// count, and each value's 64 bits in hexadecimal.
static void print(int (*reader)(const char *, double[3], size_t), const char *text, size_t mode)
{
    double values[3] = {NAN, NAN, NAN};
    uint64_t bits[3];
    int count = reader(text, values, mode);
    memcpy(bits, values, sizeof bits);
    printf("%d %016" PRIx64 " %016" PRIx64 " %016" PRIx64 "\n", count, bits[0], bits[1], bits[2]);
}

static void compare(const char *text, size_t mode)
{
    double expected[3] = {NAN, NAN, NAN}, actual[3] = {NAN, NAN, NAN};
    int count = oracle(text, expected, mode);
    int got = musl(text, actual, mode);
    int differ = got != count || verdict(actual) != verdict(expected);
    for (int i = 0; i < count && i < 3; i++)
        differ |= !same(actual[i], expected[i]);
    if (!differ)
        return;
    fprintf(stderr, "input: \"");
    for (const char *c = text; *c; c++)
        fprintf(stderr, *c >= ' ' && *c <= '~' && *c != '"' && *c != '\\' ? "%c" : "\\x%02x",
                (unsigned char)*c);
    fprintf(stderr, "\" %s\n  oracle: %d %a %a %a %s\n  musl:   %d %a %a %a %s\n", modes[mode].name,
            count, expected[0], expected[1], expected[2], verdict(expected) ? "can" : "can't", got,
            actual[0], actual[1], actual[2], verdict(actual) ? "can" : "can't");
    abort();
}

__AFL_FUZZ_INIT();

int main(int argc, char **argv)
{
    // The readings of lines, or of the whole input up to its first NUL, in
    // the mode named, or to nearest.
    size_t mode = 0;
    if (argc == 4) {
        while (mode < MODES && strcmp(argv[3], modes[mode].name))
            mode++;
    }
    int lines = (argc == 3 || argc == 4) && !strcmp(argv[1], "--lines");
    int whole = (argc == 3 || argc == 4) && !strcmp(argv[1], "--whole");
    int named = (lines || whole) && (!strcmp(argv[2], "musl") || !strcmp(argv[2], "oracle"));
    if (named && mode < MODES) {
        int (*reader)(const char *, double[3], size_t) = !strcmp(argv[2], "musl") ? musl : oracle;
        char *text = NULL;
        size_t room = 0;
        if (lines) {
            while (getline(&text, &room, stdin) > 0)
                print(reader, text, mode);
        } else {
            print(reader, getdelim(&text, &room, '\0', stdin) > 0 ? text : "", mode);
        }
        free(text);
        return 0;
    }
    if (argc != 1) {
        fputs("usage: fuzz < INPUT | fuzz --lines|--whole oracle|musl "
              "[TONEAREST|DOWNWARD|UPWARD|TOWARDZERO] < INPUT\n",
              stderr);
        return 2;
    }
    __AFL_INIT();
    const unsigned char *input = __AFL_FUZZ_TESTCASE_BUF;
    char *text = NULL;
    while (__AFL_LOOP(10000)) {
        size_t length = (size_t)__AFL_FUZZ_TESTCASE_LEN;
        text = realloc(text, length + 1);
        if (!text)
            abort();
        memcpy(text, input, length);
        text[length] = '\0';
        for (mode = 0; mode < MODES; mode++)
            compare(text, mode);
    }
    free(text);
    return 0;
}
