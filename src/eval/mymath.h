#pragma once

#include "eval/errors.h"

/// The evaluator's numeric routines, in extended precision. Each throws EMathError (or
/// EInvalidArgument) on an arithmetic fault instead of giving an infinity or a NaN.
namespace formulant::eval::MyMath {

/// Repeated squaring on |n|; 1 / the result for negative n.
long double IntPower(long double base, long long n);
/// Exponent 0 gives 1; a whole exponent below 2^31 in magnitude goes to IntPower; otherwise a
/// negative base is an invalid argument, base 0 gives 0, any other base exp(exponent × ln base).
long double Power(long double base, long double exponent);
/// The logarithm of x to `base`, as log2 x / log2 base.
long double LogN(long double base, long double x);
long double Log10(long double x);
/// sin x / cos x.
long double Tan(long double x);
/// cos x / sin x.
long double Cotan(long double x);
long double ArcSin(long double x);
long double ArcCos(long double x);
/// e^x / 2 − 0.25 / (e^x / 2).
long double Sinh(long double x);
/// e^x / 2 + 0.25 / (e^x / 2).
long double Cosh(long double x);
/// (a² − 1) / (a² + 1) with a = e^x; ±1 beyond ±5678.22249441322.
long double Tanh(long double x);
/// 2 × 3 × … up to the largest whole number not above x; 1 below 2. Fails as soon as the
/// product leaves the double range.
long double Factorial(long double x);

/// `value` as a double; an EMathError when it lies beyond the double range or is no number.
double ToDouble(long double value);

}  // namespace formulant::eval::MyMath
