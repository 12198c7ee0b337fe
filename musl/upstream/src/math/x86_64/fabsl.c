/*
 * Takes the absolute value on the x87 stack top, where x already sits.
 */
#include <math.h>

long double fabsl(long double x)
{
	__asm__ ("fabs" : "+t"(x));
	return x;
}
