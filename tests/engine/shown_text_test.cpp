#include <gtest/gtest.h>

#include "engine/messages/messages.hpp"
#include "engine/messages/shown_text.hpp"

using namespace tanikon::messages;

namespace {
namespace shown_text {  // built in one unit with its neighbours

// Nothing that moves a cursor, retitles a window or clears a screen reaches
// a terminal or a box; every other character stays as it is.
TEST(ShownText, EscapesControlCharactersAndBytesThatAreNoText) {
    const struct {
        std::string_view text;
        const char* shown;
    } cases[] = {
        {"\x1b]0;title\a\x1b[2J", "\\e]0;title\\x07\\e[2J"},
        {std::string_view("a\0b", 3), "a\\x00b"},
        {"\r\n\t\x7f", "\\r\\n\\t\\x7F"},
        {"\xc2\x9b" "31m", "\\u009B31m"},  // C1 CSI
        {"\xff\xfe", "\\xFF\\xFE"},
        {"\xe3\x81", "\\xE3\\x81"},  // a character cut short
        {"5尺3寸 ½ \\ ［ユーザー］", "5尺3寸 ½ \\ ［ユーザー］"},
    };
    for (const auto& c : cases) EXPECT_EQ(EscapeControls(c.text), c.shown);
    EXPECT_EQ(EscapeControls("line 1\nline 2\t\x1b", true), "line 1\nline 2\t\\e");
}

// A quoted part of the input is a few dozen characters, cut between
// characters, never inside one.
TEST(ShownText, QuotedCutsLongTextAndEscapes) {
    EXPECT_EQ(Quoted(std::string(60000, 'x')), "「" + std::string(kExcerptCharacters, 'x') + "…」");
    std::string kanji;
    for (int i = 0; i < 50; ++i) kanji += "尺";
    std::string forty;
    for (size_t i = 0; i < kExcerptCharacters; ++i) forty += "尺";
    EXPECT_EQ(Quoted(kanji), "「" + forty + "…」");
    EXPECT_EQ(Quoted(std::string(kExcerptCharacters, 'y')), "「" + std::string(kExcerptCharacters, 'y') + "」");
    EXPECT_EQ(Quoted("in\x1b[2J"), "「in\\e[2J」");
}

}  // namespace shown_text
}  // namespace
