// その他: angular momentum, torsional rigidity and impact value here; the
// photometric, radiation and fishing quantities in their own sources.
#include "catalogue/other_parts.hpp"
#include "catalogue/registry.hpp"

namespace tanikon::catalogue {

namespace other {
namespace {

// Angular momentum, in kg・m2/s.
const UnitTable& AngularMomentum() {
    // The kgf notes are built once and passed to both kgf rows below, so the two rows show
    // identical text. The note joins its pieces with the value of Gravity, giving the newtons per
    // kgf used on the way in.
    static const Note kgfIn = note("1kgf=", Gravity, "NでSI単位にしています");
    // The matching note for the way out, which divides by the same Gravity.
    static const Note kgfOut = note("1N=1/", Gravity, "kgfで計算しています");
    // Each Unit's number is what one of that unit is worth in kg・m2/s. For example, g・cm2/s is
    // 1E-3 kg times 1E-4 m2, so 1E-7, and ScaledUnit also takes the reciprocal 1E7 written out
    // rather than computed. oz・in2/s uses Pound/16 once and Feet/12 twice. kgf・cm・s is 0.01 of
    // kgf・m・s because a centimetre is 0.01 m. The deg rows multiply by π/180, so 1 kg・m2・deg/s
    // converts to about 0.01745 kg・m2/s.
    static const UnitTable table({
        Unit(" kg・m2/s", 1)
            .Names({"kg.m2/s", "kgm2/s", "kilogram square metre per second", "キログラム平方メートル毎秒"}),
        ScaledUnit(" g・cm2/s", 1E-7L, 1E7L)
            .Names({"g.cm2/s", "gcm2/s", "gram square centimetre per second"}),
        ScaledUnit(" g・mm2/s", 1E-9L, 1E9L)
            .Names({"g.mm2/s", "gmm2/s", "gram square millimetre per second"}),
        Unit("lb・ft2/s", Pound * Feet * Feet,
             note("1lb=", Pound, "kg、1ft=", Feet, "mでSI単位にしています"),
             note("1kg=1/", Pound, "kg、1ft=1/", Feet, "mで計算しています"))
            .Names({"lb.ft2/s", "lbft2/s", "pound square foot per second"}),
        Unit("oz・in2/s", (Pound / 16) * (Feet / 12) * (Feet / 12),
             note("1oz=lb/16=", Pound / 16, "kg、1in=", Feet / 12, "mでSI単位にしています"),
             note("1kg=1/", Pound / 16, "oz、1m=1/", Feet / 12, "inで計算しています"))
            .Names({"oz.in2/s", "ozin2/s", "ounce square inch per second"}),
        Unit(" kgf・m・s", Gravity, kgfIn, kgfOut)
            .Names({"kgf.m.s", "kgfms", "kilogram-force metre second"}),
        Unit(" kgf・cm・s", 0.01L * Gravity, kgfIn, kgfOut)
            .Names({"kgf.cm.s", "kgfcms", "kilogram-force centimetre second"}),
        Unit(" kg・m2・deg/s", Pi() / 180,
             note("1°=2*π/360radでSI単位にしています"),
             note("1rad=360/(2*π)°で計算しています"))
            .Names({"kg.m2.deg/s", "kilogram square metre degree per second"}),
        Unit("lb・ft2・deg/s", Pound * Feet * Feet * Pi() / 180,
             note("1lb=", Pound, "kg、1ft=", Feet, "m、1°=2*π/360radでSI単位にしています"),
             note("1kg=1/", Pound, "lb、1m=1/", Feet, "ft、1rad=360/(2*π)°で計算しています"))
            .Names({"lb.ft2.deg/s", "pound square foot degree per second"}),
        Unit("oz・in2・deg/s", (Pound / 16) * (Feet / 12) * (Feet / 12) * Pi() / 180,
             note("1oz=lb/16=", Pound / 16, "kg、1in=", Feet / 12, "m、1°=2*π/360radでSI単位にしています"),
             note("1kg=1/", Pound / 16, "oz、1m=1/", Feet / 12, "in、1rad=360/(2*π)°で計算しています"))
            .Names({"oz.in2.deg/s", "ounce square inch degree per second"}),
    });
    // Built once on the first call and returned by reference after that.
    return table;
}

// Torsional rigidity, in N・m/rad.
const UnitTable& TorsionalRigidity() {
    // Per-degree rows multiply by 180/π because one degree is π/180 rad: 1 N・m/deg is 1 N・m over
    // 0.01745 rad, about 57.30 N・m/rad. lbf is Gravity*Pound newtons, so lbf・ft/rad is that times
    // Feet. Unlike AngularMomentum, each kgf row here builds its own notes.
    static const UnitTable table({
        Unit(" N・m/rad", 1)
            .Names({"N.m/rad", "Nm/rad", "newton metre per radian", "ニュートンメートル毎ラジアン"}),
        Unit(" kgf・m/rad", Gravity,
             note("1kgf=", Gravity, "NでSI単位にしています"),
             note("1N=1/", Gravity, "kgfで計算しています"))
            .Names({"kgf.m/rad", "kgfm/rad", "kilogram-force metre per radian"}),
        Unit(" lbf・ft/rad", Gravity * Pound * Feet,
             note("1lbf=", Gravity * Pound, "N、1ft=", Feet, "mでSI単位にしています"),
             note("1N=1/", Gravity * Pound, "lbf、1m=1/", Feet, "ftで計算しています"))
            .Names({"lbf.ft/rad", "ft.lbf/rad", "pound-force foot per radian"}),
        Unit(" N・m/deg", 180 / Pi(),
             note("1°=2*π/360radでSI単位にしています"),
             note("1rad=360/(2*π)°で計算しています"))
            .Names({"N.m/deg", "Nm/deg", "newton metre per degree"}),
        Unit(" kgf・m/deg", Gravity * 180 / Pi(),
             note("1kgf=", Gravity, "N、1°=2*π/360radでSI単位にしています"),
             note("1N=1/", Gravity, "kgf、1rad=360/(2*π)°で計算しています"))
            .Names({"kgf.m/deg", "kgfm/deg", "kilogram-force metre per degree"}),
        Unit(" lbf・ft/deg", Gravity * Pound * Feet * 180 / Pi(),
             note("1lbf=", Gravity * Pound, "N、1ft=", Feet, "m、1°=2*π/360radでSI単位にしています"),
             note("1N=1/", Gravity * Pound, "lbf、1m=1/", Feet,
                  "ft、1rad=360/(2*π)°で計算しています"))
            .Names({"lbf.ft/deg", "ft.lbf/deg", "pound-force foot per degree"}),
    });
    // The same static table is returned on every call.
    return table;
}

// Impact value, in J/m2.
const UnitTable& ImpactValue() {
    // These notes are statics local to ImpactValue, separate from the ones in AngularMomentum
    // though their text is the same, and both kgf rows below share them.
    static const Note kgfIn = note("1kgf=", Gravity, "NでSI単位にしています");
    static const Note kgfOut = note("1N=1/", Gravity, "kgfで計算しています");
    // Each row holds its value in J/m2. kgf・cm/cm2 is Gravity*0.01 J over 1E-4 m2, hence
    // Gravity*100. lbf・ft/in2 divides the same work by (Feet/12)^2, which makes it 144 times
    // lbf・ft/ft2. MJ/m2 and J/mm2 share a row because 1 J/mm2 is 1E6 J/m2.
    static const UnitTable table({
        Unit(" J/m2", 1)
            .Names({"J/m2", "joule per square metre", "joule per square meter", "ジュール毎平方メートル"}),
        ScaledUnit(" kJ/m2", 1000, 0.001L)
            .Names({"kJ/m2", "kilojoule per square metre", "キロジュール毎平方メートル"}),
        ScaledUnit(" MJ/m2 (=J/mm2)", 1000000, 1E-6L)
            .Names({"MJ/m2", "megajoule per square metre", "メガジュール毎平方メートル"}),
        ScaledUnit(" J/cm2", 10000, 1E-4L)
            .Names({"J/cm2", "joule per square centimetre", "ジュール毎平方センチメートル"}),
        Unit(" kgf・cm/cm2", Gravity * 100, kgfIn, kgfOut)
            .Names({"kgf.cm/cm2", "kgfcm/cm2", "kilogram-force centimetre per square centimetre"}),
        Unit(" kgf・m/m2", Gravity, kgfIn, kgfOut)
            .Names({"kgf.m/m2", "kgfm/m2", "kilogram-force metre per square metre"}),
        Unit(" lbf・ft/ft2", Gravity * Pound / Feet,
             note("1lbf=", Gravity * Pound, "N、1ft=", Feet, "mでSI単位にしています"),
             note("1N=1/", Gravity * Pound, "lbf、1m=1/", Feet, "ftで計算しています"))
            .Names({"lbf.ft/ft2", "ft.lbf/ft2", "foot-pound per square foot"}),
        Unit(" lbf・ft/in2", Gravity * Pound * Feet / ((Feet / 12) * (Feet / 12)),
             note("1lbf=", Gravity * Pound, "N、1ft=", Feet, "m、1in=", Feet / 12, "mでSI単位にしています"),
             note("1N=1/", Gravity * Pound, "lbf、1m=1/",
                  Feet, "ft、1m=1/", Feet / 12, "inで計算しています"))
            .Names({"lbf.ft/in2", "ft.lbf/in2", "foot-pound per square inch"}),
    });
    // Built once and returned by reference.
    return table;
}

}  // namespace
}  // namespace other

const Tab& OtherTab() {
    using namespace other;
    // Built once. The photometric entries share dimensions because the steradian is counted as a
    // number: flux and intensity are both dim::Cd, and illuminance, exitance and luminance are all
    // Cd/m2. lower_heating_value reuses the LatentHeat accessor under energy per kilogram.
    static const Tab tab{"その他", kChooseUnitCaption, 4, {
        {"angular_momentum", "角運動量", dim::Kg * dim::M * dim::M / dim::S, AngularMomentum},
        {"torsional_rigidity", "ねじり剛性", dims::Energy / dim::Rad, TorsionalRigidity},
        {"inertia", "慣性能率", dim::Kg * dim::M * dim::M, MomentOfInertia},
        {"impact_value", "衝撃値", dims::Energy / (dim::M * dim::M), ImpactValue},
        {"lower_heating_value", "低位発熱量", dims::Energy / dim::Kg, LatentHeat},
        {"luminous_flux", "光束", dim::Cd, LuminousFlux},  // the steradian counts as a number
        {"illuminance", "照度", dim::Cd / (dim::M * dim::M), Illuminance},
        {"luminous_exitance", "光束発散度", dim::Cd / (dim::M * dim::M), LuminousExitance},
        {"luminous_intensity", "光度", dim::Cd, LuminousIntensity},
        {"luminance", "輝度", dim::Cd / (dim::M * dim::M), Luminance},
        {"light_quantity", "光量", dim::Cd * dim::S, LightQuantity},
        {"radioactivity", "放射能", dim::One / dim::S, Radioactivity},
        {"absorbed_dose", "吸収線量", dims::Energy / dim::Kg, AbsorbedDose},
        {"dose_equivalent", "線量当量", dims::Energy / dim::Kg, DoseEquivalent},
        {"exposure", "照射線量", dim::A * dim::S / dim::Kg, Exposure},
        {"resolution", "解像度", dim::One / dim::M, Resolution},  // pixels and dots are counted
        {"fishing_sinker", "釣りのオモリ", dim::Kg, FishingSinker, 0.001L},  // g
        {"fishing_line", "釣りのライン径", dim::M, FishingLine, 0.001L},  // mm
        {"ratio", "比率", dim::Ratio, RatioUnits},  // apart from plain numbers: never a count
        {"fuel_economy", "燃費", dim::One / (dim::M * dim::M), FuelEconomy, 1E6L},  // km/L: distance per volume
    }};
    // Returns the single static tab.
    return tab;
}

}  // namespace tanikon::catalogue
