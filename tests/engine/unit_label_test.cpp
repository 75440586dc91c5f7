// What a unit label says: its symbol and the readings in its brackets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/text/unit_label.hpp"

using namespace tanikon;

namespace {
namespace unit_label {  // built in one unit with its neighbours

// A label's symbol is what comes before its readings; leading spaces go, while brackets inside the
// symbol, as in "W/(m・K)" or "gal（米）", and inner spaces, as in "au of time", stay.
TEST(UnitLabel, LeadingSymbol) {
    const std::pair<const char*, const char*> cases[] = {
        {" ft （フィート）", "ft"},
        {" m", "m"},
        {" a  （アール）", "a"},
        {" 坪（=歩,平方間）", "坪"},
        {" 平方帖（じょう）", "平方帖"},
        {" 反（=段）（たん）", "反"},
        {" t (=short t(米トン))", "t"},
        {" W/(m・K)　(=J/(s・m・K))", "W/(m・K)"},
        {" Btu/(kg・゜R)", "Btu/(kg・゜R)"},
        {" gal（米）（米ガロン）", "gal（米）"},
        {" fluid oz.（米）（米液量オンス）", "fluid oz.（米）"},
        {" gal（英）/min", "gal（英）/min"},
        {" PS(仏)", "PS(仏)"},
        {" au of time", "au of time"},
        {"lb・ft2", "lb・ft2"},
        {" Wb （ウェーバー）(=V・s)", "Wb"},
    };
    for (auto [label, symbol] : cases) EXPECT_EQ(LeadingSymbol(label), symbol) << label;
}

// Readings are the texts in a label's brackets, split at "=" and ","; a bracket nested inside
// gives a further reading, and a label without brackets gives none.
TEST(UnitLabel, ReadingsInBrackets) {
    using R = std::vector<std::string>;
    const std::pair<const char*, R> cases[] = {
        {" m", {}},
        {" ft （フィート）", {"フィート"}},
        {" 坪（=歩,平方間）", {"歩", "平方間"}},
        {" 厘 （=勺（しゃく））", {"勺", "しゃく"}},
        {" Hz (=1/s=c/s)", {"1/s", "c/s"}},
        {" 撮 （=才？）（さい））", {"才？", "さい"}},  // the list's own stray bracket
        {" t (=short t(米トン))", {"short t", "米トン"}},
    };
    for (const auto& [label, readings] : cases) EXPECT_EQ(LabelReadings(label), readings) << label;
}

}  // namespace unit_label
}  // namespace
