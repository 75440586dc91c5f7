#include "engine/quantity_input/name_pieces.hpp"

namespace tanikon {

namespace {

// Blanks and product signs, and what NFKC makes into one (no-break and
// fixed-width spaces, half-width ･, full-width and small ＊, Greek ·).
bool IsParting(char32_t c) {
    switch (c) {
        case U' ': case U'\t': case U'\n': case U'\v': case U'\f': case U'\r':
        case U'\u0085': case U'\u00A0': case U'\u1680': case U'\u2028': case U'\u2029': case U'\u202F':
        case U'\u205F': case U'\u3000':
        case U'*': case U'\u00B7': case U'\u0387': case U'\u2219': case U'\u22C5': case U'\u30FB':
        case U'\uFF65': case U'\uFF0A': case U'\uFE61':
            return true;
        default:
            return c >= U'\u2000' && c <= U'\u200A';
    }
}

bool IsMark(char32_t c) { return c == U'+' || c == U'-' || c == U'\'' || c == U'"'; }

// The code point at text[at] and its length; a broken sequence is one byte.
char32_t Decode(std::string_view text, size_t at, size_t& length) {
    const unsigned char b = static_cast<unsigned char>(text[at]);
    length = 1;
    if (b < 0x80) return b;
    const size_t n = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
    if (n == 1 || at + n > text.size()) return b;
    char32_t c = b & (0x7F >> n);
    for (size_t i = 1; i < n; ++i) {
        const unsigned char next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xC0) != 0x80) return b;
        c = (c << 6) | (next & 0x3F);
    }
    length = n;
    return c;
}

}  // namespace

size_t NamePieceCounter::Step(std::string_view text, size_t at) {
    size_t length = 1;
    const char32_t c = Decode(text, at, length);
    Kind kind = Kind::Other;
    if (IsParting(c)) kind = Kind::Parting;
    else if (c >= U'0' && c <= U'9') kind = Kind::Digit;
    if (IsMark(c)) {
        ++pieces_;
        kind = Kind::Parting;  // a mark is a piece of its own
    } else if (kind != Kind::Parting && kind != last_) {
        ++pieces_;
    }
    last_ = kind;
    return length;
}

int NamePieces(std::string_view text) {
    NamePieceCounter counter;
    for (size_t at = 0; at < text.size();) at += counter.Step(text, at);
    return counter.pieces();
}

}  // namespace tanikon
