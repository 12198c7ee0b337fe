/*
 * Clears the sign of x with the single PowerPC fabs instruction.
 */
#include <math.h>

double fabs(double x)
{
	__asm__ ("fabs %0, %1" : "=d"(x) : "d"(x));
	return x;
}
