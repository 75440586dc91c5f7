#pragma once
// A Japanese input method types numbers in full width. Their digits, signs
// (the minus sign too), full stop and exponent letters read as ASCII, in the
// window's edit boxes and on the command line alike; every other character
// stays as it is.
#include <string>
#include <string_view>

namespace tanikon {

char32_t AsciiNumberChar(char32_t c);
std::u32string AsciiNumberText(std::u32string_view text);

// The same for UTF-8 text; text without full-width numbers comes back as it is.
std::string AsciiNumberText(std::string_view utf8);

}  // namespace tanikon
