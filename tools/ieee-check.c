/* Compiled with a build's own compiler and flags, and never run: each
   function calls a function from outside exactly while the compiler keeps
   one rule of IEEE 754 arithmetic that the program's sum or musl's reader
   rests on. A flag that lets the compiler drop the rule folds the test to
   false, and the call goes with it: the object's undefined names tell
   tools/ieee-check which rules hold. Valid C and C++, with no header. */

#ifdef __cplusplus
extern "C" {
#endif
void keeps_nan(void);
void keeps_infinity(void);
void keeps_negative_zero(void);
void keeps_order(void);
void keeps_quotient(void);
void keeps_constant(void);
void keeps_product(void);
#ifdef __cplusplus
}
#endif

/* The bits of a value. Two values that the compiler has made one have the
   same bits, which it folds even where one is a NaN, as == does not. */
static unsigned long long bits(double value)
{
    unsigned long long result;
    __builtin_memcpy(&result, &value, sizeof result);
    return result;
}

/* A NaN is unequal to itself: NaN angles must not sum to 180. */
void nan_rule(double x)
{
    if (x != x)
        keeps_nan();
}

/* An infinity is a value: inf, -inf and 180 must not sum to 180. */
void infinity_rule(double x)
{
    if (__builtin_isinf(x))
        keeps_infinity();
}

/* -0 is not +0: -0 + 0 is +0, so x + 0 is not x. */
void negative_zero_rule(double x)
{
    if (bits(x + 0.0) != bits(x))
        keeps_negative_zero();
}

/* Each addition is rounded in the order written: (x + 1) - x is not 1. */
void order_rule(double x)
{
    if (bits((x + 1.0) - x) != bits(1.0))
        keeps_order();
}

/* A quotient is not the product with a rounded reciprocal. */
void quotient_rule(double x)
{
    if (bits(x / 3.0) != bits(x * (1.0 / 3.0)))
        keeps_quotient();
}

/* A constant is a double, not a float: 0.1 is not 0.1f, 0x1.99999ap-4
   (a GCC was seen to take the two for one when the float is written 0.1f). */
void constant_rule(double x)
{
    if (bits(x * 0.1) != bits(x * 0x1.99999ap-4))
        keeps_constant();
}

/* A product is rounded before it is added. */
void product_rule(double x, double y, double z)
{
    if (bits(x * y + z) != bits(__builtin_fma(x, y, z)))
        keeps_product();
}
