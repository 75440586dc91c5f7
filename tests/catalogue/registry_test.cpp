#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "catalogue/catalogue.hpp"

using namespace tanikon;

namespace {
namespace registry {  // built in one unit with its neighbours

// Every caption a tab shows has a table with units, and nothing answers
// past the last caption.
TEST(Registry, EveryCaptionHasATable) {
    int quantities = 0;
    for (const catalogue::Page& page : catalogue::Pages()) {
        const int count = static_cast<int>(page.items.size());
        ASSERT_GT(count, 0) << page.caption;
        for (int item = 0; item < count; ++item) {
            SCOPED_TRACE(testing::Message() << page.index << ":" << item << " " << page.items[item]);
            EXPECT_FALSE(page.items[item].empty());
            EXPECT_EQ(catalogue::QuantityCaption(page.index, item), page.items[item]);
            const UnitConverter* converter = catalogue::FindConverter(page.index, item);
            ASSERT_NE(converter, nullptr);
            EXPECT_FALSE(converter->labels().empty());
            EXPECT_EQ(&catalogue::UnitLabels(page.index, item), &converter->labels());
        }
        EXPECT_EQ(catalogue::FindConverter(page.index, count), nullptr) << page.caption;
        EXPECT_EQ(catalogue::QuantityCaption(page.index, count), "") << page.caption;
        EXPECT_EQ(catalogue::FindConverter(page.index, -1), nullptr) << page.caption;
        quantities += count;
    }
    EXPECT_EQ(quantities, 79);
    EXPECT_EQ(catalogue::FindConverter(5, 0), nullptr);
    EXPECT_EQ(catalogue::FindConverter(-1, 0), nullptr);
}

// A caption names one quantity of its tab, and a label one unit of its list:
// the command line and the tests find them by these names.
TEST(Registry, CaptionsAndLabelsAreUnique) {
    for (const catalogue::Page& page : catalogue::Pages()) {
        std::set<std::string_view> captions(page.items.begin(), page.items.end());
        EXPECT_EQ(captions.size(), page.items.size()) << page.caption;
        for (int item = 0; item < static_cast<int>(page.items.size()); ++item) {
            const auto& labels = catalogue::UnitLabels(page.index, item);
            std::set<std::string_view> distinct(labels.begin(), labels.end());
            EXPECT_EQ(distinct.size(), labels.size()) << page.index << ":" << item;
        }
    }
}

// Every unit is found again by its id and every quantity by its key; a
// heading has no id, and ids that name nothing find nothing.
TEST(Registry, IdsFindTheirUnits) {
    std::set<std::string_view> keys;
    for (const QuantityPlace quantity : catalogue::AllQuantities()) {
        const std::string_view key = catalogue::QuantityKey(quantity);
        EXPECT_TRUE(keys.insert(key).second) << key;
        EXPECT_EQ(catalogue::QuantityWithKey(key), quantity);
        const UnitConverter& converter = *catalogue::FindConverter(quantity.page, quantity.item);
        for (int unit = 0; unit < static_cast<int>(converter.labels().size()); ++unit) {
            const std::string id = catalogue::UnitId(quantity, unit);
            SCOPED_TRACE(id);
            EXPECT_EQ(id.empty(), converter.isHeading(unit));
            if (!id.empty()) {
                EXPECT_EQ(catalogue::UnitWithId(id), (catalogue::UnitPlace{quantity, unit}));
            }
        }
    }
    const auto dotted = catalogue::UnitWithId("viscosity.slug/(ft.s)");  // a dot in the unit's key
    ASSERT_TRUE(dotted);
    EXPECT_EQ(catalogue::UnitLabels(dotted->quantity.page, dotted->quantity.item)[dotted->unit], " slug/(ft・s)");
    for (std::string_view id : {"length", "length.", "length.xyzzy", "ft", ".ft", "wavelength.ft."})
        EXPECT_FALSE(catalogue::UnitWithId(id)) << id;
}

}  // namespace registry
}  // namespace
