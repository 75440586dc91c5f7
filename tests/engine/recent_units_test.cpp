#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/settings/keys.hpp"
#include "engine/settings/recent_units.hpp"
#include "settings_temp_dir.hpp"

using namespace tanikon;

namespace {
namespace recent_units {  // built in one unit with its neighbours

// Four rows, the third a heading; keys as a quantity's table gives them.
class Units final : public UnitConverter {
public:
    const std::vector<std::string_view>& labels() const override { return labels_; }
    bool isHeading(int unit) const override { return unit == 2; }
    const std::vector<std::string_view>& names(int) const override { return labels_; }
    std::string_view unitKey(int unit) const override {
        static const std::string_view keys[] = {"m", "ft", "", "~半,間", "~畳"};
        return unit >= 0 && unit < 5 ? keys[unit] : std::string_view{};
    }
    Extended Convert(Extended value, ConversionContext&) const override { return value; }

private:
    std::vector<std::string_view> labels_{" m", " ft", "↓", " 半,間", " 畳"};
};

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
    const Units units;
    EXPECT_EQ(ParseRecentUnitKeys("ft,m,ft,yd,,~畳", units), (std::vector<int>{1, 0, 4}));
}

TEST(RecentUnits, AUseMovesTheUnitToTheFrontAndKeepsFive) {
    EXPECT_EQ(WithRecentUnit({}, 4), (std::vector<int>{4}));
    EXPECT_EQ(WithRecentUnit({1, 2, 3}, 3), (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(WithRecentUnit({1, 2, 3, 4, 5}, 6), (std::vector<int>{6, 1, 2, 3, 4}));
    EXPECT_EQ(WithRecentUnit({1, 2, 3, 4, 5}, 1), (std::vector<int>{1, 2, 3, 4, 5}));
}

// Written by key under the quantity's key; a file with only the older form
// (positions under "PAGE:ITEM") is read until the quantity's keys are
// written, and then no longer.
TEST(RecentUnits, StoredByKeyAndTheOlderFormStillRead) {
    test::TempDir dir;
    const ProfileFile file(dir.File("taro.ini"));
    const Units units;
    const RecentUnitsOf length{"length", {0, 0}, units};
    test::WriteBytes(file.path(), "[Recent Units]\r\n0:0=1,2,0\r\n");
    EXPECT_EQ(ReadRecentUnits(file, length), (std::vector<int>{1, 0}));  // the heading dropped

    // A unit whose key the file cannot hold (a comma in a user's label) is left out.
    WriteRecentUnits(file, length, {3, 4, 0});
    EXPECT_EQ(file.ReadString(kRecentUnitsSection, "length", ""), "~畳,m");
    EXPECT_EQ(ReadRecentUnits(file, length), (std::vector<int>{4, 0}));
    WriteRecentUnits(file, length, {});
    EXPECT_EQ(ReadRecentUnits(file, length), (std::vector<int>{}));
}

}  // namespace recent_units
}  // namespace
