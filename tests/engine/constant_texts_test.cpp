// The constant texts through the input evaluation: in list order, stopping
// at the first that fails.
#include <gtest/gtest.h>

#include "engine/constants/constant_texts.hpp"
#include "engine/number/errors.hpp"

namespace tanikon {
namespace {
namespace constant_texts {  // built in one unit with its neighbours

ConstantTexts Texts(std::initializer_list<std::pair<std::size_t, const char*>> changed) {
    ConstantTexts texts;
    for (std::size_t i = 0; i < texts.size(); ++i) texts[i] = kConstantTable[i].defaultText;
    for (const auto& [index, text] : changed) texts[index] = text;
    return texts;
}

long double ThroughDouble(double value) { return Extended::FromDouble(value).value(); }

TEST(ConstantTexts, AllReadInListOrder) {
    PhysicalConstants constants = PhysicalConstants::BuiltIn();
    EvaluateConstantTexts(Texts({{1, "9.8"}, {10, " 2E-3 "}}), true, nullptr, constants);
    EXPECT_EQ(constants.Gravity.value(), ThroughDouble(9.8));
    EXPECT_EQ(constants.RemOfYear.value(), ThroughDouble(2E-3));
    // The defaults go through a double, like any text.
    EXPECT_EQ(constants.MmHg.value(), ThroughDouble(133.32236842105263157894));
}

TEST(ConstantTexts, TheFirstFailureStopsTheRest) {
    struct Case {
        std::size_t failing;
        const char* text;
        std::string_view kind;
    };
    const Case cases[] = {{0, "abc", "EConvertError"}, {3, "1E400", "EOverflow"}, {10, "", "EConvertError"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.failing);
        PhysicalConstants constants = PhysicalConstants::BuiltIn();
        constants.Calorie = Extended(1.0L);  // the seventh, past every failure but one
        std::size_t failed = 99;
        try {
            EvaluateConstantTexts(Texts({{c.failing, c.text}, {1, "9.8"}}), true, nullptr, constants, &failed);
            ADD_FAILURE() << "no error";
        } catch (const Exception& e) {
            EXPECT_EQ(e.kindName(), c.kind);
        }
        EXPECT_EQ(failed, c.failing);
        EXPECT_EQ(constants.Gravity.value(), c.failing > 1 ? ThroughDouble(9.8) : 9.80665L);
        EXPECT_EQ(constants.Calorie.value(), c.failing > 6 ? ThroughDouble(4.1868) : 1.0L);
    }
}

}  // namespace constant_texts
}  // namespace
}  // namespace tanikon
