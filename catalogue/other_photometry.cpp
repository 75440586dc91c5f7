// その他: luminous flux and intensity, illuminance, luminous exitance,
// luminance and light quantity. Exitance and luminance each list the other
// quantity's units below a heading, through a perfectly diffusing surface
// (luminance * π = exitance).
#include <cassert>
#include <utility>

#include "catalogue/other_parts.hpp"

namespace tanikon::catalogue::other {

namespace {

// One conversion shown under another quantity's unit labels.
class Relabelled final : public UnitConverter {
public:
    Relabelled(const UnitConverter& conversion, std::vector<std::string_view> labels)
        : conversion_(conversion), labels_(std::move(labels)) {
        assert(labels_.size() == conversion_.labels().size());
    }
    const std::vector<std::string_view>& labels() const override { return labels_; }
    Extended Convert(Extended value, ConversionContext& ctx) const override {
        return conversion_.Convert(value, ctx);
    }

private:
    const UnitConverter& conversion_;
    std::vector<std::string_view> labels_;
};

}  // namespace

// Luminous flux, in lm: a plain SI-prefix ladder that luminous intensity
// shares.
const UnitConverter& LuminousFlux() {
    static const UnitTable table({
        Unit(" lm (ルーメン)", 1),
        ScaledUnit(" plm", 1E-12L, 1E12L),
        ScaledUnit(" nlm", 1E-9L, 1E9L),
        ScaledUnit(" μlm", 1E-6L, 1E6L),
        ScaledUnit(" mlm", 0.001L, 1000),
        ScaledUnit(" klm", 1000, 0.001L),
        ScaledUnit(" Mlm", 1E6L, 1E-6L),
        ScaledUnit(" Glm", 1E9L, 1E-9L),
        ScaledUnit(" Tlm", 1E12L, 1E-12L),
    });
    return table;
}

// Luminous intensity, in cd: the flux ladder under candela labels.
const UnitConverter& LuminousIntensity() {
    static const Relabelled table(LuminousFlux(), {
        " cd (カンデラ)", " pcd", " ncd", " μcd", " mcd", " kcd", " Mcd", " Gcd", " Tcd",
    });
    return table;
}

// Illuminance, in lx.
const UnitConverter& Illuminance() {
    static const UnitTable table({
        Unit(" lx (ルクス) (=lm/m2)", 1),
        ScaledUnit(" μlx", 1E-6L, 1E6L),
        ScaledUnit(" mlx", 0.001L, 1000),
        ScaledUnit(" klx", 1000, 0.001L),
        ScaledUnit(" Mlx", 1E6L, 1E-6L),
        ScaledUnit(" ph (フォト) (=lm/cm2)", 10000, 1E-4L),
        // Per square foot: in by dividing by the area, out by multiplying.
        Unit(" ft-cd (フート・カンデラ) (=lm/ft2)", div(Feet * Feet), mul(Feet * Feet),
             note("1ft=", Feet, "mでSI単位にしています"),
             note("1m=1/", Feet, "ftで計算しています")),
    });
    return table;
}

// Luminous exitance, in lm/m2; below the heading, luminance units.
const UnitConverter& LuminousExitance() {
    static const UnitTable table({
        Unit(" lm/m2", 1),
        ScaledUnit(" L (ランベルト)(=lm/cm2)", 10000, 1E-4L),
        Unit(" rlx (ラドルクス) (=lm/m2)", 1),
        ScaledUnit(" rph (ラドフォト) (=lm/cm2)", 10000, 1E-4L),
        Unit(" ft-L (フート・ランベルト) (=lm/ft2)", 1 / (Feet * Feet),
             note("1ft=", Feet, "mでSI単位にしています"),
             note("1ft=", Feet, "mで計算しています")),
        Unit(" asb (アポスチルブ) (=lm/m2)", 1),
        Separator("↓輝度単位への変換"),
        Unit(" cd/m2 (=π lm/m2)", Pi()),
        Unit(" nt (=π lm/m2)", Pi()),
        // Out by the product written as one constant.
        Unit(" sb (=π lm/cm2)", mul(Pi() * 10000), div(31415.926535897932386L)),
        Unit(" cd/ft2 (=π lm/ft2)", steps(mul(Pi()), div(Feet * Feet)), div(Pi() / (Feet * Feet)),
             note("1ft=", Feet, "mでSI単位にしています"),
             note("1m=1/", Feet, "ftで計算しています")),
    });
    return table;
}

// Luminance, in cd/m2; below the heading, exitance units.
const UnitConverter& Luminance() {
    static const UnitTable table({
        Unit(" cd/m2", 1),
        Unit(" nt (ニト) (=cd/m2)", 1),
        Unit(" sb (スチルブ) (=cd/cm2)", 10000),  // divided out, not times 1E-4
        Unit(" cd/ft2", 1 / (Feet * Feet),
             note("1ft=", Feet, "mでSI単位にしています"),
             note("1m=1/", Feet, "ftで計算しています")),
        Separator("↓光束発散度への変換(完全拡散面)"),
        Unit(" lm/m2 (=1/π cd/m2)", div(Pi()), mul(Pi())),
        // Per square centimetre: in by 10000 then π, out by the quotient
        // written as one constant.
        Unit(" L (=1/π cd/cm2)", steps(mul(10000), div(Pi())), div(3183.0988618379067154L)),
        Unit(" rlx (=1/π cd/m2)", div(Pi()), mul(Pi())),
        Unit(" rph (=1/π cd/cm2)", steps(mul(10000), div(Pi())), div(3183.0988618379067154L)),
        Unit(" ft-L (=1/π cd/ft2)", 1 / (Pi() * Feet * Feet),
             note("1ft=", Feet, "mでSI単位にしています"),
             note("1m=1/", Feet, "ftでSI単位にしています")),
        Unit(" asb (=1/π cd/m2)", div(Pi()), mul(Pi())),
    });
    return table;
}

// Light quantity, in lm・s.
const UnitConverter& LightQuantity() {
    static const UnitTable table({
        Unit(" lm・s", 1),
        Unit(" lm・min", 60),
        Unit(" lm・h", 3600),
        ScaledUnit(" plm・s", 1E-12L, 1E12L),
        ScaledUnit(" nlm・s", 1E-9L, 1E9L),
        ScaledUnit(" μlm・s", 1E-6L, 1E6L),
        ScaledUnit(" mlm・s", 0.001L, 1000),
        ScaledUnit(" klm・s", 1000, 0.001L),
        ScaledUnit(" Mlm・s", 1E6L, 1E-6L),
        ScaledUnit(" Glm・s", 1E9L, 1E-9L),
        ScaledUnit(" Tlm・s", 1E12L, 1E-12L),
    });
    return table;
}

}  // namespace tanikon::catalogue::other
