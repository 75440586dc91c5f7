#pragma once
// Brings a formula typed on a Japanese keyboard down to the ASCII that the
// parser reads: full-width letters, digits and signs, the minus and product
// signs and blanks as every typed text reads them, ÷ and π are accepted;
// every other character, and any byte that is no UTF-8, is refused before
// parsing.
#include <string>
#include <string_view>
#include <vector>

namespace formulon {

struct AsciiFormula {
    std::string text;
    // For each byte of text, plus one past its end: the 1-based character
    // of the original formula it came from, so messages point at what the
    // user typed.
    std::vector<int> columns;

    int ColumnAt(int pos) const;
    bool AtEnd(int pos) const { return pos < 0 || pos >= static_cast<int>(text.size()); }
};

struct RefusedCharacter {
    int column = 0;         // 1-based
    std::string character;  // UTF-8
};

// False, with refused filled in, when the formula holds a character that
// has no place in a formula.
bool ToAsciiFormula(std::string_view utf8, AsciiFormula& formula, RefusedCharacter& refused);

}  // namespace formulon
