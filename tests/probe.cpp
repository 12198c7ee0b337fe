// The program's read, made visible: for each line of standard input, reads
// three numbers as triangle does, with the same format and the same reader,
// and prints how many it converted and each value's 64 bits in hexadecimal,
// which show every bit of a double, the sign of a zero included.
//
// usage: probe [TONEAREST|DOWNWARD|UPWARD|TOWARDZERO]
// reads in that rounding mode (the program's own, TONEAREST, by default),
// which C asks the reader to round in.
// tests/values.py compares them with the exact values. It reads only through
// scanf, the one name that the build's reader defines, so that the rest of
// each line is read from the same buffer; a line that converts nothing is
// read past like any other. It writes only with fputs, which every C runtime
// here gets right: no printf, whose variable arguments not every emulated
// runtime passes whole.
#include <cfenv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <tuple>

int main(int argc, char **argv)
{
    // The modes that this C library has: a machine without a floating-point
    // unit rounds to nearest only, and defines no other.
    const struct {
        const char *name;
        int mode;
    } modes[] = {
        {"TONEAREST", FE_TONEAREST},
#ifdef FE_DOWNWARD
        {"DOWNWARD", FE_DOWNWARD},
#endif
#ifdef FE_UPWARD
        {"UPWARD", FE_UPWARD},
#endif
#ifdef FE_TOWARDZERO
        {"TOWARDZERO", FE_TOWARDZERO},
#endif
    };
    if (argc > 1) {
        bool set = false;
        for (const auto &mode : modes) {
            if (argc == 2 && std::strcmp(argv[1], mode.name) == 0) {
                set = std::fesetround(mode.mode) == 0;
            }
        }
        if (!set) {
            const char *const known[] = {"DOWNWARD", "UPWARD", "TOWARDZERO"};
            for (const char *name : known) {
                if (argc == 2 && std::strcmp(argv[1], name) == 0) {
                    (void)std::fputs("probe: the C library here has no such rounding mode\n",
                                     stderr);
                    return 3;
                }
            }
            (void)std::fputs("usage: probe [TONEAREST|DOWNWARD|UPWARD|TOWARDZERO]\n", stderr);
            return 2;
        }
    }
    for (;;) {
        double angles[3] = {std::numeric_limits<double>::quiet_NaN(),
                            std::numeric_limits<double>::quiet_NaN(),
                            std::numeric_limits<double>::quiet_NaN()};
        // NOLINTNEXTLINE(cert-err34-c): the count is what this prints
        const int count = std::scanf("%lf%*c%lf%*c%lf", &angles[0], &angles[1], &angles[2]);
        if (count == EOF) {
            return 0;
        }
        // The count (0 to 3), then each value's bits, most significant first.
        char line[] = "0 0123456789abcdef 0123456789abcdef 0123456789abcdef\n";
        line[0] = static_cast<char>('0' + count);
        for (int angle = 0; angle < 3; ++angle) {
            std::uint64_t bits = 0;
            std::memcpy(&bits, &angles[angle], sizeof bits);
            for (int digit = 15; digit >= 0; --digit) {
                line[2 + 17 * angle + digit] = "0123456789abcdef"[bits & 15U];
                bits >>= 4U;
            }
        }
        (void)std::fputs(line, stdout);
        // The rest of the line, then its line break. Their counts are dropped
        // through std::ignore, as the program drops its own: with
        // _FORTIFY_SOURCE glibc marks scanf warn_unused_result, which a (void)
        // cast does not satisfy.
        std::ignore = std::scanf("%*[^\n]");
        std::ignore = std::scanf("%*c");
    }
}
