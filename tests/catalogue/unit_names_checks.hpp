#pragma once
// Holds one tab's table of names to the catalogue: every row names a real
// unit of a real quantity once, and every unit of the tab has its row.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "catalogue/catalogue.hpp"
#include "catalogue/unit_names.hpp"
#include "catalogue/unit_table.hpp"

namespace tanikon::test {

struct NamesTab {
    int page;
    const std::vector<catalogue::QuantityNames>& names;
    // Quantities that show another tab's table and so have no entry here.
    std::set<std::string_view> borrowed = {};
    // (quantity, name) given to two rows on purpose.
    std::set<std::pair<std::string_view, std::string_view>> sharedNames = {};
    // Names that fit two rows of any quantity of the tab on purpose.
    std::set<std::string_view> sharedOnTab = {};
};

inline int ItemOf(int page, std::string_view caption) {
    const auto& items = catalogue::Pages()[page].items;
    auto it = std::find(items.begin(), items.end(), caption);
    return it == items.end() ? -1 : static_cast<int>(it - items.begin());
}

inline bool IsHeading(int page, int item, int unit) {
    const auto* table = dynamic_cast<const catalogue::UnitTable*>(catalogue::FindConverter(page, item));
    return table && table->rows()[unit].kind == catalogue::RowKind::Separator;
}

inline void ExpectNamesCoverTab(const NamesTab& tab) {
    std::set<int> listed;
    for (const catalogue::QuantityNames& q : tab.names) {
        SCOPED_TRACE(std::string(q.quantity));
        const int item = ItemOf(tab.page, q.quantity);
        ASSERT_GE(item, 0) << "no such quantity on the tab";
        EXPECT_TRUE(listed.insert(item).second) << "quantity listed twice";
        EXPECT_FALSE(tab.borrowed.count(q.quantity)) << "shows another tab's table";

        const auto& labels = catalogue::UnitLabels(tab.page, item);
        std::set<int> rows;
        std::map<std::string_view, std::string_view> ownerOf;  // name -> label
        for (const catalogue::UnitNames& u : q.units) {
            SCOPED_TRACE(std::string(u.label));
            auto at = std::find(labels.begin(), labels.end(), u.label);
            ASSERT_NE(at, labels.end()) << "not a label of the quantity";
            const int unit = static_cast<int>(at - labels.begin());
            EXPECT_FALSE(IsHeading(tab.page, item, unit)) << "a heading names no unit";
            EXPECT_TRUE(rows.insert(unit).second) << "row listed twice";
            EXPECT_FALSE(u.names.empty());
            std::set<std::string_view> seen;
            for (std::string_view name : u.names) {
                EXPECT_TRUE(!name.empty() && name.front() != ' ' && name.back() != ' ')
                    << "'" << name << "' is empty or has a blank at an end";
                EXPECT_TRUE(seen.insert(name).second) << "'" << name << "' twice in the row";
                auto [owner, fresh] = ownerOf.emplace(name, u.label);
                EXPECT_TRUE(fresh || tab.sharedNames.count({q.quantity, name}) ||
                            tab.sharedOnTab.count(name))
                    << "'" << name << "' also names \"" << owner->second << "\"";
            }
        }
        for (int unit = 0; unit < static_cast<int>(labels.size()); ++unit) {
            EXPECT_TRUE(rows.count(unit) || IsHeading(tab.page, item, unit))
                << "no names for \"" << labels[unit] << "\"";
        }
    }
    const auto& items = catalogue::Pages()[tab.page].items;
    for (int item = 0; item < static_cast<int>(items.size()); ++item) {
        EXPECT_TRUE(listed.count(item) || tab.borrowed.count(items[item]))
            << "no names for the quantity " << items[item];
    }
}

}  // namespace tanikon::test
