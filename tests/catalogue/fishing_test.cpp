/*
 * Checks the fishing page's sinker-weight and line-size lists through the shared test helpers.
 * Fixed cases compare the rendered result and the exact notes. The numbered sinker rows are
 * checked against the numbers in their labels, line sizes must survive a round trip, and negative
 * sizes must throw. Each UnitRef picks a row by page, item and exact label, and is used wherever a
 * row index is expected.
 */
#include <gtest/gtest.h>

#include <string>

#include "catalogue/catalogue.hpp"
#include "catalogue_test_support.hpp"
#include "conversion_cases.hpp"

using namespace tanikon;
using tanikon::test::UnitRef;
using tanikon::test::Convert;
using tanikon::test::PastTheList;

namespace {
namespace fishing {  // built in one unit with its neighbours

constexpr int kOther = 4;
const int sinker = tanikon::test::QuantityItem(kOther, "fishing_sinker");
const int line = tanikon::test::QuantityItem(kOther, "fishing_line");
const UnitRef gram{kOther, sinker, " g"};
const UnitRef b{kOther, sinker, " B"};
const UnitRef b2{kOther, sinker, " 2B"};
const UnitRef g8{kOther, sinker, " G8"};
const UnitRef dai{kOther, sinker, " 大"};
const UnitRef gou1{kOther, sinker, " 1号 (=1匁)"};
const UnitRef gou10{kOther, sinker, " 10号"};
const UnitRef mm{kOther, line, " mm"};
const UnitRef gou{kOther, line, " 号"};

TEST(OtherTabFishing, EdgeCases) {
    // Worked rows: 2 B is 2×0.55 = 1.1 g, and 1.1/0.75 gives 1.46666666666667 2B. 37.5 g over
    // 3.75×10 is exactly 1 of the 10号 row. A negative input keeps its sign, since -1.1/0.55 = -2.
    // A line size of zero maps to zero both ways.
    tanikon::test::ExpectConversions(kOther, {
        {sinker, gou1, gram, 1, "3.75", {"1号=3.75gでSI単位にしています"}},
        {sinker, b, b2, 2, "1.46666666666667", {"1B=0.55gでSI単位にしています", "1g=1/0.75 2BでSI単位にしています"}},
        {sinker, dai, gram, 1, "1", {"大=1.00gでSI単位にしています"}},
        {sinker, gram, dai, 1, "1", {"1g=1 大でSI単位にしています"}},
        {sinker, g8, gram, 1, "0.07", {"G8=0.07gでSI単位にしています"}},
        {sinker, gram, gou10, 37.5L, "1", {"1g=1/(3.75*10) 10号でSI単位にしています"}},
        {sinker, gram, b, -1.1L, "-2", {"1g=1/0.55 BでSI単位にしています"}},
        {line, gou, mm, 1, "0.165586045159531", {}},
        {line, gou, mm, 4, "0.331065529756692", {}},
        {line, gou, mm, 0, "0", {}},
        {line, mm, gou, 0, "0", {}},
        {line, mm, gou, 0.5L, "9.12721781399831", {}},
        {line, gou, gou, 3, "3", {}},
    });
    // A target index one past the list gives NaN rather than throwing.
    EXPECT_TRUE(Convert(kOther, sinker, gram, PastTheList(kOther, sinker), 1).value.IsNaN());
    EXPECT_TRUE(Convert(kOther, line, gou, PastTheList(kOther, line), 1).value.IsNaN());
}

// The 号 rows weigh the number in their label times 3.75 g, both ways.
TEST(OtherTabFishing, GouRowsFollowTheirLabels) {
    const auto& labels = catalogue::UnitLabels(kOther, sinker);
    // Each label in this range must start with a number, because std::stold throws
    // std::invalid_argument otherwise. For example " 10号" parses as 10, expects 37.5 g, and 37.5 g
    // converted back must give "1". Comparing the rendered text lets the last bits differ.
    for (int i = 22; i <= gou10; ++i) {
        const long double number = std::stold(std::string(labels[i]));
        SCOPED_TRACE(std::string(labels[i]));
        EXPECT_EQ(NoteNumber(Convert(kOther, sinker, i, gram, 1).value),
                  NoteNumber(Extended(3.75L * number)));
        EXPECT_EQ(NoteNumber(Convert(kOther, sinker, gram, i, 3.75L * number).value), "1");
    }
}

TEST(OtherTabFishing, LineSizeGoesThereAndBack) {
    for (long double d : {0.001L, 0.05L, 0.165586045159531L, 0.37L, 1.0L, 2.5L, 40.0L}) {
        Extended number = Convert(kOther, line, mm, gou, d).value;
        long double back = Convert(kOther, line, gou, mm, number).value.value();
        // The check is relative, so 0.001 mm and 40 mm are held to the same share of error; the
        // cast only makes the failing size printable.
        EXPECT_NEAR(back / d, 1.0L, 1E-17L) << static_cast<double>(d);
    }
}

// A negative size has no real power: the conversion stops with the
// invalid-operation error.
TEST(OtherTabFishing, NegativeLineSizeIsAnInvalidOperation) {
    EXPECT_THROW(Convert(kOther, line, gou, mm, -1), EInvalidOp);
    EXPECT_THROW(Convert(kOther, line, mm, gou, -0.2L), EInvalidOp);
}

}  // namespace fishing
}  // namespace
