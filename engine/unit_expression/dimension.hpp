#pragma once
// What kind of quantity a value is: the exponents of the SI base units, with
// the plane angle and a pure ratio as bases of their own so that rad/s is not
// a frequency and a percentage is not a plain number.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

namespace tanikon {

class Dimension {
public:
    enum Base { Metre, Kilogram, Second, Ampere, Kelvin, Mole, Candela, Radian, Ratio, kBases };

    constexpr Dimension() = default;
    static constexpr Dimension Of(Base base) {
        Dimension d;
        d.exponents_[base] = 1;
        return d;
    }

    constexpr int exponent(Base base) const { return exponents_[base]; }
    constexpr bool dimensionless() const { return *this == Dimension(); }

    friend constexpr Dimension operator*(Dimension a, Dimension b) {
        for (int i = 0; i < kBases; ++i) a.exponents_[i] = static_cast<std::int16_t>(a.exponents_[i] + b.exponents_[i]);
        return a;
    }
    friend constexpr Dimension operator/(Dimension a, Dimension b) {
        for (int i = 0; i < kBases; ++i) a.exponents_[i] = static_cast<std::int16_t>(a.exponents_[i] - b.exponents_[i]);
        return a;
    }
    constexpr Dimension pow(int n) const {
        Dimension d = *this;
        for (auto& e : d.exponents_) e = static_cast<std::int16_t>(e * n);
        return d;
    }
    // The largest exponent's magnitude: expressions refuse dimensions past a bound.
    constexpr int largest() const {
        int most = 0;
        for (auto e : exponents_) most = std::max(most, e < 0 ? -e : int(e));
        return most;
    }
    friend constexpr bool operator==(const Dimension&, const Dimension&) = default;

    // As the base units write it: "kg·m²·s⁻²", "1" when dimensionless.
    std::string Text() const;

private:
    std::array<std::int16_t, kBases> exponents_{};
};

namespace dim {
inline constexpr Dimension One{};
inline constexpr Dimension M = Dimension::Of(Dimension::Metre);
inline constexpr Dimension Kg = Dimension::Of(Dimension::Kilogram);
inline constexpr Dimension S = Dimension::Of(Dimension::Second);
inline constexpr Dimension A = Dimension::Of(Dimension::Ampere);
inline constexpr Dimension K = Dimension::Of(Dimension::Kelvin);
inline constexpr Dimension Mol = Dimension::Of(Dimension::Mole);
inline constexpr Dimension Cd = Dimension::Of(Dimension::Candela);
inline constexpr Dimension Rad = Dimension::Of(Dimension::Radian);
inline constexpr Dimension Ratio = Dimension::Of(Dimension::Ratio);
}  // namespace dim

}  // namespace tanikon
