// Names people type for the units of 電磁気.
#include "catalogue/unit_names.hpp"

#include <initializer_list>

namespace tanikon::catalogue {

namespace {

// Every esu and emu row answers to its system's name. A CGS unit's own name
// (statvolt, abfarad) goes only where the row's factor is that unit's; where
// a named unit has a row of its own (Mx, G, Oe, Gi) its name stays there.
std::vector<std::string_view> Esu(std::initializer_list<std::string_view> own = {}) {
    // These four system names always come first; a row's own names follow them, so with no
    // arguments the row answers to the system alone.
    std::vector<std::string_view> names = {"esu", "electrostatic unit", "静電単位", "せいでんたんい"};
    // The row's own names are appended in the order given; none are removed, even if they repeat a
    // system name.
    names.insert(names.end(), own);
    return names;
}

// Built the same way as Esu: four electromagnetic-system names, then the row's own names after
// them.
std::vector<std::string_view> Emu(std::initializer_list<std::string_view> own = {}) {
    std::vector<std::string_view> names = {"emu", "electromagnetic unit", "電磁単位", "でんじたんい"};
    names.insert(names.end(), own);
    return names;
}

}  // namespace

// The table is built once, on the first call, as a function-local static. Its initialisation is
// thread-safe under the language rules, and later calls return the same object.
const std::vector<QuantityNames>& ElectromagnetismNames() {
    // Each entry pairs a quantity's caption with its rows. Each row pairs a label, always written
    // with a leading blank, with the names typed for it. Symbols with μ are given with "u"
    // instead, and "Ω" rows are given only in words ("ohm", "kohm"). The "電力" entry gives "erg/s"
    // to both its esu and emu rows, so that name is shared by two units of one quantity. "電束密度"
    // and "分極" carry the same lists, and "A" appears under both "電流" and "起磁力/磁位"; because names
    // are kept per quantity, these do not collide.
    static const std::vector<QuantityNames> names = {
        {"電荷/電束", {
            {" C （クーロン）", {"C", "coulomb"}},
            {" kC", {"kC", "kilocoulomb", "キロクーロン"}},
            {" esu", Esu({"statcoulomb", "statC", "franklin", "Fr"})},
            {" emu", Emu({"abcoulomb", "abC"})},
            {" e （単位電荷）", {"e", "elementary charge", "たんいでんか", "電気素量", "でんきそりょう", "素電荷",
                                "そでんか"}},
        }},
        {"電流", {
            {" A （アンペア）", {"A", "ampere", "amp"}},
            {" mA", {"mA", "milliampere", "milliamp", "ミリアンペア"}},
            {" μA", {"uA", "microampere", "microamp", "マイクロアンペア"}},
            {" esu", Esu({"statampere", "statA"})},
            {" emu", Emu({"abampere", "abA", "biot", "Bi"})},
        }},
        {"電位/起電力", {
            {" V （ボルト）", {"V", "volt"}},
            {" μV", {"uV", "microvolt", "マイクロボルト"}},
            {" mV", {"mV", "millivolt", "ミリボルト"}},
            {" kV", {"kV", "kilovolt", "キロボルト"}},
            {" MV", {"MV", "megavolt", "メガボルト"}},
            {" esu", Esu({"statvolt", "statV"})},
            {" emu", Emu({"abvolt", "abV"})},
        }},
        {"電界の強さ", {
            {" V/m", {"V/m", "volt per metre", "volt per meter", "ボルト毎メートル"}},
            {" esu", Esu({"statV/cm", "statvolt per centimetre"})},
            {" emu", Emu({"abV/cm", "abvolt per centimetre"})},
        }},
        {"電束密度", {
            {" C/m2", {"C/m2", "coulomb per square metre", "coulomb per square meter", "クーロン毎平方メートル"}},
            {" esu", Esu({"statC/cm2", "statcoulomb per square centimetre"})},
            {" emu", Emu({"abC/cm2", "abcoulomb per square centimetre"})},
        }},
        {"分極", {
            {" C/m2", {"C/m2", "coulomb per square metre", "coulomb per square meter", "クーロン毎平方メートル"}},
            {" esu", Esu({"statC/cm2", "statcoulomb per square centimetre"})},
            {" emu", Emu({"abC/cm2", "abcoulomb per square centimetre"})},
        }},
        {"電力", {
            {" W （ワット）(=VA)", {"W", "watt"}},
            // Both systems measure power in erg/s.
            {" esu", Esu({"erg/s"})},
            {" emu", Emu({"erg/s"})},
            {" kW", {"kW", "kilowatt", "キロワット"}},
        }},
        {"電気抵抗", {
            {" Ω （オーム）(=V/A)", {"ohm"}},
            {" μΩ", {"uohm", "microohm", "マイクロオーム"}},
            {" mΩ", {"mohm", "milliohm", "ミリオーム"}},
            {" kΩ", {"kohm", "kiloohm", "kilohm", "キロオーム"}},
            {" MΩ", {"Mohm", "megaohm", "megohm", "メガオーム"}},
            {" GΩ", {"Gohm", "gigaohm", "ギガオーム"}},
            {" esu", Esu({"statohm"})},
            {" emu", Emu({"abohm"})},
        }},
        {"キャパシタンス", {
            {" F （ファラド）(=C/V)", {"F", "farad"}},
            {" pF", {"pF", "picofarad", "ピコファラド"}},
            {" nF", {"nF", "nanofarad", "ナノファラド"}},
            {" μF", {"uF", "microfarad", "マイクロファラド"}},
            {" mF", {"mF", "millifarad", "ミリファラド"}},
            {" kF", {"kF", "kilofarad", "キロファラド"}},
            {" esu", Esu({"statfarad", "statF"})},
            {" emu", Emu({"abfarad", "abF"})},
        }},
        {"インダクタンス", {
            {" H （ヘンリー）(=Wb/A)", {"H", "henry"}},
            {" pH", {"pH", "picohenry", "ピコヘンリー"}},
            {" nH", {"nH", "nanohenry", "ナノヘンリー"}},
            {" μH", {"uH", "microhenry", "マイクロヘンリー"}},
            {" mH", {"mH", "millihenry", "ミリヘンリー"}},
            {" kH", {"kH", "kilohenry", "キロヘンリー"}},
            {" esu", Esu({"stathenry", "statH"})},
            {" emu", Emu({"abhenry", "abH"})},
        }},
        {"コンダクタンス", {
            {" S （ジーメンス）(=A/V)", {"S", "siemens", "mho", "シーメンス"}},
            {" nS", {"nS", "nanosiemens", "ナノジーメンス"}},
            {" μS", {"uS", "microsiemens", "マイクロジーメンス"}},
            {" mS", {"mS", "millisiemens", "ミリジーメンス"}},
            {" kS", {"kS", "kilosiemens", "キロジーメンス"}},
            {" MS", {"MS", "megasiemens", "メガジーメンス"}},
            {" esu", Esu({"statsiemens", "statmho"})},
            {" emu", Emu({"absiemens", "abmho"})},
        }},
        {"誘電率", {
            {" F/m", {"F/m", "farad per metre", "farad per meter", "ファラド毎メートル"}},
            {" pF/m", {"pF/m", "picofarad per metre", "ピコファラド毎メートル"}},
            {" nF/m", {"nF/m", "nanofarad per metre", "ナノファラド毎メートル"}},
            {" μF/m", {"uF/m", "microfarad per metre", "マイクロファラド毎メートル"}},
            {" mF/m", {"mF/m", "millifarad per metre", "ミリファラド毎メートル"}},
            {" kF/m", {"kF/m", "kilofarad per metre", "キロファラド毎メートル"}},
            {" esu", Esu()},
            {" emu", Emu()},
        }},
        {"磁束", {
            {" Wb （ウェーバー）(=V・s)", {"Wb", "weber", "ウェーバ"}},
            {" fWb", {"fWb", "femtoweber", "フェムトウェーバー"}},
            {" pWb", {"pWb", "picoweber", "ピコウェーバー"}},
            {" nWb", {"nWb", "nanoweber", "ナノウェーバー"}},
            {" μWb", {"uWb", "microweber", "マイクロウェーバー"}},
            {" mWb", {"mWb", "milliweber", "ミリウェーバー"}},
            {" kWb", {"kWb", "kiloweber", "キロウェーバー"}},
            {" MWb", {"MWb", "megaweber", "メガウェーバー"}},
            {" esu", Esu({"statweber", "statWb"})},
            {" emu", Emu({"abweber", "abWb"})},
            {" Mx （マクスウェル）(=1E-8 Wb)", {"Mx", "maxwell"}},
        }},
        {"磁束密度", {
            {" T （テスラ）(=Wb/m2)", {"T", "tesla"}},
            {" fT", {"fT", "femtotesla", "フェムトテスラ"}},
            {" pT", {"pT", "picotesla", "ピコテスラ"}},
            {" nT", {"nT", "nanotesla", "ナノテスラ"}},
            {" μT", {"uT", "microtesla", "マイクロテスラ"}},
            {" mT", {"mT", "millitesla", "ミリテスラ"}},
            {" kT", {"kT", "kilotesla", "キロテスラ"}},
            {" MT", {"MT", "megatesla", "メガテスラ"}},
            {" esu", Esu({"stattesla", "statT"})},
            {" emu", Emu({"abtesla"})},
            {" G （ガウス）(=1E-4 T)", {"G", "gauss", "Gs"}},
            {" γ （ガンマ）(=1E-9 T)", {"gamma"}},
        }},
        {"磁界の強さ", {
            {" A/m", {"A/m", "ampere per metre", "ampere per meter", "アンペア毎メートル"}},
            {" pA/m", {"pA/m", "picoampere per metre", "ピコアンペア毎メートル"}},
            {" nA/m", {"nA/m", "nanoampere per metre", "ナノアンペア毎メートル"}},
            {" μA/m", {"uA/m", "microampere per metre", "マイクロアンペア毎メートル"}},
            {" mA/m", {"mA/m", "milliampere per metre", "ミリアンペア毎メートル"}},
            {" kA/m", {"kA/m", "kiloampere per metre", "キロアンペア毎メートル"}},
            {" esu", Esu()},
            {" emu", Emu()},
            {" Oe （エルステッド）", {"Oe", "oersted"}},
        }},
        {"透磁率", {
            {" H/m", {"H/m", "henry per metre", "henry per meter", "ヘンリー毎メートル"}},
            {" pH/m", {"pH/m", "picohenry per metre", "ピコヘンリー毎メートル"}},
            {" nH/m", {"nH/m", "nanohenry per metre", "ナノヘンリー毎メートル"}},
            {" μH/m", {"uH/m", "microhenry per metre", "マイクロヘンリー毎メートル"}},
            {" mH/m", {"mH/m", "millihenry per metre", "ミリヘンリー毎メートル"}},
            {" kH/m", {"kH/m", "kilohenry per metre", "キロヘンリー毎メートル"}},
            {" esu", Esu()},
            {" emu", Emu()},
        }},
        {"磁気抵抗", {
            {" 1/H (=A/Wb)", {"1/H", "per henry", "毎ヘンリー", "At/Wb", "ampere-turn per weber"}},
            {" esu", Esu()},
            {" emu", Emu()},
        }},
        {"起磁力/磁位", {
            {" A （アンペア）", {"A", "ampere", "At", "ampere-turn", "アンペアターン"}},
            {" esu", Esu()},
            {" emu", Emu()},
            {" Gi （ギルバート）", {"Gi", "gilbert", "Gb"}},
        }},
        {"磁極", {
            {" Wb （ウェーバー）(=V・s)", {"Wb", "weber", "ウェーバ"}},
            {" esu", Esu()},
            {" emu", Emu()},
        }},
        {"磁化", {
            {" A/m", {"A/m", "ampere per metre", "ampere per meter", "アンペア毎メートル"}},
            {" esu", Esu()},
            {" emu", Emu()},
        }},
    };
    // Returns a reference to the static table, which stays valid for the rest of the program.
    return names;
}

}  // namespace tanikon::catalogue
