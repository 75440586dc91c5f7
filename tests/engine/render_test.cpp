#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/render.hpp"

using namespace tanikon;

namespace {
namespace render {  // built in one unit with its neighbours

struct NoteCase {
    long double value;
    const char* text;
};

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

struct RenderCase {
    long double value;
    NumberStyle style;
    int precision;
    int digits;
    const char* text;
};

TEST(RenderNumber, StylesPrecisionsAndDigits) {
    using S = NumberStyle;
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

TEST(RenderNumber, SpecialValues) {
    EXPECT_EQ(NoteNumber(Extended(HUGE_VALL)), "INF");
    EXPECT_EQ(NoteNumber(Extended(-HUGE_VALL)), "-INF");
    EXPECT_EQ(NoteNumber(Extended::NaN()), "NAN");
}

// A comma-decimal locale: typed numbers may use either mark, but every
// number written (result, settings, log) keeps ".", so the files read the
// same under any locale.
TEST(RenderNumber, ACommaLocaleReadsBothMarksAndWritesAPoint) {
    SetDecimalSeparator(',');
    EXPECT_EQ(RenderNumber(Extended(1.5L), NumberStyle::Fixed, 18, 2), "1.50");
    EXPECT_EQ(RenderNumber(Extended(2.99792458e8L), NumberStyle::Exponent, 9, 1), "2.99792458E+8");
    EXPECT_EQ(ParseNumber("2,5").value(), 2.5L);
    EXPECT_EQ(ParseNumber("2.5").value(), 2.5L);
    EXPECT_EQ(ParseNumber("2.99792458E+8").value(), 2.99792458e8L);
    SetDecimalSeparator('.');
    EXPECT_THROW(ParseNumber("2,5"), EConvertError);
}

struct ParseCase {
    const char* text;
    long double value;
};

TEST(ParseNumber, AcceptsPlainNumbers) {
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
    for (const char* text : {"1,000", "+", "-", "", "   ", "abc", "1E5000", "1..2", "1.2.3", "--1",
                             "1e5e", "\t1", "1 2", "1E4999", "１"}) {
        try {
            ParseNumber(text);
            ADD_FAILURE() << "accepted: " << text;
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.message(), std::string("'") + text + "' は浮動小数点数ではありません");
            EXPECT_STREQ(e.kindName(), "EConvertError");
        }
    }
}

// A NUL byte in the user's text cut the message there: the start-up's
// box for a constant "9.8<NUL>junk" read only "'9.8".
TEST(ParseNumber, TheMessageKeepsTheWholeTextWithItsNulBytes) {
    using namespace std::string_literals;
    for (const std::string& text : {"9.8\0junk"s, "\0"s, "1\0"s, "\0\0" "2"s, "a\0b\0c"s}) {
        try {
            ParseNumber(text);
            ADD_FAILURE() << "accepted";
        } catch (const Exception& e) {
            const std::string expected = "'" + text + "' は浮動小数点数ではありません";
            EXPECT_EQ(e.message(), expected);
            Exception copy = e;
            EXPECT_EQ(copy.message(), expected);
        }
    }
}

}  // namespace render
}  // namespace
