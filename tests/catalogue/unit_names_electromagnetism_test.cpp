/*
 * Tests the electromagnetism tab's unit names, first with the shared name checks and one allowed
 * duplicate, then by the value each listed CGS name leads to. The second test finds each
 * quantity's item by its caption with ItemOf. It then scans the converter's rows for the first one
 * that carries the name, converts through the test support's Convert, and checks that the result
 * matches a value built from c and pi.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "catalogue_test_support.hpp"
#include "unit_names_checks.hpp"

using namespace tanikon;

namespace {
namespace unit_names_electromagnetism {  // built in one unit with its neighbours

constexpr int kElectromagnetism = 3;

TEST(UnitNames, ElectromagnetismNamesAreSound) {
    test::ExpectNamesOnTab({kElectromagnetism, {{"電力", "erg/s"}}});  // esu and emu power are both erg/s
}

// A CGS unit's name leads to a row worth that unit, in the quantity's first
// unit; a name on a row with another factor would send users astray.
TEST(UnitNames, CgsNamesSitOnRowsOfTheirSize) {
    // c is the speed of light in m/s, so statvolt expects c·1e-6 ≈ 299.79 and abvolt expects 1e-8.
    constexpr double c = 299792458.0, pi = std::numbers::pi;
    struct Case {
        std::string_view quantity, name;
        double inFirstUnit;
    };
    const Case cases[] = {
        {"電荷/電束", "statcoulomb", 0.1 / c},  {"電荷/電束", "abcoulomb", 10},
        {"電流", "statampere", 0.1 / c},        {"電流", "abampere", 10},
        {"電位/起電力", "statvolt", c * 1e-6},  {"電位/起電力", "abvolt", 1e-8},
        {"電界の強さ", "statV/cm", c * 1e-4},   {"電界の強さ", "abV/cm", 1e-6},
        {"電束密度", "statC/cm2", 1e3 / (4 * pi * c)}, {"電束密度", "abC/cm2", 1e5 / (4 * pi)},
        {"分極", "statC/cm2", 1e3 / c},         {"分極", "abC/cm2", 1e5},
        {"電力", "erg/s", 1e-7},
        {"電気抵抗", "statohm", c * c * 1e-5},  {"電気抵抗", "abohm", 1e-9},
        {"キャパシタンス", "statfarad", 1e5 / (c * c)}, {"キャパシタンス", "abfarad", 1e9},
        {"インダクタンス", "stathenry", c * c * 1e-5}, {"インダクタンス", "abhenry", 1e-9},
        {"コンダクタンス", "statsiemens", 1e5 / (c * c)}, {"コンダクタンス", "absiemens", 1e9},
        {"磁束", "statweber", c * 1e-6},        {"磁束", "abweber", 1e-8},
        {"磁束", "maxwell", 1e-8},
        {"磁束密度", "stattesla", c * 1e-2},    {"磁束密度", "abtesla", 1e-4},
        {"磁束密度", "gauss", 1e-4},            {"磁束密度", "gamma", 1e-9},
        {"磁界の強さ", "oersted", 1e3 / (4 * pi)},
        {"起磁力/磁位", "gilbert", 10 / (4 * pi)},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.quantity) + " " + std::string(k.name));
        const int item = test::ItemOf(kElectromagnetism, k.quantity);
        const UnitConverter& converter = *catalogue::FindConverter(kElectromagnetism, item);
        int unit = -1;
        // The loop stops at the first row that carries the name, so a name repeated on later rows
        // is judged by that first row only.
        for (int u = 0; u < static_cast<int>(converter.labels().size()) && unit < 0; ++u) {
            const auto& names = converter.names(u);
            if (std::find(names.begin(), names.end(), k.name) != names.end()) unit = u;
        }
        ASSERT_GE(unit, 0) << "no row carries the name";
        const double got = static_cast<double>(test::Convert(kElectromagnetism, item, unit, 0, 1).value.value());
        // Comparing the ratio makes the tolerance relative, so values as small as abohm's 1e-9 are
        // still held to twelve digits.
        EXPECT_NEAR(got / k.inFirstUnit, 1.0, 1e-12);
    }
}

}  // namespace unit_names_electromagnetism
}  // namespace
