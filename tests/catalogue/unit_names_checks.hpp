#pragma once
// Holds a tab's table of unit names to the catalogue: every row names a real
// unit of a real quantity, once, and every unit of the tab has a row.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/catalogue.hpp"
#include "catalogue/unit_names.hpp"

namespace tanikon::test {

// Search ignores ASCII case, so "Gal" and "gal" are one name.
inline std::string FoldedName(std::string_view name) {
    std::string folded(name);
    for (char& c : folded) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return folded;
}

// shared: names deliberately given to more than one unit of a quantity.
inline void ExpectNamesMatchTab(int page, const std::vector<catalogue::QuantityNames>& table,
                                const std::set<std::string_view>& shared) {
    const catalogue::Page& tab = catalogue::Pages().at(page);
    std::set<int> covered;
    int previousItem = -1;
    for (const catalogue::QuantityNames& quantity : table) {
        auto at = std::find(tab.items.begin(), tab.items.end(), quantity.quantity);
        if (at == tab.items.end()) {
            ADD_FAILURE() << "no quantity \"" << quantity.quantity << "\" on " << tab.caption;
            continue;
        }
        const int item = static_cast<int>(at - tab.items.begin());
        EXPECT_TRUE(covered.insert(item).second) << "\"" << quantity.quantity << "\" twice";
        EXPECT_GT(item, previousItem) << "\"" << quantity.quantity << "\" out of tab order";
        previousItem = item;

        const auto& labels = catalogue::UnitLabels(page, item);
        std::set<std::string_view> rows;
        std::map<std::string, std::string_view> owners;  // name -> label of its unit
        for (const catalogue::UnitNames& row : quantity.units) {
            const std::string where =
                std::string(quantity.quantity) + " \"" + std::string(row.label) + "\"";
            EXPECT_TRUE(std::find(labels.begin(), labels.end(), row.label) != labels.end())
                << "no unit " << where;
            EXPECT_TRUE(rows.insert(row.label).second) << where << " twice";
            EXPECT_FALSE(row.names.empty()) << where << " has no names";
            for (std::string_view name : row.names) {
                EXPECT_TRUE(!name.empty() && name.front() != ' ' && name.back() != ' ')
                    << where << ": blank or padded name \"" << name << "\"";
                auto [owner, fresh] = owners.emplace(FoldedName(name), row.label);
                if (!fresh && owner->second != row.label) {
                    EXPECT_TRUE(shared.count(name))
                        << "\"" << name << "\" names both \"" << owner->second << "\" and "
                        << where;
                }
            }
        }
        for (std::string_view label : labels) {
            EXPECT_TRUE(rows.count(label)) << quantity.quantity << " \"" << label
                                           << "\" has no names";
        }
    }
    for (int item = 0; item < static_cast<int>(tab.items.size()); ++item) {
        EXPECT_TRUE(covered.count(item)) << "\"" << tab.items[item] << "\" has no names";
    }
}

}  // namespace tanikon::test
