#include "engine/text/line_breaks.hpp"

#include <gtest/gtest.h>

namespace tanikon {
namespace {
namespace line_breaks {  // built in one unit with its neighbours

TEST(LineBreaks, EachPairIsOneBreak) {
    const std::pair<const char*, const char*> cases[] = {
        {"a\r\nb", "a\nb"},
        {"a\n\rb", "a\nb"},
        {"a\n\r\n\rb\n\rc", "a\n\nb\nc"},
        {"\r\na\r\n\r\nb", "\na\n\nb"},
        {"a\rb\nc", "a\nb\nc"},
        {"a\n\nb", "a\n\nb"},
        {"a\r\rb\r", "a\n\nb\n"},
        {"", ""},
    };
    for (const auto& [text, shown] : cases) EXPECT_EQ(LfLineBreaks(text), shown) << text;
}

}  // namespace line_breaks
}  // namespace
}  // namespace tanikon
