#pragma once
// A Japanese input method types numbers in full width. The look-alikes we
// read as ASCII (typed_chars.hpp): the digits, signs (the minus signs too),
// full stop and exponent letters of numbers, which read as ASCII in the
// window's edit boxes and on the command line alike, and the blanks and prime
// marks that part and mark the terms of a value with units, which only that
// reader takes. Every other character stays as it is.
#include <string>
#include <string_view>
#include <vector>

namespace tanikon {

char32_t AsciiNumberChar(char32_t c);
std::u32string AsciiNumberText(std::u32string_view text);

// The same for UTF-8 text; text without full-width numbers comes back as it is.
std::string AsciiNumberText(std::string_view utf8);

// UTF-8 text as the reader of values with units reads it: the numbers'
// characters, the ideographic space and tab as a blank, and ′ ″ ＇ ＂ as
// ' and ". The exponent letters ｅ Ｅ only where they are one (between a
// digit and a digit or sign), since a unit's name may hold them.
// origin, when given, gets for each byte of the result and one past its end
// the byte of utf8 it came from, so that a message quotes what was typed.
std::string AsciiValueText(std::string_view utf8, std::vector<size_t>* origin = nullptr);

}  // namespace tanikon
