// 長さ・時間: length and wavelength, area, volume, time, speed,
// acceleration, angular velocity, plane angle, rotation, frequency, flow.
#include <string_view>
#include <utility>

#include "catalogue/registry.hpp"
#include "catalogue/unit_table.hpp"

namespace tanikon::catalogue {

namespace {

// The astronomical unit is exact (IAU 2012); the atomic units are measured,
// here with every digit CODATA 2022 publishes.
constexpr long double kAstronomicalUnit = 149597870700.0L;
// Factor of the a.u. row in Length. A reading in bohr times this gives metres, so 2 a.u. is
// 1.058354421088E-10 m. That row's notes write the same digits as literals rather than quoting
// this constant, so a change here does not reach them.
constexpr long double kBohrRadius = 5.29177210544E-11L;
// Factor of the "au of time" row in Time, so 1E+17 au of time reads 2.4188843265864 s. The notes
// of that row say nothing, since Time writes no lines.
constexpr long double kAtomicUnitOfTime = 2.4188843265864E-17L;

// A length of one factor whose notes quote it both ways in the table's
// wording: "1ft=12in=0.3048mでSI単位にしています", "1m=1/0.3048ftで計算しています".
// said is the way in up to the factor and begins "1<symbol>=".
UnitRow MetreRow(std::string_view label, std::string_view said, Expr factor) {
    // Takes the bytes after the leading "1" up to the first '='. For "1ft=12in=", find gives 3, so
    // substr(1, 2) is "ft". For "1ch=4rod=22yd=" it is "ch". For "1尺=" the three UTF-8 bytes of 尺
    // come out whole, because find counts bytes. An empty said makes substr throw
    // std::out_of_range. A said without '=' makes find return npos, and the length then wraps to
    // keep the whole rest.
    const std::string_view symbol = said.substr(1, said.find('=') - 1);
    // The same factor Expr feeds the conversion and both notes, so the quoted number always
    // matches what is computed. For ft the in-note reads "1ft=12in=" + Feet + "mでSI単位にしています" and
    // the out-note reads "1m=1/" + Feet + "ftで計算しています".
    return Unit(label, factor, note(said, factor, "mでSI単位にしています"),
                note("1m=1/", factor, symbol, "で計算しています"));
}

// Length, in m. Wavelength shows the same list and converts as a length.
const UnitTable& Length() {
    // Built once, on the first call, as a function-local static; later calls get the same table.
    // Most rows take a single factor. The rod, the small shaku units, the light second and the
    // parsec spell out separate in and out steps. For example, 1 rod goes in as 1×5.5×3×0.3048 =
    // 5.0292 m at a foot of 0.3048 m, and 5.0292 m goes out as 5.0292/(0.3048×16.5) = 1 rod.
    static const UnitTable table({
        Unit(" m", 1).Names({"m", "メートル", "metre", "meter", "metres", "meters"}),
        Unit(" mm", 0.001L).Names({"mm", "ミリメートル", "ミリ", "millimetre", "millimeter"}),
        Unit(" cm", 0.01L).Names({"cm", "センチメートル", "センチ", "centimetre", "centimeter"}),
        Unit(" km", 1000).Names({"km", "キロメートル", "キロ", "kilometre", "kilometer"}),
        Unit(" μm", 1E-6L).Names({"um", "マイクロメートル", "ミクロン", "micrometre", "micrometer", "micron"}),
        Unit(" nm", 1E-9L).Names({"nm", "ナノメートル", "nanometre", "nanometer"}),
        Unit(" Å （オングストローム）", 1E-10L).Names({"angstrom", "ångström"}),
        MetreRow(" mil （ミル）", "1mil=1/1000in=", Feet / 12000).Names({"mil", "thou"}),
        MetreRow(" in （インチ）", "1in=", Feet / 12).Names({"in", "inch", "inches"}),
        MetreRow(" ft （フィート）", "1ft=12in=", Feet).Names({"ft", "foot", "feet"}),
        MetreRow(" yd （ヤード）", "1yd=3ft=", Feet * 3).Names({"yd", "yard", "yards"}),
        // 1 rod = 5.5 yd: in by yards, out by the whole factor at once.
        Unit(" rod （ロッド）", steps(mul(5.5L), mul(3), mul(Feet)), div(Feet * 16.5L),
             note("1rod=5.5yd=", Feet * 16.5L, "mでSI単位にしています"),
             note("1m=1/", Feet * 16.5L, "rodで計算しています"))
            .Names({"rod", "pole", "perch"}),
        MetreRow(" ch （チェイン）", "1ch=4rod=22yd=", Feet * 66).Names({"ch", "chain", "チェーン"}),
        Unit(" fur. （ファーロング）", Feet * 660,
             note("1fur.=10ch=", Feet * 660, "mでSI単位にしています") +
                 note("furlong（ファーロング）は競馬で使う「ハロン」の語源のようです"),
             note("1m=1/", Feet * 660, "fur.で計算しています"))
            .Names({"fur", "furlong", "ハロン"}),
        MetreRow(" mi （マイル）", "1mi=5280ft=", Feet * 5280)
            .Names({"mi", "mile", "miles"}),
        // The small shaku units go out as "times 10^n, then per shaku".
        Unit(" 毛 （もう）", mul(Syaku * 0.0001L), steps(mul(10000), div(Syaku)),
             note("1毛=1/10000尺=", Syaku * 0.0001L, "mでSI単位にしています"),
             note("1m=1/", Syaku * 0.0001L, "毛で計算しています"))
            .Names({"毛"}),
        Unit(" 厘 （りん）", mul(Syaku * 0.001L), steps(mul(1000), div(Syaku)),
             note("1厘=1/1000尺=", Syaku * 0.001L, "mでSI単位にしています"),
             note("1m=1/", Syaku * 0.001L, "厘で計算しています"))
            .Names({"厘"}),
        Unit(" 分 （ぶ）", mul(Syaku * 0.01L), steps(mul(100), div(Syaku)),
             note("1分=1/100尺=", Syaku * 0.01L, "mでSI単位にしています"),
             note("1m=1/", Syaku * 0.01L, "分で計算しています"))
            .Names({"分"}),
        Unit(" 寸 （すん）", mul(Syaku / 10), steps(mul(10), div(Syaku)),
             note("1寸=1/10尺=", Syaku / 10, "mでSI単位にしています"),
             note("1m=1/", Syaku / 10, "寸で計算しています"))
            .Names({"寸"}),
        MetreRow(" 尺 （しゃく）", "1尺=", Syaku).Names({"尺"}),
        MetreRow(" 間 （けん）", "1間=6尺=", Syaku * 6).Names({"間"}),
        MetreRow(" 丈 （じょう）", "1丈=10尺=", Syaku * 10).Names({"丈"}),
        MetreRow(" 町 （ちょう）", "1町=360尺=", Syaku * 360).Names({"町", "cho", "chō", "chou"}),
        MetreRow(" 里 （り）", "1里=12960尺=", Syaku * 12960).Names({"里"}),
        Unit(" 海里 （かいり）", 1852,
             note("1海里=1852mです"),
             note("1m=1/1852海里です"))
            .Names({"海里", "nmi", "nautical mile"}),
        // Six US survey feet of 1200/3937 m.
        Unit(" 尋 （ヒロ）", Expr(7200) / 3937,
             note("1尋=6ft（米測量フィート）=7200/3937mでSI単位にしています") +
                 note("釣りでは約1.5ｍの意味で使われることもあります。"),
             note("1m=3937/7200尋で計算しています"))
            .Names({"尋", "fathom", "ftm"}),
        // The Julian year of 365.25 days at the speed of light, a whole
        // number of metres.
        Unit(" 光年", 9460730472580800.0L,
             note("1光年=299792458m/s×365.25日=9460730472580800mでSI単位にしています"),
             note("1m=1/9460730472580800光年で計算しています"))
            .Names({"光年", "こうねん", "ly", "light year", "light-year"}),
        Unit(" 光秒", steps(mul(2.99792458L), mul(1E+8L)), div(2.99792458E+8L),
             note("1光秒=2.99792458E+8mでSI単位にしています"),
             note("1m=1/2.99792458E+8光秒で計算しています"))
            .Names({"光秒", "こうびょう", "light second", "light-second"}),
        // 648000/π astronomical units: in by 648000, per π, then by the
        // unit; out the other way round.
        Unit(" pc （パーセク）", steps(mul(648000), div(kPi), mul(kAstronomicalUnit)),
             steps(div(kAstronomicalUnit), mul(kPi), div(648000)),
             note("1pc=648000/π天文単位、1天文単位=149597870700mでSI単位にしています"),
             note("1m=1/149597870700天文単位、1天文単位=π/648000pcで計算しています"))
            .Names({"pc", "parsec"}),
        Unit(" AU （天文単位）", kAstronomicalUnit,
             note("1天文単位=149597870700mでSI単位にしています"),
             note("1m=1/149597870700天文単位で計算しています"))
            .Names({"AU", "てんもんたんい", "astronomical unit"}),
        Unit(" a.u. （ボーア）", kBohrRadius,
             note("1a.u.=5.29177210544E-11mでSI単位にしています"),
             note("1m=1/5.29177210544E-11a.u.で計算しています"))
            .Names({"a.u.", "a0", "bohr", "bohr radius", "ボーア半径", "ぼーあはんけい"}),
    });
    // A reference to the static, valid until program exit; Wavelength receives this same table
    // through the tab.
    return table;
}

// Shapes shared by the tables below, named for the order of operations
// they fix.

// a/b of the base unit: in by a, then per b; out by b, then per a. Units
// per minute or hour, and ratios such as 360/400, go this way.
UnitRow Ratio(std::string_view label, Expr a, Expr b, Note noteIn = {}, Note noteOut = {}) {
    // Multiplies before dividing in both directions. For 36 km/h: in is 36×1000 = 36000, then
    // /3600 = 10 m/s; out is 10×3600 = 36000, then /1000 = 36 km/h. The notes default to empty, so
    // rows such as m/min carry no lines at all.
    return Unit(label, steps(mul(a), div(b)), steps(mul(b), div(a)), std::move(noteIn),
                std::move(noteOut));
}

// 1/n of the base unit: divided in, multiplied out.
UnitRow Fraction(std::string_view label, Expr n) { return Unit(label, div(n), mul(n)); }

// The US bushel is defined in cubic inches; it follows the foot.
Expr UsBushel() { return 2150.42L * Cubed(Feet / 12); }

// Area, in m2. The Japanese units hang on the tsubo of 36 square shaku.
const UnitTable& Area() {
    // The Japanese areas build on Syaku. 毛, 厘 and 分 are 0.036, 0.36 and 3.6 square shaku
    // (thousandths, hundredths and tenths of a 36-square-shaku tsubo). The 畝, 反 and 町 rows go in
    // by 36, then by their tsubo count, then by the square of Syaku, and go out by one combined
    // divisor. At a shaku of 10/33 m, 1 反 is 10800×100/1089 ≈ 991.74 m2. The names 畳, じょう and たたみ
    // sit on all five mat rows, whose factors differ.
    static const UnitTable table({
        Unit(" m2", 1).Names({"m2", "sqm", "平方メートル", "へいほうめーとる", "square metre", "square meter"}),
        Unit(" mm2", 1E-6L)
            .Names({"mm2", "平方ミリメートル", "へいほうみりめーとる", "square millimetre", "square millimeter"}),
        Unit(" cm2", 0.0001L)
            .Names({"cm2", "平方センチメートル", "へいほうせんちめーとる", "square centimetre", "square centimeter"}),
        Unit(" km2", 1000000)
            .Names({"km2", "平方キロメートル", "へいほうきろめーとる", "square kilometre", "square kilometer"}),
        Unit(" μm2", 1E-12L)
            .Names({"um2", "平方マイクロメートル", "へいほうまいくろめーとる", "square micrometre", "square micrometer"}),
        Unit(" nm2", 1E-18L)
            .Names({"nm2", "平方ナノメートル", "へいほうなのめーとる", "square nanometre", "square nanometer"}),
        Unit(" a  （アール）", 100).Names({"a", "are"}),
        Unit(" ha （ヘクタール）", 10000).Names({"ha", "hectare"}),
        Unit(" in2", Squared(Feet / 12),
             note("1in=", Feet / 12, "mを２乗してSI単位にしています"),
             note("1m=1/", Feet / 12, "inを２乗して計算しています"))
            .Names({"in2", "sq in", "square inch", "平方インチ", "へいほういんち"}),
        Unit(" ft2", Squared(Feet),
             note("1ft=", Feet, "mを２乗してSI単位にしています"),
             note("1m=1/", Feet, "ftを２乗して計算しています"))
            .Names({"ft2", "sq ft", "sqft", "square foot", "square feet", "平方フィート", "へいほうふぃーと"}),
        Unit(" yd2", 9 * Squared(Feet),
             note("1yd=3ft=", Feet * 3, "mを２乗してSI単位にしています"),
             note("1m=/", Feet * 3, "ydを２乗して計算しています"))
            .Names({"yd2", "sq yd", "square yard", "平方ヤード", "へいほうやーど"}),
        Unit(" acre （エーカー）", 43560 * Squared(Feet),
             note("1acre=10ch2=4840yd2=", Feet * 43560 * Feet, "m2でSI単位にしています"),
             note("1m2=1/", Feet * 43560 * Feet, "acreで計算しています"))
            .Names({"acre", "acres", "ac"}),
        Unit(" mile2", Squared(5280 * Feet),
             note("1mi=", Feet * 5280, "mを２乗してSI単位にしています"),
             note("1m=1/", Feet * 5280, "miを２乗して計算しています"))
            .Names({"mile2", "mi2", "sq mi", "square mile", "平方マイル", "へいほうまいる"}),
        Unit(" 毛", 0.036L * Squared(Syaku),
             note("1毛=1/1000坪=", Syaku * Syaku * 0.036L, "m2でSI単位にしています"),
             note("1m2=1/", Syaku * Syaku * 0.036L, "毛で計算しています"))
            .Names({"毛", "もう"}),
        Unit(" 厘 （=勺（しゃく））", 0.36L * Squared(Syaku),
             note("1厘=1/100坪=", Syaku * Syaku * 0.36L, "m2でSI単位にしています"),
             note("1m2=1/", Syaku * Syaku * 0.36L, "厘で計算しています"))
            .Names({"厘", "りん"}),
        Unit(" 分 （=合（ごう））", 3.6L * Squared(Syaku),
             note("1分=1/10坪=", Syaku * Syaku * 3.6L, "m2でSI単位にしています"),
             note("1m2=1/", Syaku * Syaku * 3.6L, "分で計算しています"))
            .Names({"分", "ぶ"}),
        Unit(" 平方寸", Squared(Syaku / 10),
             note("1平方寸=", Syaku / 10, "mを２乗してSI単位にしています"),
             note("1m=1/", Syaku / 10, "寸を２乗して計算しています"))
            .Names({"平方寸", "へいほうすん"}),
        Unit(" 平方尺", Squared(Syaku),
             note("1平方尺=", Syaku, "mを２乗してSI単位にしています"),
             note("1m=1/", Syaku, "尺を２乗して計算しています"))
            .Names({"平方尺", "へいほうしゃく"}),
        Unit(" 平方帖（じょう）", 18 * Squared(Syaku),
             note("1平方帖=1/2坪=", Syaku * Syaku * 18, "m2でSI単位にしています"),
             note("1m2=1/", Syaku * Syaku * 18, "平方帖で計算しています"))
            .Names({"平方帖", "帖", "へいほうじょう"}),
        Unit(" 坪（=歩,平方間）", 36 * Squared(Syaku),
             note("1坪（=歩）=6尺x6尺=", Syaku * Syaku * 36, "m2でSI単位にしています"),
             note("1m2=1/", Syaku * Syaku * 36, "坪で計算しています"))
            .Names({"坪", "つぼ", "へいほうけん"}),
        // 30, 300 and 3000 tsubo: in by 36, then by the count of tsubo.
        Unit(" 畝（せ）", steps(mul(36), mul(30), mul(Squared(Syaku))),
             div(1080 * Squared(Syaku)),
             note("1畝=30坪=", Syaku * Syaku * 1080, "m2でSI単位にしています"),
             note("1m2=1/", Syaku * Syaku * 1080, "畝で計算しています"))
            .Names({"畝"}),
        Unit(" 反（=段）（たん）", steps(mul(36), mul(300), mul(Squared(Syaku))),
             div(10800 * Squared(Syaku)),
             note("1反=300坪=", Syaku * Syaku * 10800, "m2でSI単位にしています"),
             note("1m2=1/", Syaku * Syaku * 10800, "反で計算しています"))
            .Names({"反", "反歩", "たんぶ"}),
        Unit(" 町", steps(mul(36), mul(3000), mul(Squared(Syaku))),
             div(108000 * Squared(Syaku)),
             note("1町=3000坪=", Syaku * Syaku * 108000, "m2でSI単位にしています"),
             note("1m2=1/", Syaku * Syaku * 108000, "町で計算しています"))
            .Names({"町", "ちょう", "町歩", "ちょうぶ", "cho", "chō", "chou", "chobu", "chōbu"}),
        // A mat is its own length times its own width.
        Unit(" 畳（京間）", 1.82405L,
             note("1畳（京間）=1.91mx0.955m=1.82405m2でSI単位にしています"),
             note("1m2=1/1.82405畳（京間）で計算しています"))
            .Names({"畳", "じょう", "たたみ", "きょうま", "本間", "ほんま"}),
        Unit(" 畳（江戸間）", 1.5488L,
             note("1畳（江戸間）=1.76mx0.88m=1.5488m2でSI単位にしています"),
             note("1m2=1/1.5488畳（江戸間）で計算しています"))
            .Names({"畳", "じょう", "たたみ", "えどま", "関東間", "かんとうま", "五八間", "ごはちま"}),
        Unit(" 畳（団地サイズ）", 1.445L,
             note("1畳（団地サイズ）=1.70mx0.85m=1.445m2でSI単位にしています"),
             note("1m2=1/1.445畳（団地サイズ）で計算しています"))
            .Names({"畳", "じょう", "たたみ", "だんちさいず", "団地間", "だんちま"}),
        // Nagoya's mat, 3 shaku by 6 shaku (0.91 m by 1.82 m).
        Unit(" 畳（中京間）", 1.6562L,
             note("1畳（中京間）=0.91mx1.82m=1.6562m2でSI単位にしています"),
             note("1m2=1/1.6562畳（中京間）で計算しています"))
            .Names({"畳", "じょう", "たたみ", "ちゅうきょうま", "中京間", "三六間", "さぶろくま"}),
        // The mat estate agents' listings count by law: a custom, not a
        // mat's size.
        Unit(" 畳（不動産表示）", 1.62L,
             note("1畳（不動産表示）=1.62m2でSI単位にしています"),
             note("1m2=1/1.62畳（不動産表示）で計算しています"))
            .Names({"畳", "じょう", "たたみ", "不動産表示", "ふどうさんひょうじ"}),
    });
    // The same static on every call; the acre here is 43560 ft², which is 4046.8564224 m2 at a
    // foot of 0.3048 m.
    return table;
}

// Volume and capacity, in m3. The 升 is 2401/1331 l (64.827 cubic 寸) and
// its family counts in it: in by the numerator, per the denominator.
const UnitTable& Volume() {
    // The 升 family goes through Ratio(2401, d): 1 升 goes in as 2401/1331000 ≈ 0.0018039 m3, about
    // 1.8039 l. The smaller units grow the denominator by tens, while 斗 and 石 grow the numerator
    // (24010, 240100) over the same 1331000. yd3 goes in a yard at a time, so 1 yd3 is 0.9144³ =
    // 0.764554857984 m3 at a foot of 0.3048 m. The US and UK fluid rows share names such as "fl
    // oz", "gal" and "pt", told apart only by their US/UK variants.
    static const UnitTable table({
        Unit(" m3", 1)
            .Names({"m3", "立方メートル", "りっぽうめーとる", "cubic metre", "cubic meter", "立米", "りゅうべい", "kl",
                    "キロリットル", "kilolitre", "kiloliter"}),
        Unit(" mm3", 1E-9L)
            .Names({"mm3", "立方ミリメートル", "りっぽうみりめーとる", "cubic millimetre", "cubic millimeter", "ul",
                    "μl", "マイクロリットル", "microlitre", "microliter"}),
        Unit(" cm3", 1E-6L)
            .Names({"cm3", "cc", "立方センチメートル", "りっぽうせんちめーとる", "cubic centimetre", "cubic centimeter",
                    "ml", "mL", "ミリリットル", "millilitre", "milliliter"}),
        Unit(" l （リットル）", 0.001L).Names({"l", "L", "litre", "liter", "litres", "liters"}),
        Unit(" dl （デシリットル）", 0.0001L).Names({"dl", "decilitre", "deciliter"}),
        Unit(" in3", Cubed(Feet / 12),
             note("1in=", Feet / 12, "mを３乗してSI単位にしています"),
             note("1m=1/", Feet / 12, "inを３乗して計算しています"))
            .Names({"in3", "cu in", "cubic inch", "立方インチ", "りっぽういんち"}),
        Unit(" ft3", Cubed(Feet),
             note("1ft=", Feet, "mを３乗してSI単位にしています"),
             note("1m=1/", Feet, "ftを３乗して計算しています"))
            .Names({"ft3", "cu ft", "cubic foot", "cubic feet", "立方フィート", "りっぽうふぃーと"}),
        // In a yard at a time, out by the cube of the yard.
        Unit(" yd3", steps(mul(3), mul(Feet), mul(3), mul(Feet), mul(3), mul(Feet)),
             div(Cubed(3 * Feet)),
             note("1yd=3ft=", Feet * 3, "mを３乗してSI単位にしています"),
             note("1m=1/", Feet * 3, "ydを３乗して計算しています"))
            .Names({"yd3", "cu yd", "cubic yard", "立方ヤード", "りっぽうやーど"}),
        Ratio(" 弗 （ふつ）", 2401, 13310000000.0L,
              note("1弗=1/10000升、1升=2401/1331 lでSI単位にしています"),
              note("1m3=13310000000/2401弗で計算しています"))
            .Names({"弗"}),
        Ratio(" 撮 （=才？）（さい））", 2401, 1331000000,
              note("1撮=1/1000升、1升=2401/1331 lでSI単位にしています"),
              note("1m3=1331000000/2401撮で計算しています"))
            .Names({"撮"}),
        Ratio(" 勺 （しゃく）", 2401, 133100000,
              note("1勺=1/100升、1升=2401/1331 lでSI単位にしています"),
              note("1m3=133100000/2401勺で計算しています"))
            .Names({"勺"}),
        Ratio(" 合 （ごう）", 2401, 13310000,
              note("1合=1/10升、1升=2401/1331 lでSI単位にしています"),
              note("1m3=13310000/2401合で計算しています"))
            .Names({"合", "go", "gō"}),
        Ratio(" 升 （しょう）", 2401, 1331000,
              note("1升=2401/1331 l=2401/1331000m3でSI単位にしています"),
              note("1m3=1331000/2401升で計算しています"))
            .Names({"升"}),
        Ratio(" 斗 （と）", 24010, 1331000,
              note("1斗=10升、1升=2401/1331 lでSI単位にしています"),
              note("1m3=1331000/24010斗で計算しています"))
            .Names({"斗"}),
        Ratio(" 石 （こく）", 240100, 1331000,
              note("1石=100升、1升=2401/1331 lでSI単位にしています"),
              note("1m3=1331000/240100石で計算しています"))
            .Names({"石"}),
        // The cube of 6 shaku at the default shaku of 10/33 m, fixed: the
        // notes follow Syaku, the conversion does not.
        Unit(" 坪 （=6尺の立方体）",
             steps(mul(Expr(20) / 11), mul(Expr(20) / 11), mul(Expr(20) / 11)),
             div(Cubed(Expr(20) / 11)),
             note("1坪=6尺の３乗=", Syaku * 6 * Syaku * 6 * 6 * Syaku, "m3でSI単位にしています"),
             note("1m3=1/", Syaku * 6 * Syaku * 6 * 6 * Syaku, "坪で計算しています"))
            .Names({"坪", "つぼ", "立坪", "りゅうつぼ", "たてつぼ"}),
        // The oil barrel is 42 US gallons.
        Unit(" bbl （バレル）", 42 * kUsGallon,
             note("1bbl（米）=42gal（米）=0.158987294928m3でSI単位にしています"),
             note("1m3=1/0.158987294928bbl（米）で計算しています"))
            .Names({"bbl", "barrel", "oil barrel"}),
        // Fluid units: in by the count, then by the ounce; out by the
        // product held as one constant.
        Unit(" fluid oz.（米）（米液量オンス）", kUsFluidOunce,
             note("1fluid oz.（米）=0.0295735295625E-3m3でSI単位にしています"),
             note("1m3=1/0.0295735295625E-3fluid oz.（米）で計算しています"))
            .Names({"fl oz", "fluid ounce", "US fl oz", "US fluid ounce", "べいえきりょうおんす", "floz", "fl.oz",
                    "US floz", "US fl.oz"}),
        Unit(" gi.（米）（米ジル）", steps(mul(4), mul(kUsFluidOunce)), div(4 * kUsFluidOunce),
             note("1gi.（米）=4fluid oz.（米）=4*0.0295735295625E-3m3でSI単位にしています"),
             note("1m3=1/(4*0.0295735295625E-3)gi.（米）で計算しています"))
            .Names({"gi", "gill", "US gill", "べいじる"}),
        Unit(" pt.（米）（米パイント）", steps(mul(16), mul(kUsFluidOunce)), div(16 * kUsFluidOunce),
             note("1pt.（米）=16fluid oz.（米）=16*0.0295735295625E-3m3でSI単位にしています"),
             note("1m3=1/(16*0.0295735295625E-3)pt.（米）で計算しています"))
            .Names({"pt", "pint", "US pint", "べいぱいんと"}),
        Unit(" qt.（米）（米クォート）", steps(mul(32), mul(kUsFluidOunce)), div(32 * kUsFluidOunce),
             note("1qt.（米）=32fluid oz.（米）=32*0.0295735295625E-3m3でSI単位にしています"),
             note("1m3=1/(32*0.0295735295625E-3)qt.（米）で計算しています"))
            .Names({"qt", "quart", "US quart", "べいくぉーと"}),
        Unit(" gal（米）（米ガロン）",
             steps(mul(128), mul(kUsFluidOunce)), div(kUsGallon),
             note("1gal.（米）=128fluid oz.（米）=128*0.0295735295625E-3m3でSI単位にしています"),
             note("1m3=1/(128*0.0295735295625E-3)gal.（米）で計算しています"))
            .Names({"gal", "gallon", "US gallon", "べいがろん"}),
        Unit(" bu（米）（米ブッシェル）", UsBushel(),
             note("1bu.（米）=2150.42in3=", UsBushel(), "m3でSI単位にしています"),
             note("1m3=1/", UsBushel(), "bu.（米）で計算しています"))
            .Names({"bu", "bushel", "US bushel", "べいぶっしぇる"}),
        Unit(" bal（米）（米ブッシェル）:石油",
             steps(mul(42), mul(128), mul(kUsFluidOunce)), div(42 * 128 * kUsFluidOunce),
             note("1bal.（米）（石油）=5376fluid oz.（米）=5376*0.0295735295625E-3m3でSI単位にしています"),
             note("1m3=1/(5376*0.0295735295625E-3)bal.（米）（石油）で計算しています"))
            .Names({"bal", "石油", "せきゆ"}),
        Unit(" fluid oz.（英）（英液量オンス）", kUkFluidOunce,
             note("1fluid oz.（英）=0.0284130625E-3m3でSI単位にしています"),
             note("1m3=1/0.0284130625E-3fluid oz.（英）で計算しています"))
            .Names({"fl oz", "fluid ounce", "UK fl oz", "imperial fluid ounce", "えいえきりょうおんす", "floz",
                    "fl.oz", "UK floz", "UK fl.oz"}),
        Unit(" gi.（英）（英ジル）", steps(mul(5), mul(kUkFluidOunce)), div(5 * kUkFluidOunce),
             note("1gi.（英）=5fluid oz.（英）=5*0.0284130625E-3m3でSI単位にしています"),
             note("1m3=1/(5*0.0284130625E-3)gi.（英）で計算しています"))
            .Names({"gi", "gill", "UK gill", "imperial gill", "えいじる"}),
        Unit(" pt.（英）（英パイント）", steps(mul(20), mul(kUkFluidOunce)), div(20 * kUkFluidOunce),
             note("1pt.（英）=20fluid oz.（英）=20*0.0284130625E-3m3でSI単位にしています"),
             note("1m3=1/(20*0.0284130625E-3)pt.（英）で計算しています"))
            .Names({"pt", "pint", "UK pint", "imperial pint", "えいぱいんと"}),
        Unit(" qt.（英）（英クォート）", steps(mul(40), mul(kUkFluidOunce)), div(40 * kUkFluidOunce),
             note("1qt.（英）=40fluid oz.（英）=40*0.0284130625E-3m3でSI単位にしています"),
             note("1m3=1/(40*0.0284130625E-3)qt.（英）で計算しています"))
            .Names({"qt", "quart", "UK quart", "imperial quart", "えいくぉーと"}),
        Unit(" gal（英）（英ガロン）", steps(mul(160), mul(kUkFluidOunce)), div(kUkGallon),
             note("1gal.（英）=160fluid oz.（英）=160*0.0284130625E-3m3でSI単位にしています"),
             note("1m3=1/(160*0.0284130625E-3)gal.（英）で計算しています"))
            .Names({"gal", "gallon", "UK gallon", "imperial gallon", "imp gal", "えいがろん"}),
    });
    // The same static on every call; a caller must not expect a fresh table per call.
    return table;
}

// Time, in s. A year is 365 days; no unit writes a line.
const UnitTable& Time() {
    // A year here is 365×86400 = 31536000 s and a 世紀 is 100 such years. The ms, μs and ns rows use
    // Fraction, so they divide a reading in and multiply it out: 2500 ms goes in as 2.5 s and 2.5
    // s goes out as 2500 ms. "分" is a name here and also in Length, but the two tables are
    // separate lists.
    static const UnitTable table({
        Unit(" s （秒）", 1).Names({"s", "sec", "second", "seconds", "びょう"}),
        Unit(" min (分)", 60).Names({"min", "minute", "minutes", "分", "ふん"}),
        Unit(" h （時間）", 3600).Names({"h", "hr", "hour", "hours", "じかん"}),
        Unit(" d （日）", 86400).Names({"d", "day", "days", "にち"}),
        Unit(" y （年）", 31536000).Names({"y", "yr", "year", "years", "ねん"}),
        Unit(" 世紀", 3153600000.0L).Names({"世紀", "せいき", "century", "centuries"}),
        Unit(" ks", 1000).Names({"ks", "kilosecond", "キロ秒", "きろびょう"}),
        Fraction(" ms", 1000).Names({"ms", "msec", "millisecond", "ミリ秒", "みりびょう"}),
        Fraction(" μs", 1000000).Names({"us", "usec", "microsecond", "マイクロ秒", "まいくろびょう"}),
        Fraction(" ns", 1000000000).Names({"ns", "nanosecond", "ナノ秒", "なのびょう"}),
        ScaledUnit(" ps", 1E-12L, 1E+12L).Names({"ps", "picosecond", "ピコ秒", "ぴこびょう"}),
        Unit(" au of time", kAtomicUnitOfTime)
            .Names({"au of time", "au", "atomic unit of time", "原子単位", "げんしたんい"}),
    });
    // The same static table for every caller.
    return table;
}

// Speed, in m/s: a length per second, minute or hour.
const UnitTable& Speed() {
    // These notes are local statics set before the table. Control reaches them first, so they are
    // built before the table's constructor reads them. inchIn and inchOut are shared by the three
    // in/… rows.
    static const Note inchIn = note("1in=", Feet / 12, "mでSI単位にしています");
    static const Note inchOut = note("1m=1/", Feet / 12, "inで計算しています");
    // footIn is shared by the three ft/… rows, whose out-notes are each written in their own row.
    static const Note footIn = note("1ft=", Feet, "mでSI単位にしていますでSI単位にしています");
    // mileIn goes on the three mile rows, with the mile as 5280 Feet; at a foot of 0.3048 m that
    // is 1609.344 m.
    static const Note mileIn = note("1mile=", Feet * 5280, "mでSI単位にしています");
    // Paired with mileIn on all three mile rows, quoting the same 5280×Feet.
    static const Note mileOut = note("1m=1/", Feet * 5280, "mileで計算しています");
    // The per-minute and per-hour rows divide by 60 and 3600 after the length. 60 mile/h goes in
    // as 60×1609.344 = 96560.64, then /3600 = 26.8224 m/s. The UK knot goes in by 6080, then by
    // Feet, then /3600: 6080×0.3048/3600 ≈ 0.51477 m/s. It goes out by ×3600, then over 6080×Feet
    // as one value. The name "kt" is on both knot rows.
    static const UnitTable table({
        Unit(" m/s", 1)
            .Names({"m/s", "metre per second", "meter per second", "メートル毎秒", "めーとるまいびょう"}),
        Ratio(" m/min", 1, 60)
            .Names({"m/min", "metre per minute", "meter per minute", "メートル毎分", "めーとるまいふん"}),
        Ratio(" m/h", 1, 3600)
            .Names({"m/h", "metre per hour", "meter per hour", "メートル毎時", "めーとるまいじ"}),
        Unit(" km/s", 1000)
            .Names({"km/s", "kilometre per second", "kilometer per second", "キロメートル毎秒",
                    "きろめーとるまいびょう"}),
        Ratio(" km/min", 1000, 60)
            .Names({"km/min", "kilometre per minute", "kilometer per minute", "キロメートル毎分",
                    "きろめーとるまいふん"}),
        Ratio(" km/h", 1000, 3600)
            .Names({"km/h", "kph", "kmh", "km/hr", "kilometre per hour", "kilometer per hour",
                    "キロメートル毎時", "きろめーとるまいじ", "時速", "じそく"}),
        Unit(" in/s", Feet / 12, inchIn, inchOut)
            .Names({"in/s", "ips", "inch per second", "inches per second"}),
        Ratio(" in/min", Feet / 12, 60, inchIn, inchOut)
            .Names({"in/min", "ipm", "inch per minute", "inches per minute"}),
        Ratio(" in/h", Feet / 12, 3600, inchIn, inchOut)
            .Names({"in/h", "inch per hour", "inches per hour"}),
        Unit(" ft/s", Feet, footIn,
             note("1m=1/", Feet, "ftで計算しています"))
            .Names({"ft/s", "fps", "foot per second", "feet per second"}),
        Ratio(" ft/min", Feet, 60, footIn,
              note("1m=1/", Feet, "ftで計算にしています"))
            .Names({"ft/min", "fpm", "foot per minute", "feet per minute"}),
        Ratio(" ft/h", Feet, 3600, footIn,
              note("1m=1/", Feet, "ftで計算にしています"))
            .Names({"ft/h", "foot per hour", "feet per hour"}),
        Unit(" mile/s", 5280 * Feet, mileIn, mileOut)
            .Names({"mile/s", "mi/s", "mile per second", "miles per second"}),
        Ratio(" mile/min", 5280 * Feet, 60, mileIn, mileOut)
            .Names({"mile/min", "mi/min", "mile per minute", "miles per minute"}),
        Ratio(" mile/h", 5280 * Feet, 3600, mileIn, mileOut)
            .Names({"mile/h", "mi/h", "mph", "mile per hour", "miles per hour", "マイル毎時", "まいるまいじ"}),
        Ratio(" kt （ノット）", 1852, 3600,
              note("1kt=1852m/h=1852/3600m/sでSI単位にしています"),
              note("1m/s=3600/1852ktで計算しています"))
            .Names({"kt", "kn", "knot", "knots"}),
        // 6080 ft an hour: in by 6080 and by Feet in turn, out by their product.
        Unit(" kt（英）（英ノット）", steps(mul(6080), mul(Feet), div(3600)),
             steps(mul(3600), div(Feet * 6080)),
             note("1kt（英）=6080ft/h=6080*", Feet, "/3600m/sでSI単位にしています"),
             note("1m/s=3600/(6080*", Feet, ")kt（英）で計算しています"))
            .Names({"kt", "UK knot", "Admiralty knot", "えいのっと"}),
        Unit(" 音速（15℃）（=マッハ）", 340.5L,
             note("1音速（15℃）=340.5m/sでSI単位にしています") +
                 note("気温t℃での音速は、331.5+0.6t m/sです"),
             note("1m/s=1/340.5音速（15℃）で計算しています"))
            .Names({"音速", "おんそく", "mach", "speed of sound"}),
        // Its own literal: the light-speed constant does not move it.
        Unit(" 光速（真空中）", 299792458,
             note("1光速（真空中）=2.99792458E+8m/sでSI単位にしています"),
             note("1m/s=1/(2.99792458E+8)光速（真空中）で計算しています"))
            .Names({"光速", "こうそく", "c", "speed of light", "light speed"}),
    });
    // Every call yields this one table.
    return table;
}

// Acceleration, in m/s2: a length per second, minute or hour squared.
const UnitTable& Acceleration() {
    // Set before the table for the same reason as in Speed. This footIn, unlike Speed's, has a
    // footOut partner shared by ft/s2 and ft/min2.
    static const Note inchIn = note("1in=", Feet / 12, "mでSI単位にしています");
    static const Note inchOut = note("1m=1/", Feet / 12, "inで計算しています");
    static const Note footIn = note("1ft=", Feet, "mでSI単位にしています");
    static const Note footOut = note("1m=1/", Feet, "ftで計算しています");
    // Shared by the three mile/… squared rows, with the mile taken as 5280×Feet.
    static const Note mileIn = note("1mile=", Feet * 5280, "mでSI単位にしています");
    static const Note mileOut = note("1m=1/", Feet * 5280, "mileで計算しています");
    // Per minute squared divides by 3600 = 60², and per hour squared by 12960000 = 3600². So 1
    // km/h2 goes in as 1000/12960000 ≈ 7.716E-5 m/s2. The gn row quotes the Gravity constant in
    // its notes as well as using it as the factor, so the two agree.
    static const UnitTable table({
        Unit(" m/s2", 1)
            .Names({"m/s2", "metre per second squared", "meter per second squared", "メートル毎秒毎秒",
                    "めーとるまいびょうまいびょう"}),
        Ratio(" m/min2", 1, 3600)
            .Names({"m/min2", "metre per minute squared", "meter per minute squared"}),
        Ratio(" m/h2", 1, 12960000)
            .Names({"m/h2", "metre per hour squared", "meter per hour squared"}),
        Unit(" km/s2", 1000)
            .Names({"km/s2", "kilometre per second squared", "kilometer per second squared"}),
        Ratio(" km/min2", 1000, 3600)
            .Names({"km/min2", "kilometre per minute squared", "kilometer per minute squared"}),
        Ratio(" km/h2", 1000, 12960000)
            .Names({"km/h2", "kilometre per hour squared", "kilometer per hour squared"}),
        Unit(" gn（=G） （標準重力加速度）", Gravity,
             note("1gn=", Gravity, "m/s2です"),
             note("1m/s2=1/", Gravity, "gnで計算しています"))
            .Names({"gn", "g0", "standard gravity", "ひょうじゅんじゅうりょくかそくど", "重力加速度", "じゅうりょくかそくど",
                    "ジー"}),
        Unit(" in/s2", Feet / 12, inchIn, inchOut).Names({"in/s2", "inch per second squared"}),
        Ratio(" in/min2", Feet / 12, 3600, inchIn, inchOut)
            .Names({"in/min2", "inch per minute squared"}),
        Ratio(" in/h2", Feet / 12, 12960000, inchIn, inchOut)
            .Names({"in/h2", "inch per hour squared"}),
        Unit(" ft/s2", Feet, footIn, footOut)
            .Names({"ft/s2", "foot per second squared", "feet per second squared"}),
        Ratio(" ft/min2", Feet, 3600, footIn, footOut)
            .Names({"ft/min2", "foot per minute squared", "feet per minute squared"}),
        Ratio(" ft/h2", Feet, 12960000, footIn,
              note("1m=1/", Feet, "ftで計算していますす"))
            .Names({"ft/h2", "foot per hour squared", "feet per hour squared"}),
        Unit(" mile/s2", 5280 * Feet, mileIn, mileOut)
            .Names({"mile/s2", "mi/s2", "mile per second squared"}),
        Ratio(" mile/min2", 5280 * Feet, 3600, mileIn, mileOut)
            .Names({"mile/min2", "mi/min2", "mile per minute squared"}),
        Ratio(" mile/h2", 5280 * Feet, 12960000, mileIn, mileOut)
            .Names({"mile/h2", "mi/h2", "mile per hour squared"}),
        ScaledUnit(" Gal（=cm/s2） （ガリレオ）", 0.01L, 100,
                   note("1Gal=1E-2m/sです"),
                   note("1m/s2=100Galです"))
            .Names({"Gal", "galileo", "ガル"}),
    });
    // The same static on every call.
    return table;
}

// The radian, in degrees: in by 180, then per pi; out by pi, then per 180.
UnitRow Radian(std::string_view label) {
    // The base here is the degree, not the radian: 1 rad goes in as 180/π ≈ 57.2958°, and 1° goes
    // out as π/180 rad. Both AngularVelocity and PlaneAngle use this row, with kPi quoted in both
    // notes.
    return Ratio(label, 180, kPi,
                 note("1rad=360/(2*π)°、π=", kPi, "でSI単位にしています"),
                 note("1°=2*π/360rad、π=", kPi, "で計算しています"));
}

// Angular velocity, through deg/s.
const UnitTable& AngularVelocity() {
    // The base is deg/s. A cycle per second is 360 deg/s, and rpm is Ratio(360, 60), so 30 rpm
    // goes in as 30×360 = 10800, then /60 = 180 deg/s.
    static const UnitTable table({
        Unit(" deg/s", 1)
            .Names({"deg/s", "°/s", "degree per second", "degrees per second", "度毎秒", "どまいびょう"}),
        Radian(" rad/s").Names({"rad/s", "radian per second", "radians per second", "ラジアン毎秒"}),
        Unit(" c/s （cycle per second）", 360)
            .Names({"c/s", "cps", "rps", "cycles per second", "revolutions per second", "回転毎秒",
                    "かいてんまいびょう"}),
        Ratio(" r.p.m （round per minute）", 360, 60)
            .Names({"rpm", "r/min", "revolutions per minute", "回転毎分", "かいてんまいふん"}),
    });
    // The same table object on each call.
    return table;
}

// Plane angle, through the degree.
const UnitTable& PlaneAngle() {
    // ’ and ″ are Fraction rows, so 90′ goes in as 1.5°. gon is Ratio(360, 400): 100 gon goes in
    // as 36000/400 = 90°. mrad divides by π×1000 after the 180, so 1 mrad ≈ 0.0572958°, and μrad
    // uses π×1000000 the same way.
    static const UnitTable table({
        Unit(" ° （度=deg）", 1).Names({"deg", "degree", "degrees", "度", "ど"}),
        Radian(" rad").Names({"rad", "radian", "radians", "ラジアン"}),
        Fraction(" ’ （分）", 60).Names({"'", "arcmin", "arcminute", "minute of arc", "ふん"}),
        Fraction(" \" （秒）", 3600).Names({"arcsec", "arcsecond", "second of arc", "びょう"}),
        Unit("周", 360).Names({"周", "しゅう", "turn", "rev", "revolution", "回転", "かいてん"}),
        Ratio(" gon（=grad）", 360, 400,
              note("1gon=360/400°でSI単位にしています"),
              note("1°=400/360gonで計算しています"))
            .Names({"gon", "grad", "gradian", "grade"}),
        // Pointing and alignment tolerances are written in milli- and
        // microradians.
        Ratio(" mrad", 180, Expr(kPi) * 1000,
              note("1mrad=360/(2000*π)°、π=", kPi, "でSI単位にしています"),
              note("1°=2000*π/360mrad、π=", kPi, "で計算しています"))
            .Names({"mrad", "milliradian", "milliradians", "ミリラジアン"}),
        Ratio(" μrad", 180, Expr(kPi) * 1000000,
              note("1μrad=360/(2000000*π)°、π=", kPi, "でSI単位にしています"),
              note("1°=2000000*π/360μrad、π=", kPi, "で計算しています"))
            .Names({"μrad", "urad", "µrad", "microradian", "microradians", "マイクロラジアン"}),
    });
    // Every caller shares this static.
    return table;
}

// Rotational speed, through r.p.m; no unit writes a line.
const UnitTable& Rotation() {
    // The base is r.p.m. The 1/s row is 60 and 1/h is 1/60, so 120 1/h goes in as 2 r.p.m. rad/s
    // is Ratio(30, π): 1 rad/s goes in as 30/π ≈ 9.5493 r.p.m. Both the r.p.m row and the 1/min
    // row have a factor of 1, but only the first carries the name "rpm".
    static const UnitTable table({
        Unit(" r.p.m （round per minute）", 1)
            .Names({"rpm", "r/min", "revolutions per minute", "回転毎分", "かいてんまいふん"}),
        Unit(" 1/s（=c/s）", 60)
            .Names({"1/s", "s-1", "rps", "cps", "revolutions per second", "毎秒", "まいびょう"}),
        Unit(" 1/min（=r.p.m）", 1).Names({"1/min", "min-1", "per minute", "毎分", "まいふん"}),
        Unit(" 1/h", Expr(1) / 60)
            .Names({"1/h", "h-1", "rph", "revolutions per hour", "毎時", "まいじ"}),
        Ratio(" rad/s", 30, kPi,
              note("1rad/s=60/(2*π)r.p.m、π=", kPi, "でSI単位にしています"),
              note("1r.p.m=2*π/60rad/s、π=", kPi, "で計算しています"))
            .Names({"rad/s", "radian per second", "radians per second", "ラジアン毎秒", "らじあんまいびょう"}),
    });
    // The same static is returned each time.
    return table;
}

// Frequency, in Hz; no unit writes a line.
const UnitTable& Frequency() {
    // The THz to YHz rows each pass a power of ten with its reciprocal, such as 1E+12 and 1E-12.
    // The kHz, MHz and GHz rows come from Ladder with the Hz names.
    static const UnitTable table({
        Unit(" Hz (=1/s=c/s)", 1).Names({"Hz", "hertz", "ヘルツ", "cps", "cycles per second"}),
        Ladder({"Hz", "hertz", "ヘルツ"}, {Kilo, Mega, Giga}),
        ScaledUnit(" THz (テラヘルツ)", 1E+12L, 1E-12L).Names({"THz", "terahertz"}),
        ScaledUnit(" PHz (ペタヘルツ)", 1E+15L, 1E-15L).Names({"PHz", "petahertz"}),
        ScaledUnit(" EHz (エクサヘルツ)", 1E+18L, 1E-18L).Names({"EHz", "exahertz"}),
        ScaledUnit(" ZHz (ゼッタヘルツ)", 1E+21L, 1E-21L).Names({"ZHz", "zettahertz"}),
        ScaledUnit(" YHz (ヨッタヘルツ)", 1E+24L, 1E-24L).Names({"YHz", "yottahertz"}),
    });
    // The same table on every call.
    return table;
}

// Volume flow, in m3/s: a volume per second, minute or hour.
const UnitTable& Flow() {
    // These quote the foot, not its cube, on all three ft3 rows; the cube is formed only in the
    // factor.
    static const Note footIn = note("1ft=", Feet, "mでSI単位にしています");
    static const Note footOut = note("1m=1/", Feet, "ftで計算しています");
    // l/min goes in as ×0.001, then /60, but goes out in one step by 60000. So 120 l/min is
    // 0.12/60 = 0.002 m3/s, and 0.002×60000 = 120 on the way back. "gal/min" is a name on both the
    // UK and the US gallon rows.
    static const UnitTable table({
        Unit(" m3/s", 1)
            .Names({"m3/s", "cumecs", "cubic metre per second", "cubic meter per second",
                    "立方メートル毎秒", "りっぽうめーとるまいびょう"}),
        Ratio(" m3/min", 1, 60)
            .Names({"m3/min", "CMM", "cubic metre per minute", "cubic meter per minute", "立方メートル毎分",
                    "りっぽうめーとるまいふん"}),
        Ratio(" m3/h", 1, 3600)
            .Names({"m3/h", "CMH", "cubic metre per hour", "cubic meter per hour", "立方メートル毎時",
                    "りっぽうめーとるまいじ"}),
        Unit(" l/s", 0.001L)
            .Names({"l/s", "lps", "litre per second", "liter per second", "リットル毎秒", "りっとるまいびょう"}),
        // Litres per minute or hour go out in one step.
        Unit(" l/min", steps(mul(0.001L), div(60)), mul(60000))
            .Names({"l/min", "lpm", "litre per minute", "liter per minute", "リットル毎分", "りっとるまいふん"}),
        Unit(" l/h", steps(mul(0.001L), div(3600)), mul(3600000))
            .Names({"l/h", "lph", "litre per hour", "liter per hour", "リットル毎時", "りっとるまいじ"}),
        Unit(" ft3/s", Cubed(Feet), footIn, footOut)
            .Names({"ft3/s", "cfs", "cubic foot per second", "cubic feet per second"}),
        Ratio(" ft3/min (=CFM)", Cubed(Feet), 60, footIn, footOut)
            .Names({"ft3/min", "cfm", "cubic foot per minute", "cubic feet per minute"}),
        Ratio(" ft3/h", Cubed(Feet), 3600, footIn, footOut)
            .Names({"ft3/h", "cfh", "cubic foot per hour", "cubic feet per hour"}),
        Ratio(" gal（英）/min", kUkGallon, 60,
              note("1gal.（英）=160fluid oz.（英）=160*0.0284130625E-3m3でSI単位にしています"),
              note("1m3=1/(160*0.0284130625E-3)gal.（英）で計算しています"))
            .Names({"gal/min", "igpm", "imperial gallon per minute", "UK gallon per minute",
                    "英ガロン毎分", "えいがろんまいふん"}),
        Ratio(" gal（米）/min", kUsGallon, 60,
              note("1gal.（米）=128fluid oz.（米）=128*0.0295735295625E-3m3でSI単位にしています"),
              note("1m3=1/(128*0.0295735295625E-3)gal.（米）で計算しています"))
            .Names({"gal/min", "gpm", "US gallon per minute", "gallons per minute", "米ガロン毎分",
                    "べいがろんまいふん"}),
    });
    // A reference to the single static table.
    return table;
}

// Gas counted by its volume at reference conditions: an amount of gas, not
// a volume, so a normal and a standard cubic metre differ by their
// temperatures and meet the mole through the ideal gas. In Nm3 (0 ℃,
// 101325 Pa); Sm3 is taken at 15 ℃ and the standard cubic foot at 60 ゜F,
// both at 101325 Pa.
constexpr long double kNormalKelvin = 273.15L;
// 15 ℃ in kelvin, used only through StandardCubicMetre.
constexpr long double kStandardKelvin = 288.15L;
// Used in both gas functions below, each time as the product with kNormalKelvin.
constexpr long double kMolarGasConstant = 8.31446261815324L;  // exact since 2019
// Nm3 per kmol, and the mol an Nm3 holds.
Expr NormalCubicMetresPerKmol() { return Expr(kMolarGasConstant) * kNormalKelvin * 1000 / 101325; }
// 101325/(8.31446261815324×273.15) ≈ 44.615 mol per Nm3. This is the tab's factor from the gas
// tables' Nm3 to the mole. It is computed on its own, not as 1000 over NormalCubicMetresPerKmol,
// which is about 22.414.
Expr MolesPerNormalCubicMetre() { return Expr(101325) / (Expr(kMolarGasConstant) * kNormalKelvin); }
// One standard cubic foot (60 ゜F = 519.67 ゜R) in Nm3; follows the foot.
Expr StandardCubicFoot() { return Cubed(Feet) * kNormalKelvin * 9 / (Expr(519.67L) * 5); }
// At equal pressure an ideal gas's volume goes with its temperature. So 1 Sm3 at 288.15 K holds as
// much gas as 273.15/288.15 ≈ 0.94794 Nm3.
Expr StandardCubicMetre() { return Expr(kNormalKelvin) / kStandardKelvin; }

// Only a way-in line; these rows pass no out-note.
Note NormalIn() { return note("1Nm3=0℃、101325Paの気体1m3でSI単位にしています"); }
// Writes 273.15/288.15 as text, apart from the two constants StandardCubicMetre computes with.
Note StandardIn() { return note("1Sm3=15℃、101325Paの気体1m3=273.15/288.15Nm3でSI単位にしています"); }
// Quotes StandardCubicFoot() itself, so the number shown moves with Feet. At a foot of 0.3048 m it
// is about 0.02679 Nm3, which is 0.028316846592 m3 times 273.15/288.7056.
Note ScfIn() {
    return note("1SCF=60゜F、101325Paの気体1ft3=", StandardCubicFoot(), "Nm3でSI単位にしています");
}
// The number comes from NormalCubicMetresPerKmol(), about 22.414 Nm3. The R printed beside it is a
// literal.
Note MoleIn() { return note("1kmol=", NormalCubicMetresPerKmol(), "Nm3（R=8.31446261815324J/(mol・K)）でSI単位にしています"); }

// The base is Nm3, and the tab turns it into moles by MolesPerNormalCubicMetre.
const UnitTable& GasAmount() {
    // Every row writes a way-in note only. NL is 0.001 Nm3, so 500 NL is 0.5 Nm3. The kmol row
    // uses the same ≈22.414 Nm3 factor its note quotes, so 2 kmol goes in as about 44.83 Nm3.
    static const UnitTable table({
        Unit(" Nm3 （0℃・1atm）", 1, NormalIn())
            .Names({"Nm3", "Nm³", "normal cubic metre", "normal cubic meter", "ノルマル立米", "のるまるりゅうべい",
                    "ノルマル立方メートル"}),
        Unit(" NL （0℃・1atm）", 0.001L, NormalIn())
            .Names({"NL", "Nl", "normal litre", "normal liter", "ノルマルリットル"}),
        Unit(" Sm3 （15℃・1atm）", StandardCubicMetre(), StandardIn())
            .Names({"Sm3", "Sm³", "standard cubic metre", "standard cubic meter"}),
        Unit(" SCF （60゜F・1atm）", StandardCubicFoot(), ScfIn())
            .Names({"SCF", "scf", "standard cubic foot", "standard cubic feet"}),
        Unit(" kmol", NormalCubicMetresPerKmol(), MoleIn())
            .Names({"kmol", "kilomole", "キロモル"}),
    });
    // The same static table on each call.
    return table;
}

// Gas flow at reference conditions, in Nm3/s.
const UnitTable& GasFlow() {
    // Each Ratio here gets a way-in note and leaves the way-out empty. 3600 Nm3/h goes in as 1
    // Nm3/s. 1 kmol/h is about 22.414/3600 ≈ 0.0062261 Nm3/s. 1 SCFM is about 0.02679/60 ≈
    // 4.465E-4 Nm3/s at a foot of 0.3048 m.
    static const UnitTable table({
        Unit(" Nm3/s", 1, NormalIn()).Names({"Nm3/s", "Nm³/s"}),
        Ratio(" Nm3/min", 1, 60, NormalIn()).Names({"Nm3/min", "Nm³/min"}),
        Ratio(" Nm3/h", 1, 3600, NormalIn()).Names({"Nm3/h", "Nm³/h", "ノルマル立米毎時"}),
        Ratio(" NL/min", Expr(0.001L), 60, NormalIn()).Names({"NL/min", "Nl/min", "NLPM"}),
        Ratio(" Sm3/h", StandardCubicMetre(), 3600, StandardIn()).Names({"Sm3/h", "Sm³/h"}),
        Ratio(" SCFM （60゜F・1atm）", StandardCubicFoot(), 60, ScfIn())
            .Names({"SCFM", "scfm", "standard cubic feet per minute"}),
        Ratio(" SCFH （60゜F・1atm）", StandardCubicFoot(), 3600, ScfIn())
            .Names({"SCFH", "scfh", "standard cubic feet per hour"}),
        Ratio(" kmol/h", NormalCubicMetresPerKmol(), 3600, MoleIn()).Names({"kmol/h", "kilomole per hour"}),
    });
    // The same table for every caller.
    return table;
}

}  // namespace

// Each entry gives a key, a label, the dimension and the table function itself, not a built table.
// Wavelength names Length again. A trailing factor appears where a table's base is not the
// dimension's SI unit. It is π/180 for the degree-based tables, π/30 for r.p.m, and
// MolesPerNormalCubicMetre() for the Nm3-based gas tables.
const Tab& LengthTimeTab() {
    // A function-local static, built on the first call. MolesPerNormalCubicMetre() is therefore
    // computed once, when the tab is made.
    static const Tab tab{"長さ・時間", kChooseUnitCaption, 3, {
        {"length", "長さ", dim::M, Length},
        {"area", "面積", dim::M * dim::M, Area},
        {"volume", "体積/容積", dim::M * dim::M * dim::M, Volume},
        {"wavelength", "波長", dim::M, Length},  // converted as a length
        {"time", "時間", dim::S, Time},
        {"speed", "速度", dim::M / dim::S, Speed},
        {"acceleration", "加速度", dim::M / (dim::S * dim::S), Acceleration},
        {"angular_velocity", "角速度", dim::Rad / dim::S, AngularVelocity, Expr(kPi) / 180},  // deg/s
        {"plane_angle", "平面角/角度", dim::Rad, PlaneAngle, Expr(kPi) / 180},  // the degree
        {"rotation", "回転数", dim::Rad / dim::S, Rotation, Expr(kPi) / 30},  // r.p.m, 2π/60 rad/s
        {"frequency", "周波数", dim::One / dim::S, Frequency},
        {"flow", "流量/風量", dim::M * dim::M * dim::M / dim::S, Flow},
        {"gas_amount", "標準状態の気体量", dim::Mol, GasAmount, MolesPerNormalCubicMetre()},  // Nm3
        {"gas_flow", "標準状態の気体流量", dim::Mol / dim::S, GasFlow, MolesPerNormalCubicMetre()},  // Nm3/s
    }};
    // Callers share this one Tab for the program's life.
    return tab;
}

}  // namespace tanikon::catalogue
