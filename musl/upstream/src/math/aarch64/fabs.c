/*
 * Computes a double's absolute value with the single AArch64 fabs instruction.
 */
#include <math.h>

double fabs(double x)
{
	__asm__ ("fabs %d0, %d1" : "=w"(x) : "w"(x));
	return x;
}
