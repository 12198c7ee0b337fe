/*
 * Clears the sign bit with the mask 0x7fffffffffffffff, so -0.0 becomes +0.0.
 */
#include <math.h>
#include <stdint.h>

double fabs(double x)
{
	union {double f; uint64_t i;} u = {x};
	u.i &= -1ULL/2;
	return u.f;
}
