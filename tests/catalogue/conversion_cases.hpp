#pragma once
// A table of conversions of one tab, each with its shown result and notes.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "catalogue_test_support.hpp"

namespace tanikon::test {

struct ConversionCase {
    int item, from, to;
    long double value;
    const char* shown;  // the result as a note renders it
    std::vector<std::string> notes;
};

inline void ExpectConversions(int page, const std::vector<ConversionCase>& cases,
                              const PhysicalConstants& k = PhysicalConstants::BuiltIn()) {
    for (const ConversionCase& c : cases) {
        auto r = Convert(page, c.item, c.from, c.to, c.value, k);
        EXPECT_EQ(NoteNumber(r.value), c.shown)
            << page << ":" << c.item << " " << c.from << "->" << c.to;
        EXPECT_EQ(r.notes, c.notes) << page << ":" << c.item << " " << c.from << "->" << c.to;
    }
}

// A quantity's whole list in order: each label, and 1 unit of it in the
// base unit as a note renders it. Catches a lost, doubled or shifted row
// and a factor that is wrong both ways alike, which a round trip misses.
struct UnitInBase {
    std::string_view label;
    const char* shown;
};

inline void ExpectUnitsInBase(int page, int item, const std::vector<UnitInBase>& units,
                              int base = 0) {
    const auto& labels = catalogue::UnitLabels(page, item);
    ASSERT_EQ(labels.size(), units.size()) << page << ":" << item;
    for (size_t i = 0; i < units.size(); ++i) {
        EXPECT_EQ(labels[i], units[i].label) << page << ":" << item << " unit #" << i;
        auto r = Convert(page, item, static_cast<int>(i), base, 1);
        EXPECT_EQ(NoteNumber(r.value), units[i].shown)
            << page << ":" << item << " unit #" << i << " \"" << units[i].label << "\"";
    }
}

}  // namespace tanikon::test
