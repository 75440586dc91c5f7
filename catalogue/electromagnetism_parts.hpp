#pragma once
// Internal to the 電磁気 tab: the row shapes its three sources share and the
// quantities the circuit and magnetic sources hand to the tab.
#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

#include "catalogue/unit_table.hpp"

namespace tanikon::catalogue::electromagnetism {

// c², which the esu of the circuit quantities and of permeability carry.
inline Expr LightSpeedSquared() { return LightSpeed * LightSpeed; }

inline constexpr long double kFourPi = 4 * kPi;

// Every esu and emu row answers to its system's name. A CGS unit's own name
// (statvolt, abfarad) goes only where the row's factor is that unit's; where
// a named unit has a row of its own (Mx, G, Oe, Gi) its name stays there.
inline std::vector<std::string_view> Esu(std::initializer_list<std::string_view> own = {}) {
    std::vector<std::string_view> names = {"esu", "electrostatic unit", "静電単位", "せいでんたんい"};
    names.insert(names.end(), own);
    return names;
}

inline std::vector<std::string_view> Emu(std::initializer_list<std::string_view> own = {}) {
    std::vector<std::string_view> names = {"emu", "electromagnetic unit", "電磁単位", "でんじたんい"};
    names.insert(names.end(), own);
    return names;
}

const UnitTable& Resistance();    // 電気抵抗
const UnitTable& Capacitance();   // キャパシタンス
const UnitTable& Inductance();    // インダクタンス
const UnitTable& Conductance();   // コンダクタンス
const UnitTable& Permittivity();  // 誘電率

const UnitTable& MagneticFlux();         // 磁束
const UnitTable& MagneticFluxDensity();  // 磁束密度
const UnitTable& MagneticField();        // 磁界の強さ
const UnitTable& Permeability();         // 透磁率
const UnitTable& Reluctance();           // 磁気抵抗
const UnitTable& Magnetomotive();        // 起磁力/磁位
const UnitTable& MagneticPole();         // 磁極
const UnitTable& Magnetization();        // 磁化

}  // namespace tanikon::catalogue::electromagnetism
