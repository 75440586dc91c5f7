// Checks every quantity alike, so that a new one is covered without a line
// of its own here.
#include <gtest/gtest.h>

#include <cmath>

#include "catalogue/catalogue.hpp"
#include "catalogue_test_support.hpp"

using namespace tanikon;
using tanikon::test::Convert;

namespace {
namespace every_quantity {  // built in one unit with its neighbours

// 1 unit -> base unit -> back gives 1 (to 1e-15) for every unit of every
// list, and 1 unit is a finite, non-zero amount of the base unit: catches
// a factor that differs between the way in and the way out, and a lost
// factor or step. The base is the first unit; headings are no units. What
// 1 unit is in the base unit, label by label, is in the golden dump.
TEST(EveryQuantity, EachUnitRoundTripsThroughTheBaseUnit) {
    for (const QuantityPlace q : catalogue::AllQuantities()) {
        const UnitConverter& converter = *catalogue::FindConverter(q.page, q.item);
        ASSERT_FALSE(converter.isHeading(0)) << catalogue::QuantityKey(q);
        EXPECT_EQ(Convert(q.page, q.item, 0, 0, Extended(1)).value, Extended(1)) << catalogue::QuantityKey(q);
        for (int unit = 0; unit < static_cast<int>(converter.labels().size()); ++unit) {
            if (converter.isHeading(unit)) continue;
            SCOPED_TRACE(catalogue::UnitId(q, unit));
            const Extended inBase = Convert(q.page, q.item, unit, 0, Extended(1)).value;
            ASSERT_TRUE(std::isfinite(static_cast<double>(inBase.value())));
            EXPECT_NE(inBase, Extended(0));
            const Extended back = Convert(q.page, q.item, 0, unit, inBase).value;
            EXPECT_NEAR(static_cast<double>(back.value()), 1.0, 1e-15);
        }
    }
}

}  // namespace every_quantity
}  // namespace
