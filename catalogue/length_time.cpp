// 長さ・時間: length and wavelength, area, volume, time, speed,
// acceleration, angular velocity, plane angle, rotation, frequency, flow.
#include <string_view>
#include <utility>

#include "catalogue/registry.hpp"
#include "catalogue/unit_table.hpp"

namespace tanikon::catalogue {

namespace {

// Length, in m. Wavelength shows the same list and converts as a length.
const UnitConverter& Length() {
    static const UnitTable table({
        Unit(" m", 1),
        Unit(" mm", 0.001L),
        Unit(" cm", 0.01L),
        Unit(" km", 1000),
        Unit(" μm", 1E-6L),
        Unit(" nm", 1E-9L),
        Unit(" Å （オングストローム）", 1E-10L),
        Unit(" mil （ミル）", Feet / 12000,
             note("1mil=1/1000in=", Feet / 12000, "mでSI単位にしています"),
             note("1m=1/", Feet / 12000, "milで計算しています")),
        Unit(" in （インチ）", Feet / 12,
             note("1in=", Feet / 12, "mでSI単位にしています"),
             note("1m=1/", Feet / 12, "inで計算しています")),
        Unit(" ft （フィート）", Feet,
             note("1ft=12in=", Feet, "mでSI単位にしています"),
             note("1m=1/", Feet, "ftで計算しています")),
        Unit(" yd （ヤード）", Feet * 3,
             note("1yd=3ft=", Feet * 3, "mでSI単位にしています"),
             note("1m=1/", Feet * 3, "ydで計算しています")),
        // 1 rod = 5.5 yd: in by yards, out by the whole factor at once.
        Unit(" rod （ロッド）", steps(mul(5.5L), mul(3), mul(Feet)), div(Feet * 16.5L),
             note("1rod=5.5yd=", Feet * 16.5L, "mでSI単位にしています"),
             note("1m=1/", Feet * 16.5L, "rodで計算しています")),
        Unit(" ch （チェイン）", Feet * 66,
             note("1ch=4rod=22yd=", Feet * 66, "mでSI単位にしています"),
             note("1m=1/", Feet * 66, "chで計算しています")),
        Unit(" fur. （ファーロング）", Feet * 660,
             note("1fur.=10ch=", Feet * 660, "mでSI単位にしています") +
                 note("furlong（ファーロング）は競馬で使う「ハロン」の語源のようです"),
             note("1m=1/", Feet * 660, "fur.で計算しています")),
        Unit(" mi （マイル）", Feet * 5280, none(),
             note("1m=1/", Feet * 5280, "miで計算しています")),
        // The small shaku units go out as "times 10^n, then per shaku".
        Unit(" 毛 （もう）", mul(Syaku * 0.0001L), steps(mul(10000), div(Syaku)),
             note("1毛=1/10000尺=", Syaku * 0.0001L, "mでSI単位にしています"),
             note("1m=1/", Syaku * 0.0001L, "毛で計算しています")),
        Unit(" 厘 （りん）", mul(Syaku * 0.001L), steps(mul(1000), div(Syaku)),
             note("1厘=1/1000尺=", Syaku * 0.001L, "mでSI単位にしています"),
             note("1m=1/", Syaku * 0.001L, "厘で計算しています")),
        Unit(" 分 （ぶ）", mul(Syaku * 0.01L), steps(mul(100), div(Syaku)),
             note("1分=1/100尺=", Syaku * 0.01L, "mでSI単位にしています"),
             note("1m=1/", Syaku * 0.01L, "分で計算しています")),
        Unit(" 寸 （すん）", mul(Syaku / 10), steps(mul(10), div(Syaku)),
             note("1寸=1/10尺=", Syaku / 10, "mでSI単位にしています"),
             note("1m=1/", Syaku / 10, "寸で計算しています")),
        Unit(" 尺 （しゃく）", Syaku,
             note("1尺=", Syaku, "mでSI単位にしています"),
             note("1m=1/", Syaku, "尺で計算しています")),
        Unit(" 間 （けん）", Syaku * 6,
             note("1間=6尺=", Syaku * 6, "mでSI単位にしています"),
             note("1m=1/", Syaku * 6, "間で計算しています")),
        Unit(" 丈 （じょう）", Syaku * 10,
             note("1丈=10尺=", Syaku * 10, "mでSI単位にしています"),
             note("1m=1/", Syaku * 10, "丈で計算しています")),
        Unit(" 町 （ちょう）", Syaku * 360,
             note("1町=360尺=", Syaku * 360, "mでSI単位にしています"),
             note("1m=1/", Syaku * 360, "町で計算しています")),
        Unit(" 里 （り）", Syaku * 12960,
             note("1里=12960尺=", Syaku * 12960, "mでSI単位にしています"),
             note("1m=1/", Syaku * 12960, "里で計算しています")),
        Unit(" 海里 （かいり）", 1852,
             note("1海里=1852mです"),
             note("1m=1/1852海里です")),
        Unit(" 尋 （ヒロ）", 1.82880365761L,
             note("釣りでは約1.5ｍの意味で使われることもあります。")),
        // Astronomical and atomic units: in by mantissa, then by the power of
        // ten; out by the single value.
        Unit(" 光年", steps(mul(9.460730473L), mul(1E+15L)), div(9.460730473E+15L),
             note("1光年=9.460730473E+15mでSI単位にしています"),
             note("1m=1/9.460730473E+15光年で計算しています")),
        Unit(" 光秒", steps(mul(2.99792458L), mul(1E+8L)), div(2.99792458E+8L),
             note("1光秒=2.99792458E+8mでSI単位にしています"),
             note("1m=1/2.99792458E+8光秒で計算しています")),
        Unit(" pc （パーセク）", steps(mul(3.08567758066631L), mul(1E+16L)),
             div(3.08567758066631E+16L),
             note("1pc=3.08567758066631E+16mでSI単位にしています"),
             note("1m=1/3.08567758066631E+16pcで計算しています")),
        Unit(" AU （天文単位）", steps(mul(1.4959787066L), mul(1E+11L)), div(1.4959787066E+11L),
             note("1天文単位=1.4959787066E+11mでSI単位にしています"),
             note("1m=1/1.4959787066E+11天文単位で計算しています")),
        Unit(" a.u. （ボーア）", steps(mul(5.29177L), mul(1E-11L)), div(5.29177E-11L),
             note("1a.u.=5.29177E-11mでSI単位にしています"),
             note("1m=1/5.29177E-11a.u.で計算しています")),
    });
    return table;
}

// Shapes shared by the tables below, named for the order of operations
// they fix.

// a/b of the base unit: in by a, then per b; out by b, then per a. Units
// per minute or hour, and ratios such as 360/400, go this way.
UnitRow Ratio(std::string_view label, Expr a, Expr b, Note noteIn = {}, Note noteOut = {}) {
    return Unit(label, steps(mul(a), div(b)), steps(mul(b), div(a)), std::move(noteIn),
                std::move(noteOut));
}

// 1/n of the base unit: divided in, multiplied out.
UnitRow Fraction(std::string_view label, Expr n) { return Unit(label, div(n), mul(n)); }

// The fluid ounces and the gallons built on them, shared by volume and flow.
constexpr long double kUsFluidOunce = 2.957E-5L;
constexpr long double kUkFluidOunce = 2.841E-5L;
constexpr long double kUsGallon = 0.00378496L;  // 128 US fluid ounces
constexpr long double kUkGallon = 0.0045456L;   // 160 British fluid ounces
// The US bushel is defined in cubic inches; it follows the foot.
Expr UsBushel() { return 2150.42L * Cubed(Feet / 12); }

// Area, in m2. The Japanese units hang on the tsubo of 36 square shaku.
const UnitConverter& Area() {
    static const UnitTable table({
        Unit(" m2", 1),
        Unit(" mm2", 1E-6L),
        Unit(" cm2", 0.0001L),
        Unit(" km2", 1000000),
        Unit(" μm2", 1E-12L),
        Unit(" nm2", 1E-18L),
        Unit(" a  （アール）", 100),
        Unit(" ha （ヘクタール）", 10000),
        Unit(" in2", Squared(Feet / 12),
             note("1in=", Feet / 12, "mを２乗してSI単位にしています"),
             note("1m=1/", Feet / 12, "inを２乗して計算しています")),
        Unit(" ft2", Squared(Feet),
             note("1ft=", Feet, "mを２乗してSI単位にしています"),
             note("1m=1/", Feet, "ftを２乗して計算しています")),
        Unit(" yd2", 9 * Squared(Feet),
             note("1yd=3ft=", Feet * 3, "mを２乗してSI単位にしています"),
             note("1m=/", Feet * 3, "ydを２乗して計算しています")),
        Unit(" acre （エーカー）", 43560 * Squared(Feet),
             note("1acre=10ch2=4840yd2=", Feet * 43560 * Feet, "m2でSI単位にしています"),
             note("1m2=1/", Feet * 43560 * Feet, "acreで計算しています")),
        Unit(" mile2", Squared(5280 * Feet), none(),
             note("1m=1/", Feet * 5280, "miを２乗して計算しています")),
        Unit(" 毛", 0.036L * Squared(Syaku),
             note("1毛=1/1000坪=", Syaku * Syaku * 0.036L, "m2でSI単位にしています"),
             note("1m2=1/", Syaku * Syaku * 0.036L, "毛で計算しています")),
        Unit(" 厘 （=勺（しゃく））", 0.36L * Squared(Syaku),
             note("1厘=1/100坪=", Syaku * Syaku * 0.36L, "m2でSI単位にしています"),
             note("1m2=1/", Syaku * Syaku * 0.36L, "厘で計算しています")),
        Unit(" 分 （=合（ごう））", 3.6L * Squared(Syaku),
             note("1分=1/10坪=", Syaku * Syaku * 3.6L, "m2でSI単位にしています"),
             note("1m2=1/", Syaku * Syaku * 3.6L, "分で計算しています")),
        Unit(" 平方寸", Squared(Syaku / 10),
             note("1平方寸=", Syaku / 10, "mを２乗してSI単位にしています"),
             note("1m=1/", Syaku / 10, "寸を２乗して計算しています")),
        Unit(" 平方尺", Squared(Syaku),
             note("1平方尺=", Syaku, "mを２乗してSI単位にしています"),
             note("1m=1/", Syaku, "尺を２乗して計算しています")),
        Unit(" 平方帖（じょう）", 18 * Squared(Syaku),
             note("1平方帖=1/2坪=", Syaku * Syaku * 18, "m2でSI単位にしています"),
             note("1m2=1/", Syaku * Syaku * 18, "平方帖で計算しています")),
        Unit(" 坪（=歩,平方間）", 36 * Squared(Syaku),
             note("1坪（=歩）=6尺x6尺=", Syaku * Syaku * 36, "m2でSI単位にしています"),
             note("1m2=1/", Syaku * Syaku * 36, "坪で計算しています")),
        // 30, 300 and 3000 tsubo: in by 36, then by the count of tsubo.
        Unit(" 畝（せ）", steps(mul(36), mul(30), mul(Squared(Syaku))),
             div(1080 * Squared(Syaku)),
             note("1畝=30坪=", Syaku * Syaku * 1080, "m2でSI単位にしています"),
             note("1m2=1/", Syaku * Syaku * 1080, "畝で計算しています")),
        Unit(" 反（=段）（たん）", steps(mul(36), mul(300), mul(Squared(Syaku))),
             div(10800 * Squared(Syaku)),
             note("1反=300坪=", Syaku * Syaku * 10800, "m2でSI単位にしています"),
             note("1m2=1/", Syaku * Syaku * 10800, "反で計算しています")),
        Unit(" 町", steps(mul(36), mul(3000), mul(Squared(Syaku))),
             div(108000 * Squared(Syaku)),
             note("1町=3000坪=", Syaku * Syaku * 108000, "m2でSI単位にしています"),
             note("1m2=1/", Syaku * Syaku * 108000, "町で計算しています")),
        Unit(" 畳（京間）", 1.82L,
             note("1畳（京間）=1.82m2でSI単位にしています"),
             note("1m2=1/1.82畳（京間）で計算しています")),
        Unit(" 畳（江戸間）", 1.55L,
             note("1畳（江戸間）=1.55m2でSI単位にしています"),
             note("1m2=1/1.55畳（江戸間）で計算しています")),
        Unit(" 畳（団地サイズ）", 1.45L,
             note("1畳（団地サイズ）=1.45m2でSI単位にしています"),
             note("1m2=1/1.45畳（団地サイズ）で計算しています")),
    });
    return table;
}

// Volume and capacity, in m3.
const UnitConverter& Volume() {
    static const UnitTable table({
        Unit(" m3", 1),
        Unit(" mm3", 1E-9L),
        Unit(" cm3", 1E-6L),
        Unit(" l （リットル）", 0.001L),
        Unit(" dl （デシリットル）", 0.0001L),
        Unit(" in3", Cubed(Feet / 12),
             note("1in=", Feet / 12, "mを３乗してSI単位にしています"),
             note("1m=1/", Feet / 12, "inを３乗して計算しています")),
        Unit(" ft3", Cubed(Feet),
             note("1ft=", Feet, "mを３乗してSI単位にしています"),
             note("1m=1/", Feet, "ftを３乗して計算しています")),
        // In a yard at a time, out by the cube of the yard.
        Unit(" yd3", steps(mul(3), mul(Feet), mul(3), mul(Feet), mul(3), mul(Feet)),
             div(Cubed(3 * Feet)),
             note("1yd=3ft=", Feet * 3, "mを３乗してSI単位にしています"),
             note("1m=1/", Feet * 3, "ydを３乗して計算しています")),
        Unit(" 弗 （ふつ）", 1.8039E-7L,
             note("1弗=1/10000升=1.8039E-7m3でSI単位にしています"),
             note("1m3=1/1.8039E-7弗で計算しています")),
        Unit(" 撮 （=才？）（さい））", 1.8039E-6L,
             note("1撮=1/1000升=1.8039E-6m3でSI単位にしています"),
             note("1m3=1/1.8039E-6撮で計算しています")),
        Unit(" 勺 （しゃく）", 1.8039E-5L,
             note("1勺=1/100升=1.8039E-5m3でSI単位にしています"),
             note("1m3=1/1.8039E-5勺で計算しています")),
        Unit(" 合 （ごう）", 1.8039E-4L,
             note("1合=1/10升=1.8039E-4m3でSI単位にしています"),
             note("1m3=1/1.8039E-4合で計算しています")),
        Unit(" 升 （しょう）", 1.8039E-3L,
             note("1升=1.8039E-3m3でSI単位にしています"),
             note("1m3=1/1.8039E-3升で計算しています")),
        Unit(" 斗 （と）", 1.8039E-2L,
             note("1斗=10升=1.8039E-2m3でSI単位にしています"),
             note("1m3=1/1.8039E-2斗で計算しています")),
        Unit(" 石 （こく）", 1.8039E-1L,
             note("1石=100升=1.8039E-1m3でSI単位にしています"),
             note("1m3=1/1.8039E-1石で計算しています")),
        // The cube of 6 shaku at the default shaku of 10/33 m, fixed: the
        // notes follow Syaku, the conversion does not.
        Unit(" 坪 （=6尺の立方体）",
             steps(mul(Expr(20) / 11), mul(Expr(20) / 11), mul(Expr(20) / 11)),
             div(Cubed(Expr(20) / 11)),
             note("1坪=6尺の３乗=", Syaku * 6 * Syaku * 6 * 6 * Syaku, "m3でSI単位にしています"),
             note("1m3=1/", Syaku * 6 * Syaku * 6 * 6 * Syaku, "坪で計算しています")),
        Unit(" bbl （バレル）", 0.158987L,
             note("1bbl（米）=0.158987m3でSI単位にしています"),
             note("1m3=1/0.158987bbl（米）で計算しています")),
        // Fluid units: in by the count, then by the ounce; out by the
        // product held as one constant.
        Unit(" fluid oz.（米）（米液量オンス）", kUsFluidOunce,
             note("1fluid oz.（米）=0.02957E-3m3でSI単位にしています"),
             note("1m3=1/0.02957E-3fluid oz.（米）で計算しています")),
        Unit(" gi.（米）（米ジル）", steps(mul(4), mul(kUsFluidOunce)), div(0.00011828L),
             note("1gi.（米）=4fluid oz.（米）=4*0.02957E-3m3でSI単位にしています"),
             note("1m3=1/(4*0.02957E-3)gi.（米）で計算しています")),
        Unit(" pt.（米）（米パイント）", steps(mul(16), mul(kUsFluidOunce)), div(0.00047312L),
             note("1pt.（米）=16fluid oz.（米）=16*0.02957E-3m3でSI単位にしています"),
             note("1m3=1/(16*0.02957E-3)pt.（米）で計算しています")),
        Unit(" qt.（米）（米クォート）", steps(mul(32), mul(kUsFluidOunce)), div(0.00094624L)),
        Unit(" gal（米）（米ガロン）",
             steps(mul(128), mul(kUsFluidOunce)), div(kUsGallon), none(),
             note("1m3=1/(128*0.02957E-3)gal.（米）で計算しています")),
        Unit(" bu（米）（米ブッシェル）", UsBushel(), none(),
             note("1m3=1/", UsBushel(), "bu.（米）で計算しています")),
        Unit(" bal（米）（米ブッシェル）:石油",
             steps(mul(42), mul(128), mul(kUsFluidOunce)), div(0.15896832L),
             note("1bal.（米）（石油）=5376fluid oz.（米）=5376*0.02957E-3m3でSI単位にしています"),
             note("1m3=1/(5376*0.02957E-3)bal.（米）（石油）で計算しています")),
        Unit(" fluid oz.（英）（英液量オンス）", kUkFluidOunce,
             note("1fluid oz.（英）=0.02841E-3m3でSI単位にしています"),
             note("1m3=1/0.02841E-3fluid oz.（英）で計算しています")),
        Unit(" gi.（英）（英ジル）", steps(mul(5), mul(kUkFluidOunce)), div(0.00014205L),
             note("1gi.（英）=5fluid oz.（英）=5*0.02841E-3m3でSI単位にしています"),
             note("1m3=1/(5*0.02841E-3)gi.（英）で計算しています")),
        Unit(" pt.（英）（英パイント）", steps(mul(20), mul(kUkFluidOunce)), div(0.0005682L),
             note("1pt.（英）=20fluid oz.（英）=20*0.02841E-3m3でSI単位にしています"),
             note("1m3=1/(20*0.02841E-3)pt.（英）で計算しています")),
        Unit(" qt.（英）（英クォート）", steps(mul(40), mul(kUkFluidOunce)), div(0.0011364L),
             note("1qt.（英）=40fluid oz.（英）=40*0.02841E-3m3でSI単位にしています"),
             note("1m3=1/(40*0.02841E-3)qt.（英）で計算しています")),
        Unit(" gal（英）（英ガロン）", steps(mul(160), mul(kUkFluidOunce)), div(kUkGallon),
             note("1gal.（英）=160fluid oz.（英）=160*0.02841E-3m3でSI単位にしています"),
             note("1m3=1/(160*0.02841E-3)gal.（英）で計算しています")),
    });
    return table;
}

// Time, in s. A year is 365 days; no unit writes a line.
const UnitConverter& Time() {
    static const UnitTable table({
        Unit(" s （秒）", 1),
        Unit(" min (分)", 60),
        Unit(" h （時間）", 3600),
        Unit(" d （日）", 86400),
        Unit(" y （年）", 31536000),
        Unit(" 世紀", 3153600000.0L),
        Unit(" ks", 1000),
        Fraction(" ms", 1000),
        Fraction(" μs", 1000000),
        Fraction(" ns", 1000000000),
        ScaledUnit(" ps", 1E-12L, 1E+12L),
        Unit(" au of time", mul(2.41888E-17L), steps(mul(1E+17L), div(2.41888L))),
    });
    return table;
}

// Speed, in m/s: a length per second, minute or hour.
const UnitConverter& Speed() {
    static const Note inchIn = note("1in=", Feet / 12, "mでSI単位にしています");
    static const Note inchOut = note("1m=1/", Feet / 12, "inで計算しています");
    static const Note footIn = note("1ft=", Feet, "mでSI単位にしていますでSI単位にしています");
    static const Note mileOut = note("1m=1/", Feet * 5280, "mileで計算しています");
    static const UnitTable table({
        Unit(" m/s", 1),
        Ratio(" m/min", 1, 60),
        Ratio(" m/h", 1, 3600),
        Unit(" km/s", 1000),
        Ratio(" km/min", 1000, 60),
        Ratio(" km/h", 1000, 3600),
        Unit(" in/s", Feet / 12, inchIn, inchOut),
        Ratio(" in/min", Feet / 12, 60, inchIn, inchOut),
        Ratio(" in/h", Feet / 12, 3600, inchIn, inchOut),
        Unit(" ft/s", Feet, footIn,
             note("1m=1/", Feet, "ftで計算しています")),
        Ratio(" ft/min", Feet, 60, footIn,
              note("1m=1/", Feet, "ftで計算にしています")),
        Ratio(" ft/h", Feet, 3600, footIn,
              note("1m=1/", Feet, "ftで計算にしています")),
        Unit(" mile/s", 5280 * Feet, none(), mileOut),
        Ratio(" mile/min", 5280 * Feet, 60, none(), mileOut),
        Ratio(" mile/h", 5280 * Feet, 3600, none(), mileOut),
        Ratio(" kt （ノット）", 1852, 3600,
              note("1kt=1852m/h=1852/3600m/sでSI単位にしています"),
              note("1m/s=3600/1852ktで計算しています")),
        // 6080 ft an hour: in by 6080 and by Feet in turn, out by their product.
        Unit(" kt（英）（英ノット）", steps(mul(6080), mul(Feet), div(3600)),
             steps(mul(3600), div(Feet * 6080)),
             note("1kt（英）=6080ft/h=6080*", Feet, "/3600m/sでSI単位にしています"),
             note("1m/s=3600/(6080*", Feet, ")kt（英）で計算しています")),
        Unit(" 音速（15℃）（=マッハ）", 340.5L,
             note("1音速（15℃）=340.5m/sでSI単位にしています") +
                 note("気温t℃での音速は、331.5+0.6t m/sです"),
             note("1m/s=1/340.5音速（15℃）で計算しています")),
        // Its own literal: the light-speed constant does not move it.
        Unit(" 光速（真空中）", 299792458,
             note("1光速（真空中）=2.99792458E+8m/sでSI単位にしています"),
             note("1m/s=1/(2.99792458E+8)光速（真空中）で計算しています")),
    });
    return table;
}

// Acceleration, in m/s2: a length per second, minute or hour squared.
const UnitConverter& Acceleration() {
    static const Note inchIn = note("1in=", Feet / 12, "mでSI単位にしています");
    static const Note inchOut = note("1m=1/", Feet / 12, "inで計算しています");
    static const Note footIn = note("1ft=", Feet, "mでSI単位にしています");
    static const Note footOut = note("1m=1/", Feet, "ftで計算しています");
    static const Note mileOut = note("1m=1/", Feet * 5280, "mileで計算しています");
    static const UnitTable table({
        Unit(" m/s2", 1),
        Ratio(" m/min2", 1, 3600),
        Ratio(" m/h2", 1, 12960000),
        Unit(" km/s2", 1000),
        Ratio(" km/min2", 1000, 3600),
        Ratio(" km/h2", 1000, 12960000),
        Unit(" gn（=G） （標準重力加速度）", Gravity,
             note("1gn=", Gravity, "m/s2です"),
             note("1m/s2=1/", Gravity, "gnで計算しています")),
        Unit(" in/s2", Feet / 12, inchIn, inchOut),
        Ratio(" in/min2", Feet / 12, 3600, inchIn, inchOut),
        Ratio(" in/h2", Feet / 12, 12960000, inchIn, inchOut),
        Unit(" ft/s2", Feet, footIn, footOut),
        Ratio(" ft/min2", Feet, 3600, footIn, footOut),
        Ratio(" ft/h2", Feet, 12960000, footIn,
              note("1m=1/", Feet, "ftで計算していますす")),
        Unit(" mile/s2", 5280 * Feet, none(), mileOut),
        Ratio(" mile/min2", 5280 * Feet, 3600, none(), mileOut),
        Ratio(" mile/h2", 5280 * Feet, 12960000, none(), mileOut),
        ScaledUnit(" Gal（=cm/s2） （ガリレオ）", 0.01L, 100,
                   note("1Gal=1E-2m/sです"),
                   note("1m/s2=100Galです")),
    });
    return table;
}

// The radian, in degrees: in by 180, then per pi; out by pi, then per 180.
UnitRow Radian(std::string_view label) {
    return Ratio(label, 180, kPi,
                 note("1rad=360/(2*π)°、π=", kPi, "でSI単位にしています"),
                 note("1°=2*π/360rad、π=", kPi, "で計算しています"));
}

// Angular velocity, through deg/s.
const UnitConverter& AngularVelocity() {
    static const UnitTable table({
        Unit(" deg/s", 1),
        Radian(" rad/s"),
        Unit(" c/s （cycle per second）", 360),
        Ratio(" r.p.m （round per minute）", 360, 60),
    });
    return table;
}

// Plane angle, through the degree.
const UnitConverter& PlaneAngle() {
    static const UnitTable table({
        Unit(" ° （度=deg）", 1),
        Radian(" rad"),
        Fraction(" ’ （分）", 60),
        Fraction(" \" （秒）", 3600),
        Unit("周", 360),
        Ratio(" gon（=grad）", 360, 400,
              note("1gon=360/400°でSI単位にしています"),
              note("1°=400/360gonで計算しています")),
    });
    return table;
}

// Rotational speed, through r.p.m; no unit writes a line.
const UnitConverter& Rotation() {
    static const UnitTable table({
        Unit(" r.p.m （round per minute）", 1),
        Unit(" 1/s（=c/s）", 60),
        Unit(" 1/min（=r.p.m）", 1),
        Unit(" 1/h", Expr(1) / 60),
    });
    return table;
}

// Frequency, in Hz; no unit writes a line.
const UnitConverter& Frequency() {
    static const UnitTable table({
        Unit(" Hz (=1/s=c/s)", 1),
        ScaledUnit(" kHz", 1000, 0.001L),
        ScaledUnit(" MHz", 1000000, 1E-6L),
        ScaledUnit(" GHz", 1E+9L, 1E-9L),
        ScaledUnit(" THz (テラヘルツ)", 1E+12L, 1E-12L),
        ScaledUnit(" PHz (ペタヘルツ)", 1E+15L, 1E-15L),
        ScaledUnit(" EHz (エクサヘルツ)", 1E+18L, 1E-18L),
        ScaledUnit(" ZHz (ゼッタヘルツ)", 1E+21L, 1E-21L),
        ScaledUnit(" YHz (ヨッタヘルツ)", 1E+24L, 1E-24L),
    });
    return table;
}

// Volume flow, in m3/s: a volume per second, minute or hour.
const UnitConverter& Flow() {
    static const Note footIn = note("1ft=", Feet, "mでSI単位にしています");
    static const Note footOut = note("1m=1/", Feet, "ftで計算しています");
    static const UnitTable table({
        Unit(" m3/s", 1),
        Ratio(" m3/min", 1, 60),
        Ratio(" m3/h", 1, 3600),
        Unit(" l/s", 0.001L),
        // Litres per minute or hour go out in one step.
        Unit(" l/min", steps(mul(0.001L), div(60)), mul(60000)),
        Unit(" l/h", steps(mul(0.001L), div(3600)), mul(3600000)),
        Unit(" ft3/s", Cubed(Feet), footIn, footOut),
        Ratio(" ft3/min (=CFM)", Cubed(Feet), 60, footIn, footOut),
        Ratio(" ft3/h", Cubed(Feet), 3600, footIn, footOut),
        Ratio(" gal（英）/min", kUkGallon, 60,
              note("1gal.（英）=160fluid oz.（英）=160*0.02841E-3m3でSI単位にしています"),
              note("1m3=1/(160*0.02841E-3)gal.（英）で計算しています")),
        Ratio(" gal（米）/min", kUsGallon, 60, none(),
              note("1m3=1/(128*0.02957E-3)gal.（米）で計算しています")),
    });
    return table;
}

}  // namespace

const Tab& LengthTimeTab() {
    static const Tab tab{"長さ・時間", kChooseUnitCaption, 3, {
        {"長さ", Length},
        {"面積", Area},
        {"体積/容積", Volume},
        {"波長", Length},  // converted as a length
        {"時間", Time},
        {"速度", Speed},
        {"加速度", Acceleration},
        {"角速度", AngularVelocity},
        {"平面角/角度", PlaneAngle},
        {"回転数", Rotation},
        {"周波数", Frequency},
        {"流量/風量", Flow},
    }};
    return tab;
}

}  // namespace tanikon::catalogue
