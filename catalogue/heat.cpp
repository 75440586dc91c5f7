// 熱: temperature, heat capacity, specific heat, latent heat, enthalpy,
// radiant heat, conduction, heat transfer, heat generation, heat flux,
// expansion.
#include "catalogue/registry.hpp"
#include "catalogue/unit_table.hpp"
#include "engine/messages/messages.hpp"

namespace tanikon::catalogue {

namespace {

// Seconds of the time unit in a rate; a rate per second has no step for it.
constexpr int kPerHour = 3600;
constexpr int kPerMinute = 60;
constexpr int kPerSecond = 1;

// ---- Notes that several rows or lists write ----

Note CalorieIn() { return note("1cal=", Calorie, "JでSI単位にしています"); }
// Names kcal even for the per-cal units.
Note KilocalorieOut() { return note("1J=1/", Calorie * 1000, "kcalで計算しています"); }

Note BtuIn() { return note("1Btu=", Expr(kBtu), "JでSI単位にしています"); }
Note BtuOut() { return note("1J=1/", Expr(kBtu), "Btuで計算しています"); }

Note BtuRankineIn() { return note("1Btu=", Expr(kBtu), "J、K=5/9RでSI単位にしています"); }
Note BtuRankineOut() { return note("1J=1/", Expr(kBtu), "Btu、R=9/5Kで計算しています"); }

Note FootIn() { return note("1Btu=", Expr(kBtu), "J、1ft=", Feet, "mでSI単位にしています"); }
Note FootOut() { return note("1J=1/", Expr(kBtu), "Btu、1m=1/", Feet, "ftで計算しています"); }
Note InchIn() { return note("1Btu=", Expr(kBtu), "J、1in=", Feet / 12, "mでSI単位にしています"); }
Note InchOut() { return note("1J=1/", Expr(kBtu), "Btu、1m=1/", Feet / 12, "inで計算しています"); }

Note FootKelvinIn() {
    return note("1Btu=", Expr(kBtu), "J、1ft=", Feet, "m、K=5/9RでSI単位にしています");
}
Note FootKelvinOut() {
    return note("1J=1/", Expr(kBtu), "Btu、1m=1/", Feet, "ft、R=9/5Kで計算しています");
}
// Also written by some per-volume and per-area rows that have no degree in them.
Note InchKelvinIn() {
    return note("1Btu=", Expr(kBtu), "J、1in=", Feet / 12, "m、K=5/9RでSI単位にしています");
}
Note InchKelvinOut() {
    return note("1J=1/", Expr(kBtu), "Btu、1m=1/", Feet / 12, "in、R=9/5Kで計算しています");
}

// ---- Row kinds of this tab ----

// A temperature scale meets the kelvin by an offset as well as a ratio: a
// reading r is (r - zero) * num / den + kelvinAtZero kelvin, computed in
// that order, and a kelvin value k reads (k - kelvinAtZero) * den / num +
// zero. Steps with nothing to do are skipped rather than done as no-ops.
struct Scale {
    long double zero = 0;
    int num = 1;
    int den = 1;
    long double kelvinAtZero = 0;
    long double absoluteZero = 0;  // 0 K on this scale, as written
};

// Absolute zero is exact both ways, whatever the scale's rounding: a reading
// of it is 0 K, and 0 K reads it. A formula's result is a double, so a
// reading within a double's rounding of it counts as it too. Readings below
// it are refused by the row's floor. As a line into the kelvin the scale is
// r * num / den + (kelvinAtZero - zero * num / den).
UnitRow TemperatureUnit(std::string_view label, Scale s, Note noteIn = {}, Note noteOut = {}) {
    Way in = [s](Extended t, const PhysicalConstants&) {
        if (static_cast<double>(t.value()) == static_cast<double>(s.absoluteZero)) return Extended(0);
        if (s.zero != 0) t = t - s.zero;
        if (s.num != 1) t = t * s.num;
        if (s.den != 1) t = t / s.den;
        if (s.kelvinAtZero != 0) t = t + s.kelvinAtZero;
        return t;
    };
    Way out = [s](Extended k, const PhysicalConstants&) {
        if (k == Extended(0)) return Extended(s.absoluteZero);
        if (s.kelvinAtZero != 0) k = k - s.kelvinAtZero;
        if (s.den != 1) k = k * s.den;
        if (s.num != 1) k = k / s.num;
        if (s.zero != 0) k = k + s.zero;
        return k;
    };
    const Expr factor = Expr(s.num) / s.den;
    Line line{factor, std::nullopt};
    if (s.zero != 0 || s.kelvinAtZero != 0) line.offset = Expr(s.kelvinAtZero) - Expr(s.zero) * factor;
    UnitRow row = OffsetUnit(label, std::move(line), std::move(in), std::move(out), std::move(noteIn), std::move(noteOut));
    row.floor = RowFloor{0, messages::kBelowAbsoluteZero};
    return row;
}

// A calorie-based power per length, area or volume (per degree or not).
// In: times the calorie, times `calories` (1000 for kcal, 100 for cal/cm),
// per the seconds; out: times the seconds, per the whole calorie factor.
UnitRow CalorieRate(std::string_view label, int calories, int seconds, Note noteIn, Note noteOut) {
    Way in = seconds == kPerSecond ? steps(mul(Calorie), mul(calories))
                                   : steps(mul(Calorie), mul(calories), div(seconds));
    Way out = seconds == kPerSecond ? div(Calorie * calories)
                                    : steps(mul(seconds), div(Calorie * calories));
    return Unit(label, std::move(in), std::move(out), std::move(noteIn), std::move(noteOut));
}

// A Btu-based power per length or area and per Fahrenheit degree (5/9 K).
// In: times the Btu and 9, per size * seconds * 5 formed as one value; out:
// times the size, the seconds and 5 in turn, per the Btu times 9.
UnitRow BtuPerDegree(std::string_view label, Expr size, int seconds, Note noteIn, Note noteOut) {
    Expr per = seconds == kPerSecond ? size * 5 : size * seconds * 5;
    Way in = steps(mul(kBtu), mul(9), div(per));
    Way out = seconds == kPerSecond ? steps(mul(size), mul(5), div(Expr(kBtu) * 9))
                                    : steps(mul(size), mul(seconds), mul(5), div(Expr(kBtu) * 9));
    return Unit(label, std::move(in), std::move(out), std::move(noteIn), std::move(noteOut));
}

// A Btu-based power per area or volume. In: times the Btu, per size *
// seconds formed as one value; out: times the size and the seconds in turn,
// per the Btu.
UnitRow BtuRate(std::string_view label, Expr size, int seconds, Note noteIn, Note noteOut) {
    Way in = seconds == kPerSecond ? steps(mul(kBtu), div(size))
                                   : steps(mul(kBtu), div(size * seconds));
    Way out = seconds == kPerSecond ? steps(mul(size), div(kBtu))
                                    : steps(mul(size), mul(seconds), div(kBtu));
    return Unit(label, std::move(in), std::move(out), std::move(noteIn), std::move(noteOut));
}

// Areas and volumes are the side times itself, formed anew at each
// conversion so that a changed foot shows at once.
Expr Inch() { return Feet / 12; }

// ---- The lists ----

// Temperature, in K.
const UnitTable& Temperature() {
    static const UnitTable table({
        TemperatureUnit(" K （ケルビン）", {}).Names({"K", "kelvin"}),
        TemperatureUnit(" ℃ （摂氏）", {.kelvinAtZero = 273.15L, .absoluteZero = -273.15L},
                        note("K=C+273.15でSI単位にしています"), note("C=K-273.15で計算しています"))
            .Names({"degC", "°C", "C", "せっし", "celsius", "centigrade", "セルシウス度"}),
        TemperatureUnit(" ゜F （華氏）", {.zero = 32, .num = 5, .den = 9, .kelvinAtZero = 273.15L, .absoluteZero = -459.67L},
                        note("K= 5*(F-32)/9+273.15でSI単位にしています"),
                        note("F=9*(K-273.15)/5 + 32で計算しています"))
            .Names({"degF", "°F", "F", "かし", "fahrenheit", "ファーレンハイト"}),
        TemperatureUnit(" ゜R （ランキン温度）", {.num = 5, .den = 9},
                        note("K=5/9RでSI単位にしています"),
                        note("R=9/5Kで計算しています"))
            .Names({"degR", "°R", "R", "rankine", "ランキン"}),
    });
    return table;
}

// Temperature differences, in K: a rise or a span, so the scales meet at
// their degree alone and no offset applies (10 ℃ of rise is 18 ゜F). Labels
// and names carry the Δ so that a plain K or ℃ stays the temperature's.
const UnitTable& TemperatureDifference() {
    static const UnitTable table({
        Unit(" ΔK （ケルビン差）", 1)
            .Names({"deltaK", "ΔK", "delta_K", "delta K", "kelvin difference"}),
        Unit(" Δ℃ （摂氏温度差）", 1, note("ΔK=ΔCでSI単位にしています"), note("ΔC=ΔKで計算しています"))
            .Names({"deltaC", "Δ℃", "Δ°C", "ΔdegC", "delta_degC", "delta degC", "celsius difference"}),
        Unit(" Δ゜F （華氏温度差）", steps(mul(5), div(9)), steps(mul(9), div(5)),
             note("ΔK=5/9ΔFでSI単位にしています"), note("ΔF=9/5ΔKで計算しています"))
            .Names({"deltaF", "Δ℉", "Δ°F", "Δ゜F", "ΔdegF", "delta_degF", "delta degF", "fahrenheit difference"}),
        Unit(" Δ゜R （ランキン温度差）", steps(mul(5), div(9)), steps(mul(9), div(5)),
             note("ΔK=5/9ΔRでSI単位にしています"), note("ΔR=9/5ΔKで計算しています"))
            .Names({"deltaR", "Δ°R", "Δ゜R", "ΔdegR", "delta_degR", "delta degR", "rankine difference"}),
    });
    return table;
}

// Heat capacity and entropy, in J/K. A degree Celsius step is a kelvin.
const UnitTable& HeatCapacity() {
    static const UnitTable table({
        Unit(" J/K", 1).Names({"J/K", "joule per kelvin", "ジュール毎ケルビン"}),
        Unit(" kJ/K", 1000).Names({"kJ/K", "kilojoule per kelvin", "キロジュール毎ケルビン"}),
        Unit(" cal/K", Calorie, CalorieIn(), KilocalorieOut())
            .Names({"cal/K", "calorie per kelvin", "カロリー毎ケルビン"}),
        Unit(" kcal/K", Calorie * 1000, CalorieIn(), KilocalorieOut())
            .Names({"kcal/K", "kilocalorie per kelvin", "キロカロリー毎ケルビン"}),
        Unit(" cal/℃", Calorie, CalorieIn(), KilocalorieOut())
            .Names({"cal/degC", "cal/°C", "calorie per degree celsius"}),
        Unit(" kcal/℃", Calorie * 1000, CalorieIn(), KilocalorieOut())
            .Names({"kcal/degC", "kcal/°C", "kilocalorie per degree celsius"}),
        Unit(" Btu/゜R", Expr(kBtu) * 9 / 5, BtuRankineIn(), BtuRankineOut())
            .Names({"Btu/degR", "Btu/°R", "BTU per degree rankine"}),
    });
    return table;
}

// Specific heat, specific entropy and gas constant, in J/(kg・K).
const UnitTable& SpecificHeat() {
    static const UnitTable table({
        Unit(" J/(kg・K)", 1)
            .Names({"J/(kg.K)", "J/kgK", "joule per kilogram kelvin", "ジュール毎キログラム毎ケルビン"}),
        Unit(" kJ/(kg・K)", 1000)
            .Names({"kJ/(kg.K)", "kJ/kgK", "kilojoule per kilogram kelvin", "キロジュール毎キログラム毎ケルビン"}),
        Unit(" J/(g・K)", 1000).Names({"J/(g.K)", "J/gK", "joule per gram kelvin", "ジュール毎グラム毎ケルビン"}),
        Unit(" cal/(kg・K)", Calorie, CalorieIn(), KilocalorieOut())
            .Names({"cal/(kg.K)", "cal/kgK", "calorie per kilogram kelvin", "カロリー毎キログラム毎ケルビン"}),
        Unit(" kcal/(kg・K)", Calorie * 1000, CalorieIn(), KilocalorieOut())
            .Names({"kcal/(kg.K)", "kcal/kgK", "kilocalorie per kilogram kelvin",
                    "キロカロリー毎キログラム毎ケルビン"}),
        Unit(" cal/(g・K)", Calorie * 1000, CalorieIn(), KilocalorieOut())
            .Names({"cal/(g.K)", "cal/gK", "calorie per gram kelvin", "カロリー毎グラム毎ケルビン"}),
        Unit(" Btu/(kg・゜R)", Expr(kBtu) * 9 / 5, BtuRankineIn(), BtuRankineOut())
            .Names({"Btu/(kg.degR)", "Btu/(kg.°R)", "BTU per kilogram degree rankine"}),
        // The Btu times 1800: in by its pieces, out by the product.
        Unit(" Btu/(g・゜R)", steps(mul(kBtu), mul(200), mul(9)), div(Expr(kBtu) * 1800),
             BtuRankineIn(), BtuRankineOut())
            .Names({"Btu/(g.degR)", "Btu/(g.°R)", "BTU per gram degree rankine"}),
        Unit(" Btu/(lb・゜R)", steps(mul(kBtu), mul(9), div(Pound * 5)),
             steps(mul(5), mul(Pound), div(Expr(kBtu) * 9)),
             note("1Btu=", Expr(kBtu), "J、1lb=", Pound, "kg、K=5/9RでSI単位にしています"),
             note("1J=1/", Expr(kBtu), "Btu、1kg=1/", Pound, "lb、R=9/5Kで計算しています"))
            .Names({"Btu/(lb.degR)", "Btu/(lb.°R)", "Btu/lbR", "BTU per pound degree rankine"}),
    });
    return table;
}

}  // namespace

// Latent and sensible heat, enthalpy and lower heating value, in J/kg.
const UnitTable& LatentHeat() {
    static const UnitTable table({
        Unit(" J/kg", 1).Names({"J/kg", "joule per kilogram", "ジュール毎キログラム"}),
        Unit(" kJ/kg", mul(1000), mul(0.001L))
            .Names({"kJ/kg", "kilojoule per kilogram", "キロジュール毎キログラム"}),
        Unit(" J/g", mul(1000), mul(0.001L)).Names({"J/g", "joule per gram", "ジュール毎グラム"}),
        Unit(" cal/kg", Calorie, CalorieIn(), KilocalorieOut())
            .Names({"cal/kg", "calorie per kilogram", "カロリー毎キログラム"}),
        Unit(" kcal/kg", Calorie * 1000, CalorieIn(), KilocalorieOut())
            .Names({"kcal/kg", "kilocalorie per kilogram", "キロカロリー毎キログラム"}),
        Unit(" cal/g", Calorie * 1000, CalorieIn(), KilocalorieOut())
            .Names({"cal/g", "calorie per gram", "カロリー毎グラム"}),
        Unit(" Btu/kg", kBtu, BtuIn(), BtuOut()).Names({"Btu/kg", "BTU per kilogram"}),
        Unit(" Btu/g", Expr(kBtu) * 1000, BtuIn(), BtuOut()).Names({"Btu/g", "BTU per gram"}),
        // Out per the Btu times 16.
        Unit(" Btu/oz", mul(kBtu / (Pound / 16)), steps(mul(Pound), div(Expr(kBtu) * 16)),
             note("1Btu=", Expr(kBtu), "J、1oz=1/16lb=", Pound / 16, "kgでSI単位にしています"),
             note("1J=1/", Expr(kBtu), "Btu、1kg=1/", Pound / 16, "ozで計算しています"))
            .Names({"Btu/oz", "BTU per ounce"}),
        Unit(" Btu/lb", mul(kBtu / Pound), steps(mul(Pound), div(kBtu)),
             note("1Btu=", Expr(kBtu), "J、1lb=", Pound, "kgでSI単位にしています"),
             note("1J=1/", Expr(kBtu), "Btu、1kg=1/", Pound, "lbで計算しています"))
            .Names({"Btu/lb", "Btu/lbm", "BTU per pound"}),
    });
    return table;
}

namespace {

// Thermal conductivity, in W/(m・K).
const UnitTable& Conductivity() {
    static const UnitTable table({
        Unit(" W/(m・K)　(=J/(s・m・K))", 1)
            .Names({"W/(m.K)", "W/mK", "watt per metre kelvin", "watt per meter kelvin",
                    "ワット毎メートル毎ケルビン"}),
        CalorieRate(" kcal/(m・h・℃)", 1000, kPerHour, CalorieIn(), KilocalorieOut())
            .Names({"kcal/(m.h.degC)", "kcal/mh°C", "kilocalorie per metre hour degree celsius"}),
        CalorieRate(" kcal/(m・min・℃)", 1000, kPerMinute, CalorieIn(), KilocalorieOut())
            .Names({"kcal/(m.min.degC)", "kilocalorie per metre minute degree celsius"}),
        CalorieRate(" kcal/(m・s・℃)", 1000, kPerSecond, CalorieIn(), KilocalorieOut())
            .Names({"kcal/(m.s.degC)", "kcal/ms°C", "kilocalorie per metre second degree celsius"}),
        // Writes its way-in line on the way out as well.
        CalorieRate(" cal/(cm・s・℃)", 100, kPerSecond, CalorieIn(), CalorieIn())
            .Names({"cal/(cm.s.degC)", "cal/cms°C",
                    "calorie per centimetre second degree celsius"}),
        BtuPerDegree(" Btu/(ft･h・゜F)", Feet, kPerHour, FootKelvinIn(), FootKelvinOut())
            .Names({"Btu/(ft.h.degF)", "Btu/(hr.ft.degF)", "BTU per hour foot degree fahrenheit"}),
        BtuPerDegree(" Btu/(ft･min・゜F)", Feet, kPerMinute, FootKelvinIn(), FootKelvinOut())
            .Names({"Btu/(ft.min.degF)", "BTU per minute foot degree fahrenheit"}),
        BtuPerDegree(" Btu/(ft･s・゜F)", Feet, kPerSecond, FootKelvinIn(), FootKelvinOut())
            .Names({"Btu/(ft.s.degF)", "BTU per second foot degree fahrenheit"}),
        BtuPerDegree(" Btu/(in･h・゜F)", Inch(), kPerHour, InchKelvinIn(), InchKelvinOut())
            .Names({"Btu/(in.h.degF)", "Btu/(hr.in.degF)", "BTU per hour inch degree fahrenheit"}),
        BtuPerDegree(" Btu/(in･min・゜F)", Inch(), kPerMinute, InchKelvinIn(), InchKelvinOut())
            .Names({"Btu/(in.min.degF)", "BTU per minute inch degree fahrenheit"}),
        BtuPerDegree(" Btu/(in･s・゜F)", Inch(), kPerSecond, InchKelvinIn(), InchKelvinOut())
            .Names({"Btu/(in.s.degF)", "BTU per second inch degree fahrenheit"}),
    });
    return table;
}

// Heat-transfer coefficient, in W/(m2・K).
const UnitTable& HeatTransfer() {
    static const UnitTable table({
        Unit(" W/(m2･K)　(=J/(s・m2・K))", 1)
            .Names({"W/(m2.K)", "W/m2K", "watt per square metre kelvin",
                    "watt per square meter kelvin", "ワット毎平方メートル毎ケルビン"}),
        CalorieRate(" kcal/(m2･h・℃)", 1000, kPerHour, CalorieIn(), KilocalorieOut())
            .Names({"kcal/(m2.h.degC)", "kcal/m2h°C",
                    "kilocalorie per square metre hour degree celsius"}),
        CalorieRate(" kcal/(m2･min・℃)", 1000, kPerMinute, CalorieIn(), KilocalorieOut())
            .Names({"kcal/(m2.min.degC)", "kilocalorie per square metre minute degree celsius"}),
        CalorieRate(" kcal/(m2･s・℃)", 1000, kPerSecond, CalorieIn(), KilocalorieOut())
            .Names({"kcal/(m2.s.degC)", "kilocalorie per square metre second degree celsius"}),
        BtuPerDegree(" Btu/(ft2・h・゜F)", Squared(Feet), kPerHour, FootKelvinIn(), FootKelvinOut())
            .Names({"Btu/(ft2.h.degF)", "Btu/(hr.ft2.degF)",
                    "BTU per hour square foot degree fahrenheit"}),
        BtuPerDegree(" Btu/(ft2・min・゜F)", Squared(Feet), kPerMinute, FootKelvinIn(),
                     FootKelvinOut())
            .Names({"Btu/(ft2.min.degF)", "BTU per minute square foot degree fahrenheit"}),
        BtuPerDegree(" Btu/(ft2・s・゜F)", Squared(Feet), kPerSecond, FootKelvinIn(), FootKelvinOut())
            .Names({"Btu/(ft2.s.degF)", "BTU per second square foot degree fahrenheit"}),
        BtuPerDegree(" Btu/(in2・h・゜F)", Squared(Inch()), kPerHour, InchKelvinIn(),
                     InchKelvinOut())
            .Names({"Btu/(in2.h.degF)", "Btu/(hr.in2.degF)",
                    "BTU per hour square inch degree fahrenheit"}),
        BtuPerDegree(" Btu/(in2・min・゜F)", Squared(Inch()), kPerMinute, InchKelvinIn(),
                     InchKelvinOut())
            .Names({"Btu/(in2.min.degF)", "BTU per minute square inch degree fahrenheit"}),
        BtuPerDegree(" Btu/(in2・s・゜F)", Squared(Inch()), kPerSecond, InchKelvinIn(),
                     InchKelvinOut())
            .Names({"Btu/(in2.s.degF)", "BTU per second square inch degree fahrenheit"}),
    });
    return table;
}

// Heat generation per volume, in W/m3.
const UnitTable& HeatGeneration() {
    static const UnitTable table({
        Unit(" W/m3　(=J/(s・m3))", 1)
            .Names({"W/m3", "watt per cubic metre", "watt per cubic meter", "ワット毎立方メートル"}),
        CalorieRate(" kcal/(m3･h)", 1000, kPerHour, CalorieIn(), KilocalorieOut())
            .Names({"kcal/(m3.h)", "kcal/m3h", "kilocalorie per cubic metre hour"}),
        CalorieRate(" kcal/(m3･min)", 1000, kPerMinute, CalorieIn(), KilocalorieOut())
            .Names({"kcal/(m3.min)", "kilocalorie per cubic metre minute"}),
        CalorieRate(" kcal/(m3･s)", 1000, kPerSecond, CalorieIn(), KilocalorieOut())
            .Names({"kcal/(m3.s)", "kilocalorie per cubic metre second"}),
        BtuRate(" Btu/(ft3・h)", Cubed(Feet), kPerHour, FootIn(), FootOut())
            .Names({"Btu/(ft3.h)", "Btu/(hr.ft3)", "BTU per hour cubic foot"}),
        BtuRate(" Btu/(ft3・min)", Cubed(Feet), kPerMinute, FootIn(), FootOut())
            .Names({"Btu/(ft3.min)", "BTU per minute cubic foot"}),
        BtuRate(" Btu/(ft3・s)", Cubed(Feet), kPerSecond, FootIn(), FootOut())
            .Names({"Btu/(ft3.s)", "BTU per second cubic foot"}),
        BtuRate(" Btu/(in3・h)", Cubed(Inch()), kPerHour, InchIn(), InchOut())
            .Names({"Btu/(in3.h)", "Btu/(hr.in3)", "BTU per hour cubic inch"}),
        BtuRate(" Btu/(in3・min)", Cubed(Inch()), kPerMinute, InchKelvinIn(), InchOut())
            .Names({"Btu/(in3.min)", "BTU per minute cubic inch"}),
        BtuRate(" Btu/(in3・s)", Cubed(Inch()), kPerSecond, InchKelvinIn(), InchOut())
            .Names({"Btu/(in3.s)", "BTU per second cubic inch"}),
    });
    return table;
}

// Heat flux, in W/m2. Here the time units run from the second to the hour.
const UnitTable& HeatFlux() {
    static const UnitTable table({
        Unit(" W/m2 (=J/(s・m2))", 1)
            .Names({"W/m2", "watt per square metre", "watt per square meter", "ワット毎平方メートル"}),
        CalorieRate(" kcal/(m2・s)", 1000, kPerSecond, CalorieIn(), KilocalorieOut())
            .Names({"kcal/(m2.s)", "kilocalorie per square metre second"}),
        CalorieRate(" kcal/(m2・min)", 1000, kPerMinute, CalorieIn(), KilocalorieOut())
            .Names({"kcal/(m2.min)", "kilocalorie per square metre minute"}),
        CalorieRate(" kcal/(m2・h)", 1000, kPerHour, CalorieIn(), KilocalorieOut())
            .Names({"kcal/(m2.h)", "kcal/m2h", "kilocalorie per square metre hour"}),
        BtuRate(" Btu/(ft2･s)", Squared(Feet), kPerSecond, FootIn(), FootOut())
            .Names({"Btu/(ft2.s)", "BTU per second square foot"}),
        BtuRate(" Btu/(ft2･min)", Squared(Feet), kPerMinute, FootIn(), FootOut())
            .Names({"Btu/(ft2.min)", "BTU per minute square foot"}),
        BtuRate(" Btu/(ft2･h", Squared(Feet), kPerHour, FootIn(), FootOut())
            .Names({"Btu/(ft2.h)", "Btu/(hr.ft2)", "BTU per hour square foot"}),
        BtuRate(" Btu/(in2･s)", Squared(Inch()), kPerSecond, InchIn(), InchOut())
            .Names({"Btu/(in2.s)", "BTU per second square inch"}),
        BtuRate(" Btu/(in2･min)", Squared(Inch()), kPerMinute, InchKelvinIn(), InchOut())
            .Names({"Btu/(in2.min)", "BTU per minute square inch"}),
        BtuRate(" Btu/(in2･h)", Squared(Inch()), kPerHour, InchKelvinIn(), InchOut())
            .Names({"Btu/(in2.h)", "Btu/(hr.in2)", "BTU per hour square inch"}),
    });
    return table;
}

// Coefficient of linear expansion, in 1/K.
const UnitTable& Expansion() {
    static const UnitTable table({
        Unit(" 1/K (=1/℃)", 1).Names({"1/K", "/K", "1/degC", "per kelvin", "毎ケルビン"}),
        Unit(" ppm/K　(=1E-6/K)", mul(1E-6L), mul(1E+6L))
            .Names({"ppm/K", "ppm/degC", "ppm/°C", "ppm per kelvin"}),
        Unit(" 1/゜F (=1/゜R)", steps(mul(9), div(5)), steps(mul(5), div(9)),
             note("K=5/9RでSI単位にしています"),
             note("R=9/5KでSI単位にしています"))
            .Names({"1/degF", "1/°F", "1/°R", "/°F", "per degree fahrenheit"}),
    });
    return table;
}

}  // namespace

const Tab& HeatTab() {
    static const Tab tab{"熱", kChooseUnitCaption, 3, {
        {"temperature", "温度", dim::K, Temperature},
        {"heat_capacity", "熱容量/エントロピー", dims::Energy / dim::K, HeatCapacity},
        {"specific_heat", "比熱/質量エントロピー", dims::Energy / (dim::Kg * dim::K), SpecificHeat},
        {"latent_heat", "潜熱/顕熱", dims::Energy / dim::Kg, LatentHeat},
        {"thermal_conductivity", "熱伝導率", dims::Power / (dim::M * dim::K), Conductivity},
        {"heat_transfer", "熱伝達率", dims::Power / (dim::M * dim::M * dim::K), HeatTransfer},
        {"enthalpy", "エンタルピー", dims::Energy / dim::Kg, LatentHeat},
        {"radiant_heat", "輻射熱", dims::Energy, Energy},  // converted as an energy
        {"heat_generation", "容積当たり熱発生率", dims::Power / (dim::M * dim::M * dim::M), HeatGeneration},
        {"heat_flux", "熱流速/熱流密度", dims::Power / (dim::M * dim::M), HeatFlux},
        {"linear_expansion", "線膨張係数", dim::One / dim::K, Expansion},
        {"gas_constant", "ガス定数", dims::Energy / (dim::Kg * dim::K), SpecificHeat},
        {"temperature_difference", "温度差", dim::K, TemperatureDifference},
    }};
    return tab;
}

}  // namespace tanikon::catalogue
