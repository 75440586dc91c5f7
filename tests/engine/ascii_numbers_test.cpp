#include "engine/text/ascii_numbers.hpp"
#include "engine/text/typed_chars.hpp"

#include <gtest/gtest.h>

namespace tanikon {
namespace {
namespace ascii_numbers {  // built in one unit with its neighbours

// The command line reads full-width numbers as the window's edit boxes do;
// every other character, and a broken one, stays as it is.
TEST(AsciiNumbers, Utf8AsTheEditBoxesRead) {
    const std::pair<const char*, const char*> cases[] = {
        {"３．５", "3.5"},
        {"－２ｅ＋３", "-2e+3"},
        {"\u2212１Ｅ５", "-1E5"},
        {"\u2013５", "-5"},  // the minus signs people type: en dash, figure dash, small hyphen-minus
        {"\u2012５", "-5"},
        {"\uFE63５", "-5"},
        {"5尺3寸", "5尺3寸"},
        {"ｍ", "ｍ"},              // a full-width letter other than e is no number
        {"\xEF\xBC", "\xEF\xBC"},  // cut short
        {"\xEF\x41\x42", "\xEF\x41\x42"},
        {"", ""},
    };
    for (const auto& [text, ascii] : cases) EXPECT_EQ(AsciiNumberText(std::string_view(text)), ascii) << text;
}

// Values with units also take the ideographic space, tabs and prime marks;
// an exponent letter only where it is one, since a name may hold it.
TEST(AsciiNumbers, ValuesWithUnitsAlsoTakeBlanksAndPrimes) {
    const std::pair<const char*, const char*> cases[] = {
        {"６′\u3000２″", "6' 2\""},
        {"６＇２＂", "6'2\""},
        {"1\t尺", "1 尺"},
        {"１ｅ３ m", "1e3 m"},
        {"１．Ｅ－３", "1.E-3"},
        {"2ｅ＋５", "2e+5"},
        {"5 ｅＶ", "5 ｅＶ"},    // a name, not an exponent
        {"3ｅ", "3ｅ"},
        {"ｍｅ２", "ｍｅ2"},
    };
    for (const auto& [text, ascii] : cases) EXPECT_EQ(AsciiValueText(text), ascii) << text;
    // The edit boxes and the command line leave them to the value reader.
    EXPECT_EQ(AsciiNumberText(std::string_view("６′\u3000\t")), "6′\u3000\t");
}

// Every reader decodes alike: a byte that begins no well-formed, shortest
// UTF-8 character is found, never read as some character.
TEST(TypedChars, FindsTheFirstBadByte) {
    constexpr size_t kNone = std::string_view::npos;
    const std::pair<std::string_view, size_t> cases[] = {
        {"5尺3寸 ℃ 😀", kNone},
        {"", kNone},
        {"\x80", 0},                 // a continuation alone
        {"1\xC0\xAF", 1},            // an overlong '/'
        {"ab\xED\xA0\x80", 2},       // a surrogate
        {"1\xF4\x90\x80\x80", 1},    // past U+10FFFF
        {"x\xE5\xB0", 1},            // cut short
        {"x\xE5\xB0y", 1},
        {"\xFF", 0},
    };
    for (const auto& [text, bad] : cases) EXPECT_EQ(typed::FirstBadByte(text), bad) << text;
    const typed::Decoded sun = typed::DecodeAt("日", 0);
    EXPECT_TRUE(sun.valid);
    EXPECT_EQ(sun.code, U'日');
    EXPECT_EQ(sun.length, 3u);
}

}  // namespace ascii_numbers
}  // namespace
}  // namespace tanikon
