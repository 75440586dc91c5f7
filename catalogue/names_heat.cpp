// Names people type for the units of 熱.
#include "catalogue/unit_names.hpp"

namespace tanikon::catalogue {

namespace {

// 比熱 and ガス定数 list the same units, as do 潜熱 and エンタルピー.
const std::vector<UnitNames>& PerMassKelvinNames() {
    // The vector is a function-local static, built on the first call and reused on every later
    // one. HeatNames can therefore call this helper while its own static is being initialised,
    // without depending on the order in which globals of different sources are built. Each row
    // pairs a display label, such as " J/(kg・K)", with the spellings listed after it. The Rankine
    // rows carry no Japanese spelling, only the degR and °R forms and an English name.
    static const std::vector<UnitNames> units = {
        {" J/(kg・K)", {"J/(kg.K)", "J/kgK", "joule per kilogram kelvin", "ジュール毎キログラム毎ケルビン"}},
        {" kJ/(kg・K)", {"kJ/(kg.K)", "kJ/kgK", "kilojoule per kilogram kelvin",
                         "キロジュール毎キログラム毎ケルビン"}},
        {" J/(g・K)", {"J/(g.K)", "J/gK", "joule per gram kelvin", "ジュール毎グラム毎ケルビン"}},
        {" cal/(kg・K)", {"cal/(kg.K)", "cal/kgK", "calorie per kilogram kelvin",
                          "カロリー毎キログラム毎ケルビン"}},
        {" kcal/(kg・K)", {"kcal/(kg.K)", "kcal/kgK", "kilocalorie per kilogram kelvin",
                           "キロカロリー毎キログラム毎ケルビン"}},
        {" cal/(g・K)", {"cal/(g.K)", "cal/gK", "calorie per gram kelvin", "カロリー毎グラム毎ケルビン"}},
        {" Btu/(kg・゜R)", {"Btu/(kg.degR)", "Btu/(kg.°R)", "BTU per kilogram degree rankine"}},
        {" Btu/(g・゜R)", {"Btu/(g.degR)", "Btu/(g.°R)", "BTU per gram degree rankine"}},
        {" Btu/(lb・゜R)", {"Btu/(lb.degR)", "Btu/(lb.°R)", "Btu/lbR", "BTU per pound degree rankine"}},
    };
    // Returns a reference to that one static object, which stays valid for the rest of the
    // program, so the 比熱 and ガス定数 entries both get their rows from this same object.
    return units;
}

// Per-mass units without temperature, shared by the 潜熱/顕熱 and エンタルピー entries, so an alias added
// here reaches both quantities.
const std::vector<UnitNames>& PerMassNames() {
    // Same lazy static as PerMassKelvinNames. The Btu rows list no Japanese spelling, and only the
    // per-pound row also accepts the lbm form, so typing "Btu/lbm" finds " Btu/lb" and no other
    // row of this list.
    static const std::vector<UnitNames> units = {
        {" J/kg", {"J/kg", "joule per kilogram", "ジュール毎キログラム"}},
        {" kJ/kg", {"kJ/kg", "kilojoule per kilogram", "キロジュール毎キログラム"}},
        {" J/g", {"J/g", "joule per gram", "ジュール毎グラム"}},
        {" cal/kg", {"cal/kg", "calorie per kilogram", "カロリー毎キログラム"}},
        {" kcal/kg", {"kcal/kg", "kilocalorie per kilogram", "キロカロリー毎キログラム"}},
        {" cal/g", {"cal/g", "calorie per gram", "カロリー毎グラム"}},
        {" Btu/kg", {"Btu/kg", "BTU per kilogram"}},
        {" Btu/g", {"Btu/g", "BTU per gram"}},
        {" Btu/oz", {"Btu/oz", "BTU per ounce"}},
        {" Btu/lb", {"Btu/lb", "Btu/lbm", "BTU per pound"}},
    };
    // The reference stays valid for the program's life, like the one PerMassKelvinNames returns.
    return units;
}

}  // namespace

// Builds the whole heat catalogue once, as an outer list of quantities in the order written here,
// each a heading such as "温度" with its unit rows. Four of the entries take their rows from the two
// helpers above instead of writing them out, so 比熱 matches ガス定数 and 潜熱 matches エンタルピー row for row.
const std::vector<QuantityNames>& HeatNames() {
    static const std::vector<QuantityNames> names = {
        {"温度", {
            {" K （ケルビン）", {"K", "kelvin"}},
            {" ℃ （摂氏）", {"degC", "°C", "C", "せっし", "celsius", "centigrade", "セルシウス度"}},
            {" ゜F （華氏）", {"degF", "°F", "F", "かし", "fahrenheit", "ファーレンハイト"}},
            {" ゜R （ランキン温度）", {"degR", "°R", "R", "rankine", "ランキン"}},
        }},
        {"熱容量/エントロピー", {
            {" J/K", {"J/K", "joule per kelvin", "ジュール毎ケルビン"}},
            {" kJ/K", {"kJ/K", "kilojoule per kelvin", "キロジュール毎ケルビン"}},
            {" cal/K", {"cal/K", "calorie per kelvin", "カロリー毎ケルビン"}},
            {" kcal/K", {"kcal/K", "kilocalorie per kelvin", "キロカロリー毎ケルビン"}},
            {" cal/℃", {"cal/degC", "cal/°C", "calorie per degree celsius"}},
            {" kcal/℃", {"kcal/degC", "kcal/°C", "kilocalorie per degree celsius"}},
            {" Btu/゜R", {"Btu/degR", "Btu/°R", "BTU per degree rankine"}},
        }},
        {"比熱/質量エントロピー", PerMassKelvinNames()},
        {"潜熱/顕熱", PerMassNames()},
        {"熱伝導率", {
            {" W/(m・K)　(=J/(s・m・K))", {"W/(m.K)", "W/mK", "watt per metre kelvin", "watt per meter kelvin",
                                          "ワット毎メートル毎ケルビン"}},
            {" kcal/(m・h・℃)", {"kcal/(m.h.degC)", "kcal/mh°C", "kilocalorie per metre hour degree celsius"}},
            {" kcal/(m・min・℃)", {"kcal/(m.min.degC)", "kilocalorie per metre minute degree celsius"}},
            {" kcal/(m・s・℃)", {"kcal/(m.s.degC)", "kcal/ms°C", "kilocalorie per metre second degree celsius"}},
            {" cal/(cm・s・℃)", {"cal/(cm.s.degC)", "cal/cms°C", "calorie per centimetre second degree celsius"}},
            {" Btu/(ft･h・゜F)", {"Btu/(ft.h.degF)", "Btu/(hr.ft.degF)", "BTU per hour foot degree fahrenheit"}},
            {" Btu/(ft･min・゜F)", {"Btu/(ft.min.degF)", "BTU per minute foot degree fahrenheit"}},
            {" Btu/(ft･s・゜F)", {"Btu/(ft.s.degF)", "BTU per second foot degree fahrenheit"}},
            {" Btu/(in･h・゜F)", {"Btu/(in.h.degF)", "Btu/(hr.in.degF)", "BTU per hour inch degree fahrenheit"}},
            {" Btu/(in･min・゜F)", {"Btu/(in.min.degF)", "BTU per minute inch degree fahrenheit"}},
            {" Btu/(in･s・゜F)", {"Btu/(in.s.degF)", "BTU per second inch degree fahrenheit"}},
        }},
        {"熱伝達率", {
            {" W/(m2･K)　(=J/(s・m2・K))", {"W/(m2.K)", "W/m2K", "watt per square metre kelvin",
                                            "watt per square meter kelvin", "ワット毎平方メートル毎ケルビン"}},
            {" kcal/(m2･h・℃)", {"kcal/(m2.h.degC)", "kcal/m2h°C",
                                "kilocalorie per square metre hour degree celsius"}},
            {" kcal/(m2･min・℃)", {"kcal/(m2.min.degC)", "kilocalorie per square metre minute degree celsius"}},
            {" kcal/(m2･s・℃)", {"kcal/(m2.s.degC)", "kilocalorie per square metre second degree celsius"}},
            {" Btu/(ft2・h・゜F)", {"Btu/(ft2.h.degF)", "Btu/(hr.ft2.degF)",
                                  "BTU per hour square foot degree fahrenheit"}},
            {" Btu/(ft2・min・゜F)", {"Btu/(ft2.min.degF)", "BTU per minute square foot degree fahrenheit"}},
            {" Btu/(ft2・s・゜F)", {"Btu/(ft2.s.degF)", "BTU per second square foot degree fahrenheit"}},
            {" Btu/(in2・h・゜F)", {"Btu/(in2.h.degF)", "Btu/(hr.in2.degF)",
                                  "BTU per hour square inch degree fahrenheit"}},
            {" Btu/(in2・min・゜F)", {"Btu/(in2.min.degF)", "BTU per minute square inch degree fahrenheit"}},
            {" Btu/(in2・s・゜F)", {"Btu/(in2.s.degF)", "BTU per second square inch degree fahrenheit"}},
        }},
        {"エンタルピー", PerMassNames()},
        {"容積当たり熱発生率", {
            {" W/m3　(=J/(s・m3))", {"W/m3", "watt per cubic metre", "watt per cubic meter", "ワット毎立方メートル"}},
            {" kcal/(m3･h)", {"kcal/(m3.h)", "kcal/m3h", "kilocalorie per cubic metre hour"}},
            {" kcal/(m3･min)", {"kcal/(m3.min)", "kilocalorie per cubic metre minute"}},
            {" kcal/(m3･s)", {"kcal/(m3.s)", "kilocalorie per cubic metre second"}},
            {" Btu/(ft3・h)", {"Btu/(ft3.h)", "Btu/(hr.ft3)", "BTU per hour cubic foot"}},
            {" Btu/(ft3・min)", {"Btu/(ft3.min)", "BTU per minute cubic foot"}},
            {" Btu/(ft3・s)", {"Btu/(ft3.s)", "BTU per second cubic foot"}},
            {" Btu/(in3・h)", {"Btu/(in3.h)", "Btu/(hr.in3)", "BTU per hour cubic inch"}},
            {" Btu/(in3・min)", {"Btu/(in3.min)", "BTU per minute cubic inch"}},
            {" Btu/(in3・s)", {"Btu/(in3.s)", "BTU per second cubic inch"}},
        }},
        {"熱流速/熱流密度", {
            {" W/m2 (=J/(s・m2))", {"W/m2", "watt per square metre", "watt per square meter", "ワット毎平方メートル"}},
            {" kcal/(m2・s)", {"kcal/(m2.s)", "kilocalorie per square metre second"}},
            {" kcal/(m2・min)", {"kcal/(m2.min)", "kilocalorie per square metre minute"}},
            {" kcal/(m2・h)", {"kcal/(m2.h)", "kcal/m2h", "kilocalorie per square metre hour"}},
            {" Btu/(ft2･s)", {"Btu/(ft2.s)", "BTU per second square foot"}},
            {" Btu/(ft2･min)", {"Btu/(ft2.min)", "BTU per minute square foot"}},
            {" Btu/(ft2･h", {"Btu/(ft2.h)", "Btu/(hr.ft2)", "BTU per hour square foot"}},
            {" Btu/(in2･s)", {"Btu/(in2.s)", "BTU per second square inch"}},
            {" Btu/(in2･min)", {"Btu/(in2.min)", "BTU per minute square inch"}},
            {" Btu/(in2･h)", {"Btu/(in2.h)", "Btu/(hr.in2)", "BTU per hour square inch"}},
        }},
        {"線膨張係数", {
            {" 1/K (=1/℃)", {"1/K", "/K", "1/degC", "per kelvin", "毎ケルビン"}},
            {" ppm/K　(=1E-6/K)", {"ppm/K", "ppm/degC", "ppm/°C", "ppm per kelvin"}},
            {" 1/゜F (=1/゜R)", {"1/degF", "1/°F", "1/°R", "/°F", "per degree fahrenheit"}},
        }},
        {"ガス定数", PerMassKelvinNames()},
    };
    // Callers share the one static list by reference and get no fresh copy per call.
    return names;
}

}  // namespace tanikon::catalogue
