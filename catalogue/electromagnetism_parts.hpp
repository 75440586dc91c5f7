#pragma once
// Internal to the 電磁気 tab: the row shapes its three sources share and the
// quantities the circuit and magnetic sources hand to the tab.
#include <string_view>
#include <utility>

#include "catalogue/unit_table.hpp"

namespace tanikon::catalogue::electromagnetism {

// c², which the esu of the circuit quantities and of permeability carry.
inline Expr LightSpeedSquared() { return LightSpeed * LightSpeed; }

inline constexpr long double kFourPi = 4 * kPi;

const UnitConverter& Resistance();    // 電気抵抗
const UnitConverter& Capacitance();   // キャパシタンス
const UnitConverter& Inductance();    // インダクタンス
const UnitConverter& Conductance();   // コンダクタンス
const UnitConverter& Permittivity();  // 誘電率

const UnitConverter& MagneticFlux();         // 磁束
const UnitConverter& MagneticFluxDensity();  // 磁束密度
const UnitConverter& MagneticField();        // 磁界の強さ
const UnitConverter& Permeability();         // 透磁率
const UnitConverter& Reluctance();           // 磁気抵抗
const UnitConverter& Magnetomotive();        // 起磁力/磁位
const UnitConverter& MagneticPole();         // 磁極
const UnitConverter& Magnetization();        // 磁化

}  // namespace tanikon::catalogue::electromagnetism
