/*
 * Holds the whole catalogue to independently written definitions. Definitions builds, once, a
 * table of quantities. Each quantity is a set of (page, item) pairs sharing one ordered list of
 * unit labels, with each unit's size in the list's first unit computed from the defining constants
 * above it. EveryUnitIsListed checks that the table's labels match every converter's non-heading
 * labels in order, and that every item of every page appears in the table.
 * EveryUnitConvertsAtItsSize then converts one of each unit into the first unit and the size back,
 * accepting a relative error of 1E-15 through Close.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <string_view>
#include <utility>
#include <vector>

#include "catalogue_test_support.hpp"

using namespace tanikon;
using tanikon::test::Convert;

namespace {
namespace unit_definitions {  // built in one unit with its neighbours

// Every unit of the catalogue against the value it is defined as, written
// from the defining numbers themselves: nothing here reads the catalogue's
// own constants. A unit whose size is a custom (the 365-day year, the
// sinker sizes) says so and is held to the custom's value, so that it is
// never rounded further unnoticed either.

// The yard and the pound of 1959.
constexpr long double kFoot = 0.3048L;
// Twelve inches to the foot: 0.3048/12 = 0.0254 m, exact in decimal though long double holds it
// rounded.
constexpr long double kInch = kFoot / 12;
constexpr long double kPound = 0.45359237L;
// Standard gravity in m/s2. Every kgf, at, mmAq and lbf row scales by it, so those rows also check
// the gravity the conversions use.
constexpr long double kGravity = 9.80665L;
// 0.45359237*9.80665 = 4.4482216152605 N, the figure the kip row writes out times 1000.
constexpr long double kPoundForce = kPound * kGravity;
// The US gallon is 231 cubic inches; the imperial one 4.54609 l.
constexpr long double kUsGallon = 231 * kInch * kInch * kInch;
// In m3: 4.54609 l is 4.54609E-3 m3. The US gallon above comes to 231*0.0254^3 = 3.785411784E-3
// m3.
constexpr long double kUkGallon = 4.54609E-3L;
// The International Table calorie and Btu.
constexpr long double kCalorie = 4.1868L;
// In joules. The per-degree Btu rows multiply it by 1.8, since one ゜R or ゜F is 5/9 K, to express
// them per kelvin.
constexpr long double kBtu = 1055.05585262L;
// The Japanese units of the measurement law: 1 尺 = 10/33 m, 1 坪 =
// 400/121 m2, 1 升 = 2401/1331 l, 1 貫 = 3.75 kg.
constexpr long double kShaku = 10.0L / 33;
// The square of a 6-shaku ken: (60/33)^2 = 400/121 ≈ 3.3058 m2, which the area rows for 毛 through
// 町 divide or multiply.
constexpr long double kTsubo = 400.0L / 121;
// The extra division by 1000 turns litres into m3, so 1 升 ≈ 1.8039E-3 m3.
constexpr long double kSho = 2401.0L / 1331 / 1000;
constexpr long double kKan = 3.75L;
// 3.75E-3 kg. The sinker rows multiply it by 1000 because that list's first unit is the gram.
constexpr long double kMomme = kKan / 1000;
// Standard atmosphere in Pa, and also the offset added to every gauge (G) pressure row.
constexpr long double kAtm = 101325;
// 101325/760 ≈ 133.322 Pa per mmHg; the mHg and inHg rows scale it by 1000 and 25.4.
constexpr long double kTorr = kAtm / 760;
// Seconds per day. The light-year row uses 365.25 of these, while the year row uses 365.
constexpr long double kDay = 86400;
// Exact since 2019 (SI) and 2012 (IAU).
constexpr long double kLightSpeed = 299792458;
constexpr long double kElementaryCharge = 1.602176634E-19L;
// In metres. The parsec row takes 648000/π of these, the distance at which one of them subtends
// one arcsecond.
constexpr long double kAstronomicalUnit = 149597870700;
// Measured: CODATA 2022, every published digit.
constexpr long double kBohrRadius = 5.29177210544E-11L;
// Each measured value enters only its own atomic or mass row. If a catalogue value carried fewer
// digits, the relative gap would be far above the 1E-15 that Close allows.
constexpr long double kElectronMass = 9.1093837139E-31L;
constexpr long double kAtomicMassConstant = 1.66053906892E-27L;
constexpr long double kAtomicUnitOfTime = 2.4188843265864E-17L;
constexpr long double kAtomicUnitOfForce = 8.2387235038E-8L;
// The literal has more digits than long double keeps and rounds to the nearest one. Radian, parsec
// and CGS electromagnetic rows inherit that rounding.
constexpr long double kPiExact = 3.14159265358979323846264338327950288L;

// kConvention marks a size fixed by custom, as for the 365-day year, Mach at 15 ℃ or the sinker
// grades. kDefined marks a size that follows from the defining constants.
enum Basis { kDefined, kConvention };

struct Row {
    // Compared with the catalogue byte for byte, including any leading space or full-width
    // bracket.
    std::string_view label;
    long double size;  // 1 unit in the quantity's first unit
    Basis basis;
};

// One list of units and the quantities that show it.
struct Quantity {
    // (page, item) pairs that all show this same list; length and wavelength, {0,0} and {0,3},
    // share the metre list.
    std::vector<std::pair<int, int>> items;
    // In the order the catalogue lists its non-heading labels.
    std::vector<Row> rows;
};

// Built on the first call into a function-local static and returned by reference, so the
// string_view labels keep pointing at literals. Sizes to trace: 1 ℃ is 274.15 K and 1 ゜F is
// (1+459.67)*5/9 ≈ 255.93 K, readings rather than differences. 1 kPa(G) is 1000+101325 Pa
// absolute. 1 Sm3 is 273.15/288.15 ≈ 0.948 Nm3. 1 kmol is 8.31446...*273.15/101.325 ≈ 22.414 Nm3.
// 1 mpg(US) is 1609.344/3.785411784E-3/1E6 ≈ 0.4251 km/L.
const std::vector<Quantity>& Definitions() {
    // clang-format off
    static const std::vector<Quantity> table = {
        {{{0, 0}, {0, 3}},  // 長さ, 波長
         {
             {" m", 1, kDefined},
             {" mm", 1E-3L, kDefined},
             {" cm", 1E-2L, kDefined},
             {" km", 1E3L, kDefined},
             {" μm", 1E-6L, kDefined},
             {" nm", 1E-9L, kDefined},
             {" Å （オングストローム）", 1E-10L, kDefined},
             {" mil （ミル）", kInch / 1000, kDefined},
             {" in （インチ）", kInch, kDefined},
             {" ft （フィート）", kFoot, kDefined},
             {" yd （ヤード）", 3 * kFoot, kDefined},
             {" rod （ロッド）", 16.5L * kFoot, kDefined},
             {" ch （チェイン）", 66 * kFoot, kDefined},
             {" fur. （ファーロング）", 660 * kFoot, kDefined},
             {" mi （マイル）", 5280 * kFoot, kDefined},
             {" 毛 （もう）", kShaku / 10000, kDefined},
             {" 厘 （りん）", kShaku / 1000, kDefined},
             {" 分 （ぶ）", kShaku / 100, kDefined},
             {" 寸 （すん）", kShaku / 10, kDefined},
             {" 尺 （しゃく）", kShaku, kDefined},
             {" 間 （けん）", 6 * kShaku, kDefined},
             {" 丈 （じょう）", 10 * kShaku, kDefined},
             {" 町 （ちょう）", 360 * kShaku, kDefined},
             {" 里 （り）", 12960 * kShaku, kDefined},
             {" 海里 （かいり）", 1852, kDefined},
             {" 尋 （ヒロ）", 7200.0L / 3937, kDefined},
             {" 光年", kLightSpeed * 365.25L * kDay, kDefined},
             {" 光秒", kLightSpeed, kDefined},
             {" pc （パーセク）", 648000 / kPiExact * kAstronomicalUnit, kDefined},
             {" AU （天文単位）", kAstronomicalUnit, kDefined},
             {" a.u. （ボーア）", kBohrRadius, kDefined},
         }},
        {{{0, 1}},  // 面積
         {
             {" m2", 1, kDefined},
             {" mm2", 1E-6L, kDefined},
             {" cm2", 1E-4L, kDefined},
             {" km2", 1E6L, kDefined},
             {" μm2", 1E-12L, kDefined},
             {" nm2", 1E-18L, kDefined},
             {" a  （アール）", 100, kDefined},
             {" ha （ヘクタール）", 1E4L, kDefined},
             {" in2", kInch * kInch, kDefined},
             {" ft2", kFoot * kFoot, kDefined},
             {" yd2", 9 * kFoot * kFoot, kDefined},
             {" acre （エーカー）", 43560 * kFoot * kFoot, kDefined},
             {" mile2", 5280 * kFoot * 5280 * kFoot, kDefined},
             {" 毛", kTsubo / 1000, kDefined},
             {" 厘 （=勺（しゃく））", kTsubo / 100, kDefined},
             {" 分 （=合（ごう））", kTsubo / 10, kDefined},
             {" 平方寸", kShaku * kShaku / 100, kDefined},
             {" 平方尺", kShaku * kShaku, kDefined},
             {" 平方帖（じょう）", kTsubo / 2, kDefined},
             {" 坪（=歩,平方間）", kTsubo, kDefined},
             {" 畝（せ）", 30 * kTsubo, kDefined},
             {" 反（=段）（たん）", 300 * kTsubo, kDefined},
             {" 町", 3000 * kTsubo, kDefined},
             {" 畳（京間）", 1.91L * 0.955L, kDefined},
             {" 畳（江戸間）", 1.76L * 0.88L, kDefined},
             {" 畳（団地サイズ）", 1.70L * 0.85L, kDefined},
             {" 畳（中京間）", 1.82L * 0.91L, kDefined},
             {" 畳（不動産表示）", 1.62L, kConvention},
         }},
        {{{0, 2}},  // 体積/容積
         {
             {" m3", 1, kDefined},
             {" mm3", 1E-9L, kDefined},
             {" cm3", 1E-6L, kDefined},
             {" l （リットル）", 1E-3L, kDefined},
             {" dl （デシリットル）", 1E-4L, kDefined},
             {" in3", kInch * kInch * kInch, kDefined},
             {" ft3", kFoot * kFoot * kFoot, kDefined},
             {" yd3", 27 * kFoot * kFoot * kFoot, kDefined},
             {" 弗 （ふつ）", kSho / 10000, kDefined},
             {" 撮 （=才？）（さい））", kSho / 1000, kDefined},
             {" 勺 （しゃく）", kSho / 100, kDefined},
             {" 合 （ごう）", kSho / 10, kDefined},
             {" 升 （しょう）", kSho, kDefined},
             {" 斗 （と）", 10 * kSho, kDefined},
             {" 石 （こく）", 100 * kSho, kDefined},
             {" 坪 （=6尺の立方体）", 216 * kShaku * kShaku * kShaku, kDefined},
             {" bbl （バレル）", 42 * kUsGallon, kDefined},
             {" fluid oz.（米）（米液量オンス）", kUsGallon / 128, kDefined},
             {" gi.（米）（米ジル）", kUsGallon / 32, kDefined},
             {" pt.（米）（米パイント）", kUsGallon / 8, kDefined},
             {" qt.（米）（米クォート）", kUsGallon / 4, kDefined},
             {" gal（米）（米ガロン）", kUsGallon, kDefined},
             {" bu（米）（米ブッシェル）", 2150.42L * kInch * kInch * kInch, kDefined},
             {" bal（米）（米ブッシェル）:石油", 42 * kUsGallon, kDefined},
             {" fluid oz.（英）（英液量オンス）", kUkGallon / 160, kDefined},
             {" gi.（英）（英ジル）", kUkGallon / 32, kDefined},
             {" pt.（英）（英パイント）", kUkGallon / 8, kDefined},
             {" qt.（英）（英クォート）", kUkGallon / 4, kDefined},
             {" gal（英）（英ガロン）", kUkGallon, kDefined},
         }},
        {{{0, 4}},  // 時間
         {
             {" s （秒）", 1, kDefined},
             {" min (分)", 60, kDefined},
             {" h （時間）", 3600, kDefined},
             {" d （日）", kDay, kDefined},
             {" y （年）", 365 * kDay, kConvention},
             {" 世紀", 36500 * kDay, kConvention},
             {" ks", 1E3L, kDefined},
             {" ms", 1E-3L, kDefined},
             {" μs", 1E-6L, kDefined},
             {" ns", 1E-9L, kDefined},
             {" ps", 1E-12L, kDefined},
             {" au of time", kAtomicUnitOfTime, kDefined},
         }},
        {{{0, 5}},  // 速度
         {
             {" m/s", 1, kDefined},
             {" m/min", 1.0L / 60, kDefined},
             {" m/h", 1.0L / 3600, kDefined},
             {" km/s", 1000, kDefined},
             {" km/min", 1000.0L / 60, kDefined},
             {" km/h", 1000.0L / 3600, kDefined},
             {" in/s", kInch, kDefined},
             {" in/min", kInch / 60, kDefined},
             {" in/h", kInch / 3600, kDefined},
             {" ft/s", kFoot, kDefined},
             {" ft/min", kFoot / 60, kDefined},
             {" ft/h", kFoot / 3600, kDefined},
             {" mile/s", 5280 * kFoot, kDefined},
             {" mile/min", 5280 * kFoot / 60, kDefined},
             {" mile/h", 5280 * kFoot / 3600, kDefined},
             {" kt （ノット）", 1852.0L / 3600, kDefined},
             {" kt（英）（英ノット）", 6080 * kFoot / 3600, kDefined},
             {" 音速（15℃）（=マッハ）", 331.5L + 0.6L * 15, kConvention},
             {" 光速（真空中）", kLightSpeed, kDefined},
         }},
        {{{0, 6}},  // 加速度
         {
             {" m/s2", 1, kDefined},
             {" m/min2", 1.0L / 3600, kDefined},
             {" m/h2", 1.0L / 12960000, kDefined},
             {" km/s2", 1000, kDefined},
             {" km/min2", 1000.0L / 3600, kDefined},
             {" km/h2", 1000.0L / 12960000, kDefined},
             {" gn（=G） （標準重力加速度）", kGravity, kDefined},
             {" in/s2", kInch, kDefined},
             {" in/min2", kInch / 3600, kDefined},
             {" in/h2", kInch / 12960000, kDefined},
             {" ft/s2", kFoot, kDefined},
             {" ft/min2", kFoot / 3600, kDefined},
             {" ft/h2", kFoot / 12960000, kDefined},
             {" mile/s2", 5280 * kFoot, kDefined},
             {" mile/min2", 5280 * kFoot / 3600, kDefined},
             {" mile/h2", 5280 * kFoot / 12960000, kDefined},
             {" Gal（=cm/s2） （ガリレオ）", 0.01L, kDefined},
         }},
        {{{0, 7}},  // 角速度
         {
             {" deg/s", 1, kDefined},
             {" rad/s", 180 / kPiExact, kDefined},
             {" c/s （cycle per second）", 360, kDefined},
             {" r.p.m （round per minute）", 6, kDefined},
         }},
        {{{0, 8}},  // 平面角/角度
         {
             {" ° （度=deg）", 1, kDefined},
             {" rad", 180 / kPiExact, kDefined},
             {" ’ （分）", 1.0L / 60, kDefined},
             {" \" （秒）", 1.0L / 3600, kDefined},
             {"周", 360, kDefined},
             {" gon（=grad）", 0.9L, kDefined},
             {" mrad", 0.18L / kPiExact, kDefined},
             {" μrad", 1.8E-4L / kPiExact, kDefined},
         }},
        {{{0, 9}},  // 回転数
         {
             {" r.p.m （round per minute）", 1, kDefined},
             {" 1/s（=c/s）", 60, kDefined},
             {" 1/min（=r.p.m）", 1, kDefined},
             {" 1/h", 1.0L / 60, kDefined},
             {" rad/s", 30 / kPiExact, kDefined},
         }},
        {{{0, 10}},  // 周波数
         {
             {" Hz (=1/s=c/s)", 1, kDefined},
             {" kHz", 1E3L, kDefined},
             {" MHz", 1E6L, kDefined},
             {" GHz", 1E9L, kDefined},
             {" THz (テラヘルツ)", 1E12L, kDefined},
             {" PHz (ペタヘルツ)", 1E15L, kDefined},
             {" EHz (エクサヘルツ)", 1E18L, kDefined},
             {" ZHz (ゼッタヘルツ)", 1E21L, kDefined},
             {" YHz (ヨッタヘルツ)", 1E24L, kDefined},
         }},
        {{{0, 11}},  // 流量/風量
         {
             {" m3/s", 1, kDefined},
             {" m3/min", 1.0L / 60, kDefined},
             {" m3/h", 1.0L / 3600, kDefined},
             {" l/s", 1E-3L, kDefined},
             {" l/min", 1E-3L / 60, kDefined},
             {" l/h", 1E-3L / 3600, kDefined},
             {" ft3/s", kFoot * kFoot * kFoot, kDefined},
             {" ft3/min (=CFM)", kFoot * kFoot * kFoot / 60, kDefined},
             {" ft3/h", kFoot * kFoot * kFoot / 3600, kDefined},
             {" gal（英）/min", kUkGallon / 60, kDefined},
             {" gal（米）/min", kUsGallon / 60, kDefined},
         }},
        {{{0, 12}},  // 標準状態の気体量: Nm3 at 0 ℃, Sm3 at 15 ℃, SCF at 60 ゜F, all at 1 atm
         {
             {" Nm3 （0℃・1atm）", 1, kDefined},
             {" NL （0℃・1atm）", 1E-3L, kDefined},
             {" Sm3 （15℃・1atm）", 273.15L / 288.15L, kDefined},
             {" SCF （60゜F・1atm）", kFoot * kFoot * kFoot * 273.15L / (519.67L * 5 / 9), kDefined},
             {" kmol", 8.31446261815324L * 273.15L / 101.325L, kDefined},
         }},
        {{{0, 13}},  // 標準状態の気体流量
         {
             {" Nm3/s", 1, kDefined},
             {" Nm3/min", 1.0L / 60, kDefined},
             {" Nm3/h", 1.0L / 3600, kDefined},
             {" NL/min", 1E-3L / 60, kDefined},
             {" Sm3/h", 273.15L / 288.15L / 3600, kDefined},
             {" SCFM （60゜F・1atm）", kFoot * kFoot * kFoot * 273.15L / (519.67L * 5 / 9) / 60, kDefined},
             {" SCFH （60゜F・1atm）", kFoot * kFoot * kFoot * 273.15L / (519.67L * 5 / 9) / 3600, kDefined},
             {" kmol/h", 8.31446261815324L * 273.15L / 101.325L / 3600, kDefined},
         }},
        {{{1, 0}},  // 応力/圧力/弾性率
         {
             {" Pa  (=N/m2)", 1, kDefined},
             {" kPa", 1E3L, kDefined},
             {" hPa", 100, kDefined},
             {" MPa (=N/mm2)", 1E6L, kDefined},
             {" GPa", 1E9L, kDefined},
             {" kgf/m2", kGravity, kDefined},
             {" at  (=kgf/cm2)", 1E4L * kGravity, kDefined},
             {" kgf/mm2", 1E6L * kGravity, kDefined},
             {" atm", kAtm, kDefined},
             {" bar (=Mdyn/cm2)", 1E5L, kDefined},
             {" mmHg (=Torr)", kTorr, kDefined},
             {" mHg", 1000 * kTorr, kDefined},
             {" inHg", 25.4L * kTorr, kDefined},
             {" mmAq (=mmH2O)", kGravity, kDefined},
             {" mAq  (=mH2O)", 1000 * kGravity, kDefined},
             {" inH2O", 25.4L * kGravity, kDefined},
             {" dyn/cm2", 0.1L, kDefined},
             {" psi  (=lbf/in2)", kPoundForce / (kInch * kInch), kDefined},
             {" kpsi  (=klbf/in2)", 1000 * kPoundForce / (kInch * kInch), kDefined},
             {" mN/mm2", 1000, kDefined},
             {" kPa(G)", 1000 + kAtm, kDefined},
             {" MPa(G)", 1E6L + kAtm, kDefined},
             {" kgf/cm2(G)", 1E4L * kGravity + kAtm, kDefined},
             {" bar(G)", 1E5L + kAtm, kDefined},
             {" psig", kPoundForce / (kInch * kInch) + kAtm, kDefined},
         }},
        {{{1, 1}},  // 力
         {
             {" N   (=kg・m/s2)", 1, kDefined},
             {" gf", kGravity / 1000, kDefined},
             {" kgf", kGravity, kDefined},
             {" dyn （ダイン）", 1E-5L, kDefined},
             {" pdl (=lb・ft/s2)", kPound * kFoot, kDefined},
             {" lbf", kPoundForce, kDefined},
             {" au of force", kAtomicUnitOfForce, kDefined},
             {" tf （重量トン）", 1000 * kGravity, kDefined},
             {" kip （=1000lbf）", 4448.2216152605L, kDefined},
         }},
        {{{1, 2}, {2, 7}},  // 仕事/エネルギー, 輻射熱
         {
             {" J (=W・s=N・m)", 1, kDefined},
             {" kJ", 1000, kDefined},
             {" cal", kCalorie, kDefined},
             {" kcal", 1000 * kCalorie, kDefined},
             {" erg (=dyn・cm)", 1E-7L, kDefined},
             {" kgf・m", kGravity, kDefined},
             {" lbf・ft", kPoundForce * kFoot, kDefined},
             {" W・h", 3600, kDefined},
             {" kW・h", 3.6E6L, kDefined},
             {" PS・h （メートル馬力）", 75 * kGravity * 3600, kDefined},
             {" HP・h （英馬力）", 550 * kPoundForce * kFoot * 3600, kDefined},
             {" Btu （英熱量単位）", kBtu, kDefined},
             {" eV", kElementaryCharge, kDefined},
             {" MJ", 1E6L, kDefined},
             {" GJ", 1E9L, kDefined},
             {" thm （サーム）", 1E5L * kBtu, kDefined},
             {" thm(US) （米サーム）", 105480400, kDefined},
         }},
        {{{1, 3}},  // 表面張力・バネ定数
         {
             {" N/m  (=J/m2)", 1, kDefined},
             {" mN/m", 1E-3L, kDefined},
             {" N/mm", 1000, kDefined},
             {" kgf/m", kGravity, kDefined},
             {" kgf/cm", 100 * kGravity, kDefined},
             {" lbf/ft", kPoundForce / kFoot, kDefined},
             {" lbf/in", kPoundForce / kInch, kDefined},
             {" dyn/cm (=erg/cm2)", 1E-3L, kDefined},
         }},
        {{{1, 4}},  // 質量
         {
             {" kg", 1, kDefined},
             {" g", 1E-3L, kDefined},
             {" mg", 1E-6L, kDefined},
             {" t", 1000, kDefined},
             {" t (=short t(米トン))", 2000 * kPound, kDefined},
             {" t (=long t(英トン))", 2240 * kPound, kDefined},
             {" lb （ポンド）", kPound, kDefined},
             {" oz （オンス）", kPound / 16, kDefined},
             {" dr （ドラム）", kPound / 256, kDefined},
             {" gr （グレイン）", kPound / 7000, kDefined},
             {" 貫 （かん）", kKan, kDefined},
             {" 斤 （きん）", 160 * kMomme, kDefined},
             {" 両 （りょう）", 10 * kMomme, kDefined},
             {" 匁 （もんめ）", kMomme, kDefined},
             {" 分 （ぶ）", kMomme / 10, kDefined},
             {" 厘 （りん）", kMomme / 100, kDefined},
             {" 毛 （もう）", kMomme / 1000, kDefined},
             {" u  （原子質量単位）", kAtomicMassConstant, kDefined},
             {" au （電子質量）", kElectronMass, kDefined},
             {" ct （カラット）", 2E-4L, kDefined},
             {" ozt （トロイオンス）", 480 * kPound / 7000, kDefined},
         }},
        {{{1, 5}},  // 粘度
         {
             {" Pa・s  (=N・s/m2=kg･s/m)", 1, kDefined},
             {" P  (=g・s/cm)", 0.1L, kDefined},
             {" cP  (=mPa・s)", 1E-3L, kDefined},
             {" dyn・s/cm2", 0.1L, kDefined},
             {" kgf・s/m2", kGravity, kDefined},
             {" lbf・s/in2", kPoundForce / (kInch * kInch), kDefined},
             {" lbf・s/ft2", kPoundForce / (kFoot * kFoot), kDefined},
             {" slug/(ft・s)", kPoundForce / (kFoot * kFoot), kDefined},
             {" lbm/(ft・s)", kPound / kFoot, kDefined},
         }},
        {{{1, 6}},  // 動粘度/拡散係数
         {
             {" m2/s", 1, kDefined},
             {" St  (=cm2/s)", 1E-4L, kDefined},
             {" mm2/s", 1E-6L, kDefined},
             {" cSt", 1E-6L, kDefined},
             {" m2/h", 1.0L / 3600, kDefined},
             {" ft2/s", kFoot * kFoot, kDefined},
             {" ft2/h", kFoot * kFoot / 3600, kDefined},
         }},
        {{{1, 7}},  // 動力
         {
             {" W (=J/s=N・m/s)", 1, kDefined},
             {" kW", 1000, kDefined},
             {" kcal/h", 1000 * kCalorie / 3600, kDefined},
             {" kcal/s", 1000 * kCalorie, kDefined},
             {" cal/s", kCalorie, kDefined},
             {" kgf・m/s", kGravity, kDefined},
             {" PS(仏)", 75 * kGravity, kDefined},
             {" HP(英)", 550 * kPoundForce * kFoot, kDefined},
             {" lbf・ft/s", kPoundForce * kFoot, kDefined},
             {" erg/s", 1E-7L, kDefined},
             {" Btu/s", kBtu, kDefined},
             {" Btu/h", kBtu / 3600, kDefined},
             {" 冷凍トン(日本)", 3320 * 1000 * kCalorie / 3600, kDefined},
             {" 冷凍トン(米)", 12000 * kBtu / 3600, kDefined},
         }},
        {{{1, 8}, {4, 2}},  // 慣性モーメント, 慣性能率
         {
             {" kg・m2", 1, kDefined},
             {" g・cm2", 1E-7L, kDefined},
             {" g・mm2", 1E-9L, kDefined},
             {"lb・ft2", kPound * kFoot * kFoot, kDefined},
             {"oz・in2", kPound / 16 * kInch * kInch, kDefined},
             {" kgf・m・s2", kGravity, kDefined},
             {" kgf・cm・s2", kGravity / 100, kDefined},
         }},
        {{{1, 9}},  // トルク
         {
             {" N・m (=Ws)", 1, kDefined},
             {" mN・m", 1E-3L, kDefined},
             {" kgf・m", kGravity, kDefined},
             {" kgf・cm", kGravity / 100, kDefined},
             {" gf・cm", kGravity / 1E5L, kDefined},
             {" lbf・ft", kPoundForce * kFoot, kDefined},
             {" oz・in", kPoundForce / 16 * kInch, kDefined},
         }},
        {{{1, 10}},  // 密度
         {
             {" kg/m3", 1, kDefined},
             {" g/cm3", 1000, kDefined},
             {" g/mm3", 1E6L, kDefined},
             {" lb/in3", kPound / (kInch * kInch * kInch), kDefined},
             {" lb/ft3", kPound / (kFoot * kFoot * kFoot), kDefined},
             {" t/yd3（英）", 2240 * kPound / (27 * kFoot * kFoot * kFoot), kDefined},
             {" lb/gal（米）", kPound / kUsGallon, kDefined},
             {" lb/gal（英）", kPound / kUkGallon, kDefined},
         }},
        {{{1, 11}},  // 質量流量
         {
             {" kg/s", 1, kDefined},
             {" kg/h", 1.0L / 3600, kDefined},
         }},
        {{{2, 0}},  // 温度
         {
             {" K （ケルビン）", 1, kDefined},
             {" ℃ （摂氏）", 274.15L, kDefined},
             {" ゜F （華氏）", (1 + 459.67L) * 5 / 9, kDefined},
             {" ゜R （ランキン温度）", 5.0L / 9, kDefined},
         }},
        {{{2, 12}},  // 温度差: degrees alone, no offset
         {
             {" ΔK （ケルビン差）", 1, kDefined},
             {" Δ℃ （摂氏温度差）", 1, kDefined},
             {" Δ゜F （華氏温度差）", 5.0L / 9, kDefined},
             {" Δ゜R （ランキン温度差）", 5.0L / 9, kDefined},
         }},
        {{{2, 1}},  // 熱容量/エントロピー
         {
             {" J/K", 1, kDefined},
             {" kJ/K", 1000, kDefined},
             {" cal/K", kCalorie, kDefined},
             {" kcal/K", 1000 * kCalorie, kDefined},
             {" cal/℃", kCalorie, kDefined},
             {" kcal/℃", 1000 * kCalorie, kDefined},
             {" Btu/゜R", 1.8L * kBtu, kDefined},
         }},
        {{{2, 2}, {2, 11}},  // 比熱/質量エントロピー, ガス定数
         {
             {" J/(kg・K)", 1, kDefined},
             {" kJ/(kg・K)", 1000, kDefined},
             {" J/(g・K)", 1000, kDefined},
             {" cal/(kg・K)", kCalorie, kDefined},
             {" kcal/(kg・K)", 1000 * kCalorie, kDefined},
             {" cal/(g・K)", 1000 * kCalorie, kDefined},
             {" Btu/(kg・゜R)", 1.8L * kBtu, kDefined},
             {" Btu/(g・゜R)", 1800 * kBtu, kDefined},
             {" Btu/(lb・゜R)", 1.8L * kBtu / kPound, kDefined},
         }},
        {{{2, 3}, {2, 6}, {4, 4}},  // 潜熱/顕熱, エンタルピー, 低位発熱量
         {
             {" J/kg", 1, kDefined},
             {" kJ/kg", 1000, kDefined},
             {" J/g", 1000, kDefined},
             {" cal/kg", kCalorie, kDefined},
             {" kcal/kg", 1000 * kCalorie, kDefined},
             {" cal/g", 1000 * kCalorie, kDefined},
             {" Btu/kg", kBtu, kDefined},
             {" Btu/g", 1000 * kBtu, kDefined},
             {" Btu/oz", 16 * kBtu / kPound, kDefined},
             {" Btu/lb", kBtu / kPound, kDefined},
         }},
        {{{2, 4}},  // 熱伝導率
         {
             {" W/(m・K)　(=J/(s・m・K))", 1, kDefined},
             {" kcal/(m・h・℃)", 1000 * kCalorie / 3600, kDefined},
             {" kcal/(m・min・℃)", 1000 * kCalorie / 60, kDefined},
             {" kcal/(m・s・℃)", 1000 * kCalorie, kDefined},
             {" cal/(cm・s・℃)", 100 * kCalorie, kDefined},
             {" Btu/(ft･h・゜F)", 1.8L * kBtu / (kFoot * 3600), kDefined},
             {" Btu/(ft･min・゜F)", 1.8L * kBtu / (kFoot * 60), kDefined},
             {" Btu/(ft･s・゜F)", 1.8L * kBtu / (kFoot * 1), kDefined},
             {" Btu/(in･h・゜F)", 1.8L * kBtu / (kInch * 3600), kDefined},
             {" Btu/(in･min・゜F)", 1.8L * kBtu / (kInch * 60), kDefined},
             {" Btu/(in･s・゜F)", 1.8L * kBtu / (kInch * 1), kDefined},
         }},
        {{{2, 5}},  // 熱伝達率
         {
             {" W/(m2･K)　(=J/(s・m2・K))", 1, kDefined},
             {" kcal/(m2･h・℃)", 1000 * kCalorie / 3600, kDefined},
             {" kcal/(m2･min・℃)", 1000 * kCalorie / 60, kDefined},
             {" kcal/(m2･s・℃)", 1000 * kCalorie, kDefined},
             {" Btu/(ft2・h・゜F)", 1.8L * kBtu / (kFoot * kFoot * 3600), kDefined},
             {" Btu/(ft2・min・゜F)", 1.8L * kBtu / (kFoot * kFoot * 60), kDefined},
             {" Btu/(ft2・s・゜F)", 1.8L * kBtu / (kFoot * kFoot * 1), kDefined},
             {" Btu/(in2・h・゜F)", 1.8L * kBtu / (kInch * kInch * 3600), kDefined},
             {" Btu/(in2・min・゜F)", 1.8L * kBtu / (kInch * kInch * 60), kDefined},
             {" Btu/(in2・s・゜F)", 1.8L * kBtu / (kInch * kInch * 1), kDefined},
         }},
        {{{2, 8}},  // 容積当たり熱発生率
         {
             {" W/m3　(=J/(s・m3))", 1, kDefined},
             {" kcal/(m3･h)", 1000 * kCalorie / 3600, kDefined},
             {" kcal/(m3･min)", 1000 * kCalorie / 60, kDefined},
             {" kcal/(m3･s)", 1000 * kCalorie, kDefined},
             {" Btu/(ft3・h)", kBtu / (kFoot * kFoot * kFoot * 3600), kDefined},
             {" Btu/(ft3・min)", kBtu / (kFoot * kFoot * kFoot * 60), kDefined},
             {" Btu/(ft3・s)", kBtu / (kFoot * kFoot * kFoot * 1), kDefined},
             {" Btu/(in3・h)", kBtu / (kInch * kInch * kInch * 3600), kDefined},
             {" Btu/(in3・min)", kBtu / (kInch * kInch * kInch * 60), kDefined},
             {" Btu/(in3・s)", kBtu / (kInch * kInch * kInch * 1), kDefined},
         }},
        {{{2, 9}},  // 熱流速/熱流密度
         {
             {" W/m2 (=J/(s・m2))", 1, kDefined},
             {" kcal/(m2・s)", 1000 * kCalorie, kDefined},
             {" kcal/(m2・min)", 1000 * kCalorie / 60, kDefined},
             {" kcal/(m2・h)", 1000 * kCalorie / 3600, kDefined},
             {" Btu/(ft2･s)", kBtu / (kFoot * kFoot * 1), kDefined},
             {" Btu/(ft2･min)", kBtu / (kFoot * kFoot * 60), kDefined},
             {" Btu/(ft2･h", kBtu / (kFoot * kFoot * 3600), kDefined},
             {" Btu/(in2･s)", kBtu / (kInch * kInch * 1), kDefined},
             {" Btu/(in2･min)", kBtu / (kInch * kInch * 60), kDefined},
             {" Btu/(in2･h)", kBtu / (kInch * kInch * 3600), kDefined},
         }},
        {{{2, 10}},  // 線膨張係数
         {
             {" 1/K (=1/℃)", 1, kDefined},
             {" ppm/K　(=1E-6/K)", 1E-6L, kDefined},
             {" 1/゜F (=1/゜R)", 1.8L, kDefined},
         }},
        {{{3, 0}},  // 電荷/電束
         {
             {" C （クーロン）", 1, kDefined},
             {" kC", 1000, kDefined},
             {" esu", 1 / (10 * kLightSpeed), kDefined},
             {" emu", 10, kDefined},
             {" e （単位電荷）", kElementaryCharge, kDefined},
         }},
        {{{3, 1}},  // 電流
         {
             {" A （アンペア）", 1, kDefined},
             {" mA", 1E-3L, kDefined},
             {" μA", 1E-6L, kDefined},
             {" esu", 1 / (10 * kLightSpeed), kDefined},
             {" emu", 10, kDefined},
         }},
        {{{3, 2}},  // 電位/起電力
         {
             {" V （ボルト）", 1, kDefined},
             {" μV", 1E-6L, kDefined},
             {" mV", 1E-3L, kDefined},
             {" kV", 1E3L, kDefined},
             {" MV", 1E6L, kDefined},
             {" esu", kLightSpeed * 1E-6L, kDefined},
             {" emu", 1E-8L, kDefined},
         }},
        {{{3, 3}},  // 電界の強さ
         {
             {" V/m", 1, kDefined},
             {" esu", kLightSpeed * 1E-4L, kDefined},
             {" emu", 1E-6L, kDefined},
         }},
        {{{3, 4}},  // 電束密度
         {
             {" C/m2", 1, kDefined},
             {" esu", 1000 / (4 * kPiExact * kLightSpeed), kDefined},
             {" emu", 1E5L / (4 * kPiExact), kDefined},
         }},
        {{{3, 5}},  // 分極
         {
             {" C/m2", 1, kDefined},
             {" esu", 1000 / kLightSpeed, kDefined},
             {" emu", 1E5L, kDefined},
         }},
        {{{3, 6}},  // 電力
         {
             {" W （ワット）(=VA)", 1, kDefined},
             {" esu", 1E-7L, kDefined},
             {" emu", 1E-7L, kDefined},
             {" kW", 1000, kDefined},
         }},
        {{{3, 7}},  // 電気抵抗
         {
             {" Ω （オーム）(=V/A)", 1, kDefined},
             {" μΩ", 1E-6L, kDefined},
             {" mΩ", 1E-3L, kDefined},
             {" kΩ", 1E3L, kDefined},
             {" MΩ", 1E6L, kDefined},
             {" GΩ", 1E9L, kDefined},
             {" esu", kLightSpeed * kLightSpeed * 1E-5L, kDefined},
             {" emu", 1E-9L, kDefined},
         }},
        {{{3, 8}},  // キャパシタンス
         {
             {" F （ファラド）(=C/V)", 1, kDefined},
             {" pF", 1E-12L, kDefined},
             {" nF", 1E-9L, kDefined},
             {" μF", 1E-6L, kDefined},
             {" mF", 1E-3L, kDefined},
             {" kF", 1E3L, kDefined},
             {" esu", 1E5L / (kLightSpeed * kLightSpeed), kDefined},
             {" emu", 1E9L, kDefined},
         }},
        {{{3, 9}},  // インダクタンス
         {
             {" H （ヘンリー）(=Wb/A)", 1, kDefined},
             {" pH", 1E-12L, kDefined},
             {" nH", 1E-9L, kDefined},
             {" μH", 1E-6L, kDefined},
             {" mH", 1E-3L, kDefined},
             {" kH", 1E3L, kDefined},
             {" esu", kLightSpeed * kLightSpeed * 1E-5L, kDefined},
             {" emu", 1E-9L, kDefined},
         }},
        {{{3, 10}},  // コンダクタンス
         {
             {" S （ジーメンス）(=A/V)", 1, kDefined},
             {" nS", 1E-9L, kDefined},
             {" μS", 1E-6L, kDefined},
             {" mS", 1E-3L, kDefined},
             {" kS", 1E3L, kDefined},
             {" MS", 1E6L, kDefined},
             {" esu", 1E5L / (kLightSpeed * kLightSpeed), kDefined},
             {" emu", 1E9L, kDefined},
         }},
        {{{3, 11}},  // 誘電率
         {
             {" F/m", 1, kDefined},
             {" pF/m", 1E-12L, kDefined},
             {" nF/m", 1E-9L, kDefined},
             {" μF/m", 1E-6L, kDefined},
             {" mF/m", 1E-3L, kDefined},
             {" kF/m", 1E3L, kDefined},
             {" esu", 1E7L / (4 * kPiExact * kLightSpeed * kLightSpeed), kDefined},
             {" emu", 1E11L / (4 * kPiExact), kDefined},
         }},
        {{{3, 12}},  // 磁束
         {
             {" Wb （ウェーバー）(=V・s)", 1, kDefined},
             {" fWb", 1E-15L, kDefined},
             {" pWb", 1E-12L, kDefined},
             {" nWb", 1E-9L, kDefined},
             {" μWb", 1E-6L, kDefined},
             {" mWb", 1E-3L, kDefined},
             {" kWb", 1E3L, kDefined},
             {" MWb", 1E6L, kDefined},
             {" esu", kLightSpeed * 1E-6L, kDefined},
             {" emu", 1E-8L, kDefined},
             {" Mx （マクスウェル）(=1E-8 Wb)", 1E-8L, kDefined},
         }},
        {{{3, 13}},  // 磁束密度
         {
             {" T （テスラ）(=Wb/m2)", 1, kDefined},
             {" fT", 1E-15L, kDefined},
             {" pT", 1E-12L, kDefined},
             {" nT", 1E-9L, kDefined},
             {" μT", 1E-6L, kDefined},
             {" mT", 1E-3L, kDefined},
             {" kT", 1E3L, kDefined},
             {" MT", 1E6L, kDefined},
             {" esu", kLightSpeed * 1E-2L, kDefined},
             {" emu", 1E-4L, kDefined},
             {" G （ガウス）(=1E-4 T)", 1E-4L, kDefined},
             {" γ （ガンマ）(=1E-9 T)", 1E-9L, kDefined},
         }},
        {{{3, 14}},  // 磁界の強さ
         {
             {" A/m", 1, kDefined},
             {" pA/m", 1E-12L, kDefined},
             {" nA/m", 1E-9L, kDefined},
             {" μA/m", 1E-6L, kDefined},
             {" mA/m", 1E-3L, kDefined},
             {" kA/m", 1E3L, kDefined},
             {" esu", 10 / (4 * kPiExact * kLightSpeed), kDefined},
             {" emu", 1000 / (4 * kPiExact), kDefined},
             {" Oe （エルステッド）", 1000 / (4 * kPiExact), kDefined},
         }},
        {{{3, 15}},  // 透磁率
         {
             {" H/m", 1, kDefined},
             {" pH/m", 1E-12L, kDefined},
             {" nH/m", 1E-9L, kDefined},
             {" μH/m", 1E-6L, kDefined},
             {" mH/m", 1E-3L, kDefined},
             {" kH/m", 1E3L, kDefined},
             {" esu", 4 * kPiExact * kLightSpeed * kLightSpeed * 1E-3L, kDefined},
             {" emu", 4 * kPiExact * 1E-7L, kDefined},
         }},
        {{{3, 16}},  // 磁気抵抗
         {
             {" 1/H (=A/Wb)", 1, kDefined},
             {" esu", 1E5L / (4 * kPiExact * kLightSpeed * kLightSpeed), kDefined},
             {" emu", 1E9L / (4 * kPiExact), kDefined},
         }},
        {{{3, 17}},  // 起磁力/磁位
         {
             {" A （アンペア）", 1, kDefined},
             {" esu", 1 / (40 * kPiExact * kLightSpeed), kDefined},
             {" emu", 10 / (4 * kPiExact), kDefined},
             {" Gi （ギルバート）", 10 / (4 * kPiExact), kDefined},
         }},
        {{{3, 18}},  // 磁極
         {
             {" Wb （ウェーバー）(=V・s)", 1, kDefined},
             {" esu", 4 * kPiExact * kLightSpeed * 1E-6L, kDefined},
             {" emu", 4 * kPiExact * 1E-8L, kDefined},
         }},
        {{{3, 19}},  // 磁化
         {
             {" A/m", 1, kDefined},
             {" esu", 10 / kLightSpeed, kDefined},
             {" emu", 1000, kDefined},
         }},
        {{{4, 0}},  // 角運動量
         {
             {" kg・m2/s", 1, kDefined},
             {" g・cm2/s", 1E-7L, kDefined},
             {" g・mm2/s", 1E-9L, kDefined},
             {"lb・ft2/s", kPound * kFoot * kFoot, kDefined},
             {"oz・in2/s", kPound / 16 * kInch * kInch, kDefined},
             {" kgf・m・s", kGravity, kDefined},
             {" kgf・cm・s", kGravity / 100, kDefined},
             {" kg・m2・deg/s", kPiExact / 180, kDefined},
             {"lb・ft2・deg/s", kPound * kFoot * kFoot * kPiExact / 180, kDefined},
             {"oz・in2・deg/s", kPound / 16 * kInch * kInch * kPiExact / 180, kDefined},
         }},
        {{{4, 1}},  // ねじり剛性
         {
             {" N・m/rad", 1, kDefined},
             {" kgf・m/rad", kGravity, kDefined},
             {" lbf・ft/rad", kPoundForce * kFoot, kDefined},
             {" N・m/deg", 180 / kPiExact, kDefined},
             {" kgf・m/deg", kGravity * 180 / kPiExact, kDefined},
             {" lbf・ft/deg", kPoundForce * kFoot * 180 / kPiExact, kDefined},
         }},
        {{{4, 3}},  // 衝撃値
         {
             {" J/m2", 1, kDefined},
             {" kJ/m2", 1000, kDefined},
             {" MJ/m2 (=J/mm2)", 1E6L, kDefined},
             {" J/cm2", 1E4L, kDefined},
             {" kgf・cm/cm2", 100 * kGravity, kDefined},
             {" kgf・m/m2", kGravity, kDefined},
             {" lbf・ft/ft2", kPoundForce / kFoot, kDefined},
             {" lbf・ft/in2", kPoundForce * kFoot / (kInch * kInch), kDefined},
         }},
        {{{4, 5}},  // 光束
         {
             {" lm (ルーメン)", 1, kDefined},
             {" plm", 1E-12L, kDefined},
             {" nlm", 1E-9L, kDefined},
             {" μlm", 1E-6L, kDefined},
             {" mlm", 1E-3L, kDefined},
             {" klm", 1E3L, kDefined},
             {" Mlm", 1E6L, kDefined},
             {" Glm", 1E9L, kDefined},
             {" Tlm", 1E12L, kDefined},
         }},
        {{{4, 6}},  // 照度
         {
             {" lx (ルクス) (=lm/m2)", 1, kDefined},
             {" μlx", 1E-6L, kDefined},
             {" mlx", 1E-3L, kDefined},
             {" klx", 1E3L, kDefined},
             {" Mlx", 1E6L, kDefined},
             {" ph (フォト) (=lm/cm2)", 1E4L, kDefined},
             {" ft-cd (フート・カンデラ) (=lm/ft2)", 1 / (kFoot * kFoot), kDefined},
         }},
        {{{4, 7}},  // 光束発散度
         {
             {" lm/m2", 1, kDefined},
             {" L (ランベルト)(=lm/cm2)", 1E4L, kDefined},
             {" rlx (ラドルクス) (=lm/m2)", 1, kDefined},
             {" rph (ラドフォト) (=lm/cm2)", 1E4L, kDefined},
             {" ft-L (フート・ランベルト) (=lm/ft2)", 1 / (kFoot * kFoot), kDefined},
             {" asb (アポスチルブ) (=lm/m2)", 1, kDefined},
             {" cd/m2 (=π lm/m2)", kPiExact, kDefined},
             {" nt (=π lm/m2)", kPiExact, kDefined},
             {" sb (=π lm/cm2)", 1E4L * kPiExact, kDefined},
             {" cd/ft2 (=π lm/ft2)", kPiExact / (kFoot * kFoot), kDefined},
         }},
        {{{4, 8}},  // 光度
         {
             {" cd (カンデラ)", 1, kDefined},
             {" pcd", 1E-12L, kDefined},
             {" ncd", 1E-9L, kDefined},
             {" μcd", 1E-6L, kDefined},
             {" mcd", 1E-3L, kDefined},
             {" kcd", 1E3L, kDefined},
             {" Mcd", 1E6L, kDefined},
             {" Gcd", 1E9L, kDefined},
             {" Tcd", 1E12L, kDefined},
         }},
        {{{4, 9}},  // 輝度
         {
             {" cd/m2", 1, kDefined},
             {" nt (ニト) (=cd/m2)", 1, kDefined},
             {" sb (スチルブ) (=cd/cm2)", 1E4L, kDefined},
             {" cd/ft2", 1 / (kFoot * kFoot), kDefined},
             {" lm/m2 (=1/π cd/m2)", 1 / kPiExact, kDefined},
             {" L (=1/π cd/cm2)", 1E4L / kPiExact, kDefined},
             {" rlx (=1/π cd/m2)", 1 / kPiExact, kDefined},
             {" rph (=1/π cd/cm2)", 1E4L / kPiExact, kDefined},
             {" ft-L (=1/π cd/ft2)", 1 / (kPiExact * kFoot * kFoot), kDefined},
             {" asb (=1/π cd/m2)", 1 / kPiExact, kDefined},
         }},
        {{{4, 10}},  // 光量
         {
             {" lm・s", 1, kDefined},
             {" lm・min", 60, kDefined},
             {" lm・h", 3600, kDefined},
             {" plm・s", 1E-12L, kDefined},
             {" nlm・s", 1E-9L, kDefined},
             {" μlm・s", 1E-6L, kDefined},
             {" mlm・s", 1E-3L, kDefined},
             {" klm・s", 1E3L, kDefined},
             {" Mlm・s", 1E6L, kDefined},
             {" Glm・s", 1E9L, kDefined},
             {" Tlm・s", 1E12L, kDefined},
         }},
        {{{4, 11}},  // 放射能
         {
             {" Bq (ベクレル) (=1/s)", 1, kDefined},
             {" kBq", 1E3L, kDefined},
             {" MBq", 1E6L, kDefined},
             {" GBq", 1E9L, kDefined},
             {" TBq", 1E12L, kDefined},
             {" Ci (キュリー) (=3.7E10 Bq)", 3.7E10L, kDefined},
             {" rutherford (ラザフォード)(=1E6 Bq)", 1E6L, kDefined},
             {" dps (=Bq)", 1, kDefined},
             {" dpm (=1/60 Bq)", 1.0L / 60, kDefined},
         }},
        {{{4, 12}},  // 吸収線量
         {
             {" Gy (グレイ)(=J/kg)", 1, kDefined},
             {" pGy", 1E-12L, kDefined},
             {" nGy", 1E-9L, kDefined},
             {" μGy", 1E-6L, kDefined},
             {" mGy", 1E-3L, kDefined},
             {" kGy", 1E3L, kDefined},
             {" MGy", 1E6L, kDefined},
             {" GGy", 1E9L, kDefined},
             {" TGy", 1E12L, kDefined},
             {" rad (ラド)", 0.01L, kDefined},
             {" R (レントゲン)", 0.0087L, kConvention},
             {" mR", 0.0087L / 1000, kConvention},
         }},
        {{{4, 13}},  // 線量当量
         {
             {" Sv (シーベルト)(=J/kg)", 1, kDefined},
             {" pSv", 1E-12L, kDefined},
             {" nSv", 1E-9L, kDefined},
             {" μSv", 1E-6L, kDefined},
             {" mSv", 1E-3L, kDefined},
             {" kSv", 1E3L, kDefined},
             {" MSv", 1E6L, kDefined},
             {" GSv", 1E9L, kDefined},
             {" TSv", 1E12L, kDefined},
             {" rem (レム) (=0.01 Sv)", 0.01L, kDefined},
             {" 年間被爆許容量", 0.001L, kConvention},
         }},
        {{{4, 14}},  // 照射線量
         {
             {" C/kg", 1, kDefined},
             {" pC/kg", 1E-12L, kDefined},
             {" nC/kg", 1E-9L, kDefined},
             {" μC/kg", 1E-6L, kDefined},
             {" mC/kg", 1E-3L, kDefined},
             {" kC/kg", 1E3L, kDefined},
             {" MC/kg", 1E6L, kDefined},
             {" GC/kg", 1E9L, kDefined},
             {" TC/kg", 1E12L, kDefined},
             {" R (レントゲン)", 2.58E-4L, kDefined},
             {" Gy (グレイ)", 2.58E-4L / 0.0087L, kConvention},
             {" rad (ラド)", 2.58E-6L / 0.0087L, kConvention},
         }},
        {{{4, 15}},  // 解像度
         {
             {" pixels/m", 1, kDefined},
             {" pixels/cm", 100, kDefined},
             {" pixels/mm", 1000, kDefined},
             {" ppi (pixels per inch) (=spi)", 1 / kInch, kDefined},
             {" dpi (dot per inch)", 1 / kInch, kDefined},
             {" Res (レゾ) (dot per mm)", 1000, kDefined},
         }},
        {{{4, 16}},  // 釣りのオモリ
         {
             {" g", 1, kDefined},
             {" B", 0.55L, kConvention},
             {" 2B", 0.75L, kConvention},
             {" 3B", 0.95L, kConvention},
             {" 4B", 1.2L, kConvention},
             {" 5B", 1.85L, kConvention},
             {" 6B", 2.65L, kConvention},
             {" G1", 0.4L, kConvention},
             {" G2", 0.31L, kConvention},
             {" G3", 0.25L, kConvention},
             {" G4", 0.2L, kConvention},
             {" G5", 0.16L, kConvention},
             {" G6", 0.12L, kConvention},
             {" G7", 0.09L, kConvention},
             {" G8", 0.07L, kConvention},
             {" 特大", 2.35L, kConvention},
             {" 大々", 1.35L, kConvention},
             {" 大", 1, kConvention},
             {" 中", 0.8L, kConvention},
             {" 小", 0.35L, kConvention},
             {" 小々", 0.25L, kConvention},
             {" 極小", 0.2L, kConvention},
             {" 0.3号", 0.3L * kMomme * 1000, kDefined},
             {" 0.5号", 0.5L * kMomme * 1000, kDefined},
             {" 0.8号", 0.8L * kMomme * 1000, kDefined},
             {" 1号 (=1匁)", 1 * kMomme * 1000, kDefined},
             {" 1.5号", 1.5L * kMomme * 1000, kDefined},
             {" 2号", 2 * kMomme * 1000, kDefined},
             {" 2.5号", 2.5L * kMomme * 1000, kDefined},
             {" 3号", 3 * kMomme * 1000, kDefined},
             {" 4号", 4 * kMomme * 1000, kDefined},
             {" 5号", 5 * kMomme * 1000, kDefined},
             {" 6号", 6 * kMomme * 1000, kDefined},
             {" 7号", 7 * kMomme * 1000, kDefined},
             {" 8号", 8 * kMomme * 1000, kDefined},
             {" 10号", 10 * kMomme * 1000, kDefined},
         }},
        {{{4, 17}},  // 釣りのライン径
         {
             {" mm", 1, kDefined},
             {" 号", 0.165586045159531L, kConvention},
         }},
        {{{4, 18}},  // 比率
         {
             {" 比 (倍)", 1, kDefined},
             {" % (パーセント)", 1E-2L, kDefined},
             {" ‰ (パーミル)", 1E-3L, kDefined},
             {" ppm (百万分率)", 1E-6L, kDefined},
             {" ppb (十億分率)", 1E-9L, kDefined},
             {" ppt (一兆分率)", 1E-12L, kDefined},
             {" 割 (わり)", 1E-1L, kDefined},
             {" 分 (ぶ)", 1E-2L, kDefined},
             {" 厘 (りん)", 1E-3L, kDefined},
         }},
        {{{4, 19}},  // 燃費: 1 L/100km is 100 km/L
         {
             {" km/L (キロメートル毎リットル)", 1, kDefined},
             {" L/100km (リットル毎100キロメートル)", 100, kDefined},
             {" mpg(US) (マイル毎米ガロン)", 5280 * kFoot / kUsGallon / 1E6L, kDefined},
             {" mpg(imp) (マイル毎英ガロン)", 5280 * kFoot / kUkGallon / 1E6L, kDefined},
         }},
    };
    // clang-format on
    return table;
}

// |got-want| may be at most 1E-15 of |want|, so for want 0.3048 a gap up to 3.048E-16 passes. With
// want 0 only an exact 0 would pass; every size listed and the 1.0 round trip are non-zero.
bool Close(long double got, long double want) { return std::fabs(got - want) <= 1E-15L * std::fabs(want); }

// Every unit of every quantity is listed once, so a unit added later must
// say what it is defined as.
TEST(UnitDefinitions, EveryUnitIsListed) {
    // Every (page, item) met in the table, gathered for the reverse check at the end. A pair
    // listed twice does no harm, since only presence is tested.
    std::vector<std::pair<int, int>> covered;
    for (const Quantity& q : Definitions()) {
        for (const auto& [page, item] : q.items) {
            SCOPED_TRACE(testing::Message() << page << ":" << item);
            covered.emplace_back(page, item);
            // ASSERT_NE returns from the whole test on failure, so a missing converter stops both
            // loops and the coverage check.
            const UnitConverter* converter = catalogue::BaseConverter(page, item);
            ASSERT_NE(converter, nullptr);
            std::vector<std::string_view> units;
            // Heading entries in a converter's labels are skipped. What remains must equal the
            // table's labels in the same order, so a unit added, renamed, moved or removed fails
            // here.
            for (int i = 0; i < static_cast<int>(converter->labels().size()); ++i)
                if (!converter->isHeading(i)) units.push_back(converter->labels()[i]);
            std::vector<std::string_view> listed;
            for (const Row& row : q.rows) listed.push_back(row.label);
            EXPECT_EQ(listed, units);
        }
    }
    // The reverse direction: every item index of every page must appear among the covered pairs,
    // so a quantity with no table entry is reported by its page:item.
    for (const catalogue::Page& page : catalogue::Pages())
        for (int item = 0; item < static_cast<int>(page.items.size()); ++item)
            EXPECT_NE(std::find(covered.begin(), covered.end(), std::pair(page.index, item)), covered.end())
                << page.index << ":" << item << " is not listed";
}

// One unit goes into the first unit at its size and the size comes back as
// one unit, both within one part in 10^15, at the built-in constants.
TEST(UnitDefinitions, EveryUnitConvertsAtItsSize) {
    // Each item sharing a list runs every row, so a shared list is checked once for each quantity
    // that shows it.
    for (const Quantity& q : Definitions()) {
        for (const auto& [page, item] : q.items) {
            for (const Row& row : q.rows) {
                SCOPED_TRACE(testing::Message() << page << ":" << item << " \"" << row.label << "\"");
                // Finds the row's unit on this item by label. A negative result means no match,
                // and ASSERT_GE ends the test there.
                const int unit = tanikon::test::UnitIndex(page, item, row.label);
                ASSERT_GE(unit, 0);
                // Index 0 is the first unit in which Row.size is measured. For example, 1 ℃ must
                // come out as 274.15 K, and 1 kPa(G) as 102325 Pa.
                const auto in = Convert(page, item, unit, 0, Extended(1));
                ASSERT_FALSE(in.refusal);
                EXPECT_TRUE(Close(in.value.value(), row.size))
                    << std::setprecision(20) << in.value.value() << " against " << row.size;
                // The way back feeds the size into the first unit and must give 1. An offset or
                // formula that holds only one way fails here even when the forward value passes.
                const auto out = Convert(page, item, 0, unit, Extended(row.size));
                ASSERT_FALSE(out.refusal);
                // A precision of 20 digits prints enough of a long double to show where a near
                // miss differs.
                EXPECT_TRUE(Close(out.value.value(), 1.0L)) << std::setprecision(20) << out.value.value();
            }
        }
    }
}

}  // namespace unit_definitions
}  // namespace
