/*
 * Declares, for every quantity key, its dimension in SI base dimensions and the key of the row
 * that is its coherent SI unit, in one constant table kept in tab order. Entries whose table has
 * no row worth exactly one base unit carry a baseScale instead: fishing_line is in mm, so 0.001 m.
 * Several keys share one dimension (energy, torque and radiant_heat; length and wavelength), so a
 * dimension alone never picks a quantity. Callers either walk the whole table through
 * QuantityDimensions or find one entry by key through DimensionOfQuantity.
 */
#include "catalogue/quantity_dimensions.hpp"

#include <array>

namespace tanikon::catalogue {

namespace {

using namespace tanikon::dim;

// The joule, kg·m²·s⁻²; every electrical dimension below is built from it in turn, so all of them
// rest on the same base exponents.
constexpr Dimension Energy = Kg * M * M / (S * S);
constexpr Dimension Power = Energy / S;
// W/A, which works out to kg·m²·s⁻³·A⁻¹.
constexpr Dimension Volt = Power / A;
constexpr Dimension Ohm = Volt / A;
// Coulomb per volt: A·s divided by the volt gives kg⁻¹·m⁻²·s⁴·A².
constexpr Dimension Farad = A * S / Volt;
constexpr Dimension Henry = Volt * S / A;
// V·s; magnetic_flux_density divides this by m² to give the tesla, and magnetic_pole uses it
// unchanged.
constexpr Dimension Weber = Volt * S;

// In tab order. Several quantities share a dimension; the test of this
// table lists which, so that a new one is shared knowingly.
constexpr std::array kDimensions{
    QuantityDimension{"length", M, "m"},
    QuantityDimension{"area", M * M, "m2"},
    QuantityDimension{"volume", M * M * M, "m3"},
    QuantityDimension{"wavelength", M, "m"},
    QuantityDimension{"time", S, "s"},
    QuantityDimension{"speed", M / S, "m/s"},
    QuantityDimension{"acceleration", M / (S * S), "m/s2"},
    QuantityDimension{"angular_velocity", Rad / S, "rad/s"},
    QuantityDimension{"plane_angle", Rad, "rad"},
    QuantityDimension{"rotation", Rad / S, "rad/s"},
    QuantityDimension{"frequency", One / S, "Hz"},
    QuantityDimension{"flow", M * M * M / S, "m3/s"},
    QuantityDimension{"pressure", Kg / (M * S * S), "Pa"},
    QuantityDimension{"force", Kg * M / (S * S), "N"},
    QuantityDimension{"energy", Energy, "J"},
    QuantityDimension{"surface_tension", Kg / (S * S), "N/m"},
    QuantityDimension{"mass", Kg, "kg"},
    QuantityDimension{"viscosity", Kg / (M * S), "Pa.s"},
    QuantityDimension{"kinematic_viscosity", M * M / S, "m2/s"},
    QuantityDimension{"power", Power, "W"},
    QuantityDimension{"moment_of_inertia", Kg * M * M, "kg.m2"},
    QuantityDimension{"torque", Energy, "N.m"},
    QuantityDimension{"density", Kg / (M * M * M), "kg/m3"},
    QuantityDimension{"mass_flow", Kg / S, "kg/s"},
    QuantityDimension{"temperature", K, "K"},
    QuantityDimension{"heat_capacity", Energy / K, "J/K"},
    QuantityDimension{"specific_heat", Energy / (Kg * K), "J/(kg.K)"},
    QuantityDimension{"latent_heat", Energy / Kg, "J/kg"},
    QuantityDimension{"thermal_conductivity", Power / (M * K), "W/(m.K)"},
    QuantityDimension{"heat_transfer", Power / (M * M * K), "W/(m2.K)"},
    QuantityDimension{"enthalpy", Energy / Kg, "J/kg"},
    QuantityDimension{"radiant_heat", Energy, "J"},
    QuantityDimension{"heat_generation", Power / (M * M * M), "W/m3"},
    QuantityDimension{"heat_flux", Power / (M * M), "W/m2"},
    QuantityDimension{"linear_expansion", One / K, "1/K"},
    QuantityDimension{"gas_constant", Energy / (Kg * K), "J/(kg.K)"},
    QuantityDimension{"charge", A * S, "C"},
    QuantityDimension{"current", A, "A"},
    QuantityDimension{"potential", Volt, "V"},
    QuantityDimension{"electric_field", Volt / M, "V/m"},
    QuantityDimension{"electric_flux_density", A * S / (M * M), "C/m2"},
    QuantityDimension{"polarization", A * S / (M * M), "C/m2"},
    QuantityDimension{"electric_power", Power, "W"},
    QuantityDimension{"resistance", Ohm, "ohm"},
    QuantityDimension{"capacitance", Farad, "F"},
    QuantityDimension{"inductance", Henry, "H"},
    QuantityDimension{"conductance", One / Ohm, "S"},
    QuantityDimension{"permittivity", Farad / M, "F/m"},
    QuantityDimension{"magnetic_flux", Weber, "Wb"},
    QuantityDimension{"magnetic_flux_density", Weber / (M * M), "T"},
    QuantityDimension{"magnetic_field", A / M, "A/m"},
    QuantityDimension{"permeability", Henry / M, "H/m"},
    QuantityDimension{"reluctance", One / Henry, "1/H"},
    QuantityDimension{"magnetomotive_force", A, "A"},
    QuantityDimension{"magnetic_pole", Weber, "Wb"},
    QuantityDimension{"magnetization", A / M, "A/m"},
    QuantityDimension{"angular_momentum", Kg * M * M / S, "kg.m2/s"},
    QuantityDimension{"torsional_rigidity", Energy / Rad, "N.m/rad"},
    QuantityDimension{"inertia", Kg * M * M, "kg.m2"},
    QuantityDimension{"impact_value", Energy / (M * M), "J/m2"},
    QuantityDimension{"lower_heating_value", Energy / Kg, "J/kg"},
    // The steradian is counted as a pure number, as SI does: lm = cd·sr.
    QuantityDimension{"luminous_flux", Cd, "lm"},
    QuantityDimension{"illuminance", Cd / (M * M), "lx"},
    QuantityDimension{"luminous_exitance", Cd / (M * M), "lm/m2"},
    QuantityDimension{"luminous_intensity", Cd, "cd"},
    QuantityDimension{"luminance", Cd / (M * M), "cd/m2"},
    QuantityDimension{"light_quantity", Cd * S, "lm.s"},
    QuantityDimension{"radioactivity", One / S, "Bq"},
    QuantityDimension{"absorbed_dose", Energy / Kg, "Gy"},
    QuantityDimension{"dose_equivalent", Energy / Kg, "Sv"},
    QuantityDimension{"exposure", A * S / Kg, "C/kg"},
    // Pixels and dots are counted, not measured.
    QuantityDimension{"resolution", One / M, "pixels/m"},
    QuantityDimension{"fishing_sinker", Kg, "g", 0.001L},
    QuantityDimension{"fishing_line", M, "mm", 0.001L},
    // Kept apart from plain numbers, so that a ratio never converts as a count.
    QuantityDimension{"ratio", Ratio, "ratio"},
    // Distance per volume; L/100km, its reciprocal, takes no part in expressions.
    QuantityDimension{"fuel_economy", One / (M * M), "km/L", 1E6L},
};

}  // namespace

// A view of the constant table in tab order; its storage is static, so the span stays valid for
// the whole run.
std::span<const QuantityDimension> QuantityDimensions() { return kDimensions; }

// Compares keys exactly, byte for byte and case-sensitively, and returns the first entry that
// matches. The result points into the static table.
const QuantityDimension* DimensionOfQuantity(std::string_view key) {
    for (const QuantityDimension& d : kDimensions)
        if (d.key == key) return &d;
    // Reached for an unknown key and for the empty key, since no entry's key is empty. The
    // fuel_economy entry shows how baseScale is derived: 1 km/L is 1000 m over 0.001 m³, which is
    // 1E6 m⁻².
    return nullptr;
}

}  // namespace tanikon::catalogue
