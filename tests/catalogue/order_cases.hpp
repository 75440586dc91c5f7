#pragma once
// Rows whose steps differ from one multiplication in and one division out
// show their order in the last bits of the extended result. Each case
// names the order taken and one not taken; some value of the sweep must
// tell the two apart, or the case would prove nothing.
#include <gtest/gtest.h>

#include <vector>

#include "catalogue_test_support.hpp"

namespace tanikon::test {

struct OrderCase {
    using Op = long double (*)(long double);
    int item, from, to;
    Op taken, notTaken;
};

inline void ExpectOrder(int page, const std::vector<OrderCase>& cases) {
    for (const OrderCase& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << page << ":" << c.item << " " << c.from << " -> " << c.to);
        bool told = false;
        for (int i = 1; i <= 200; ++i) {
            const long double v = i / 7.0L;
            EXPECT_EQ(Convert(page, c.item, c.from, c.to, v).value.value(), c.taken(v))
                << i << "/7";
            told = told || c.taken(v) != c.notTaken(v);
        }
        EXPECT_TRUE(told) << "the sweep does not tell the two orders apart";
    }
}

}  // namespace tanikon::test
