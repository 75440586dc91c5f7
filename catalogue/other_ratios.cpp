// その他: ratios and fuel economy, quantities with no dimension of their own
// in the tables above them.
#include <utility>

#include "catalogue/other_parts.hpp"

namespace tanikon::catalogue::other {

namespace {

// The fuel economies go through km/L. The mile follows the foot constant;
// the gallons are fixed by their own definitions.
Expr MileKm() { return Feet * 5280 / 1000; }
Expr UsGallonLitres() { return Expr(kUsGallon) * 1000; }
Expr UkGallonLitres() { return Expr(kUkGallon) * 1000; }

// A distance per volume: in by the unit's size in km/L, out by dividing.
UnitRow MilesPerGallon(std::string_view label, Expr gallonLitres, std::string_view name) {
    const Expr size = MileKm() / gallonLitres;
    return Unit(label, size,
                note("1", name, "=", size, "km/L (1mile=", MileKm(), "km、1gal=", gallonLitres,
                     "L)でkm/Lにしています"),
                note("1km/L=1/", size, name, "で計算しています"));
}

// A volume per 100 km is the reciprocal of a distance per volume, both ways;
// a zero has no reciprocal and is refused as a division by zero.
UnitRow LitresPer100Km(std::string_view label) {
    const Way reciprocal = [](Extended v, const PhysicalConstants&) { return Extended(100) / v; };
    return FormulaUnit(label, reciprocal, reciprocal, note("100/(L/100km)でkm/Lにしています"),
                       note("100/(km/L)でL/100kmを計算しています"));
}

}  // namespace

// Ratios, as a plain number: 1 % is 0.01. 割・分・厘 count tenths,
// hundredths and thousandths, as in 3割2分5厘.
const UnitTable& RatioUnits() {
    static const UnitTable table({
        Unit(" 比 (倍)", 1).Names({"ratio", "fraction", "times", "ばい"}),
        ScaledUnit(" % (パーセント)", 0.01L, 100).Names({"%", "percent", "per cent", "pct"}),
        ScaledUnit(" ‰ (パーミル)", 0.001L, 1000).Names({"‰", "permille", "per mille", "per mil"}),
        ScaledUnit(" ppm (百万分率)", 1E-6L, 1E6L).Names({"ppm", "parts per million", "ぴーぴーえむ"}),
        ScaledUnit(" ppb (十億分率)", 1E-9L, 1E9L).Names({"ppb", "parts per billion", "ぴーぴーびー"}),
        ScaledUnit(" ppt (一兆分率)", 1E-12L, 1E12L).Names({"ppt", "parts per trillion", "ぴーぴーてぃー"}),
        ScaledUnit(" 割 (わり)", 0.1L, 10).Names({"wari"}),
        ScaledUnit(" 分 (ぶ)", 0.01L, 100).Names({"bu"}),
        ScaledUnit(" 厘 (りん)", 0.001L, 1000).Names({"rin"}),
    });
    return table;
}

// Fuel economy, in km/L.
const UnitTable& FuelEconomy() {
    static const UnitTable table({
        Unit(" km/L (キロメートル毎リットル)", 1)
            .Names({"km/L", "km/l", "kmpl", "kilometre per litre", "kilometers per liter", "リッター当たりキロ"}),
        LitresPer100Km(" L/100km (リットル毎100キロメートル)")
            .Names({"L/100km", "l/100km", "L/100 km", "l/100 km", "litres per 100 km", "liters per 100 km"}),
        MilesPerGallon(" mpg(US) (マイル毎米ガロン)", UsGallonLitres(), "mpg(US)")
            .Names({"mpg", "USmpg", "miles per gallon", "miles per US gallon"}),
        MilesPerGallon(" mpg(imp) (マイル毎英ガロン)", UkGallonLitres(), "mpg(imp)")
            .Names({"mpgimp", "impmpg", "miles per imperial gallon"}),
    });
    return table;
}

}  // namespace tanikon::catalogue::other
