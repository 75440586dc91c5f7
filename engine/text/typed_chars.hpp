#pragma once
// The characters people type, as every reader of typed text reads them:
// UTF-8 decoded in one way, bad bytes found rather than guessed at, and the
// look-alikes of the characters values, names and formulas are written in
// (full width, the minus signs, the primes, the product signs, the blanks)
// each brought to one form. Standard C++ alone, so that the formula library
// compiles it in as well.
#include <cstddef>
#include <string_view>

namespace tanikon::typed {

// What a byte that begins no character decodes as: U+FFFD, which no
// reader takes for anything it knows.
inline constexpr char32_t kNoCharacter = 0xFFFD;

struct Decoded {
    char32_t code = 0;  // kNoCharacter where not valid
    size_t length = 1;   // bytes; one for a byte that begins no character
    bool valid = false;  // a well-formed, shortest UTF-8 sequence
};

Decoded DecodeAt(std::string_view utf8, size_t at);

// Where the first byte that is no part of well-formed UTF-8 stands; npos
// when the text is all UTF-8.
size_t FirstBadByte(std::string_view utf8);

// The ASCII of a full-width form (U+FF01..U+FF5E: "１", "Ａ", "＋"); 0 for
// any other character.
char FullWidthAscii(char32_t c);

// A minus sign other than '-': U+2212, the full-width one, the figure and
// en dashes, the small hyphen-minus.
bool IsMinusSign(char32_t c);

// A blank other than ' ': the tab, the ideographic space, no-break and thin
// spaces.
bool IsBlank(char32_t c);

// The ASCII prime a prime stands for: ′ ＇ as '\'', ″ ＂ as '"'; 0 otherwise.
char PrimeAscii(char32_t c);

// A sign of a product between units: "·", "・", "･", "×", "⋅", "∙".
bool IsProductSign(char32_t c);

// The ASCII a character of a number stands for: full-width digits, signs,
// point and exponent letters, and the minus signs; 0 for any other.
char NumberAscii(char32_t c);

}  // namespace tanikon::typed
