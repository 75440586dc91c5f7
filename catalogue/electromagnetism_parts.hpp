#pragma once
// Internal to the 電磁気 tab: the row shapes its three sources share and the
// quantities the circuit and magnetic sources hand to the tab's switch.
#include <string_view>
#include <utility>

#include "catalogue/unit_table.hpp"

namespace tanikon::catalogue::electromagnetism {

// c², which the esu of the circuit quantities and of permeability carry.
inline Expr LightSpeedSquared() { return LightSpeed * LightSpeed; }

inline constexpr long double kFourPi = 4 * kPi;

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
