#pragma once
// Helpers shared by the catalogue tests.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "catalogue/catalogue.hpp"
#include "engine/render/render.hpp"

namespace tanikon::test {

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

// 1 unit -> base unit -> back gives 1 (to 1e-15) for every unit of the
// list, and the base unit is index 0 unless told otherwise; catches a
// factor that differs between the way in and the way out.
inline void ExpectRoundTrips(int page, int item, int base = 0, std::vector<int> skip = {}) {
    const auto& labels = catalogue::UnitLabels(page, item);
    ASSERT_FALSE(labels.empty());
    for (int i = 0; i < static_cast<int>(labels.size()); ++i) {
        if (std::find(skip.begin(), skip.end(), i) != skip.end()) continue;
        Extended inBase = Convert(page, item, i, base, Extended(1)).value;
        Extended back = Convert(page, item, base, i, inBase).value;
        EXPECT_NEAR(static_cast<double>(back.value()), 1.0, 1e-15)
            << page << ":" << item << " unit #" << i << " \"" << labels[i] << "\"";
    }
}

}  // namespace tanikon::test
