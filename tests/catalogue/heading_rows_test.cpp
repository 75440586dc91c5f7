#include <gtest/gtest.h>

#include <optional>

#include "catalogue/catalogue.hpp"
#include "engine/number/errors.hpp"

using namespace tanikon;

namespace {
namespace heading_rows {  // built in one unit with its neighbours

// The rows the catalogue calls headings are exactly those that refuse a
// conversion into them, so the window and the table skip the same rows,
// relabelled lists included.
TEST(HeadingRows, HeadingsAreTheRowsThatRefuse) {
    const PhysicalConstants constants = PhysicalConstants::BuiltIn();
    int headings = 0;
    for (const catalogue::Page& page : catalogue::Pages()) {
        for (int item = 0; item < static_cast<int>(page.items.size()); ++item) {
            const UnitConverter* converter = catalogue::FindConverter(page.index, item);
            ASSERT_NE(converter, nullptr);
            for (int unit = 0; unit < static_cast<int>(converter->labels().size()); ++unit) {
                NoteSink notes(false);
                ConversionContext ctx{-1, unit, constants, notes, std::nullopt};
                try {
                    converter->Convert(Extended(1), ctx);
                } catch (const Exception&) {
                }
                EXPECT_EQ(converter->isHeading(unit), ctx.refusal.has_value())
                    << page.index << ':' << item << " #" << unit << " \""
                    << converter->labels()[unit] << '"';
                headings += converter->isHeading(unit);
            }
        }
    }
    EXPECT_EQ(headings, 2);
}

}  // namespace heading_rows
}  // namespace
