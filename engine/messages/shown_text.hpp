#pragma once
// Text from the input or a file as a terminal or a box may show it: no byte
// of it can move the cursor, retitle a window or clear a screen, and a long
// stretch is cut to a few dozen characters.
#include <cstddef>
#include <string>
#include <string_view>

namespace tanikon::messages {

// The characters a quoted part of the input keeps before it is cut.
inline constexpr std::size_t kExcerptCharacters = 40;

// Each control character (C0, DEL, C1) as an escape ("\e", "\n", "\x7F",
// "\u009B") and each byte that begins no UTF-8 character as "\xFF"; the rest
// as it is. With keepLayout the tab and the line feed stay, for a text of
// several lines.
std::string EscapeControls(std::string_view text, bool keepLayout = false);

// The first maxCharacters characters of text, then "…" when there were more.
std::string Excerpt(std::string_view text, std::size_t maxCharacters = kExcerptCharacters);

}  // namespace tanikon::messages
