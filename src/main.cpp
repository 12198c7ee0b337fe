// triangle: asks for three angles in degrees and says whether they can be the
// angles of a triangle, which they can exactly when they add up to 180.
//
// Results of the read and of the writes are ignored on purpose: the program
// reports no failure, always writes one verdict, and always exits with 0.
#include <cfloat>
#include <csignal>
#include <cstdio>
#include <limits>
#include <tuple>

// The verdict rests on an exact binary64 sum, rounded after each addition,
// and on a NaN or an infinity staying what it is: a NaN sum equals nothing.
static_assert(std::numeric_limits<double>::is_iec559, "needs IEEE 754 doubles");
// Flags that let the compiler assume that no value is a NaN or infinite (the
// angles that short input leaves NaN then sum to 180), or reorder the two
// additions, are refused here by the macros they define; the build's
// configure asks the compiler itself (tools/ieee-check), which catches too
// those that define none, such as clang's -fno-honor-nans.
#if defined(__FAST_MATH__) || defined(_M_FP_FAST)
#error "-ffast-math, -Ofast and /fp:fast let NaN angles sum to 180: build without them"
#endif
#if defined(__FINITE_MATH_ONLY__) && __FINITE_MATH_ONLY__
#error "-ffinite-math-only lets NaN angles sum to 180: build without it"
#endif
#ifdef __ASSOCIATIVE_MATH__
#error "-fassociative-math and -funsafe-math-optimizations reorder the sum: build without them"
#endif
// x87 arithmetic (FLT_EVAL_METHOD 2, the default of 32-bit x86 compilers)
// keeps the first sum in 80 bits and rounds it once at the end, or twice, so
// that one unit in the last place can flip the verdict either way.
static_assert(
    FLT_EVAL_METHOD == 0 || FLT_EVAL_METHOD == 1,
    "the sum must be rounded to double after each addition, which x87 arithmetic does not do: "
    "compile with SSE2 arithmetic (32-bit x86: -msse2 -mfpmath=sse)");

int main()
{
#ifdef SIGPIPE
    // A reader that has gone away must not end the program with a signal.
    (void)std::signal(SIGPIPE, SIG_IGN);
#endif

    // An angle the read does not fill stays NaN, so short input never sums to 180.
    double angle1 = std::numeric_limits<double>::quiet_NaN();
    double angle2 = std::numeric_limits<double>::quiet_NaN();
    double angle3 = std::numeric_limits<double>::quiet_NaN();

    (void)std::fputs("Enter the 3 angles: ", stdout);
    (void)std::fflush(stdout); // seen on a terminal before the program waits
    // The format is the input grammar itself; an angle it cannot convert stays
    // NaN. The count is dropped through std::ignore: with _FORTIFY_SOURCE glibc
    // marks scanf warn_unused_result, which a (void) cast does not satisfy.
    // NOLINTNEXTLINE(cert-err34-c)
    std::ignore = std::scanf("%lf%*c%lf%*c%lf", &angle1, &angle2, &angle3);

    const double sumOfAngles = (angle1 + angle2) + angle3;
    if (sumOfAngles == 180.0) {
        (void)std::fputs("A triangle can be formed with these angles.", stdout);
    } else {
        (void)std::fputs("A triangle can't be formed with these angles!", stdout);
    }
    return 0;
}
