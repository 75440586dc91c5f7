// その他: angular momentum, torsional rigidity and impact value here; the
// photometric, radiation and fishing quantities in their own sources.
#include "catalogue/other_parts.hpp"
#include "catalogue/tabs.hpp"

namespace tanikon::catalogue {

namespace other {
namespace {

// Angular momentum, in kg・m2/s.
const UnitTable& AngularMomentum() {
    static const Note kgfIn = note("1kgf=", Gravity, "NでSI単位にしています");
    static const Note kgfOut = note("1N=1/", Gravity, "kgfで計算しています");
    static const UnitTable table({
        Unit(" kg・m2/s", 1),
        ScaledUnit(" g・cm2/s", 1E-7L, 1E7L),
        ScaledUnit(" g・mm2/s", 1E-9L, 1E9L),
        Unit("lb・ft2/s", Pound * Feet * Feet,
             note("1lb=", Pound, "kg、1ft=", Feet, "mでSI単位にしています"),
             note("1kg=1/", Pound, "kg、1ft=1/", Feet, "mで計算しています")),
        Unit("oz・in2/s", (Pound / 16) * (Feet / 12) * (Feet / 12),
             note("1oz=lb/16=", Pound / 16, "kg、1in=", Feet / 12, "mでSI単位にしています"),
             note("1kg=1/", Pound / 16, "oz、1m=1/", Feet / 12, "inで計算しています")),
        Unit(" kgf・m・s", Gravity, kgfIn, kgfOut),
        Unit(" kgf・cm・s", 0.01L * Gravity, kgfIn, kgfOut),
        Unit(" kg・m2・deg/s", Pi() / 180,
             note("1°=2*π/360radでSI単位にしています")),
        Unit("lb・ft2・deg/s", Pound * Feet * Feet * Pi() / 180,
             note("1lb=", Pound, "kg、1ft=", Feet, "m、1°=2*π/360radでSI単位にしています")),
        Unit("oz・in2・deg/s", (Pound / 16) * (Feet / 12) * (Feet / 12) * Pi() / 180,
             note("1oz=lb/16=", Pound / 16, "kg、1in=", Feet / 12, "m、1°=2*π/360radでSI単位にしています")),
    });
    return table;
}

// Torsional rigidity, in N・m/rad. The pound rows hold no gravity, as
// their notes say.
const UnitTable& TorsionalRigidity() {
    static const UnitTable table({
        Unit(" N・m/rad", 1),
        Unit(" kgf・m/rad", Gravity,
             note("1kgf=", Gravity, "NでSI単位にしています"),
             note("1N=1/", Gravity, "kgfで計算しています")),
        Unit(" lbf・ft/rad", Pound * Feet,
             note("1lb=", Pound, "kg、1ft=", Feet, "mでSI単位にしています"),
             note("1kg=1/", Pound, "lb、1m=1/", Feet, "ftで計算しています")),
        Unit(" N・m/deg", 180 / Pi(),
             note("1°=2*π/360radでSI単位にしています"),
             note("1rad=360/(2*π)°で計算しています")),
        Unit(" kgf・m/deg", Gravity * 180 / Pi(),
             note("1kgf=", Gravity, "N、1°=2*π/360radでSI単位にしています"),
             note("1N=1/", Gravity, "kgf、1rad=360/(2*π)°で計算しています")),
        Unit(" lbf・ft/deg", Pound * Feet * 180 / Pi(),
             note("1lb=", Pound, "kg、1ft=",
                  Feet, "m、1in=", Feet / 12, "m、1°=2*π/360radでSI単位にしています"),
             note("1kg=1/", Pound, "lb、1m=1/", Feet, "ft、1rad=360/(2*π)°で計算しています")),
    });
    return table;
}

// Impact value, in J/m2.
const UnitTable& ImpactValue() {
    static const Note kgfIn = note("1kgf=", Gravity, "NでSI単位にしています");
    static const Note kgfOut = note("1N=1/", Gravity, "kgfで計算しています");
    static const UnitTable table({
        Unit(" J/m2", 1),
        ScaledUnit(" kJ/m2", 1000, 0.001L),
        ScaledUnit(" MJ/m2 (=J/mm2)", 1000000, 1E-6L),
        ScaledUnit(" J/cm2", 10000, 1E-4L),
        Unit(" kgf・cm/cm2", Gravity * 100, kgfIn, kgfOut),
        Unit(" kgf・m/m2", Gravity, kgfIn, kgfOut),
        Unit(" lbf・ft/ft2", Gravity * Pound / Feet,
             note("1lbf=", Gravity * Pound, "N、1ft=", Feet, "mでSI単位にしています"),
             note("1N=1/", Gravity * Pound, "lbf、1m=1/", Feet, "ftで計算しています")),
        Unit(" lbf・ft/in2", Gravity * Pound * Feet / ((Feet / 12) * (Feet / 12)),
             note("1lbf=", Gravity * Pound, "N、1ft=", Feet, "m、1in=", Feet / 12, "mでSI単位にしています"),
             note("1N=1/", Gravity * Pound, "lbf、1m=1/",
                  Feet, "ft、1m=1/", Feet / 12, "inで計算しています")),
    });
    return table;
}

}  // namespace
}  // namespace other

const UnitConverter* OtherConverter(int item) {
    using namespace other;
    switch (item) {
        case 0: return &AngularMomentum();
        case 1: return &TorsionalRigidity();
        case 2: return MassMechanicsConverter(8);  // 慣性能率: moment of inertia
        case 3: return &ImpactValue();
        case 4: return HeatConverter(3);           // 低位発熱量: latent heat
        case 5: return &LuminousFlux();
        case 6: return &Illuminance();
        case 7: return &LuminousExitance();
        case 8: return &LuminousIntensity();
        case 9: return &Luminance();
        case 10: return &LightQuantity();
        case 11: return &Radioactivity();
        case 12: return &AbsorbedDose();
        case 13: return &DoseEquivalent();
        case 14: return &Exposure();
        case 15: return &Resolution();
        case 16: return &FishingSinker();
        case 17: return &FishingLine();
    }
    return nullptr;
}

}  // namespace tanikon::catalogue
