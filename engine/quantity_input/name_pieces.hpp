#pragma once
// How far a unit name can reach into typed text. A name is made of pieces:
// runs of digits, runs of other characters, and each sign or prime mark on
// its own, parted by blanks and product signs. Widening, case folding and
// writing blanks as product signs keep the pieces of a name apart, so a
// stretch of text with more pieces than the longest name of a quantity names
// none of its units, and the reader of values never asks about it.
#include <string_view>

namespace tanikon {

class NamePieceCounter {
public:
    // Counts the character that begins at text[at]; returns its length in
    // bytes (one for a byte that begins no UTF-8 character).
    size_t Step(std::string_view text, size_t at);
    int pieces() const { return pieces_; }

private:
    enum class Kind : char { Parting, Digit, Other };
    Kind last_ = Kind::Parting;
    int pieces_ = 0;
};

int NamePieces(std::string_view text);

}  // namespace tanikon
