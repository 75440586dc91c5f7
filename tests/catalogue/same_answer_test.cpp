// Quantities that convert the named units alike are one choice.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/catalogue.hpp"
#include "catalogue/names.hpp"
#include "catalogue/same_answer.hpp"

using namespace tanikon;
using namespace tanikon::catalogue;

namespace {
namespace same_answer_test {

std::vector<std::string> Choices(const std::vector<std::string_view>& names) {
    std::vector<std::string> keys;
    for (const QuantityPlace& q : WithoutSameAnswers(QuantitiesNamingUnits(names), names))
        keys.emplace_back(QuantityKey(q));
    return keys;
}

TEST(SameAnswer, AlikeQuantitiesAreOneChoice) {
    using N = std::vector<std::string_view>;
    using K = std::vector<std::string>;
    struct Case {
        N names;
        K choices;
    };
    const Case cases[] = {
        {{"m", "ft"}, {"length"}},            // one table under two captions
        {{"ft", "尺"}, {"length"}},
        {{"m"}, {"length"}},                  // a table reads every unit: the same table only
        {{"J", "kcal"}, {"energy"}},          // 輻射熱 shows the energy table
        {{"W", "kW"}, {"power"}},             // two tables that take W to kW alike
        {{"W"}, {"power", "electric_power"}},  // whose lists differ
        {{"分", "町"}, {"length", "area"}},   // a tenth of 尺 and of 坪
        {{"ppm", "%"}, {"ratio"}},
    };
    for (const Case& c : cases) {
        std::string shown;
        for (std::string_view n : c.names) shown += std::string(n) + " ";
        EXPECT_EQ(Choices(c.names), c.choices) << shown;
    }
}

TEST(SameAnswer, NeedsEveryNameToNameOneUnit) {
    const QuantityPlace length = *QuantityWithKey("length");
    const QuantityPlace wavelength = *QuantityWithKey("wavelength");
    const QuantityPlace power = *QuantityWithKey("power");
    const QuantityPlace electric = *QuantityWithKey("electric_power");
    EXPECT_TRUE(GiveTheSameAnswer(length, wavelength, {"xyzzy"}));  // the same table answers alike
    EXPECT_FALSE(GiveTheSameAnswer(power, electric, {"W", "xyzzy"}));
    EXPECT_FALSE(GiveTheSameAnswer(power, electric, {"W", "PS"}));  // PS is no electric power
}

// Units are alike by their rows' data: one dimension, one factor, one
// offset; a formula unit only to itself.
TEST(SameAnswer, UnitsAreAlikeByDimensionFactorAndOffset) {
    struct Case {
        const char* a;
        const char* b;
        bool alike;
    };
    const Case cases[] = {
        {"power.kW", "electric_power.kW", true},      // two tables, one factor
        {"energy.kgf.m", "torque.kgf.m", true},       // one dimension, one factor read from Gravity
        {"pressure.mmAq", "pressure.kgf/m2", true},   // two rows of one size
        {"energy.J", "power.kW", false},              // another dimension
        {"pressure.kPa", "pressure.kPa(G)", false},   // one factor, another offset
        {"temperature.K", "temperature.degC", false},
        {"temperature.degC", "temperature.degC", true},
        {"fishing_line.号", "fishing_line.号", true},  // a formula, only to itself
        {"fishing_line.号", "fishing_line.mm", false},
    };
    for (const Case& c : cases) {
        const std::optional<UnitPlace> a = UnitWithId(c.a), b = UnitWithId(c.b);
        ASSERT_TRUE(a && b) << c.a << " " << c.b;
        EXPECT_EQ(UnitsAlike(*a, *b), c.alike) << c.a << " " << c.b;
    }
}

}  // namespace same_answer_test
}  // namespace
