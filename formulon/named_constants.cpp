/*
 * Holds the table of constants that formulas may name, each with its formula name, value and UTF-8
 * caption. NamedConstants hands out a span over this static array. The array's order is the index
 * order of the GetConst exports, and its size is what GetConstNum reports.
 */
#include "named_constants.hpp"

namespace formulon {

namespace {

// CODATA 2018. The SI defining constants are exact; the derived ones are
// computed from them rather than rounded by hand.
constexpr double kPi = 3.14159265358979323846;
constexpr double kPlanck = 6.62607015e-34;
constexpr double kBoltzmann = 1.380649e-23;
constexpr double kAvogadro = 6.02214076e23;
constexpr double kElementaryCharge = 1.602176634e-19;

// Captions are code page 932 once encoded: no "²" or "·" here.
constexpr NamedConstant kConstants[] = {
    {"pi", kPi, "円周率 pi = 3.14159265358979"},
    {"e", 2.71828182845904523536, "自然対数の底 e = 2.71828182845905"},
    {"c0", 299792458.0, "真空中の光速 c0 = 299792458 m/s"},
    {"g0", 9.80665, "標準重力加速度 g0 = 9.80665 m/s^2"},
    {"G", 6.67430e-11, "万有引力定数 G = 6.6743E-11 m^3/(kg・s^2)"},
    {"h", kPlanck, "プランク定数 h = 6.62607015E-34 J・s"},
    {"hbar", kPlanck / (2 * kPi), "換算プランク定数 hbar = h/(2pi) = 1.05457181764616E-34 J・s"},
    {"kB", kBoltzmann, "ボルツマン定数 kB = 1.380649E-23 J/K"},
    {"NA", kAvogadro, "アボガドロ定数 NA = 6.02214076E23 /mol"},
    {"R", kAvogadro * kBoltzmann, "気体定数 R = NA・kB = 8.31446261815324 J/(mol・K)"},
    {"qe", kElementaryCharge, "電気素量 qe = 1.602176634E-19 C"},
    {"F", kAvogadro * kElementaryCharge, "ファラデー定数 F = NA・qe = 96485.3321233100 C/mol"},
    {"me", 9.1093837015e-31, "電子の質量 me = 9.1093837015E-31 kg"},
    {"mp", 1.67262192369e-27, "陽子の質量 mp = 1.67262192369E-27 kg"},
    {"u", 1.66053906660e-27, "原子質量単位 u = 1.6605390666E-27 kg"},
    {"eps0", 8.8541878128e-12, "真空の誘電率 eps0 = 8.8541878128E-12 F/m"},
    {"mu0", 1.25663706212e-6, "真空の透磁率 mu0 = 1.25663706212E-6 N/A^2"},
    {"sigma", 5.670374419e-8, "ステファン・ボルツマン定数 sigma = 5.670374419E-8 W/(m^2・K^4)"},
    {"atm", 101325.0, "標準大気圧 atm = 101325 Pa"},
    {"T0", 273.15, "0℃の熱力学温度 T0 = 273.15 K"},
};

}  // namespace

// The span views a constexpr static array, so it stays valid for the whole program.
std::span<const NamedConstant> NamedConstants() { return kConstants; }

}  // namespace formulon
