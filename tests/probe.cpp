// The program's read, made visible: for each line of standard input, reads
// three numbers as triangle does, with the same format and the same reader,
// and prints how many it converted and each value in hexadecimal, which shows
// every bit of a double, and the sign of a zero. tests/values.py compares them
// with the exact values. It reads only through scanf, the one name that the
// build's reader defines, so that the rest of each line is read from the
// same buffer; a line that converts nothing is read past like any other.
#include <cstdio>
#include <limits>

int main()
{
    for (;;) {
        double angle1 = std::numeric_limits<double>::quiet_NaN();
        double angle2 = angle1;
        double angle3 = angle1;
        // NOLINTNEXTLINE(cert-err34-c): the count is what this prints
        const int count = std::scanf("%lf%*c%lf%*c%lf", &angle1, &angle2, &angle3);
        if (count == EOF) {
            return 0;
        }
        (void)std::printf("%d %a %a %a\n", count, angle1, angle2, angle3);
        // The rest of the line, then its line break.
        (void)std::scanf("%*[^\n]");
        (void)std::scanf("%*c");
    }
}
