// 重さ・力学: stress and pressure, force, work and energy, surface tension, mass, viscosity, kinematic viscosity, power, moment of inertia, torque, density, mass flow.
#include "catalogue/tabs.hpp"
#include "catalogue/unit_table.hpp"

namespace tanikon::catalogue {

const UnitConverter* MassMechanicsConverter(int item) {
    (void)item;
    return nullptr;
}

}  // namespace tanikon::catalogue
