#pragma once
// Holds the names written on one tab's rows to sense: every unit answers to
// at least one name, a heading to none, and no name is blank, repeated in its
// row or given to two units of a quantity unless that is meant.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "catalogue/catalogue.hpp"

namespace tanikon::test {

struct NamesTab {
    int page;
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

inline void ExpectNamesOnTab(const NamesTab& tab) {
    const auto& items = catalogue::Pages()[tab.page].items;
    for (int item = 0; item < static_cast<int>(items.size()); ++item) {
        SCOPED_TRACE(std::string(items[item]));
        const UnitConverter* converter = catalogue::FindConverter(tab.page, item);
        ASSERT_NE(converter, nullptr);
        const auto& labels = converter->labels();
        std::map<std::string_view, std::string_view> ownerOf;  // name -> label
        for (int unit = 0; unit < static_cast<int>(labels.size()); ++unit) {
            SCOPED_TRACE(std::string(labels[unit]));
            const auto& names = converter->names(unit);
            if (converter->isHeading(unit)) {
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
                EXPECT_TRUE(fresh || tab.sharedNames.count({items[item], name}) ||
                            tab.sharedOnTab.count(name))
                    << "'" << name << "' also names \"" << owner->second << "\"";
            }
        }
    }
}

}  // namespace tanikon::test
