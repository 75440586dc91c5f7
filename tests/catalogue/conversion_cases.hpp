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

}  // namespace tanikon::test
