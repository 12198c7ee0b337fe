/*
 * Takes the absolute value in place on the x87 stack top.
 */
#include <math.h>

double fabs(double x)
{
	__asm__ ("fabs" : "+t"(x));
	return x;
}
