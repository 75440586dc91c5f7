/*
 * Provides checked math functions over Extended. Each one refuses an out-of-domain argument before
 * computing, then turns a non-finite result into an error unless a NaN argument produced it.
 */
#include "engine/number/extended.hpp"

namespace tanikon {

namespace {
Extended CheckUnary(long double r, Extended x) {
    // An infinite result from an infinite argument passes, so Exp(+inf) stays inf; only a finite
    // argument overflowing throws.
    if (!std::isfinite(r) && !x.IsNaN()) {
        if (std::isnan(r)) ThrowInvalidOp();
        if (std::isfinite(x.value())) ThrowOverflow();
    }
    return Extended(r);
}
}  // namespace

Extended Sqrt(Extended x) {
    if (x.value() < 0) ThrowInvalidOp();
    return CheckUnary(sqrtl(x.value()), x);
}

Extended Ln(Extended x) {
    if (x.value() < 0) ThrowInvalidOp();
    if (x.value() == 0) ThrowZeroDivide();
    return CheckUnary(logl(x.value()), x);
}

Extended Log10(Extended x) {
    if (x.value() < 0) ThrowInvalidOp();
    if (x.value() == 0) ThrowZeroDivide();
    return CheckUnary(log10l(x.value()), x);
}

Extended Exp(Extended x) { return CheckUnary(expl(x.value()), x); }

Extended Power(Extended base, Extended exponent) {
    long double b = base.value(), e = exponent.value();
    // A negative base needs a whole exponent: Power(-8, 3) gives -512, while Power(-8, 0.5)
    // throws.
    if (b < 0 && e != truncl(e)) ThrowInvalidOp();
    if (b == 0 && e < 0) ThrowZeroDivide();
    long double r = powl(b, e);
    if (!std::isfinite(r) && !base.IsNaN() && !exponent.IsNaN()) {
        if (std::isnan(r)) ThrowInvalidOp();
        if (std::isfinite(b) && std::isfinite(e)) ThrowOverflow();
    }
    return Extended(r);
}

Extended Abs(Extended x) { return Extended(fabsl(x.value())); }

}  // namespace tanikon
