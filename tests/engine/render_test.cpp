/*
 * Checks number rendering and parsing: NoteNumber's fifteen-digit general form, RenderNumber over
 * its styles, precisions and digit counts, ParseNumber's accepted and refused texts with their
 * EConvertError message, and FindNumberTextFault's reasons. SetDecimalSeparator changes a
 * separator shared by later calls, so the locale test sets it back to '.' before its last check,
 * and the tests after it parse under the point. Each table-driven loop streams the row's value or
 * text into its failure message so that a failing row can be found.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/number_text_fault.hpp"
#include "engine/render/render.hpp"

using namespace tanikon;

namespace {
namespace render {  // built in one unit with its neighbours

struct NoteCase {
    long double value;
    const char* text;
};

// The long constants are cast to double first, so the expected text is a double's value at fifteen
// significant digits. The rows show the switch to exponent form: 999999999999999 stays plain but
// 1E15 becomes "1E15", and 0.0001 stays plain but 0.00001 becomes "1E-5". Negative zero is written
// "0".
TEST(NoteNumber, RendersGeneralFifteenDigits) {
    const NoteCase cases[] = {
        {299792458.0L, "299792458"},
        {9.80665L, "9.80665"},
        {0.3048L, "0.3048"},
        {2.58E-4L, "0.000258"},
        {0.0087L, "0.0087"},
        {static_cast<double>(133.32236842105263157894L), "133.322368421053"},
        {static_cast<double>(0.303030303030303030303L), "0.303030303030303"},
        {0.0001L, "0.0001"},
        {0.00001L, "1E-5"},
        {999999999999999.0L, "999999999999999"},
        {1E15L, "1E15"},
        {1.5E20L, "1.5E20"},
        {kPi, "3.14159265358979"},
        {-0.0L, "0"},
    };
    for (const auto& c : cases) EXPECT_EQ(NoteNumber(Extended(c.value)), c.text) << (double)c.value;
}

// precision and digits go to RenderNumber as its third and fourth arguments.
struct RenderCase {
    long double value;
    NumberStyle style;
    int precision;
    int digits;
    const char* text;
};

TEST(RenderNumber, StylesPrecisionsAndDigits) {
    using S = NumberStyle;
    // In these rows ties round away from zero: 0.5 and 2.5 at no decimals give "1" and "3".
    // General 1234.5 at precision 3 and digits 3 keeps three significant figures, "1.23E003", with
    // the exponent padded to three digits.
    const RenderCase cases[] = {
        {1234.5L, S::General, 3, 3, "1.23E003"},
        {999.5L, S::General, 3, 3, "1E003"},
        {0.00001234L, S::General, 3, 3, "1.23E-005"},
        {12.5L, S::General, 0, 3, "13"},
        {0.5L, S::Fixed, 18, 0, "1"},
        {2.5L, S::Fixed, 18, 0, "3"},
        {-0.0004L, S::Fixed, 18, 3, "0.000"},
        {-0.0006L, S::Fixed, 18, 3, "-0.001"},
        {1E20L, S::Fixed, 18, 3, "1E020"},
        {1E20L, S::Fixed, 18, 10, "1E20"},
        {0.0L, S::Exponent, 3, 3, "0.00E+000"},
        {123456.0L, S::Exponent, 2, 3, "1.2E+005"},
        {-0.5L, S::Exponent, 4, 3, "-5.000E-001"},
        // The result box forms of the request.
        {1234.5L, S::Fixed, 18, 2, "1234.50"},
        {1234.5L, S::Fixed, 18, 0, "1235"},
        {1234.5L, S::Exponent, 3, 3, "1.23E+003"},
        {0.001L, S::General, 3, 3, "0.001"},
        {-1234.5L, S::General, 18, 3, "-1234.5"},
        {0.0L, S::Fixed, 18, 2, "0.00"},
        {12.0L, S::General, 15, 0, "12"},
        {1E-4940L, S::General, 15, 0, "0"},  // denormal
    };
    for (const auto& c : cases)
        EXPECT_EQ(RenderNumber(Extended(c.value), c.style, c.precision, c.digits), c.text)
            << (double)c.value << " style " << int(c.style) << " P" << c.precision << " D" << c.digits;
}

// Engineering: one to three digits before the point, an exponent that is a
// multiple of three, none from 1 to 999; rounding may carry into the next
// multiple.
TEST(RenderNumber, EngineeringKeepsTheExponentAMultipleOfThree) {
    using S = NumberStyle;
    // Worked carry: 999.96 at precision 4 rounds to 1000.0, which leaves the one-to-three-digit
    // range, so the result is "1E3" and not "1000".
    const RenderCase cases[] = {
        {0.025L, S::Engineering, 15, 1, "25E-3"},
        {0.0025L, S::Engineering, 15, 1, "2.5E-3"},
        {0.00025L, S::Engineering, 15, 1, "250E-6"},
        {25.0L, S::Engineering, 15, 1, "25"},
        {1.0L, S::Engineering, 15, 1, "1"},
        {999.0L, S::Engineering, 15, 1, "999"},
        {1000.0L, S::Engineering, 15, 1, "1E3"},
        {123456.0L, S::Engineering, 15, 1, "123.456E3"},
        {-123456.0L, S::Engineering, 2, 1, "-120E3"},      // zeros stand in for the dropped digits
        {999.96L, S::Engineering, 4, 1, "1E3"},            // the carry moves the exponent on
        {0.9999996L, S::Engineering, 6, 1, "1"},
        {0.00099996L, S::Engineering, 4, 1, "1E-3"},
        {1.5E20L, S::Engineering, 15, 3, "150E018"},
        {2.5E-7L, S::Engineering, 15, 0, "250E-9"},
        {0.0L, S::Engineering, 15, 1, "0"},
        {-0.0L, S::Engineering, 15, 1, "0"},
        {1E-4940L, S::Engineering, 15, 1, "0"},             // denormal
        {1E4000L, S::Engineering, 3, 1, "10E3999"},
        {2.0L / 3.0L, S::Engineering, 0, 1, "670E-3"},      // precision 0 counts as 2
    };
    for (const auto& c : cases)
        EXPECT_EQ(RenderNumber(Extended(c.value), c.style, c.precision, c.digits), c.text)
            << (double)c.value << " P" << c.precision << " D" << c.digits;
    // An infinity comes out as "-INF" whatever the style, with no exponent.
    EXPECT_EQ(RenderNumber(Extended(-HUGE_VALL), S::Engineering, 15, 1), "-INF");
}

TEST(RenderNumber, SpecialValues) {
    EXPECT_EQ(NoteNumber(Extended(HUGE_VALL)), "INF");
    EXPECT_EQ(NoteNumber(Extended(-HUGE_VALL)), "-INF");
    EXPECT_EQ(NoteNumber(Extended::NaN()), "NAN");
}

// A comma-decimal locale: typed numbers may use either mark, but every
// number written (result, settings, log) keeps ".", so the files read the
// same under any locale.
TEST(RenderNumber, ACommaLocaleReadsBothMarksAndWritesAPoint) {
    // Output keeps '.' while the separator is ',', but the parse below takes both marks.
    SetDecimalSeparator(',');
    EXPECT_EQ(RenderNumber(Extended(1.5L), NumberStyle::Fixed, 18, 2), "1.50");
    EXPECT_EQ(RenderNumber(Extended(2.99792458e8L), NumberStyle::Exponent, 9, 1), "2.99792458E+8");
    EXPECT_EQ(ParseNumber("2,5").value(), 2.5L);
    EXPECT_EQ(ParseNumber("2.5").value(), 2.5L);
    EXPECT_EQ(ParseNumber("2.99792458E+8").value(), 2.99792458e8L);
    // Resetting here keeps the comma setting from reaching the tests that follow.
    SetDecimalSeparator('.');
    // Under the point separator a comma is no decimal mark and ParseNumber throws.
    EXPECT_THROW(ParseNumber("2,5"), EConvertError);
}

struct ParseCase {
    const char* text;
    long double value;
};

TEST(ParseNumber, AcceptsPlainNumbers) {
    // Parsing is lenient at the edges: "1e" reads as 1 and "." as 0. 1E499 is accepted, while
    // 1E4999 and 1E5000 are refused below.
    const ParseCase cases[] = {
        {" 12 ", 12.0L}, {"1e", 1.0L},       {".", 0.0L},     {"-2.5", -2.5L},
        {"+3", 3.0L},    {"1E-3", 0.001L},   {"1.5e+2", 150}, {"0.1", 0.1L},
        {"1E400", 1E400L}, {"1E499", 1E499L}, {"00012.50", 12.5L},
        {"123456789012345678901234", 123456789012345678901234.0L},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseNumber(c.text).value(), c.value) << c.text;
    // Zeros beyond any precision are no overflow.
    EXPECT_EQ(ParseNumber("1." + std::string(5000, '0')).value(), 1.0L);
    EXPECT_EQ(ParseNumber("0.5" + std::string(5000, '0') + "1").value(), 0.5L);
}

TEST(ParseNumber, RejectsWhatIsNotANumber) {
    // A leading tab, an inner space and a full-width digit are refused just like letters.
    for (const char* text : {"1,000", "+", "-", "", "   ", "abc", "1E5000", "1..2", "1.2.3", "--1",
                             "1e5e", "\t1", "1 2", "1E4999", "１"}) {
        try {
            ParseNumber(text);
            ADD_FAILURE() << "accepted: " << text;
        } catch (const EConvertError& e) {
            // The message quotes the whole text in single quotes, followed by the fixed Japanese
            // phrase.
            EXPECT_EQ(e.message(), std::string("'") + text + "' は浮動小数点数ではありません");
            EXPECT_STREQ(e.kindName(), "EConvertError");
        }
    }
}

// A NUL byte in the user's text cut the message there: the start-up's
// box for a constant "9.8<NUL>junk" read only "'9.8".
TEST(ParseNumber, TheMessageKeepsTheWholeTextWithItsNulBytes) {
    using namespace std::string_literals;
    // The s literals keep their embedded NUL bytes, which C-string literals would cut off.
    for (const std::string& text : {"9.8\0junk"s, "\0"s, "1\0"s, "\0\0" "2"s, "a\0b\0c"s}) {
        try {
            ParseNumber(text);
            ADD_FAILURE() << "accepted";
        } catch (const Exception& e) {
            const std::string expected = "'" + text + "' は浮動小数点数ではありません";
            EXPECT_EQ(e.message(), expected);
            // A copy of the exception must carry the full message, NUL bytes included.
            Exception copy = e;
            EXPECT_EQ(copy.message(), expected);
        }
    }
}

// The reasons the command line names for a text that is not a number; the
// rest is no reason to name (the plain "not a number").
TEST(NumberTextFault, NamesTooLargeNumbersAndCommas) {
    using F = NumberTextFault;
    // TooLarge is given only when the text is a number apart from its size, with a value that is
    // not zero. Worked: 0.001e312 is 1e309 and is too large, while 0.0001e310 is 1e306 and is not.
    // "1e5000x" has a trailing letter and "1,5e5000" mixes both faults, so each gives None, as
    // does a zero such as 0e5000.
    const std::pair<const char*, F> cases[] = {
        {"1e5000", F::TooLarge},     {"-1E5000", F::TooLarge},  {" 1e400 ", F::TooLarge},
        {"1.8e308", F::TooLarge},    {"0.001e312", F::TooLarge}, {"123e99999999999999", F::TooLarge},
        {"1,5", F::CommaDecimalMark}, {"-1,5e3", F::CommaDecimalMark}, {"1,000,000", F::CommaDecimalMark},
        {"1.7e308", F::None},        {"1e-5000", F::None},     {"0e5000", F::None},
        {"0.0001e310", F::None},     {"12", F::None},          {"abc", F::None},
        {"1,5x", F::None},           {"x,5", F::None},         {"1e5000x", F::None},
        {"1,5e5000", F::None},       {"", F::None},
    };
    for (const auto& [text, fault] : cases) EXPECT_EQ(FindNumberTextFault(text), fault) << text;
}

}  // namespace render
}  // namespace
