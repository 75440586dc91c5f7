#include "engine/text/ascii_numbers.hpp"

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
        {"5尺3寸", "5尺3寸"},
        {"ｍ", "ｍ"},              // a full-width letter other than e is no number
        {"\xEF\xBC", "\xEF\xBC"},  // cut short
        {"\xEF\x41\x42", "\xEF\x41\x42"},
        {"", ""},
    };
    for (const auto& [text, ascii] : cases) EXPECT_EQ(AsciiNumberText(std::string_view(text)), ascii) << text;
}

}  // namespace ascii_numbers
}  // namespace
}  // namespace tanikon
