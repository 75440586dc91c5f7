#include <gtest/gtest.h>

#include <set>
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
    EXPECT_EQ(quantities, 74);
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

}  // namespace registry
}  // namespace
