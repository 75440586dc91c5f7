#include <gtest/gtest.h>

#include "catalogue/catalogue.hpp"
#include "catalogue/names.hpp"
#include "engine/formula_library/formula_library.hpp"
#include "engine/messages/messages.hpp"
#include "engine/request/request.hpp"

using namespace tanikon;

namespace {
namespace quantity_input {  // built in one unit with its neighbours

// A request in the quantity with that caption, between units named so.
ConversionRequest In(std::string_view caption, std::string_view from, std::string_view to, std::string input) {
    ConversionRequest r;
    r.quantities = &catalogue::Directory();
    for (const catalogue::Page& page : catalogue::Pages())
        for (size_t i = 0; i < page.items.size(); ++i)
            if (page.items[i] == caption && r.item < 0) {
                r.page = page.index;
                r.item = static_cast<int>(i);
            }
    EXPECT_GE(r.item, 0) << caption;
    const std::vector<int> f = catalogue::UnitsNamed({r.page, r.item}, from);
    const std::vector<int> t = catalogue::UnitsNamed({r.page, r.item}, to);
    EXPECT_EQ(f.size(), 1u) << from;
    EXPECT_EQ(t.size(), 1u) << to;
    r.from = f.empty() ? -1 : f.front();
    r.to = t.empty() ? -1 : t.front();
    r.input = std::move(input);
    r.display.digits = 15;
    r.historyLimit = 0;
    return r;
}

TEST(QuantityInput, ReadsSumsAndTermsSideBySide) {
    struct Case {
        const char* quantity;
        const char* from;
        const char* to;
        const char* input;
        const char* result;
    };
    const Case cases[] = {
        {"長さ", "m", "尺", "5尺3寸2分", "5.32"},
        {"長さ", "m", "尺", "-5尺3寸", "-5.3"},
        {"長さ", "m", "ft", "10 ft 6 in", "10.5"},
        {"長さ", "m", "in", "6'2\"", "74"},
        {"長さ", "m", "in", "6′ 2″", "74"},
        {"長さ", "m", "m", "1.5 m - 20 cm", "1.3"},
        {"長さ", "m", "m", "１．５ m＋２０　cm", "1.7"},
        {"長さ", "m", "km", "2 + 3", "0.005"},       // bare numbers are in the source unit
        {"長さ", "cm", "m", "1 m + 20", "1.2"},
        {"時間", "s", "min", "1h30min", "90"},
        {"時間", "s", "h", "1時間30分", "1.5"},
        {"時間", "s", "s", "1 h 30 min - 1 min 30 s", "5310"},
        {"質量", "kg", "lb", "1 lb 8 oz", "1.5"},
        {"質量", "kg", "kg", "1貫500匁", "5.625"},
        {"応力/圧力/弾性率", "Pa", "MPa", "3.5 kgf/cm2 + 1 atm", "0.44455775"},
        // A temperature: the first term is a reading, the others differences.
        {"温度", "K", "degC", "20 degC + 5 K", "25"},
        {"温度", "K", "degC", "0 degF + 9 degF", "-12.7777777777778"},
        {"温度", "K", "K", "0 degC", "273.15"},
        {"釣りのオモリ", "g", "g", "3 2B", "2.25"},  // a name that begins with a digit
    };
    for (const Case& c : cases) {
        const ConversionOutcome o = RunConversion(In(c.quantity, c.from, c.to, c.input));
        EXPECT_FALSE(o.message) << c.input << ": " << o.message->text;
        EXPECT_EQ(o.resultText, c.result) << c.input;
    }
}

TEST(QuantityInput, LeavesSumsOfPlainNumbersToTheFormulaLibrary) {
    auto library = FormulaLibrary::Load(TANIKON_BUILD_DIR "/libFormulon.so");
    ASSERT_TRUE(library);
    // Units are ours even with the library ("atm" is no constant here)...
    ConversionRequest r = In("応力/圧力/弾性率", "Pa", "MPa", "3.5 kgf/cm2 + 1 atm");
    r.library = library.get();
    EXPECT_EQ(RunConversion(r).resultText, "0.44455775");
    // ...but plain numbers are the library's, in its double precision.
    r = In("長さ", "m", "m", "0.1 + 0.2");
    r.display.digits = 17;
    r.library = library.get();
    EXPECT_EQ(RunConversion(r).resultText, "0.30000000000000004");
    r.library = nullptr;
    EXPECT_EQ(RunConversion(r).resultText, "0.3");
}

TEST(QuantityInput, SaysHowTheInputWasReadAndKeepsItInTheHistory) {
    ConversionRequest r = In("長さ", "尺", "m", "5尺3寸");
    ConversionOutcome o = RunConversion(r);
    ASSERT_FALSE(o.notes.empty());
    EXPECT_EQ(o.notes.front(), "5尺3寸 = 5.3 尺");
    ASSERT_TRUE(o.historyLine);
    EXPECT_NE(o.historyLine->find("：  5尺3寸 "), std::string::npos) << *o.historyLine;

    // A plain number says nothing more than before.
    r.input = "5.3";
    EXPECT_NE(RunConversion(r).notes.front(), "5.3 = 5.3 尺");

    // The value-only input box takes numbers alone.
    r.input = "5尺3寸";
    r.valueOnly = true;
    o = RunConversion(r);
    ASSERT_TRUE(o.message);
    EXPECT_EQ(o.message->text, messages::kConvertErrorPlain);
}

// Arithmetic with units needs no formula library, says how it was read,
// and a value of another kind is still refused.
TEST(QuantityInput, ReadsArithmeticWithUnits) {
    const struct {
        const char* caption;
        const char* from;
        const char* to;
        const char* input;
        const char* result;
        const char* note;
    } cases[] = {
        {"動力", "W", "kW", "100 V * 15 A", "1.5", "100 V * 15 A = 1500 W"},
        {"長さ", "in", "mm", "3/8 in", "9.525", "3/8 in = 0.375 in"},
        {"長さ", "in", "mm", "3/8", "9.525", "3/8 = 0.375 in"},  // no library: numbers in the source unit
        {"応力/圧力/弾性率", "kPa", "kPa", "10 m * 1000 kg/m3 * 9.80665 m/s2", "98.0665", nullptr},
        {"放射能", "Bq", "MBq", "10 mCi", "370", "10 mCi = 370000000 Bq"},  // a prefix, no operator
    };
    for (const auto& c : cases) {
        const ConversionOutcome o = RunConversion(In(c.caption, c.from, c.to, c.input));
        EXPECT_EQ(o.resultText, c.result) << c.input;
        ASSERT_FALSE(o.notes.empty()) << c.input;
        if (c.note) {
            EXPECT_EQ(o.notes.front(), c.note);
        }
    }
    // Refused in the words of what is wrong, whole sides named.
    namespace msg = messages;
    const struct {
        const char* caption;
        const char* unit;
        const char* input;
        std::string text;
    } refusals[] = {
        {"長さ", "m", "100 V * 15 A", "「100 V * 15 A」（kg·m²·s⁻³）はこの量（長さ）の値ではありません"},
        {"長さ", "m", "1 m + 2 s", std::string(msg::kExpressionUnlikeSum) + "「1 m」（m）と「2 s」（s）"},
        {"動力", "W", "100 V * 15 A - 3 N",
         std::string(msg::kExpressionUnlikeSum) + "「100 V * 15 A」（kg·m²·s⁻³）と「3 N」（kg·m·s⁻²）"},
        {"長さ", "m", "2 m * xyz", "「xyz」という単位はありません"},
        {"長さ", "m", "10 mCi", "「mCi」はこの量（長さ）の単位ではありません"},
    };
    for (const auto& r : refusals) {
        const ConversionOutcome o = RunConversion(In(r.caption, r.unit, r.unit, r.input));
        ASSERT_TRUE(o.message) << r.input;
        EXPECT_EQ(o.message->text, r.text) << r.input;
        EXPECT_FALSE(o.resultText) << r.input;
    }
}

TEST(QuantityInput, RefusesWhatHasNoSureReading) {
    struct Case {
        const char* input;
        std::string text;
    };
    namespace msg = messages;
    const Case cases[] = {
        {"5尺3", std::string(msg::kInputBareNumber) + "「3」"},
        {"1 ft 6", std::string(msg::kInputBareNumber) + "「6」"},
        {"5 3寸", std::string(msg::kInputBareNumber) + "「3寸」"},
        {"3 kg", "「kg」はこの量（長さ）の単位ではありません"},
        {"--5", std::string(msg::kInputSignTwice) + "「--5」"},
        {"1 m - - 2 cm", std::string(msg::kInputSignTwice) + "「- - 2 cm」"},
        {"1 m +", std::string(msg::kInputEmptyTerm) + "「+」"},
        {"1 m 尺", std::string(msg::kInputEmptyTerm) + "「尺」"},
        // Quoted as typed, not as read.
        {"５尺３", std::string(msg::kInputBareNumber) + "「３」"},
        {"１\u3000ｆｔ\u3000６", std::string(msg::kInputBareNumber) + "「６」"},
        {"－－５", std::string(msg::kInputSignTwice) + "「－－５」"},
    };
    // A line size is no straight scale of the diameter: sizes do not add.
    const ConversionOutcome sizes = RunConversion(In("釣りのライン径", "mm", "mm", "1号 + 2号"));
    ASSERT_TRUE(sizes.message);
    EXPECT_EQ(sizes.message->text, std::string(msg::kInputNotAddable) + "「号」");

    for (const Case& c : cases) {
        const ConversionOutcome o = RunConversion(In("長さ", "m", "m", c.input));
        ASSERT_TRUE(o.message) << c.input;
        EXPECT_EQ(o.message->text, c.text) << c.input;
        EXPECT_EQ(o.focus, FocusTarget::Input) << c.input;
        EXPECT_FALSE(o.resultText) << c.input;
    }
}

// Text repeated n times.
std::string Times(std::string_view text, size_t n) {
    std::string out;
    out.reserve(text.size() * n);
    for (size_t i = 0; i < n; ++i) out += text;
    return out;
}

// Each unit is looked for only as far as a name can reach: sizes at which
// a reader that looked through the rest of the line for every term would
// not finish within the test's time.
TEST(QuantityInput, ReadsLongInputsInTimeThatGrowsWithTheirLength) {
    namespace msg = messages;
    struct Case {
        const char* name;
        const char* from;
        std::string input;
        std::string result;   // or, when it starts with "!", the start of the refusal
    };
    const std::string mib(1 << 20, ' ');
    const Case cases[] = {
        {"a sum of 100,000 terms", "m", "1 m" + Times(" + 1 m", 99'999), "100000"},
        {"20,000 mixed units side by side", "尺", Times("1尺2寸", 20'000), "24000"},
        {"50,000 alternating terms", "ft", Times("3 ft - 1 ft + ", 25'000) + "0 ft", "50000"},
        {"a blank MiB between two terms", "m", "1 m" + mib + "+ 1 m", "2"},
        {"a MiB of names without numbers", "m", "1 m" + Times(" m", 500'000),
         "!" + std::string(msg::kInputEmptyTerm) + "「m m m"},
        {"a MiB of a name that is none", "m", "1 " + std::string(1 << 20, 'x'), "!「xxxx"},
        {"100,000 nested parentheses", "m", std::string(100'000, '(') + "1" + std::string(100'000, ')'),
         "!" + std::string(msg::kConvertErrorPlain)},
    };
    for (const Case& c : cases) {
        const ConversionOutcome o = RunConversion(In("長さ", c.from, c.from, c.input));
        if (c.result.starts_with('!')) {
            ASSERT_TRUE(o.message) << c.name;
            EXPECT_TRUE(o.message->text.starts_with(c.result.substr(1))) << c.name;
        } else {
            EXPECT_FALSE(o.message) << c.name;
            EXPECT_EQ(o.resultText, c.result) << c.name;
        }
    }
}

// The reach is the longest name's: the longest names, typed in other widths
// and spacings, are still found in a sum.
TEST(QuantityInput, FindsTheLongestNamesInASum) {
    struct Case {
        const char* quantity;
        const char* unit;
        const char* typed;
    };
    const Case cases[] = {
        {"輝度", "ft-L (=1/π cd/ft2)", "ft-L (=1/π cd/ft2)"},
        {"放射能", "Ci", "Ci (キュリー) (=3.7E10 Bq)"},
        {"熱伝達率", "kilocalorie per square metre hour degree celsius",
         "kilocalorie  per square metre hour degree celsius"},
        {"応力/圧力/弾性率", "kgf/cm2", "ｋｇｆ／ｃｍ２"},
        {"トルク", "N・m", "N *  m"},
    };
    for (const Case& c : cases) {
        const std::string typed = c.typed;
        const ConversionOutcome o = RunConversion(In(c.quantity, c.unit, c.unit, "1 " + typed + " + 1 " + typed));
        EXPECT_FALSE(o.message) << c.typed << ": " << (o.message ? o.message->text : "");
        EXPECT_EQ(o.resultText, "2") << c.typed;
    }
}

}  // namespace quantity_input
}  // namespace
