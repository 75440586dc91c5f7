#pragma once
// Extended: the 80-bit x87 value every conversion computes in.
//
// Each operation checks its own result and throws at once, so a conversion
// stops exactly at the operation that failed: an invalid operation
// (0/0, inf-inf, sqrt(-1), ...) is EInvalidOp, a finite non-zero value
// divided by zero is EZeroDivide, a finite result that leaves the range is
// EOverflow. Underflow is silent. A NaN operand is a stored marker, not a
// failure: it passes through quietly.
#include <cmath>
#include <cstdint>
#include <cstring>

#include "engine/number/errors.hpp"

namespace tanikon {

// The browser's long double is IEEE quad: wider, and rounded to the x87
// format wherever its digits are shown (x87_layout.hpp).
#ifndef __EMSCRIPTEN__
static_assert(sizeof(long double) >= 10 && __LDBL_MANT_DIG__ == 64,
              "long double must be the x87 80-bit format");
#endif

class Extended {
public:
    constexpr Extended() = default;
    constexpr Extended(long double v) : v_(v) {}  // NOLINT: implicit by design
    constexpr Extended(int v) : v_(v) {}          // NOLINT
    // A double literal would silently lose the extended digits of a factor;
    // write factors as long double literals (1.5L).
    Extended(double) = delete;

    static Extended FromDouble(double d) { return Extended(static_cast<long double>(d)); }

    constexpr long double value() const { return v_; }

    // The double nearest to this value; a finite value beyond the double
    // range is EOverflow.
    double ToDouble() const {
        double d = static_cast<double>(v_);
        if (std::isinf(d) && std::isfinite(v_)) ThrowOverflow();
        return d;
    }

    // A plain bit test: exponent all ones and a non-zero fraction.
    bool IsNaN() const {
#if __LDBL_MANT_DIG__ != 64
        return __builtin_isnan(v_);
#else
        std::uint64_t mant;
        std::uint16_t se;
        std::memcpy(&mant, &v_, 8);
        std::memcpy(&se, reinterpret_cast<const char*>(&v_) + 8, 2);
        return (se & 0x7fff) == 0x7fff && (mant << 1) != 0;
#endif
    }

    static Extended NaN() { return Extended(__builtin_nanl("")); }

    friend Extended operator+(Extended a, Extended b) { return Check(a.v_ + b.v_, a, b); }
    friend Extended operator-(Extended a, Extended b) { return Check(a.v_ - b.v_, a, b); }
    friend Extended operator*(Extended a, Extended b) { return Check(a.v_ * b.v_, a, b); }
    friend Extended operator/(Extended a, Extended b) {
        if (b.v_ == 0 && !std::isnan(a.v_)) {
            if (a.v_ == 0 || std::isnan(b.v_)) ThrowInvalidOp();
            if (std::isfinite(a.v_)) ThrowZeroDivide();
        }
        return Check(a.v_ / b.v_, a, b);
    }
    friend Extended operator-(Extended a) { return Extended(-a.v_); }

    Extended& operator+=(Extended b) { return *this = *this + b; }
    Extended& operator-=(Extended b) { return *this = *this - b; }
    Extended& operator*=(Extended b) { return *this = *this * b; }
    Extended& operator/=(Extended b) { return *this = *this / b; }

    friend bool operator==(Extended a, Extended b) { return a.v_ == b.v_; }
    friend auto operator<=>(Extended a, Extended b) { return a.v_ <=> b.v_; }

private:
    static Extended Check(long double r, Extended a, Extended b) {
        if (__builtin_expect(!std::isfinite(r), 0)) {
            if (std::isnan(a.v_) || std::isnan(b.v_)) return Extended(r);
            if (std::isnan(r)) ThrowInvalidOp();
            if (std::isfinite(a.v_) && std::isfinite(b.v_)) ThrowOverflow();
        }
        return Extended(r);
    }

    long double v_ = 0;
};

// Checked functions for the rows that are formulas rather than factors.
Extended Sqrt(Extended x);
Extended Ln(Extended x);
Extended Log10(Extended x);
Extended Exp(Extended x);
Extended Power(Extended base, Extended exponent);
Extended Abs(Extended x);

// Pi in full extended precision.
inline constexpr long double kPi = 3.14159265358979323846264338327950288L;

}  // namespace tanikon
