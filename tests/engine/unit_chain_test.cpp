/*
 * Tests how a value in one unit is told as a chain of whole parts in several units, such as feet
 * then inches. QuantityOf and UnitOf turn a quantity's caption and a unit's name into the
 * catalogue place and unit index that RenderChain, FindConverter and BuildConversionTable take.
 * The cases cover rounding that carries into a larger part, chains that start at their first
 * non-zero part, and fixed decimals in the last part. They also check the refusal of units with an
 * offset, and the chain rows a conversion table lists after its units, with how those rows are
 * copied.
 */
#include <gtest/gtest.h>

#include "catalogue/catalogue.hpp"
#include "catalogue/names.hpp"
#include "catalogue/unit_chains.hpp"
#include "engine/quantity_input/unit_chain.hpp"
#include "engine/table/conversion_table.hpp"
#include "engine/table/copy_formats.hpp"

using namespace tanikon;

namespace {
namespace unit_chain {  // built in one unit with its neighbours

// The default, page 0 and item -1, is what QuantityOf returns when no caption matches.
struct Place {
    int page = 0;
    int item = -1;
};

// Scans every page's items for an exact match and returns the first one; a miss records a failure
// but lets the test run on with the default Place.
Place QuantityOf(std::string_view caption) {
    for (const catalogue::Page& page : catalogue::Pages())
        for (size_t i = 0; i < page.items.size(); ++i)
            if (page.items[i] == caption) return {page.index, static_cast<int>(i)};
    ADD_FAILURE() << caption;
    return {};
}

// Expects exactly one unit of that name in the quantity; with none it gives -1, and with several
// it takes the first while the EXPECT marks the test failed.
int UnitOf(Place q, std::string_view name) {
    const std::vector<int> hits = catalogue::UnitsNamed({q.page, q.item}, name);
    EXPECT_EQ(hits.size(), 1u) << name;
    return hits.empty() ? -1 : hits.front();
}

TEST(UnitChain, TellsWholePartsAndCarriesWhatRoundsUp) {
    struct Case {
        const char* quantity;
        const char* from;
        const char* chain;
        long double value;
        int digits;
        const char* text;
    };
    // Worked case: 1.9 m is 6.2336 ft, so 6 ft, and the remaining 0.2336 ft times 12 is 2.803 in,
    // which is 2.8 at 3 digits; 5.99999 ft gives 11.9999 in, which rounds to 12 and carries into 6
    // ft 0 in.
    const Case cases[] = {
        {"長さ", "m", "ft;in", 1.9L, 3, "6 ft 2.8 in"},
        {"長さ", "m", "ft;in", -1.9L, 3, "-6 ft 2.8 in"},
        {"長さ", "ft", "ft;in", 5.99999L, 3, "6 ft 0 in"},
        {"長さ", "ft", "ft;in", 6, 15, "6 ft 0 in"},
        // A chain starts at its first part that is not zero.
        {"長さ", "m", "ft;in", 0, 3, "0 in"},
        {"長さ", "m", "ft;in", -0.01L, 3, "-0.394 in"},
        {"長さ", "尺", "間;尺;寸", 4.95L, 3, "4尺9.5寸"},
        {"時間", "h", "d;h;min", 1.03483333333333L, 3, "1 h 2.09 min"},
        {"時間", "s", "h;min;s", 3600, 3, "1 h 0 min 0 s"},
        {"長さ", "in", "yd;ft;in", 107.9999L, 3, "3 yd 0 ft 0 in"},
        {"長さ", "尺", "尺;寸;分", 5.32L, 3, "5尺3寸2分"},
        {"長さ", "尺", "間;尺;寸", 13.5L, 3, "2間1尺5寸"},
        {"時間", "s", "h;min;s", 5400, 3, "1 h 30 min 0 s"},
        {"時間", "s", "h;min;s", 3599.9999L, 3, "1 h 0 min 0 s"},
        {"時間", "h", "d;h;min", 49.5L, 3, "2 d 1 h 30 min"},
        {"質量", "kg", "貫;匁", 5.625L, 3, "1貫500匁"},
        {"質量", "lb", "lb;oz", 1.5L, 3, "1 lb 8 oz"},
        // The last part rounded once, never below the whole value's last
        // true digit: no noise, no run of nines, and what rounds up carries.
        {"長さ", "m", "尺;寸;分", 1, 15, "3尺3寸0分"},
        {"長さ", "m", "尺;寸;分", 12345.678L, 15, "40740尺7寸3.74分"},
        {"長さ", "m", "ft;in", 1E9L, 15, "3280839895 ft 0.1575 in"},
        {"長さ", "m", "ft;in", 1000, 3, "3280 ft 10.1 in"},
        {"時間", "s", "h;min;s", 3599.9999999999995L, 15, "1 h 0 min 0 s"},
        {"時間", "s", "h;min;s", 7199.99999999L, 9, "2 h 0 min 0 s"},
        // Parts far below the value's own size are exact remainders of its
        // true digits, not the noise of an 80-bit division.
        {"長さ", "m", "光年;m;nm", 1E30L, 15, "105700083402461 光年 5169068258651200 m 0 nm"},
        {"長さ", "光年", "光年;m;nm", 105700083402461.546L, 15, "105700083402461 光年 5169068258651200 m 0 nm"},
        {"長さ", "m", "ft;in", 1E30L, 15, "3280839895013125000000000000000 ft 0 in"},
        {"長さ", "m", "ft;in", 1E-300L, 3, "3.94E-299 in"},
    };
    for (const Case& c : cases) {
        const Place q = QuantityOf(c.quantity);
        std::vector<int> chain;
        // Each name of the chain text becomes that quantity's unit index, in the chain's order
        // from largest part to smallest.
        for (const std::string& name : SplitChain(c.chain)) chain.push_back(UnitOf(q, name));
        std::string text, refusal;
        // ASSERT stops the test at the first refusal, printing the chain and the reason
        // RenderChain gave.
        ASSERT_TRUE(RenderChain(c.value, UnitOf(q, c.from), chain, *catalogue::FindConverter(q.page, q.item),
                                PhysicalConstants::BuiltIn(), DisplayForm{ResultFormat::General, c.digits}, text,
                                refusal))
            << c.chain << ": " << refusal;
        EXPECT_EQ(text, c.text) << c.chain << " " << static_cast<double>(c.value);
    }
}

TEST(UnitChain, FixedFormKeepsItsDecimalsInTheLastPart) {
    const Place q = QuantityOf("長さ");
    const struct {
        long double metres;
        const char* text;
    } cases[] = {{1.9L, "6 ft 2.80 in"}, {0.30479L, "1 ft 0.00 in"}, {0.3046L, "11.99 in"}};
    for (const auto& c : cases) {
        std::string text, refusal;
        ASSERT_TRUE(RenderChain(c.metres, UnitOf(q, "m"), {UnitOf(q, "ft"), UnitOf(q, "in")},
                                *catalogue::FindConverter(q.page, q.item), PhysicalConstants::BuiltIn(),
                                DisplayForm{ResultFormat::Fixed, 2}, text, refusal));
        EXPECT_EQ(text, c.text) << static_cast<double>(c.metres);
    }
}

// Celsius sits at an offset from kelvin, so a chain through degC is refused, and the refusal must
// name that unit.
TEST(UnitChain, RefusesUnitsWithAnOffset) {
    const Place q = QuantityOf("温度");
    std::string text, refusal;
    EXPECT_FALSE(RenderChain(300, UnitOf(q, "K"), {UnitOf(q, "degC"), UnitOf(q, "K")},
                             *catalogue::FindConverter(q.page, q.item), PhysicalConstants::BuiltIn(), DisplayForm{},
                             text, refusal));
    EXPECT_NE(refusal.find("degC"), std::string::npos) << refusal;
}

// Length has four chains, and time and mass two each; the table puts the unit rows first and the
// chain rows after them, so the third length chain is row units+2 and has that number as its unit
// index.
TEST(UnitChain, TableListsTheQuantitysChainsBelowItsUnits) {
    EXPECT_EQ(catalogue::ChainsOf(QuantityOf("長さ").page, QuantityOf("長さ").item).size(), 4u);
    EXPECT_EQ(catalogue::ChainsOf(QuantityOf("時間").page, QuantityOf("時間").item).size(), 2u);
    EXPECT_EQ(catalogue::ChainsOf(QuantityOf("質量").page, QuantityOf("質量").item).size(), 2u);

    const Place q = QuantityOf("長さ");
    ConversionRequest r;
    r.quantities = &catalogue::Directory();
    r.page = q.page;
    r.item = q.item;
    r.from = UnitOf(q, "m");
    r.input = "1.9";
    const std::vector<TableRow> rows = BuildConversionTable(r);
    const size_t units = catalogue::UnitLabels(q.page, q.item).size();
    ASSERT_EQ(rows.size(), units + 4);
    const TableRow& feet = rows[units + 2];
    EXPECT_EQ(feet.label, "ft・in");
    EXPECT_TRUE(feet.chain);
    EXPECT_EQ(feet.unit, static_cast<int>(units + 2));
    EXPECT_EQ(feet.result, "6 ft 2.8 in");
    // Unit rows come first in unit order, so the source row sits at the index r.from;
    // BothNotations appends that row's value in braces.
    const TableRow* source = &rows[static_cast<size_t>(r.from)];
    EXPECT_EQ(CopyRows({&feet}, CopyFormat::ValueAndSymbol), "6 ft 2.8 in");
    EXPECT_EQ(CopyRows({&feet}, CopyFormat::BothNotations, source), "6 ft 2.8 in {1.9 m}");
    EXPECT_EQ(CopyRows({&feet}, CopyFormat::LabelAndValue), "ft・in\t6 ft 2.8 in");
}

}  // namespace unit_chain
}  // namespace
