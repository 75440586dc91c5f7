// One value in every unit of its quantity, and the texts copied from it.
#include <gtest/gtest.h>

#include "catalogue/catalogue.hpp"
#include "catalogue/unit_table.hpp"
#include "engine/messages/messages.hpp"
#include "engine/render/render.hpp"
#include "engine/table/conversion_table.hpp"
#include "engine/table/copy_formats.hpp"

using namespace tanikon;

namespace {
namespace conversion_table {  // built in one unit with its neighbours

ConversionRequest From(int page, int item, int from, std::string input) {
    ConversionRequest r;
    r.quantities = &catalogue::Directory();
    r.page = page;
    r.item = item;
    r.from = from;
    r.input = std::move(input);
    r.historyLimit = 0;
    return r;
}

std::string Shown(const std::optional<Extended>& v) {
    return v ? RenderNumber(*v, NumberStyle::Exponent, 18, 1) : "none";
}

// Every row of every quantity says what a single conversion into its unit
// says: value, result text, notes, or the failure.
TEST(ConversionTable, EveryRowIsASingleConversion) {
    for (const catalogue::Page& page : catalogue::Pages()) {
        for (size_t item = 0; item < page.items.size(); ++item) {
            const auto& labels = catalogue::UnitLabels(page.index, static_cast<int>(item));
            for (int from : {0, static_cast<int>(labels.size()) - 1}) {
                ConversionRequest request = From(page.index, static_cast<int>(item), from, "2.5");
                request.display.format = ResultFormat::Exponent;
                request.display.digits = 5;
                std::vector<TableRow> rows = BuildConversionTable(request);
                // The chains of units follow the units.
                ASSERT_GE(rows.size(), labels.size());
                for (size_t i = labels.size(); i < rows.size(); ++i) EXPECT_TRUE(rows[i].chain);
                rows.resize(labels.size());
                for (const TableRow& row : rows) {
                    SCOPED_TRACE(std::string(page.items[item]) + " from #" + std::to_string(from) +
                                 " into " + std::string(row.label));
                    EXPECT_EQ(row.label, labels[row.unit]);
                    if (row.heading) continue;
                    ConversionRequest single = request;
                    single.to = row.unit;
                    const ConversionOutcome o = RunConversion(single);
                    EXPECT_EQ(row.result, o.resultText);
                    EXPECT_EQ(Shown(row.value), Shown(o.value));
                    EXPECT_EQ(row.notes, o.notes);
                    EXPECT_EQ(row.error.has_value(), o.error || o.message);
                }
            }
        }
    }
}

TEST(ConversionTable, DisplayFormHeadingsAndFailingRows) {
    // 1 m in every length, fixed with two digits.
    ConversionRequest r = From(0, 0, 0, "1");
    r.display.format = ResultFormat::Fixed;
    r.display.digits = 2;
    std::vector<TableRow> rows = BuildConversionTable(r);
    EXPECT_EQ(rows[1].result, "1000.00");  // mm
    EXPECT_EQ(rows[3].result, "0.00");     // km
    EXPECT_FALSE(rows[9].notes.empty());

    // A foot of zero metres: the rows that divide by it fail, the others stand.
    r.constants.Feet = Extended(0);
    rows = BuildConversionTable(r);
    ASSERT_TRUE(rows[9].error);  // ft
    EXPECT_EQ(rows[9].error->kind, "EZeroDivide");
    EXPECT_FALSE(rows[9].result);
    EXPECT_EQ(rows[1].result, "1000.00");

    // Luminous exitance lists luminance units below a heading.
    rows = BuildConversionTable(From(4, 7, 0, "1"));
    EXPECT_TRUE(rows[6].heading);
    EXPECT_FALSE(rows[6].result || rows[6].error);
    EXPECT_TRUE(rows[7].result);

    // From a heading, no row converts.
    for (const TableRow& row : BuildConversionTable(From(4, 7, 6, "1")))
        if (!row.heading) {
            EXPECT_EQ(row.error->text, catalogue::kChooseUnitMessage) << row.label;
        }

    // Input that is no number fails every row with the request's message.
    for (const TableRow& row : BuildConversionTable(From(0, 0, 0, "abc")))
        EXPECT_EQ(row.error->text, messages::kConvertErrorPlain) << row.label;
}

TEST(CopyFormats, RowsAsText) {
    // 1 kgf/cm2 (" at  (=kgf/cm2)") in every pressure unit.
    const std::vector<TableRow> rows = BuildConversionTable(From(1, 0, catalogue::UnitWithId("pressure.at")->unit, "1"));
    const TableRow& mpa = rows[catalogue::UnitWithId("pressure.MPa")->unit];
    const TableRow& at = rows[catalogue::UnitWithId("pressure.at")->unit];
    ASSERT_EQ(mpa.result, "0.0981");

    struct Case {
        CopyFormat format;
        const char* text;
    };
    const Case cases[] = {
        {CopyFormat::LabelAndValue, "MPa (=N/mm2)\t0.0981\nat  (=kgf/cm2)\t1"},
        {CopyFormat::Value, "0.0981\n1"},
        {CopyFormat::ValueAndSymbol, "0.0981 MPa\n1 at"},
        {CopyFormat::BothNotations, "0.0981 MPa {1 kgf/cm2}\n1 at {1 kgf/cm2}"},
    };
    for (const Case& c : cases) EXPECT_EQ(CopyRows({&mpa, &at}, c.format, &at), c.text);

    // A heading copies as its label alone, a failing row with its error on
    // one line; neither has a value to copy.
    TableRow heading, failing;
    heading.label = "↓輝度単位への変換";
    heading.heading = true;
    failing.label = " ft （フィート）";
    failing.error = RowError{"EOverflow", "Floating point overflow", "a\r\nb"};
    EXPECT_EQ(CopyRows({&heading, &failing, &mpa}, CopyFormat::LabelAndValue),
              "↓輝度単位への変換\nft （フィート）\ta b\nMPa (=N/mm2)\t0.0981");
    EXPECT_EQ(CopyRows({&heading, &failing, &mpa}, CopyFormat::ValueAndSymbol), "0.0981 MPa");
    EXPECT_EQ(CopyRows({&mpa}, CopyFormat::BothNotations, &failing), "0.0981 MPa");
}

// The value in braces is written with the symbol in the label's brackets
// where the unit answers to it, else with the label's own.
TEST(CopyFormats, BothNotationsForEachPressureLabel) {
    const UnitConverter& pressure = *catalogue::FindConverter(1, 0);
    const std::pair<const char*, const char*> cases[] = {
        {"pressure.Pa", "N/m2"},       // " Pa  (=N/m2)"
        {"pressure.kPa", "kPa"},       // " kPa": no brackets
        {"pressure.MPa", "N/mm2"},     // " MPa (=N/mm2)"
        {"pressure.at", "kgf/cm2"},    // " at  (=kgf/cm2)"
        {"pressure.bar", "bar"},       // " bar (=Mdyn/cm2)": another unit's symbol
        {"pressure.mmHg", "Torr"},     // " mmHg (=Torr)"
        {"pressure.mAq", "mH2O"},      // " mAq  (=mH2O)"
        {"pressure.psi", "lbf/in2"},   // " psi  (=lbf/in2)"
    };
    const std::string_view mpa = pressure.labels()[catalogue::UnitWithId("pressure.MPa")->unit];
    for (auto [id, symbol] : cases) {
        const int unit = catalogue::UnitWithId(id)->unit;
        EXPECT_EQ(BothNotations("0.343", mpa, "3.5", pressure.labels()[unit], pressure.names(unit)),
                  std::string("0.343 MPa {3.5 ") + symbol + "}")
            << pressure.labels()[unit];
    }
}

// The catalogue, counting the names it is asked about.
class CountingDirectory final : public QuantityDirectory {
public:
    QuantityView Find(int page, int item) const override { return catalogue::Directory().Find(page, item); }
    std::vector<int> UnitsNamed(int page, int item, std::string_view name) const override {
        ++names;
        return catalogue::Directory().UnitsNamed(page, item, name);
    }
    int UnitNamePieces(int page, int item) const override {
        return catalogue::Directory().UnitNamePieces(page, item);
    }
    const std::vector<UnitChain>& Chains(int page, int item) const override {
        return catalogue::Directory().Chains(page, item);
    }
    mutable int names = 0;
};

// The input is read once for all the rows: a long sum costs one reading,
// not one for each unit of the quantity.
TEST(ConversionTable, ReadsTheInputOnceForAllRows) {
    CountingDirectory directory;
    ConversionRequest request = From(0, 0, 0, "5尺3寸 + 1 m");
    request.quantities = &directory;
    request.display.digits = 15;
    RunConversion(request);
    const int oneReading = directory.names;
    ASSERT_GT(oneReading, 0);
    directory.names = 0;
    const std::vector<TableRow> rows = BuildConversionTable(request);
    EXPECT_EQ(directory.names, oneReading);
    ASSERT_GT(rows.size(), 3u);
    EXPECT_EQ(rows[0].result, "2.60606060606061");
    EXPECT_EQ(rows[0].notes.front(), "5尺3寸 + 1 m = 2.60606060606061 m");

    std::string sum = "1 m";
    for (int i = 1; i < 100'000; ++i) sum += " + 1 m";
    request.input = sum;
    EXPECT_EQ(BuildConversionTable(request)[3].result, "100");  // km
}

}  // namespace conversion_table
}  // namespace
