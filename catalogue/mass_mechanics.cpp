// 重さ・力学: stress and pressure, force, work and energy, surface tension,
// mass, viscosity, kinematic viscosity, power, moment of inertia, torque,
// density, mass flow.
#include <utility>

#include "catalogue/registry.hpp"
#include "catalogue/unit_table.hpp"

namespace tanikon::catalogue {

namespace {


// A unit worth 1/n of the base unit: divided by n on the way in and
// multiplied by n on the way out, so no rounded reciprocal is involved.
UnitRow OneOver(std::string_view label, Expr n) { return Unit(label, div(n), mul(n)); }

// A unit whose factor is a quotient: in by the numerator, then by the
// denominator; out the other way round.
UnitRow Quotient(std::string_view label, Expr numerator, Expr denominator, Note noteIn = {},
                 Note noteOut = {}) {
    // Both directions keep the two factors apart instead of folding them into one quotient. With
    // Btu/h (numerator kBtu, denominator 3600), a reading of 7200 goes in as 7200·kBtu, then is
    // divided by 3600, giving 2·kBtu W. Coming out, 2·kBtu W is multiplied by 3600 and then
    // divided by kBtu, which returns 7200. The notes are taken by value and moved into the row.
    return Unit(label, steps(mul(numerator), div(denominator)),
                steps(mul(denominator), div(numerator)), std::move(noteIn), std::move(noteOut));
}

// The kilogram-force lines most lists of the tab write, in the wordings
// they use.
Note KgfIn() { return note("1kgf=", Gravity, "NでSI単位系にしてます"); }
// Reverse-direction kilogram-force line paired with KgfIn; the pressure, force, surface-tension,
// power and moment-of-inertia kgf rows use this wording.
Note KgfOut() { return note("1N=1/", Gravity, "kgfで計算しています"); }
// Same value as KgfOut with a shorter sentence ending; the energy and torque kgf·m rows, the
// kgf·cm and gf·cm torque rows and the kgf·s/m2 viscosity row use this one.
Note KgfOutBrief() { return note("1N=1/", Gravity, "kgfで計算してます"); }
// Power and moment of inertia say "SI単位にしています".
Note KgfInToSI() { return note("1kgf=", Gravity, "NでSI単位にしています"); }

// Pound-force and foot, as the energy, torque, viscosity and surface
// tension lists write them.
Note LbfFootIn() {
    // Gravity * Pound is the pound-force in newtons: the pound's mass in kg times standard
    // gravity. Both it and Feet are printed from the same constants the factors are built from, so
    // note and factor stay in step.
    return note("1lbf=", Gravity * Pound, "N、1ft=", Feet, "mでSI単位系にしてます");
}
// Out-of-SI counterpart of LbfFootIn, written as the reciprocal of each constant; LbfFoot and the
// lbf·s/ft2 viscosity row use it, and the lbf/ft surface-tension row pairs it with its own
// in-note.
Note LbfFootOut() {
    return note("1N=1/", Gravity * Pound, "lbf、1m=1/", Feet, "ftで計算してます");
}

// Energy and torque show these two units with the same label and factor.
UnitRow KgfMetre() { return Unit(" kgf・m", Gravity, KgfIn(), KgfOutBrief()); }
// Returns a fresh row on each call, and Energy and Torque each attach their own name list to it.
// The factor is lbf in N times ft in m: one multiply going in, one divide coming out. KgfMetre
// above is built the same way from Gravity alone.
UnitRow LbfFoot() { return Unit(" lbf・ft", Gravity * Pound * Feet, LbfFootIn(), LbfFootOut()); }

// Counted in pounds and feet, so they follow those constants: the tons are
// 2000 and 2240 lb, the horsepower 550 lbf·ft/s.
Expr ShortTon() { return Pound * 2000; }
// 2240 lb of the same Pound constant. Mass uses it for the long ton and Density uses it as the
// t/yd3 numerator; ShortTon above works the same way with 2000.
Expr LongTon() { return Pound * 2240; }
// Watts in one horsepower: 550 times the lbf·ft product, i.e. 550 foot-pounds-force each second.
// Power uses it directly, and Energy multiplies it by 3600 seconds for the horsepower-hour.
Expr Horsepower() { return Gravity * Pound * Feet * 550; }

// A gauge pressure: the absolute pressure less one standard atmosphere
// (the Atm constant), so it goes in by the factor and then up by Atm, and
// out the other way round. Each conversion says so once.
UnitRow Gauge(std::string_view label, Expr factor, Note noteIn = {}, Note noteOut = {}) {
    // Order matters. Going in, the reading is first scaled to Pa and only then raised by Atm,
    // because Atm is in Pa; going out, Atm is removed before dividing. Example with kPa(G): 200
    // becomes 200000 Pa, then 200000 + Atm absolute, so a gauge reading of 0 maps to exactly Atm
    // Pa. Coming out, Atm Pa gives (Atm − Atm) / 1000 = 0 kPa(G). WithRemark wraps the finished
    // row.
    return WithRemark(note("ゲージ圧：絶対圧から大気圧1atm=", Atm, "Paを引いた値です"),
                      Unit(label, steps(mul(factor), add(Atm)), steps(sub(Atm), div(factor)),
                           std::move(noteIn), std::move(noteOut)));
}

// Stress, pressure and elastic modulus, in Pa.
const UnitTable& Pressure() {
    // Built by an immediately invoked lambda, so the mmHg and psi notes and the psi factor can be
    // declared once and shared by several rows. As a function-local static, the table is
    // constructed on the first call only, and the language makes that initialisation happen once
    // even if callers race. Every later call returns the same object.
    static const UnitTable table = [] {
        // Shared by the mmHg and mHg rows. The mHg factor is MmHg times 1000, so only the factor
        // differs while the explanatory lines stay those of the millimetre.
        const Note mmHgIn = note("1mmHg=", MmHg, "PaとしてSI単位系にしてます");
        // Out-of-SI line for the same two rows, written as the reciprocal of the MmHg constant.
        const Note mmHgOut = note("1Pa=1/", MmHg, "mmHgとしています");
        // Inch-based pound-force lines shared by the psi, kpsi and psig rows. Feet / 12 is one
        // inch in metres, derived from the foot constant rather than a separate inch value.
        const Note psiIn =
            note("1lbf=", Gravity * Pound, "N、1in=", Feet / 12, "mでSI単位系にしてますす");
        // Reverse-direction line for the same three psi rows, again taking the inch from Feet /
        // 12.
        const Note psiOut =
            note("1N=1/", Gravity * Pound, "lbf、1m=1/", Feet / 12, "inで計算しています");
        // Pascals in one psi: the pound-force in N divided by a square inch in m2. It is the psig
        // factor and the divisor in the kpsi out steps, so those rows follow any change here. The
        // kpsi in factor writes the same expression again times 1000.
        const Expr psi = Gravity * Pound / Squared(Feet / 12);
        return UnitTable({
            Unit(" Pa  (=N/m2)", 1).Names({"Pa", "pascal", "パスカル", "N/m2"}),
            Unit(" kPa", 1000).Names({"kPa", "kilopascal", "キロパスカル", "kPa(abs)", "kPaA", "kPa abs"}),
            Unit(" hPa", 100).Names({"hPa", "hectopascal", "ヘクトパスカル", "mbar", "millibar", "ミリバール"}),
            Unit(" MPa (=N/mm2)", 1000000).Names({"MPa", "megapascal", "メガパスカル", "N/mm2", "MPa(abs)", "MPaA", "MPa abs"}),
            Unit(" GPa", 1000000000).Names({"GPa", "gigapascal", "ギガパスカル"}),
            Unit(" kgf/m2", Gravity, KgfIn(), KgfOut())
                .Names({"kgf/m2", "kg/m2", "kilogram-force per square metre",
                        "kilogram-force per square meter"}),
            Unit(" at  (=kgf/cm2)", Gravity * 10000, KgfIn(), KgfOut())
                .Names({"at", "kgf/cm2", "kg/cm2", "technical atmosphere", "工学気圧", "こうがくきあつ", "kgf/cm2(abs)",
                        "kgf/cm2A", "ata"}),
            Unit(" kgf/mm2", Gravity * 1000000, KgfIn(), KgfOut())
                .Names({"kgf/mm2", "kg/mm2", "kilogram-force per square millimetre",
                        "kilogram-force per square millimeter"}),
            Unit(" atm", Atm,
                 note("1atm=", Atm, "PaでSI単位系にしてます"),
                 note("1Pa=1/", Atm, "atmで計算しています"))
                .Names({"atm", "atmosphere", "standard atmosphere", "気圧", "きあつ", "標準気圧",
                        "ひょうじゅんきあつ"}),
            Unit(" bar (=Mdyn/cm2)", 100000).Names({"bar", "バール", "bar(abs)", "bara", "bar abs"}),
            Unit(" mmHg (=Torr)", MmHg, mmHgIn, mmHgOut)
                .Names({"mmHg", "Torr", "トール", "millimetre of mercury", "millimeter of mercury",
                        "水銀柱ミリメートル", "すいぎんちゅうみりめーとる"}),
            Unit(" mHg", MmHg * 1000, mmHgIn, mmHgOut)
                .Names({"mHg", "metre of mercury", "meter of mercury", "水銀柱メートル", "すいぎんちゅうめーとる"}),
            Unit(" inHg", (Feet / 12) * MmHg * 1000,
                 note("1mmHg=", MmHg, "Pa、1in=", Feet / 12, "mでSI単位系にしてます"),
                 note("1Pa=1/", MmHg, "mmHg、1m=1/", Feet / 12, "inで計算しています"))
                .Names({"inHg", "in Hg", "inch of mercury", "inches of mercury", "水銀柱インチ",
                        "すいぎんちゅういんち"}),
            // Water columns count 1 mm of water as 1 kgf/m2.
            Unit(" mmAq (=mmH2O)", Gravity)
                .Names({"mmAq", "mmH2O", "mm H2O", "millimetre of water", "millimeter of water",
                        "水柱ミリメートル", "すいちゅうみりめーとる"}),
            Unit(" mAq  (=mH2O)", Gravity * 1000)
                .Names({"mAq", "mH2O", "metre of water", "meter of water", "水柱メートル", "すいちゅうめーとる"}),
            Unit(" inH2O", (Feet / 12) * Gravity * 1000,
                 note("1in=", Feet / 12, "mでSI単位系にしてます"),
                 note("1m=1/", Feet / 12, "inで計算しています"))
                .Names({"inH2O", "in H2O", "inAq", "inWC", "inch of water", "inches of water",
                        "水柱インチ", "すいちゅういんち"}),
            OneOver(" dyn/cm2", 10)
                .Names({"dyn/cm2", "barye", "dyne per square centimetre",
                        "dyne per square centimeter"}),
            Unit(" psi  (=lbf/in2)", psi, psiIn, psiOut)
                .Names({"psi", "lbf/in2", "pound per square inch", "pounds per square inch", "psia", "psi(abs)"}),
            // Out by the thousand first, then by the psi factor.
            Unit(" kpsi  (=klbf/in2)", mul(1000 * Gravity * Pound / Squared(Feet / 12)),
                 steps(mul(0.001L), div(psi)), psiIn, psiOut)
                .Names({"kpsi", "ksi", "klbf/in2", "kilopound per square inch"}),
            Unit(" mN/mm2", 1000)
                .Names({"mN/mm2", "millinewton per square millimetre",
                        "millinewton per square millimeter"}),
            Gauge(" kPa(G)", 1000)
                .Names({"kPa(G)", "kPaG", "kPa G", "kPa gauge", "ゲージ圧", "げーじあつ"}),
            Gauge(" MPa(G)", 1000000)
                .Names({"MPa(G)", "MPaG", "MPa G", "MPa gauge", "ゲージ圧", "げーじあつ"}),
            Gauge(" kgf/cm2(G)", Gravity * 10000, KgfIn(), KgfOut())
                .Names({"kgf/cm2(G)", "kgf/cm2G", "kgf/cm2 G", "kg/cm2G", "atg", "ゲージ圧", "げーじあつ"}),
            Gauge(" bar(G)", 100000)
                .Names({"bar(G)", "barG", "barg", "bar G", "bar gauge", "ゲージ圧", "げーじあつ"}),
            Gauge(" psig", psi, psiIn, psiOut)
                .Names({"psig", "psi(G)", "psiG", "psi gauge", "pound per square inch gauge", "ゲージ圧",
                        "げーじあつ"}),
        });
    }();
    // Returned by reference to the static, so the caller's reference stays valid for the rest of
    // the program.
    return table;
}

// Force, in N.
const UnitTable& Force() {
    // No shared notes are needed here, so the table is initialised directly from the row list.
    // Rows with a single factor multiply going in and divide coming out. The dyne instead spells
    // out both steps, dividing by 100000 in and multiplying by 100000 out, so no 1E-5 constant is
    // rounded. Example: 250000 dyn gives 2.5 N.
    static const UnitTable table({
        Unit(" N   (=kg・m/s2)", 1).Names({"N", "newton", "newtons", "ニュートン"}),
        Unit(" gf", Gravity / 1000, KgfIn(), KgfOut())
            .Names({"gf", "gram-force", "gram force", "重量グラム", "じゅうりょうぐらむ", "グラム重", "ぐらむじゅう"}),
        Unit(" kgf", Gravity, KgfIn(), KgfOut())
            .Names({"kgf", "kp", "kilogram-force", "kilogram force", "kilopond", "重量キログラム",
                    "じゅうりょうきろぐらむ", "キログラム重", "きろぐらむじゅう"}),
        Unit(" dyn （ダイン）", div(100000), mul(100000),
             note("1dyn=10μNです"),
             note("1N=10^5dynです"))
            .Names({"dyn", "dyne", "dynes"}),
        Unit(" pdl (=lb・ft/s2)", Feet * Pound,
             note("1pdl=", Pound * Feet, "NでSI単位系にしてます"),
             note("1N=1/", Feet * Pound, "pdlで計算しています"))
            .Names({"pdl", "poundal", "パウンダル"}),
        Unit(" lbf", Gravity * Pound,
             note("1lbf=", Gravity * Pound, "NでSI単位系にしてます"),
             note("1N=1/", Gravity * Pound, "lbfで計算しています"))
            .Names({"lbf", "pound-force", "pound force", "重量ポンド", "じゅうりょうぽんど", "ポンド重", "ぽんどじゅう"}),
        // Measured: CODATA 2022, every published digit.
        Unit(" au of force", 8.2387235038E-8L,
             note("1au of force=8.2387235038E-8NでSI単位系にしてます"),
             note("1N=1/8.2387235038E-8au of forceでSI単位系にしてます"))
            .Names({"au of force", "au", "atomic unit of force", "原子単位", "げんしたんい"}),
        // The metric ton-force (重量トン) and the kip, 1000 kgf and 1000 lbf
        // at standard gravity, as crane and structural tables write them.
        Unit(" tf （重量トン）", Gravity * 1000,
             note("1tf=1000kgf=", Gravity * 1000, "NでSI単位系にしてます"),
             note("1N=1/", Gravity * 1000, "tfで計算しています"))
            .Names({"tf", "tonf", "ton-force", "metric ton-force", "tonne-force", "トン重", "とんじゅう",
                    "じゅうりょうとん"}),
        Unit(" kip （=1000lbf）", Gravity * Pound * 1000,
             note("1kip=1000lbf=", Gravity * Pound * 1000, "NでSI単位系にしてます"),
             note("1N=1/", Gravity * Pound * 1000, "kipで計算しています"))
            .Names({"kip", "kips", "klbf", "kilopound-force", "キップ"}),
    });
    return table;
}

}  // namespace

// Work and energy, in J. The heat tab's radiant heat uses this list too.
const UnitTable& Energy() {
    // Declared outside the anonymous namespace, unlike the force and surface-tension tables around
    // it, so other files can reach this table. The lambda lets the calorie and watt-hour notes be
    // shared by two rows each before the table is built.
    static const UnitTable table = [] {
        // Shared by cal and kcal. The kcal factor is Calorie × 1000, so one kcal goes in as 1000
        // times the calorie's joules.
        const Note calorieIn = note("1cal=", Calorie, "JでSI単位系にしています");
        // Reverse-direction line for both calorie rows, written per calorie even on the kcal row.
        const Note calorieOut = note("1J=1/", Calorie, "calで計算しています");
        // The kilowatt hour writes the watt-hour lines.
        const Note wattHourIn = note("1W・h=3600J(=W・s)です");
        // Both watt-hour rows use these notes. Their factors are 3600 and 3600000, one hour in
        // seconds times 1 W and 1000 W. Example: 2 kW·h goes in as 2 × 3600000 = 7200000 J.
        const Note wattHourOut = note("1W・s=1/3600J(=W・h)です");
        return UnitTable({
            Unit(" J (=W・s=N・m)", 1).Names({"J", "joule", "joules", "ジュール", "Ws", "Nm"}),
            Unit(" kJ", 1000).Names({"kJ", "kilojoule", "キロジュール"}),
            // Goes through the kilocalorie, so the factor is Calorie both ways.
            Unit(" cal", steps(mul(Calorie), mul(1000), div(1000)),
                 steps(mul(1000), div(Calorie * 1000)), calorieIn, calorieOut)
                .Names({"cal", "calorie", "calories", "カロリー"}),
            Unit(" kcal", Calorie * 1000, calorieIn, calorieOut)
                .Names({"kcal", "kilocalorie", "キロカロリー"}),
            Unit(" erg (=dyn・cm)", 1E-7L,
                 note("1erg=1E-7JでSI単位系にしています"),
                 note("1J=1E+7ergでSI単位系にしています"))
                .Names({"erg", "ergs", "エルグ"}),
            KgfMetre()
                .Names({"kgf.m", "kgfm", "kgf-m", "kilogram-force metre", "kilogram-force meter",
                        "重量キログラムメートル"}),
            LbfFoot()
                .Names({"lbf.ft", "lbf-ft", "ft-lbf", "ft-lb", "foot-pound", "foot pound",
                        "フィートポンド"}),
            Unit(" W・h", 3600, wattHourIn, wattHourOut)
                .Names({"Wh", "W.h", "W-h", "watt hour", "watt-hour", "ワット時", "わっとじ"}),
            Unit(" kW・h", 3600000, wattHourIn, wattHourOut)
                .Names({"kWh", "kW.h", "kW-h", "kilowatt hour", "kilowatt-hour", "キロワット時", "きろわっとじ",
                        "キロワットアワー"}),
            // 75 kgf·m/s for an hour at standard gravity, fixed; only the
            // note follows the constant.
            Unit(" PS・h （メートル馬力）", 2647795.5L,
                 note("1PS・h=(75kgf・m/s)・3600s=75x", Gravity, "x3600N・mでSI単位系にしてます"),
                 note("1J=1/2.6477955*1e+6PS・hで計算にしてます"))
                .Names({"PSh", "PS.h", "PS-h", "metric horsepower hour", "めーとるばりき", "馬力時", "ばりきじ"}),
            Unit(" HP・h （英馬力）", Horsepower() * 3600,
                 note("1HS・h=(550lbf・ft/s)・3600s=", Horsepower() * 3600, "JでSI単位系にしてます"),
                 note("1J=1/", Horsepower() * 3600, "HS・hで計算してます"))
                .Names({"HPh", "HP.h", "hp-h", "horsepower hour", "horsepower-hour", "えいばりき",
                        "英馬力時", "えいばりきじ"}),
            Unit(" Btu （英熱量単位）", kBtu,
                 note("1Btu=", Expr(kBtu), "JでSI単位系にしてます"),
                 note("1J=1/", Expr(kBtu), "Btuで計算してます"))
                .Names({"Btu", "British thermal unit", "えいねつりょうたんい"}),
            Unit(" eV", kElementaryCharge,
                 note("1eV=", Expr(kElementaryCharge), "JでSI単位系にしてます"),
                 note("1J=1/", Expr(kElementaryCharge), "eVで計算してます"))
                .Names({"eV", "electronvolt", "electron volt", "電子ボルト", "でんしぼると", "エレクトロンボルト"}),
            Ladder({"J", "joule", "ジュール"}, {Mega, Giga}),
            // Gas is billed in therms: the EU and UK one is 10^5 Btu of the
            // International Table, the US one 10^5 Btu of 1055.04 J.
            Unit(" thm （サーム）", Expr(kBtu) * 100000,
                 note("1thm=100000Btu=", Expr(kBtu) * 100000, "JでSI単位系にしてます"),
                 note("1J=1/", Expr(kBtu) * 100000, "thmで計算してます"))
                .Names({"thm", "therm", "therms", "EC therm", "IT therm", "サーム"}),
            Unit(" thm(US) （米サーム）", 105480400,
                 note("1thm(US)=100000Btu(1055.04J)=105480400JでSI単位系にしてます"),
                 note("1J=1/105480400thm(US)で計算してます"))
                .Names({"thm(US)", "US therm", "therm(US)", "べいさーむ"}),
        });
    }();
    // Same static-reference lifetime as the other tables; the heat tab receives this very object.
    return table;
}

namespace {

// Surface tension and spring constant, in N/m.
const UnitTable& SurfaceTension() {
    // Static table built once on first use. mN/m and dyn/cm are both a thousandth of N/m and use
    // OneOver with 1000, while N/mm writes its own multiply-by-1000 and multiply-by-0.001 steps.
    // Example: 72 dyn/cm goes in as 72 / 1000 = 0.072 N/m.
    static const UnitTable table({
        Unit(" N/m  (=J/m2)", 1)
            .Names({"N/m", "newton per metre", "newton per meter", "ニュートン毎メートル"}),
        OneOver(" mN/m", 1000).Names({"mN/m", "millinewton per metre", "millinewton per meter"}),
        Unit(" N/mm", mul(1000), mul(0.001L))
            .Names({"N/mm", "newton per millimetre", "newton per millimeter"}),
        Unit(" kgf/m", Gravity, KgfIn(), KgfOut())
            .Names({"kgf/m", "kilogram-force per metre", "kilogram-force per meter"}),
        Unit(" kgf/cm", Gravity * 100, KgfIn(), KgfOut())
            .Names({"kgf/cm", "kilogram-force per centimetre", "kilogram-force per centimeter"}),
        Unit(" lbf/ft", Gravity * Pound / Feet,
             note("1lbf=", Gravity * Pound, "、1ft=", Feet, "mでSI単位系にしてます"),
             LbfFootOut())
            .Names({"lbf/ft", "lb/ft", "pound-force per foot"}),
        Unit(" lbf/in", Gravity * Pound / (Feet / 12),
             note("1lbf=", Gravity * Pound, "N、1in=ft/12=", Feet / 12, "mでSI単位系にしてます"),
             note("1N=1/", Gravity * Pound, "lbf、1m=1/", Feet / 12, "inで計算してます"))
            .Names({"lbf/in", "lb/in", "pound-force per inch"}),
        OneOver(" dyn/cm (=erg/cm2)", 1000)
            .Names({"dyn/cm", "dyne per centimetre", "dyne per centimeter"}),
    });
    return table;
}

// Mass, in kg, with the traditional Japanese units at fixed factors.
const UnitTable& Mass() {
    // Each row is one multiply going in and one divide coming out unless it gives explicit steps.
    // The traditional units step down by ratios visible in the factors: 3.75 kg against 0.00375 kg
    // is 1000 匁 per 貫, 分, 厘 and 毛 each drop by ten, and 斤 at 0.6 kg is 160 匁. Ounce, dram and
    // grain are fractions of the same Pound constant, so they follow it.
    static const UnitTable table({
        Unit(" kg", 1).Names({"kg", "kilogram", "kilograms", "kilo", "キログラム", "キロ"}),
        Unit(" g", 0.001L).Names({"g", "gram", "grams", "gramme", "グラム"}),
        Unit(" mg", 1E-6L).Names({"mg", "milligram", "milligrams", "ミリグラム"}),
        Unit(" t", 1000).Names({"t", "tonne", "metric ton", "トン"}),
        Unit(" t (=short t(米トン))", ShortTon(),
             note("1t（米トン）=2000lb=", ShortTon(), "kgでSI単位系にしてます"),
             note("1kg=1/", ShortTon(), "t（米トン）で計算してます"))
            .Names({"short ton", "US ton", "べいとん"}),
        Unit(" t (=long t(英トン))", LongTon(),
             note("1t（英トン）=2240lb=", LongTon(), "kgでSI単位系にしてます"),
             note("1kg=1/", LongTon(), "t（英トン）で計算してます"))
            .Names({"long ton", "UK ton", "imperial ton", "えいとん"}),
        Unit(" lb （ポンド）", Pound,
             note("1lb=", Pound, "kgでSI単位系にしてます"),
             note("1kg=1/", Pound, "lbで計算してます"))
            .Names({"lb", "lbs", "lbm", "pound", "pounds"}),
        // Ounce and dram go out as "times 16 (256), then per pound".
        Unit(" oz （オンス）", mul(Pound / 16), steps(mul(16), div(Pound)),
             note("1oz=1/16lb=", Pound, "/16kgでSI単位系にしてます"),
             note("1kg=1/(", Pound, "/16)ozで計算してます"))
            .Names({"oz", "ounce", "ounces"}),
        Unit(" dr （ドラム）", mul(Pound / 256), steps(mul(256), div(Pound)),
             note("1dr=1/256lb=", Pound, "/256kgでSI単位系にしてます"),
             note("1kg=1/(", Pound, "/256)drでSI単位系にしてます"))
            .Names({"dr", "dram", "drams"}),
        Unit(" gr （グレイン）", Pound / 7000,
             note("1gr=1/7000lb=", Pound / 7000, "kgでSI単位系にしてます"),
             note("1kg=1/", Pound / 7000, "grで計算してます"))
            .Names({"gr", "grain", "grains"}),
        Unit(" 貫 （かん）", 3.75L,
             note("1貫=3.750kgでSI単位系にしてます"),
             note("1kg=1/3.750貫で計算してます"))
            .Names({"貫", "貫目", "かんめ"}),
        Unit(" 斤 （きん）", 0.6L,
             note("1斤=0.600kgでSI単位系にしてます"),
             note("1kg=1/0.600斤で計算してます"))
            .Names({"斤"}),
        Unit(" 両 （りょう）", 0.0375L,
             note("1両=0.0375kgでSI単位系にしてます"),
             note("1kg=1/0.0375両で計算してます"))
            .Names({"両"}),
        Unit(" 匁 （もんめ）", 0.00375L,
             note("1匁=0.00375kgでSI単位系にしてます"),
             note("1kg=1/0.00375匁で計算してます"))
            .Names({"匁", "momme"}),
        Unit(" 分 （ぶ）", 0.000375L,
             note("1分=0.000375kgでSI単位系にしてます"),
             note("1kg=1/0.000375分で計算してます"))
            .Names({"分"}),
        Unit(" 厘 （りん）", 0.0000375L,
             note("1厘=0.0000375kgでSI単位系にしてます"),
             note("1kg=1/0.0000375厘で計算してます"))
            .Names({"厘"}),
        Unit(" 毛 （もう）", 0.00000375L,
             note("1毛=0.00000375kgでSI単位系にしてます"),
             note("1kg=1/0.00000375毛で計算してます"))
            .Names({"毛"}),
        // Measured: CODATA 2022, every published digit. Mantissa and power
        // of ten are applied one after the other, both ways.
        Unit(" u  （原子質量単位）", steps(mul(1.66053906892L), mul(1E-27L)),
             steps(div(1.66053906892L), div(1E-27L)),
             note("1u（原子質量単位）=1.66053906892*1E-27kgでSI単位系にしてます"),
             note("1kg=1/1.66053906892*1E-27u（原子質量単位）で計算してます"))
            .Names({"u", "amu", "Da", "dalton", "ダルトン", "atomic mass unit",
                    "unified atomic mass unit", "げんししつりょうたんい"}),
        Unit(" au （電子質量）", 9.1093837139E-31L,
             note("1au（電子質量）=9.1093837139E-31kgでSI単位系にしてます"),
             note("1kg=1/9.1093837139E-31au（電子質量）で計算してます"))
            .Names({"au", "electron mass", "atomic unit of mass", "でんししつりょう"}),
        Unit(" ct （カラット）", 0.0002L,
             note("1ct=0.0002kgでSI単位系にしてます"),
             note("1kg=1/0.0002ctで計算してます"))
            .Names({"ct", "carat", "carats"}),
        // The troy ounce of precious metals, 480 grains of the 1959 pound.
        Unit(" ozt （トロイオンス）", 0.0311034768L,
             note("1ozt=31.1034768gでSI単位系にしてます"),
             note("1kg=1/0.0311034768oztで計算してます"))
            .Names({"ozt", "oz t", "troy ounce", "troy ounces", "oz tr", "トロイオンス", "とろいおんす"}),
    });
    return table;
}

// Dynamic viscosity, in Pa・s. The English units go out by the length
// part first, then by the force or mass part.
const UnitTable& Viscosity() {
    // Poise, centipoise and dyn·s/cm2 give separate in and out multipliers (0.1 and 10, 0.001 and
    // 1000) rather than one factor and its reciprocal. Example: 250 cP goes in as 250 × 0.001 =
    // 0.25 Pa·s and comes back as 0.25 × 1000 = 250. The slug row goes in by Pound·Gravity/Feet²
    // in one step and out by Feet, then by the slug in kg (Pound·Gravity/Feet), which nets to the
    // same reciprocal. Its in-note joins two notes with +.
    static const UnitTable table({
        Unit(" Pa・s  (=N・s/m2=kg･s/m)", 1)
            .Names({"Pa.s", "Pas", "Pa-s", "pascal second", "パスカル秒", "ぱすかるびょう"}),
        Unit(" P  (=g・s/cm)", mul(0.1L), mul(10),
             note("1P=0.1Pa・sです"),
             note("1Pa・s=10Pです"))
            .Names({"P", "poise", "ポアズ", "ポイズ"}),
        Unit(" cP  (=mPa・s)", mul(0.001L), mul(1000),
             note("1cP=0.001Pa・sです"),
             note("1Pa・s=1000cPです"))
            .Names({"cP", "cps", "centipoise", "センチポアズ", "センチポイズ", "mPa.s", "mPas", "mPa-s"}),
        Unit(" dyn・s/cm2", mul(0.1L), mul(10),
             note("1dyn=10μNです"),
             note("1N=1E+5dynです"))
            .Names({"dyn.s/cm2", "dyn-s/cm2", "dyne second per square centimetre",
                    "dyne second per square centimeter"}),
        Unit(" kgf・s/m2", Gravity, KgfIn(), KgfOutBrief())
            .Names({"kgf.s/m2", "kgfs/m2", "kgf-s/m2"}),
        Unit(" lbf・s/in2", mul(Gravity * Pound / Squared(Feet / 12)),
             steps(mul(Squared(Feet / 12)), div(Gravity * Pound)),
             note("1lbf=", Gravity * Pound, "N、1in=", Feet / 12, "mでSI単位系にしてます"),
             note("1N=1/", Gravity * Pound, "lbf、1m=1/(", Feet / 12, ")inで計算してます"))
            .Names({"lbf.s/in2", "lbfs/in2", "lbf-s/in2", "reyn", "レイン"}),
        Unit(" lbf・s/ft2", mul(Gravity * Pound / Squared(Feet)),
             steps(mul(Squared(Feet)), div(Gravity * Pound)), LbfFootIn(), LbfFootOut())
            .Names({"lbf.s/ft2", "lbfs/ft2", "lbf-s/ft2"}),
        Unit(" slug/(ft・s)", mul(Pound * Gravity / Squared(Feet)),
             steps(mul(Feet), div(Pound * Gravity / Feet)),
             note("slug=lbf・s^2/ftで、質量の単位です") +
                 note("1slug=", Pound * Gravity / Feet, "kg、1ft= ", Feet, "mでSI単位系にしてます"),
             note("1kg=1/", Pound * Gravity / Feet, "slug、1m= 1/", Feet, "ftで計算してます"))
            .Names({"slug/(ft.s)", "slug/ft.s", "slug/ft-s"}),
        Unit(" lbm/(ft・s)", Pound / Feet,
             note("lbm=lbで常用ポンドと言われてます") +
                 note("1lbm=", Pound, "kg、1ft= ", Feet, "mでSI単位系にしてます"),
             note("1kg=1/", Pound, "lbm、1m= 1/", Feet, "ftで計算してます"))
            .Names({"lbm/(ft.s)", "lbm/ft.s", "lbm/ft-s", "lb/(ft.s)", "lb/ft.s", "lb/ft-s"}),
    });
    return table;
}

// Kinematic viscosity and diffusion coefficient, in m2/s.
const UnitTable& KinematicViscosity() {
    // The lambda lets ft2/s and ft2/h share the foot notes. cSt and mm2/s carry identical steps,
    // since both are a millionth of a square metre per second. ft2/h goes in by Feet²/3600 in one
    // multiply and out by 3600, then by Feet². Through OneOver, 3600 m2/h gives 1 m2/s.
    static const UnitTable table = [] {
        // One foot in metres, printed from the same Feet constant the two ft2 factors square.
        const Note feetIn = note("1ft=", Feet, "mでSI単位系にしてます");
        // Reverse-direction line shared by the same two rows.
        const Note feetOut = note("1m=1/", Feet, "ftで計算してます");
        return UnitTable({
            Unit(" m2/s", 1)
                .Names({"m2/s", "square metre per second", "square meter per second", "平方メートル毎秒",
                        "へいほうめーとるまいびょう"}),
            Unit(" St  (=cm2/s)", mul(1E-4L), mul(10000)).Names({"St", "stokes", "ストークス", "cm2/s"}),
            Unit(" mm2/s", mul(1E-6L), mul(1000000))
                .Names({"mm2/s", "square millimetre per second", "square millimeter per second"}),
            Unit(" cSt", mul(1E-6L), mul(1000000)).Names({"cSt", "centistokes", "センチストークス"}),
            OneOver(" m2/h", 3600)
                .Names({"m2/h", "square metre per hour", "square meter per hour", "平方メートル毎時",
                        "へいほうめーとるまいじ"}),
            Unit(" ft2/s", Squared(Feet), feetIn, feetOut)
                .Names({"ft2/s", "square foot per second", "square feet per second"}),
            Unit(" ft2/h", mul(Squared(Feet) / 3600), steps(mul(3600), div(Squared(Feet))), feetIn,
                 feetOut)
                .Names({"ft2/h", "square foot per hour", "square feet per hour"}),
        });
    }();
    return table;
}

// Power, in W.
const UnitTable& Power() {
    // The lambda shares calorieIn among the three calorie rows and kilocalorieOut between kcal/h
    // and kcal/s; cal/s gets its own out-note per calorie. Both refrigeration tons are Quotients
    // over 3600 seconds. The Japanese one goes in as Calorie·1000·3320/3600 W per ton; the US one
    // as kBtu·12000/3600, that is kBtu·10/3 W.
    static const UnitTable table = [] {
        const Note calorieIn = note("1cal=", Calorie, "JでSI単位にしています");
        // Written per kilocalorie, Calorie × 1000, because both rows that use it are kcal rates.
        const Note kilocalorieOut = note("1J=1/", Calorie * 1000, "kcalで計算しています");
        return UnitTable({
            Unit(" W (=J/s=N・m/s)", 1).Names({"W", "watt", "watts", "ワット"}),
            Unit(" kW", mul(1000), mul(0.001L)).Names({"kW", "kilowatt", "kilowatts", "キロワット"}),
            Quotient(" kcal/h", Calorie * 1000, 3600, calorieIn, kilocalorieOut)
                .Names({"kcal/h", "kcal/hr", "kilocalorie per hour", "キロカロリー毎時", "きろかろりーまいじ"}),
            Unit(" kcal/s", Calorie * 1000, calorieIn, kilocalorieOut)
                .Names({"kcal/s", "kilocalorie per second", "キロカロリー毎秒", "きろかろりーまいびょう"}),
            Unit(" cal/s", Calorie, calorieIn, note("1J=1/", Calorie, "calで計算しています"))
                .Names({"cal/s", "calorie per second", "カロリー毎秒", "かろりーまいびょう"}),
            Unit(" kgf・m/s", Gravity, KgfInToSI(), KgfOut())
                .Names({"kgf.m/s", "kgfm/s", "kgf-m/s", "kilogram-force metre per second",
                        "kilogram-force meter per second"}),
            // 75 kgf·m/s at standard gravity, fixed; only the note follows
            // the constant.
            Unit(" PS(仏)", 735.49875L,
                 note("1PS=75kgf・m/s=75x", Gravity, "N・m/sでSI単位にしています"),
                 note("1W=1/735.49875PSで計算しています"))
                .Names({"PS", "metric horsepower", "馬力", "ばりき", "仏馬力", "ふつばりき", "メートル馬力"}),
            Unit(" HP(英)", Horsepower(),
                 note("1HS=550lbf・ft/s=", Horsepower(), "WでSI単位にしています"),
                 note("1W=1/", Horsepower(), "HSで計算しています"))
                .Names({"HP", "horsepower", "imperial horsepower", "英馬力", "えいばりき"}),
            Unit(" lbf・ft/s", Gravity * Pound * Feet,
                 note("1lbf=", Gravity * Pound, "N、1ft=", Feet, "mでSI単位にしています"),
                 note("1N=1/", Gravity * Pound, "lbf、1m=1/", Feet, "ftで計算しています"))
                .Names({"lbf.ft/s", "lbf-ft/s", "ft-lbf/s", "ft-lb/s", "foot-pound per second"}),
            Unit(" erg/s", mul(1E-7L), mul(10000000),
                 note("1erg=1E-7JでSI単位にしています"),
                 note("1J=1E+7ergで計算しています"))
                .Names({"erg/s", "erg per second"}),
            Unit(" Btu/s", kBtu,
                 note("1Btu/s=", Expr(kBtu), "WでSI単位にしています"),
                 note("1W=1/", Expr(kBtu), "Btu/sで計算しています"))
                .Names({"Btu/s", "Btu per second"}),
            Quotient(" Btu/h", kBtu, 3600,
                     note("1Btu/h=", Expr(kBtu), "/3600WでSI単位にしています"),
                     note("1W=3600/", Expr(kBtu), "Btu/hで計算しています"))
                .Names({"Btu/h", "Btu/hr", "BTU/h", "Btu per hour", "英熱量毎時"}),
            // The refrigeration tons are heat taken away per hour: 3320 kcal/h
            // in Japan, 12000 Btu/h in the US.
            Quotient(" 冷凍トン(日本)", Calorie * 1000 * 3320, 3600,
                     note("1冷凍トン(日本)=3320kcal/h、1cal=", Calorie, "JでSI単位にしています"),
                     note("1W=1/", Calorie * 1000 * 3320 / 3600, "冷凍トン(日本)で計算しています"))
                .Names({"JRT", "RT", "冷凍トン", "れいとうとん", "日本冷凍トン", "にほんれいとうとん"}),
            Quotient(" 冷凍トン(米)", kBtu * 12000, 3600,
                     note("1冷凍トン(米)=12000Btu/h、1Btu=", Expr(kBtu), "JでSI単位にしています"),
                     note("1W=1/", Expr(kBtu) * 12000 / 3600, "冷凍トン(米)で計算しています"))
                .Names({"USRT", "RT", "TR", "ton of refrigeration", "refrigeration ton", "冷凍トン",
                        "れいとうとん", "米国冷凍トン", "べいこくれいとうとん"}),
        });
    }();
    return table;
}

}  // namespace

// Moment of inertia, in kg・m2. The other tab's 慣性能率 uses this list too.
const UnitTable& MomentOfInertia() {
    // Also outside the anonymous namespace. The gram rows carry their own steps: a
    // gram-square-centimetre is 1E-3 kg × 1E-4 m2 = 1E-7 kg·m2, and a gram-square-millimetre is
    // 1E-3 × 1E-6 = 1E-9. Each is multiplied in and undone with 10^7 or 10^9 coming out. The
    // kgf·cm·s2 row is the kgf·m·s2 factor scaled by 0.01 for the centimetre.
    static const UnitTable table({
        Unit(" kg・m2", 1)
            .Names({"kg.m2", "kgm2", "kg-m2", "kilogram square metre", "kilogram square meter"}),
        Unit(" g・cm2", mul(1E-7L), mul(10000000))
            .Names({"g.cm2", "gcm2", "g-cm2", "gram square centimetre", "gram square centimeter"}),
        Unit(" g・mm2", mul(1E-9L), mul(1000000000))
            .Names({"g.mm2", "gmm2", "g-mm2", "gram square millimetre", "gram square millimeter"}),
        Unit("lb・ft2", Pound * Squared(Feet),
             note("1lb=", Pound, "kg、1ft=", Feet, "mでSI単位にしています"),
             note("1lb=1/", Pound, "kg、1m=1/", Feet, "ftで計算しています"))
            .Names({"lb.ft2", "lbft2", "lb-ft2", "pound square foot"}),
        Unit("oz・in2", (Pound / 16) * Squared(Feet / 12),
             note("1oz=lb/16=", Pound / 16, "kg、1in=", Feet / 12, "mでSI単位にしています"),
             note("1oz=1/", Pound / 16, "kg、1in=1/", Feet / 12, "mで計算しています"))
            .Names({"oz.in2", "ozin2", "oz-in2", "ounce square inch"}),
        Unit(" kgf・m・s2", Gravity, KgfInToSI(), KgfOut()).Names({"kgf.m.s2", "kgfms2", "kgf-m-s2"}),
        Unit(" kgf・cm・s2", 0.01L * Gravity, KgfInToSI(), KgfOut())
            .Names({"kgf.cm.s2", "kgfcms2", "kgf-cm-s2"}),
    });
    return table;
}

namespace {

// Torque, in N・m.
const UnitTable& Torque() {
    // Torque shares the N·m dimension and the KgfMetre and LbfFoot rows with the energy table.
    // kgf·cm goes in by Gravity × 0.01 and out by 100, then by Gravity. The oz·in Quotient
    // multiplies by the ounce-force in N times a foot in metres, then divides by 12, so 12 oz·in
    // goes in as one ounce-force foot.
    static const UnitTable table({
        Unit(" N・m (=Ws)", 1)
            .Names({"N.m", "Nm", "N-m", "newton metre", "newton meter", "ニュートンメートル"}),
        Unit(" mN・m", mul(0.001L), mul(1000))
            .Names({"mN.m", "mNm", "mN-m", "millinewton metre", "millinewton meter"}),
        KgfMetre()
            .Names({"kgf.m", "kgfm", "kgf-m", "kilogram-force metre", "kilogram-force meter",
                    "重量キログラムメートル"}),
        Unit(" kgf・cm", mul(Gravity * 0.01L), steps(mul(100), div(Gravity)), KgfIn(),
             KgfOutBrief())
            .Names({"kgf.cm", "kgfcm", "kgf-cm", "kilogram-force centimetre",
                    "kilogram-force centimeter", "重量キログラムセンチメートル"}),
        // A fixed gram-force centimetre; only the notes follow the constant.
        Unit(" gf・cm", 9.80665E-5L, KgfIn(), KgfOutBrief())
            .Names({"gf.cm", "gfcm", "gf-cm", "gram-force centimetre", "gram-force centimeter"}),
        LbfFoot()
            .Names({"lbf.ft", "lbf-ft", "lb-ft", "ft-lbf", "ft-lb", "pound-foot", "pound-feet",
                    "foot-pound"}),
        Quotient(" oz・in", Pound * Gravity / 16 * Feet, 12,
                 note("1oz=", Pound * Gravity / 16, "N、1ft=12in=", Feet, "mでSI単位系にしてます"),
                 note("1N=1/", Pound * Gravity / 16, "oz、1in=1/12ft=", Feet / 12,
                      "mで計算してます"))
            .Names({"oz.in", "ozin", "oz-in", "in-oz", "ounce-inch"}),
    });
    return table;
}

// Density, in kg/m3.
const UnitTable& Density() {
    // The imperial rows are Quotients: multiply by the mass in kg, then divide by the volume in
    // m3, cubing Feet / 12, Feet or 3 × Feet for the inch, foot and yard. Example: 2 lb/ft3 goes
    // in as 2 × Pound / Feet³; coming out, the value is multiplied by Feet³ and divided by Pound.
    // g/cm3 at 1000 is 1E-3 kg over 1E-6 m3. Both gallon rows list the name lb/gal.
    static const UnitTable table({
        Unit(" kg/m3", 1)
            .Names({"kg/m3", "kilogram per cubic metre", "kilogram per cubic meter",
                    "キログラム毎立方メートル"}),
        Unit(" g/cm3", 1000)
            .Names({"g/cm3", "g/cc", "g/ml", "kg/l", "t/m3", "gram per cubic centimetre",
                    "gram per cubic centimeter", "グラム毎立方センチメートル"}),
        Unit(" g/mm3", 1000000)
            .Names({"g/mm3", "gram per cubic millimetre", "gram per cubic millimeter"}),
        Quotient(" lb/in3", Pound, Cubed(Feet / 12),
                 note("1lb=", Pound, "kg、1in=", Feet / 12, "mでSI単位系にしてます"),
                 note("1kg=1/", Pound, "lb、1m=1/", Feet / 12, "inで計算してます"))
            .Names({"lb/in3", "pound per cubic inch", "pounds per cubic inch"}),
        Quotient(" lb/ft3", Pound, Cubed(Feet),
                 note("1lb=", Pound, "kg、1ft=", Feet, "mでSI単位系にしてます"),
                 note("1kg=1/", Pound, "lb、1m=1/", Feet, "ftで計算してます"))
            .Names({"lb/ft3", "pcf", "pound per cubic foot", "pounds per cubic foot"}),
        Quotient(" t/yd3（英）", LongTon(), Cubed(3 * Feet),
                 note("1t（英）=", LongTon(), "kg、1yd=3ft=", Feet * 3, "mでSI単位系にしてます"),
                 note("1kg=1/", LongTon(), "t（英）、1m=1/", Feet * 3, "ydで計算してます"))
            .Names({"t/yd3", "long ton per cubic yard", "UK ton per cubic yard"}),
        Quotient(" lb/gal（米）", Pound, kUsGallon,
                 note("1lb=", Pound, "kg、1gal（米）=0.003785411784m3でSI単位系にしてます"),
                 note("1kg=1/", Pound, "lb、1m3=1/0.003785411784gal（米）で計算してます"))
            .Names({"lb/gal", "ppg", "pound per US gallon", "pounds per gallon"}),
        Quotient(" lb/gal（英）", Pound, kUkGallon,
                 note("1lb=", Pound, "kg、1gal（英）=0.00454609m3でSI単位系にしてます"),
                 note("1kg=1/", Pound, "lb、1m3=1/0.00454609gal（英）で計算してます"))
            .Names({"lb/gal", "pound per imperial gallon", "pound per UK gallon"}),
    });
    return table;
}

// Mass flow, in kg/s.
const UnitTable& MassFlow() {
    // kg/h is a 3600th of kg/s: 7200 kg/h goes in as 7200 / 3600 = 2 kg/s, and 2 kg/s comes out as
    // 7200 kg/h.
    static const UnitTable table({
        Unit(" kg/s", 1).Names({"kg/s", "kilogram per second", "キログラム毎秒", "きろぐらむまいびょう"}),
        OneOver(" kg/h", 3600).Names({"kg/h", "kg/hr", "kilogram per hour", "キログラム毎時", "きろぐらむまいじ"}),
    });
    return table;
}

}  // namespace

// Returns the one static tab that describes this page. Each entry pairs a key and caption with the
// base unit's dimension and a table function. The function itself is stored, not its result, so
// each table's static is only built the first time that function is called.
const Tab& MassMechanicsTab() {
    // Energy and torque both get dims::Energy, since a newton-metre and a joule share one
    // dimension. Pressure and surface tension divide dims::Force by square metres and by metres,
    // and density divides kilograms by cubic metres. MomentOfInertia and Energy, which other files
    // can also reach, are listed here the same way as the file-local tables.
    static const Tab tab{"重さ・力学", kChooseUnitCaption, 3, {
        {"pressure", "応力/圧力/弾性率", dims::Force / (dim::M * dim::M), Pressure},
        {"force", "力", dims::Force, Force},
        {"energy", "仕事/エネルギー", dims::Energy, Energy},
        {"surface_tension", "表面張力・バネ定数", dims::Force / dim::M, SurfaceTension},
        {"mass", "質量", dim::Kg, Mass},
        {"viscosity", "粘度", dim::Kg / (dim::M * dim::S), Viscosity},
        {"kinematic_viscosity", "動粘度/拡散係数", dim::M * dim::M / dim::S, KinematicViscosity},
        {"power", "動力", dims::Power, Power},
        {"moment_of_inertia", "慣性モーメント", dim::Kg * dim::M * dim::M, MomentOfInertia},
        {"torque", "トルク", dims::Energy, Torque},
        {"density", "密度", dim::Kg / (dim::M * dim::M * dim::M), Density},
        {"mass_flow", "質量流量", dim::Kg / dim::S, MassFlow},
    }};
    // A reference to the function-local static, valid for the rest of the program.
    return tab;
}

}  // namespace tanikon::catalogue
