#pragma once
// A Japanese input method types numbers in full width. One table holds every
// look-alike character we read as ASCII: the digits, signs (the minus sign
// too), full stop and exponent letters of numbers, which read as ASCII in the
// window's edit boxes and on the command line alike, and the blanks and prime
// marks that part and mark the terms of a value with units, which only that
// reader takes. Every other character stays as it is.
#include <string>
#include <string_view>

namespace tanikon {

char32_t AsciiNumberChar(char32_t c);
std::u32string AsciiNumberText(std::u32string_view text);

// The same for UTF-8 text; text without full-width numbers comes back as it is.
std::string AsciiNumberText(std::string_view utf8);

// UTF-8 text as the reader of values with units reads it: the numbers'
// characters, the ideographic space and tab as a blank, and ′ ″ ＇ ＂ as
// ' and ". The exponent letters ｅ Ｅ only where they are one (between a
// digit and a digit or sign), since a unit's name may hold them.
std::string AsciiValueText(std::string_view utf8);

}  // namespace tanikon
