// その他: luminous flux and intensity, illuminance, luminous exitance,
// luminance and light quantity. Exitance and luminance each list the other
// quantity's units below a heading, through a perfectly diffusing surface
// (luminance * π = exitance).
#include <string_view>
#include <utility>
#include <vector>

#include "catalogue/other_parts.hpp"

namespace tanikon::catalogue::other {

// Luminous flux, in lm: a plain SI-prefix ladder that luminous intensity
// shares.
const UnitTable& LuminousFlux() {
    static const UnitTable table({
        Unit(" lm (ルーメン)", 1).Names({"lm", "lumen"}),
        Ladder({"lm", "lumen", "ルーメン"}, {Pico, Nano, Micro, Milli, Kilo, Mega, Giga, Tera}),
    });
    return table;
}

// Luminous intensity, in cd: the flux ladder under candela labels.
const UnitTable& LuminousIntensity() {
    static const UnitTable table(LuminousFlux(), [] {
        std::vector<UnitTable::Relabel> labels{{" cd (カンデラ)", {"cd", "candela"}}};
        for (UnitTable::Relabel& prefixed :
             LadderLabels({"cd", "candela", "カンデラ"}, {Pico, Nano, Micro, Milli, Kilo, Mega, Giga, Tera}))
            labels.push_back(std::move(prefixed));
        return labels;
    }());
    return table;
}

// Illuminance, in lx.
const UnitTable& Illuminance() {
    static const UnitTable table({
        Unit(" lx (ルクス) (=lm/m2)", 1).Names({"lx", "lux"}),
        Ladder({"lx", "lux", "ルクス"}, {Micro, Milli, Kilo, Mega}),
        ScaledUnit(" ph (フォト) (=lm/cm2)", 10000, 1E-4L).Names({"ph", "phot"}),
        // Per square foot: in by dividing by the area, out by multiplying.
        Unit(" ft-cd (フート・カンデラ) (=lm/ft2)", div(Feet * Feet), mul(Feet * Feet),
             note("1ft=", Feet, "mでSI単位にしています"),
             note("1m=1/", Feet, "ftで計算しています"))
            .Names({"ft-cd", "fc", "foot-candle", "footcandle", "フートカンデラ", "フィートカンデラ"}),
    });
    return table;
}

// Luminous exitance, in lm/m2; below the heading, luminance units.
const UnitTable& LuminousExitance() {
    static const UnitTable table({
        Unit(" lm/m2", 1)
            .Names({"lm/m2", "lumen per square metre", "lumen per square meter", "ルーメン毎平方メートル"}),
        ScaledUnit(" L (ランベルト)(=lm/cm2)", 10000, 1E-4L).Names({"L", "lambert"}),
        Unit(" rlx (ラドルクス) (=lm/m2)", 1).Names({"rlx", "radlux"}),
        ScaledUnit(" rph (ラドフォト) (=lm/cm2)", 10000, 1E-4L).Names({"rph", "radphot"}),
        Unit(" ft-L (フート・ランベルト) (=lm/ft2)", 1 / (Feet * Feet),
             note("1ft=", Feet, "mでSI単位にしています"),
             note("1ft=", Feet, "mで計算しています"))
            .Names({"ft-L", "fL", "foot-lambert", "footlambert", "フートランベルト"}),
        Unit(" asb (アポスチルブ) (=lm/m2)", 1).Names({"asb", "apostilb", "blondel"}),
        Separator("↓輝度単位への変換"),
        Unit(" cd/m2 (=π lm/m2)", Pi())
            .Names({"cd/m2", "candela per square metre", "candela per square meter",
                    "カンデラ毎平方メートル"}),
        Unit(" nt (=π lm/m2)", Pi()).Names({"nt", "nit", "ニト"}),
        // Out by the product written as one constant.
        Unit(" sb (=π lm/cm2)", mul(Pi() * 10000), div(31415.926535897932386L))
            .Names({"sb", "stilb", "スチルブ"}),
        Unit(" cd/ft2 (=π lm/ft2)", steps(mul(Pi()), div(Feet * Feet)), div(Pi() / (Feet * Feet)),
             note("1ft=", Feet, "mでSI単位にしています"),
             note("1m=1/", Feet, "ftで計算しています"))
            .Names({"cd/ft2", "candela per square foot", "カンデラ毎平方フィート"}),
    });
    return table;
}

// Luminance, in cd/m2; below the heading, exitance units.
const UnitTable& Luminance() {
    static const UnitTable table({
        Unit(" cd/m2", 1)
            .Names({"cd/m2", "candela per square metre", "candela per square meter",
                    "カンデラ毎平方メートル"}),
        Unit(" nt (ニト) (=cd/m2)", 1).Names({"nt", "nit"}),
        Unit(" sb (スチルブ) (=cd/cm2)", 10000).Names({"sb", "stilb"}),  // divided out, not times 1E-4
        Unit(" cd/ft2", 1 / (Feet * Feet),
             note("1ft=", Feet, "mでSI単位にしています"),
             note("1m=1/", Feet, "ftで計算しています"))
            .Names({"cd/ft2", "candela per square foot", "カンデラ毎平方フィート"}),
        Separator("↓光束発散度への変換(完全拡散面)"),
        Unit(" lm/m2 (=1/π cd/m2)", div(Pi()), mul(Pi()))
            .Names({"lm/m2", "lumen per square metre", "lumen per square meter", "ルーメン毎平方メートル"}),
        // Per square centimetre: in by 10000 then π, out by the quotient
        // written as one constant.
        Unit(" L (=1/π cd/cm2)", steps(mul(10000), div(Pi())), div(3183.0988618379067154L))
            .Names({"L", "lambert", "ランベルト"}),
        Unit(" rlx (=1/π cd/m2)", div(Pi()), mul(Pi())).Names({"rlx", "radlux", "ラドルクス"}),
        Unit(" rph (=1/π cd/cm2)", steps(mul(10000), div(Pi())), div(3183.0988618379067154L))
            .Names({"rph", "radphot", "ラドフォト"}),
        Unit(" ft-L (=1/π cd/ft2)", 1 / (Pi() * Feet * Feet),
             note("1ft=", Feet, "mでSI単位にしています"),
             note("1m=1/", Feet, "ftでSI単位にしています"))
            .Names({"ft-L", "fL", "foot-lambert", "footlambert", "フートランベルト"}),
        Unit(" asb (=1/π cd/m2)", div(Pi()), mul(Pi()))
            .Names({"asb", "apostilb", "blondel", "アポスチルブ"}),
    });
    return table;
}

// Light quantity, in lm・s.
const UnitTable& LightQuantity() {
    static const UnitTable table({
        Unit(" lm・s", 1).Names({"lm.s", "lumen second", "talbot", "ルーメン秒"}),
        Unit(" lm・min", 60).Names({"lm.min", "lumen minute", "ルーメン分"}),
        Unit(" lm・h", 3600).Names({"lm.h", "lumen hour", "ルーメン時"}),
        ScaledUnit(" plm・s", 1E-12L, 1E12L).Names({"plm.s", "picolumen second"}),
        ScaledUnit(" nlm・s", 1E-9L, 1E9L).Names({"nlm.s", "nanolumen second"}),
        ScaledUnit(" μlm・s", 1E-6L, 1E6L).Names({"ulm.s", "microlumen second"}),
        ScaledUnit(" mlm・s", 0.001L, 1000).Names({"mlm.s", "millilumen second"}),
        ScaledUnit(" klm・s", 1000, 0.001L).Names({"klm.s", "kilolumen second"}),
        ScaledUnit(" Mlm・s", 1E6L, 1E-6L).Names({"Mlm.s", "megalumen second"}),
        ScaledUnit(" Glm・s", 1E9L, 1E-9L).Names({"Glm.s", "gigalumen second"}),
        ScaledUnit(" Tlm・s", 1E12L, 1E-12L).Names({"Tlm.s", "teralumen second"}),
    });
    return table;
}

}  // namespace tanikon::catalogue::other
