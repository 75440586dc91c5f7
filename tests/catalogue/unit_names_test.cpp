// The names written on the rows, held to sense: every unit answers to at
// least one name, a heading to none, and no name is blank, repeated in its
// row or given to two units of a quantity unless that is meant.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "catalogue_test_support.hpp"

using namespace tanikon;

namespace {
namespace unit_names {  // built in one unit with its neighbours

TEST(UnitNames, EveryQuantitysNamesAreSound) {
    // (quantity, name) given to two rows on purpose: the 畳 of each region,
    // US and imperial measures, the two knots, the refrigeration tons, the
    // gauge pressures, and esu and emu power, both erg/s.
    const std::set<std::pair<std::string_view, std::string_view>> shared = {
        {"area", "畳"}, {"area", "じょう"}, {"area", "たたみ"},
        {"volume", "fl oz"}, {"volume", "floz"}, {"volume", "fl.oz"}, {"volume", "fluid ounce"}, {"volume", "gi"}, {"volume", "gill"},
        {"volume", "pt"}, {"volume", "pint"}, {"volume", "qt"}, {"volume", "quart"},
        {"volume", "gal"}, {"volume", "gallon"},
        {"flow", "gal/min"}, {"speed", "kt"}, {"density", "lb/gal"},
        {"power", "RT"}, {"power", "冷凍トン"}, {"power", "れいとうとん"},
        {"pressure", "ゲージ圧"}, {"pressure", "げーじあつ"},
        {"electric_power", "erg/s"},
    };
    for (const QuantityPlace q : catalogue::AllQuantities()) {
        const std::string_view key = catalogue::QuantityKey(q);
        SCOPED_TRACE(std::string(key));
        const UnitConverter& converter = *catalogue::FindConverter(q.page, q.item);
        const auto& labels = converter.labels();
        std::map<std::string_view, std::string_view> ownerOf;  // name -> label
        for (int unit = 0; unit < static_cast<int>(labels.size()); ++unit) {
            SCOPED_TRACE(std::string(labels[unit]));
            const auto& names = converter.names(unit);
            if (converter.isHeading(unit)) {
                EXPECT_TRUE(names.empty()) << "a heading names no unit";
                continue;
            }
            EXPECT_FALSE(names.empty()) << "no names";
            std::set<std::string_view> seen;
            for (std::string_view name : names) {
                EXPECT_TRUE(!name.empty() && name.front() != ' ' && name.back() != ' ')
                    << "'" << name << "' is empty or has a blank at an end";
                EXPECT_TRUE(seen.insert(name).second) << "'" << name << "' twice in the row";
                auto [owner, fresh] = ownerOf.emplace(name, labels[unit]);
                EXPECT_TRUE(fresh || shared.contains({key, name}))
                    << "'" << name << "' also names \"" << owner->second << "\"";
            }
        }
    }
}

// A CGS unit's name leads to a row worth that unit, in the quantity's first
// unit; a name on a row with another factor would send users astray.
TEST(UnitNames, CgsNamesSitOnRowsOfTheirSize) {
    constexpr double c = 299792458.0, pi = std::numbers::pi;
    struct Case {
        std::string_view quantity, name;
        double inFirstUnit;
    };
    const Case cases[] = {
        {"charge", "statcoulomb", 0.1 / c}, {"charge", "abcoulomb", 10},
        {"current", "statampere", 0.1 / c}, {"current", "abampere", 10},
        {"potential", "statvolt", c * 1e-6}, {"potential", "abvolt", 1e-8},
        {"electric_field", "statV/cm", c * 1e-4}, {"electric_field", "abV/cm", 1e-6},
        {"electric_flux_density", "statC/cm2", 1e3 / (4 * pi * c)},
        {"electric_flux_density", "abC/cm2", 1e5 / (4 * pi)},
        {"polarization", "statC/cm2", 1e3 / c}, {"polarization", "abC/cm2", 1e5},
        {"electric_power", "erg/s", 1e-7},
        {"resistance", "statohm", c * c * 1e-5}, {"resistance", "abohm", 1e-9},
        {"capacitance", "statfarad", 1e5 / (c * c)}, {"capacitance", "abfarad", 1e9},
        {"inductance", "stathenry", c * c * 1e-5}, {"inductance", "abhenry", 1e-9},
        {"conductance", "statsiemens", 1e5 / (c * c)}, {"conductance", "absiemens", 1e9},
        {"magnetic_flux", "statweber", c * 1e-6}, {"magnetic_flux", "abweber", 1e-8},
        {"magnetic_flux", "maxwell", 1e-8},
        {"magnetic_flux_density", "stattesla", c * 1e-2}, {"magnetic_flux_density", "abtesla", 1e-4},
        {"magnetic_flux_density", "gauss", 1e-4}, {"magnetic_flux_density", "gamma", 1e-9},
        {"magnetic_field", "oersted", 1e3 / (4 * pi)},
        {"magnetomotive_force", "gilbert", 10 / (4 * pi)},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.quantity) + " " + std::string(k.name));
        const auto q = catalogue::QuantityWithKey(k.quantity);
        ASSERT_TRUE(q);
        const UnitConverter& converter = *catalogue::FindConverter(q->page, q->item);
        int unit = -1;
        for (int u = 0; u < static_cast<int>(converter.labels().size()) && unit < 0; ++u) {
            const auto& names = converter.names(u);
            if (std::find(names.begin(), names.end(), k.name) != names.end()) unit = u;
        }
        ASSERT_GE(unit, 0) << "no row carries the name";
        const double got = static_cast<double>(test::Convert(q->page, q->item, unit, 0, 1).value.value());
        EXPECT_NEAR(got / k.inFirstUnit, 1.0, 1e-12);
    }
}

}  // namespace unit_names
}  // namespace
