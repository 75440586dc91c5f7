#pragma once
// Helpers shared by the catalogue tests.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/catalogue.hpp"
#include "engine/render/render.hpp"

namespace tanikon::test {

// A quantity's place on its tab, found by its key: tests name quantities so,
// and a quantity that moves keeps its tests. One that is not on the tab
// fails the test.
inline int QuantityItem(int page, std::string_view key) {
    const std::optional<QuantityPlace> place = catalogue::QuantityWithKey(key);
    if (!place || place->page != page) {
        ADD_FAILURE() << "no quantity \"" << key << "\" on tab " << page;
        return -1;
    }
    return place->item;
}

// The index of a unit in a quantity's list, found by its label as shown.
// Tests name units this way so that a row inserted above does not shift
// them; a label that is missing or listed twice fails the test.
inline int UnitIndex(int page, int item, std::string_view label) {
    const auto& labels = catalogue::UnitLabels(page, item);
    auto found = std::find(labels.begin(), labels.end(), label);
    if (found == labels.end()) {
        ADD_FAILURE() << page << ":" << item << " has no unit \"" << label << "\"";
        return -1;
    }
    if (std::find(found + 1, labels.end(), label) != labels.end()) {
        ADD_FAILURE() << page << ":" << item << " lists \"" << label << "\" twice";
        return -1;
    }
    return static_cast<int>(found - labels.begin());
}

// A unit named by its label, looked up where a test uses it, so that a
// missing label fails that test.
struct UnitRef {
    int page, item;
    std::string_view label;
    operator int() const { return UnitIndex(page, item, label); }
};

// The first index past a quantity's list: a target with no case.
inline int PastTheList(int page, int item) { return static_cast<int>(catalogue::UnitLabels(page, item).size()); }

struct Converted {
    Extended value;
    std::vector<std::string> notes;
    std::optional<Refusal> refusal;
};

inline Converted Convert(int page, int item, int from, int to, Extended value,
                         const PhysicalConstants& k = PhysicalConstants::BuiltIn()) {
    const UnitConverter* converter = catalogue::FindConverter(page, item);
    if (!converter) {
        ADD_FAILURE() << "no converter for " << page << ":" << item;
        return {};
    }
    NoteSink notes;
    ConversionContext ctx{from, to, k, notes, std::nullopt};
    Extended result = converter->Convert(value, ctx);
    return {result, notes.lines(), ctx.refusal};
}

}  // namespace tanikon::test
