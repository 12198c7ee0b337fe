/*
 * Uses lpxbr on the 128-bit value where available, otherwise generic C.
 */
#include <math.h>

#if defined(__HTM__) || __ARCH__ >= 9

long double fabsl(long double x)
{
	__asm__ ("lpxbr %0, %1" : "=f"(x) : "f"(x));
	return x;
}

#else

#include "../fabsl.c"

#endif
