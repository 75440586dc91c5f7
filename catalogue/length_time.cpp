// 長さ・時間: length and wavelength, area, volume, time, speed,
// acceleration, angular velocity, plane angle, rotation, frequency, flow.
#include "catalogue/tabs.hpp"
#include "catalogue/unit_table.hpp"

namespace tanikon::catalogue {

namespace {

// Length, in m. Wavelength shows the same list and converts as a length.
const UnitTable& Length() {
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

}  // namespace

const UnitConverter* LengthTimeConverter(int item) {
    switch (item) {
        case 0:
        case 3: return &Length();
    }
    return nullptr;
}

}  // namespace tanikon::catalogue
