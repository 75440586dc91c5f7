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
const UnitConverter& Radioactivity() {
    static const UnitTable table({
        Unit(" Bq (ベクレル) (=1/s)", 1),
        ScaledUnit(" kBq", 1000, 0.001L),
        ScaledUnit(" MBq", 1E6L, 1E-6L),
        ScaledUnit(" GBq", 1E9L, 1E-9L),
        ScaledUnit(" TBq", 1E12L, 1E-12L),
        Unit(" Ci (キュリー) (=3.7E10 Bq)", 3.7E10L),
        ScaledUnit(" rutherford (ラザフォード)(=1E6 Bq)", 1E6L, 1E-6L),
        Unit(" dps (=Bq)", 1),
        // A sixtieth: divided in, multiplied out.
        Unit(" dpm (=1/60 Bq)", div(60), mul(60)),
    });
    return table;
}

// Absorbed dose, in Gy.
const UnitConverter& AbsorbedDose() {
    static const Note roentgenIn = note("1R=", RoentgenToGray, "GyでSI単位にしています");
    static const Note roentgenOut = note("1Sv=1/", RoentgenToGray, "Rで計算しています");
    static const UnitTable table({
        Unit(" Gy (グレイ)(=J/kg)", 1),
        ScaledUnit(" pGy", 1E-12L, 1E12L),
        ScaledUnit(" nGy", 1E-9L, 1E9L),
        ScaledUnit(" μGy", 1E-6L, 1E6L),
        ScaledUnit(" mGy", 0.001L, 1000),
        ScaledUnit(" kGy", 1000, 0.001L),
        ScaledUnit(" MGy", 1E6L, 1E-6L),
        ScaledUnit(" GGy", 1E9L, 1E-9L),
        ScaledUnit(" TGy", 1E12L, 1E-12L),
        ScaledUnit(" rad (ラド)", 0.01L, 100),
        Unit(" R (レントゲン)", RoentgenToGray, roentgenIn, roentgenOut),
        Unit(" mR", RoentgenToGray * 0.001L, roentgenIn, roentgenOut),
    });
    return table;
}

// Dose equivalent, in Sv; the last row counts annual permissible doses.
const UnitConverter& DoseEquivalent() {
    static const UnitTable table({
        Unit(" Sv (シーベルト)(=J/kg)", 1),
        ScaledUnit(" pSv", 1E-12L, 1E12L),
        ScaledUnit(" nSv", 1E-9L, 1E9L),
        ScaledUnit(" μSv", 1E-6L, 1E6L),
        ScaledUnit(" mSv", 0.001L, 1000),
        ScaledUnit(" kSv", 1000, 0.001L),
        ScaledUnit(" MSv", 1E6L, 1E-6L),
        ScaledUnit(" GSv", 1E9L, 1E-9L),
        ScaledUnit(" TSv", 1E12L, 1E-12L),
        ScaledUnit(" rem (レム) (=0.01 Sv)", 0.01L, 100),
        Unit(" 年間被爆許容量", RemOfYear,
             note("1年間被爆量=", RemOfYear, "SvでSI単位にしています"),
             note("1Sv=1/", RemOfYear, "年間被爆量で計算しています")),
    });
    return table;
}

// Exposure, in C/kg; gray and rad as the exposure that gives that dose in
// air.
const UnitConverter& Exposure() {
    static const UnitTable table({
        Unit(" C/kg", 1),
        ScaledUnit(" pC/kg", 1E-12L, 1E12L),
        ScaledUnit(" nC/kg", 1E-9L, 1E9L),
        ScaledUnit(" μC/kg", 1E-6L, 1E6L),
        ScaledUnit(" mC/kg", 0.001L, 1000),
        ScaledUnit(" kC/kg", 1000, 0.001L),
        ScaledUnit(" MC/kg", 1E6L, 1E-6L),
        ScaledUnit(" GC/kg", 1E9L, 1E-9L),
        ScaledUnit(" TC/kg", 1E12L, 1E-12L),
        Unit(" R (レントゲン)", Roentgen,
             note("1R=", Roentgen, "C/kgでSI単位にしています"),
             note("1C/kg=1/", Roentgen, "Rで計算しています")),
        Unit(" Gy (グレイ)", Roentgen / RoentgenToGray,
             note("1Gy=", Roentgen / RoentgenToGray, "C/kgでSI単位にしています"),
             note("1C/kg=1/", Roentgen / RoentgenToGray, "Gyで計算にしています")),
        Unit(" rad (ラド)", Roentgen / (RoentgenToGray * 100),
             note("1rad=", Roentgen / (RoentgenToGray * 100), "C/kgでSI単位にしています"),
             note("1C/kg=1/", Roentgen / (RoentgenToGray * 100), "radで計算にしています")),
    });
    return table;
}

// Resolution, in pixels/m. dpi and Res carry a remark that a conversion
// says once.
const UnitConverter& Resolution() {
    static const Note inchIn = note("1in=1/12ft=", Feet / 12, "mでSI単位にしています");
    static const Note inchOut = note("1m=", 1 / (Feet / 12), "inで計算しています");
    static const UnitTable table({
        PerStep(" pixels/m", 1),
        PerStep(" pixels/cm", 0.01L),
        PerStep(" pixels/mm", 0.001L),
        PerStep(" ppi (pixels per inch) (=spi)", Feet / 12, inchIn, inchOut),
        WithRemark(note("pexels/m、ppiなどとdpiは若干異なります"),
                   PerStep(" dpi (dot per inch)", Feet / 12, inchIn, inchOut)),
        WithRemark(note("resは数値の前に付きます"),
                   PerStep(" Res (レゾ) (dot per mm)", 0.001L,
                           note("res 1 =1000 pixels/mです"),
                           note("1 pixels/m= res 1000 で計算しています"))),
    });
    return table;
}

}  // namespace tanikon::catalogue::other
