// その他: radioactivity, absorbed dose, dose equivalent, exposure and
// resolution. The roentgen, its dose in air and the annual permissible
// dose are adjustable constants, read at each conversion.
#include <utility>

#include "catalogue/other_parts.hpp"

namespace tanikon::catalogue::other {

namespace {

// A resolution unit counts pixels per step: in by dividing by the step's
// length in metres, out by multiplying.
UnitRow PerStep(std::string_view label, Expr metres, Note noteIn = {}, Note noteOut = {}) {
    return Unit(label, div(metres), mul(metres), std::move(noteIn), std::move(noteOut));
}

}  // namespace

// Radioactivity, in Bq.
const UnitTable& Radioactivity() {
    static const UnitTable table({
        Unit(" Bq (ベクレル) (=1/s)", 1).Names({"Bq", "becquerel"}),
        Ladder({"Bq", "becquerel", "ベクレル"}, {Kilo, Mega, Giga, Tera}),
        Unit(" Ci (キュリー) (=3.7E10 Bq)", 3.7E10L).Names({"Ci", "curie"}),
        ScaledUnit(" rutherford (ラザフォード)(=1E6 Bq)", 1E6L, 1E-6L).Names({"rutherford", "Rd"}),
        Unit(" dps (=Bq)", 1).Names({"dps", "disintegrations per second", "decays per second"}),
        // A sixtieth: divided in, multiplied out.
        Unit(" dpm (=1/60 Bq)", div(60), mul(60))
            .Names({"dpm", "disintegrations per minute", "decays per minute"}),
    });
    return table;
}

// Absorbed dose, in Gy.
const UnitTable& AbsorbedDose() {
    static const Note roentgenIn = note("1R=", RoentgenToGray, "GyでSI単位にしています");
    static const Note roentgenOut = note("1Sv=1/", RoentgenToGray, "Rで計算しています");
    static const UnitTable table({
        Unit(" Gy (グレイ)(=J/kg)", 1).Names({"Gy", "gray"}),
        Ladder({"Gy", "gray", "グレイ"}, {Pico, Nano, Micro, Milli, Kilo, Mega, Giga, Tera}),
        ScaledUnit(" rad (ラド)", 0.01L, 100).Names({"rad", "rd"}),
        Unit(" R (レントゲン)", RoentgenToGray, roentgenIn, roentgenOut)
            .Names({"R", "roentgen", "röntgen"}),
        Unit(" mR", RoentgenToGray * 0.001L, roentgenIn, roentgenOut)
            .Names({"mR", "milliroentgen", "ミリレントゲン"}),
    });
    return table;
}

// Dose equivalent, in Sv; the last row counts annual permissible doses.
const UnitTable& DoseEquivalent() {
    static const UnitTable table({
        Unit(" Sv (シーベルト)(=J/kg)", 1).Names({"Sv", "sievert"}),
        Ladder({"Sv", "sievert", "シーベルト"}, {Pico, Nano, Micro, Milli, Kilo, Mega, Giga, Tera}),
        ScaledUnit(" rem (レム) (=0.01 Sv)", 0.01L, 100).Names({"rem", "roentgen equivalent man"}),
        Unit(" 年間被爆許容量", RemOfYear,
             note("1年間被爆量=", RemOfYear, "SvでSI単位にしています"),
             note("1Sv=1/", RemOfYear, "年間被爆量で計算しています"))
            .Names({"年間被爆許容量", "年間被曝許容量", "年間被ばく許容量", "ねんかんひばくきょようりょう", "annual dose limit"}),
    });
    return table;
}

// Exposure, in C/kg; gray and rad as the exposure that gives that dose in
// air.
const UnitTable& Exposure() {
    static const UnitTable table({
        Unit(" C/kg", 1).Names({"C/kg", "coulomb per kilogram", "クーロン毎キログラム"}),
        Ladder({"C/kg", "coulomb per kilogram", "クーロン毎キログラム"},
               {Pico, Nano, Micro, Milli, Kilo, Mega, Giga, Tera}),
        Unit(" R (レントゲン)", Roentgen,
             note("1R=", Roentgen, "C/kgでSI単位にしています"),
             note("1C/kg=1/", Roentgen, "Rで計算しています"))
            .Names({"R", "roentgen", "röntgen"}),
        Unit(" Gy (グレイ)", Roentgen / RoentgenToGray,
             note("1Gy=", Roentgen / RoentgenToGray, "C/kgでSI単位にしています"),
             note("1C/kg=1/", Roentgen / RoentgenToGray, "Gyで計算にしています"))
            .Names({"Gy", "gray"}),
        Unit(" rad (ラド)", Roentgen / (RoentgenToGray * 100),
             note("1rad=", Roentgen / (RoentgenToGray * 100), "C/kgでSI単位にしています"),
             note("1C/kg=1/", Roentgen / (RoentgenToGray * 100), "radで計算にしています"))
            .Names({"rad", "rd"}),
    });
    return table;
}

// Resolution, in pixels/m. dpi and Res carry a remark that a conversion
// says once.
const UnitTable& Resolution() {
    static const Note inchIn = note("1in=1/12ft=", Feet / 12, "mでSI単位にしています");
    static const Note inchOut = note("1m=", 1 / (Feet / 12), "inで計算しています");
    static const UnitTable table({
        PerStep(" pixels/m", 1)
            .Names({"pixels/m", "px/m", "pixels per metre", "pixels per meter", "ピクセル毎メートル"}),
        PerStep(" pixels/cm", 0.01L)
            .Names({"pixels/cm", "px/cm", "ppcm", "pixels per centimetre", "pixels per centimeter",
                    "ピクセル毎センチメートル"}),
        PerStep(" pixels/mm", 0.001L)
            .Names({"pixels/mm", "px/mm", "pixels per millimetre", "pixels per millimeter",
                    "ピクセル毎ミリメートル"}),
        PerStep(" ppi (pixels per inch) (=spi)", Feet / 12, inchIn, inchOut)
            .Names({"ppi", "px/in", "ピクセル毎インチ"}),
        WithRemark(note("pexels/m、ppiなどとdpiは若干異なります"),
                   PerStep(" dpi (dot per inch)", Feet / 12, inchIn, inchOut))
            .Names({"dpi", "dots per inch", "ドット毎インチ"}),
        WithRemark(note("resは数値の前に付きます"),
                   PerStep(" Res (レゾ) (dot per mm)", 0.001L,
                           note("res 1 =1000 pixels/mです"),
                           note("1 pixels/m= res 1000 で計算しています")))
            .Names({"Res", "dots per mm", "dots per millimetre"}),
    });
    return table;
}

}  // namespace tanikon::catalogue::other
