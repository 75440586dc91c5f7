#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "catalogue/catalogue.hpp"
#include "catalogue/unit_expression_names.hpp"

namespace quantity_kinds {

using tanikon::Extended;
using tanikon::PhysicalConstants;
using tanikon::QuantityPlace;
using namespace tanikon::catalogue;

TEST(QuantityKinds, EveryQuantityHasADimensionAndAUnitItsSizesAreToldIn) {
    for (const QuantityPlace& q : AllQuantities()) {
        const std::string_view key = QuantityKey(q);
        EXPECT_NE(DimensionOf(q), nullptr) << key;
        EXPECT_GE(ReferenceUnit(q), 0) << key;
    }
    struct Case {
        const char* quantity;
        const char* coherent;  // empty: the quantity has no row of its coherent unit
    };
    const Case cases[] = {
        {"pressure", "Pa"}, {"plane_angle", "rad"}, {"rotation", "rad/s"}, {"temperature", "K"},
        {"resistance", "ohm"}, {"fishing_sinker", ""}, {"fuel_economy", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(CoherentUnitSymbol(*QuantityWithKey(c.quantity)), c.coherent) << c.quantity;
}

// A new quantity that shares a dimension with others must be added here:
// a conversion by dimension cannot tell them apart.
TEST(QuantityKinds, SharedDimensionsAreTheKnownOnes) {
    std::map<std::string, std::set<std::string>> byDimension;
    for (const QuantityPlace& q : AllQuantities())
        byDimension[DimensionOf(q)->Text()].insert(std::string(QuantityKey(q)));
    std::set<std::set<std::string>> shared;
    for (auto& [text, keys] : byDimension)
        if (keys.size() > 1) shared.insert(keys);
    const std::set<std::set<std::string>> expected{
        {"length", "wavelength", "fishing_line"},
        {"mass", "fishing_sinker"},
        {"energy", "torque", "radiant_heat"},
        {"latent_heat", "enthalpy", "lower_heating_value", "absorbed_dose", "dose_equivalent"},
        {"specific_heat", "gas_constant"},
        {"power", "electric_power"},
        {"moment_of_inertia", "inertia"},
        {"frequency", "radioactivity"},
        {"angular_velocity", "rotation"},
        {"surface_tension", "impact_value"},
        {"electric_flux_density", "polarization"},
        {"magnetic_field", "magnetization"},
        {"current", "magnetomotive_force"},
        {"magnetic_flux", "magnetic_pole"},
        {"illuminance", "luminous_exitance", "luminance"},
        {"luminous_flux", "luminous_intensity"},
        {"temperature", "temperature_difference"},
    };
    EXPECT_EQ(shared, expected);
}

// A row's data is what its conversion does: a linear row goes into the
// unit the sizes are told in by its factor over that unit's, an offset row
// by its line, both ways; a formula row is no straight line, and a heading
// converts nothing. The ways keep their own order of operations, so the
// two agree to rounding, not to the bit.
TEST(QuantityKinds, EveryRowConvertsAsItsDataSays) {
    const PhysicalConstants k = PhysicalConstants::BuiltIn();
    const auto convert = [&k](QuantityPlace q, int from, int to, long double v) -> std::optional<long double> {
        tanikon::NoteSink notes(false);
        tanikon::ConversionContext ctx{from, to, k, notes, std::nullopt};
        const Extended r = FindConverter(q.page, q.item)->Convert(Extended(v), ctx);
        if (ctx.refusal) return std::nullopt;
        return r.value();
    };
    const auto near = [](long double a, long double b) { return std::fabs(a - b) <= 1E-15L * std::fabs(b); };
    int lines = 0, formulas = 0;
    for (const QuantityPlace& q : AllQuantities()) {
        const int ref = ReferenceUnit(q);
        const UnitSize r = *SizeOfUnit(q, ref, k);
        for (int unit = 0; unit < static_cast<int>(UnitLabels(q.page, q.item).size()); ++unit) {
            SCOPED_TRACE(UnitId(q, unit).empty() ? std::string(UnitLabels(q.page, q.item)[unit]) : UnitId(q, unit));
            const UnitSize u = *SizeOfUnit(q, unit, k);
            if (u.kind == UnitSize::Heading) {
                EXPECT_FALSE(convert(q, unit, ref, 1));
                continue;
            }
            if (u.kind == UnitSize::Formula) {
                ++formulas;
                const auto one = convert(q, unit, ref, 1), two = convert(q, unit, ref, 2);
                EXPECT_FALSE(one && two && near(*two, 2 * *one)) << "a straight line declared as a formula";
                continue;
            }
            ++lines;
            EXPECT_NE(u.factor.value(), 0);
            for (long double v : {1.0L, 7.25L, 1234.5L}) {
                const auto in = convert(q, unit, ref, v), out = convert(q, ref, unit, v);
                ASSERT_TRUE(in && out) << v;
                const long double coherentIn = v * u.factor.value() + u.offset.value();
                EXPECT_TRUE(near(*in, (coherentIn - r.offset.value()) / r.factor.value())) << v << " in: " << *in;
                const long double coherentOut = v * r.factor.value() + r.offset.value();
                EXPECT_TRUE(near(*out, (coherentOut - u.offset.value()) / u.factor.value())) << v << " out: " << *out;
            }
        }
    }
    EXPECT_GT(lines, 700);
    EXPECT_EQ(formulas, 2);  // the line's 号 size and L/100km
}

// Labels say what a unit equals ("J (=W・s=N・m)", "Ω （オーム）(=V/A)"):
// each such side that reads as an expression has the row's dimension and
// value, which checks the quantities' dimensions against the catalogue's own words.
TEST(QuantityKinds, LabelsEqualitiesHoldInDimensionAndValue) {
    // Sides that do not read as expressions: "c" there is a cycle, not the
    // speed of light, and the viscosity labels write a product where the
    // unit is kg/(m·s), as the tables they come from do.
    const std::set<std::string> kNotExpressions{"c/s", "kg･s/m", "g・s/cm"};
    const PhysicalConstants constants = PhysicalConstants::BuiltIn();
    int checked = 0;
    for (const QuantityPlace& q : AllQuantities()) {
        const auto& labels = UnitLabels(q.page, q.item);
        for (int unit = 0; unit < static_cast<int>(labels.size()); ++unit) {
            const std::string_view label = labels[unit];
            const size_t open = label.find("(=");
            if (open == std::string_view::npos) continue;
            const tanikon::ResolvedName row = UnitMeasure(q, unit, constants);
            if (!row.measure) continue;
            const std::string_view inside = label.substr(open + 2, label.find(')', open) - open - 2);
            for (size_t start = 0; start <= inside.size();) {
                const size_t eq = std::min(inside.find('=', start), inside.size());
                const std::string side(inside.substr(start, eq - start));
                start = eq + 1;
                const tanikon::ExpressionValue v = EvaluateCatalogueExpression(side, constants);
                if (!v.measure || !v.namesUnits || kNotExpressions.count(side)) continue;
                ++checked;
                EXPECT_EQ(v.measure->dimension, row.measure->dimension)
                    << UnitId(q, unit) << " = " << side << ": " << v.measure->dimension.Text() << " vs "
                    << row.measure->dimension.Text();
                EXPECT_NEAR(static_cast<double>(v.measure->value.value() / row.measure->value.value()), 1.0, 1e-6)
                    << UnitId(q, unit) << " = " << side;
            }
        }
    }
    EXPECT_GT(checked, 20);
}

TEST(UnitExpressionNames, ConvertsPrefixedAndCompoundUnits) {
    const PhysicalConstants c = PhysicalConstants::BuiltIn();
    struct Case {
        const char* text;
        long double base;   // in base units
        const char* like;   // a unit of the same dimension
    };
    const Case cases[] = {
        {"kN/mm2", 1E9L, "Pa"},
        {"mCi", 3.7E7L, "Bq"},
        {"mBq", 1E-3L, "Bq"},              // a prefix as written, not the row MBq
        {"μSv", 1E-6L, "Sv"},
        {"uSv", 1E-6L, "Sv"},
        {"GWh", 3.6E12L, "J"},
        {"TJ", 1E12L, "J"},
        {"mbar", 100, "Pa"},
        {"kN", 1000, "N"},                 // not the knot in another case
        {"A", 1, "C/s"},                   // not the are in another case
        {"MPa", 1E6L, "Pa"},               // a row of its own, found first
        {"ft3", 0.3048L * 0.3048L * 0.3048L, "m3"},
        {"W/(m·K)", 1, "W/m/K"},
        {"kcal/(kg·℃)", 4186.8L, "J/(kg·K)"},  // within a compound unit a degree is a difference
        {"℉/ft", 1 / (1.8L * 0.3048L), "K/m"},
        {"100 V * 15 A", 1500, "W"},
        {"3/8 in", 0.009525L, "m"},
        {"10 m * 1000 kg/m3 * 9.80665 m/s2", 98066.5L, "Pa"},
        {"1 atm + 1 kgf/cm2", 101325 + 98066.5L, "Pa"},
    };
    for (const Case& k : cases) {
        const tanikon::ExpressionValue v = EvaluateCatalogueExpression(k.text, c);
        ASSERT_TRUE(v.measure) << k.text << ": " << v.error;
        const tanikon::ExpressionValue like = EvaluateCatalogueExpression(k.like, c);
        ASSERT_TRUE(like.measure) << k.like << ": " << like.error;
        EXPECT_EQ(v.measure->dimension, like.measure->dimension) << k.text;
        EXPECT_NEAR(static_cast<double>(v.measure->value.value() / k.base), 1.0, 1e-15) << k.text;
    }
}

TEST(UnitExpressionNames, RefusesOffsetsFlippedPrefixesAndMixedSums) {
    const PhysicalConstants c = PhysicalConstants::BuiltIn();
    struct Case {
        const char* text;
        const char* says;
    };
    const Case cases[] = {
        {"20 ℃", "'℃' has an offset"},  // alone a reading, which only its row converts
        {"号/m", "'号' is not a plain multiple"},
        {"5 xyz", "unknown unit 'xyz'"},
        {"mpa", "did you mean 'MPa'"},   // a case never changes a prefix
        {"1 m + 1 kg", "cannot add '1 kg' (kg) to '1 m' (m)"},
    };
    for (const Case& k : cases) {
        const tanikon::ExpressionValue v = EvaluateCatalogueExpression(k.text, c);
        EXPECT_FALSE(v.measure) << k.text;
        EXPECT_NE(v.error.find(k.says), std::string::npos) << k.text << ": " << v.error;
    }
}

}  // namespace quantity_kinds
