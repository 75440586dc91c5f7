#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/settings/recent_units.hpp"

using namespace tanikon;

namespace {
namespace recent_units {  // built in one unit with its neighbours

// A hand-edited or older file never puts a unit outside the list, twice or
// past the five into the lists.
TEST(RecentUnits, StoredTextIsReadLeniently) {
    const struct {
        const char* text;
        std::vector<int> units;
    } cases[] = {
        {"", {}},
        {"3,0,12", {3, 0, 12}},
        {"3,3,x,-1,20,,4", {3, 4}},  // 20 is past a list of 20
        {"1,2,3,4,5,6", {1, 2, 3, 4, 5}},
        {" 1,2", {2}},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseRecentUnits(c.text, 20), c.units) << c.text;
    EXPECT_EQ(FormatRecentUnits({3, 0, 12}), "3,0,12");
}

TEST(RecentUnits, AUseMovesTheUnitToTheFrontAndKeepsFive) {
    EXPECT_EQ(WithRecentUnit({}, 4), (std::vector<int>{4}));
    EXPECT_EQ(WithRecentUnit({1, 2, 3}, 3), (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(WithRecentUnit({1, 2, 3, 4, 5}, 6), (std::vector<int>{6, 1, 2, 3, 4}));
    EXPECT_EQ(WithRecentUnit({1, 2, 3, 4, 5}, 1), (std::vector<int>{1, 2, 3, 4, 5}));
}

}  // namespace recent_units
}  // namespace
