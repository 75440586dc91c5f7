#include "engine/text/ascii_numbers.hpp"

namespace tanikon {

char32_t AsciiNumberChar(char32_t c) {
    if (c >= U'０' && c <= U'９') return U'0' + (c - U'０');
    switch (c) {
        case U'＋': return U'+';
        case U'－':
        case U'\u2212':  // minus sign
            return U'-';
        case U'．': return U'.';
        case U'ｅ': return U'e';
        case U'Ｅ': return U'E';
        default: return c;
    }
}

std::u32string AsciiNumberText(std::u32string_view text) {
    std::u32string ascii(text);
    for (char32_t& c : ascii) c = AsciiNumberChar(c);
    return ascii;
}

std::string AsciiNumberText(std::string_view utf8) {
    // Every character above is three bytes long in UTF-8: U+2212 and
    // U+FF0B..U+FF45.
    std::string out;
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        const unsigned char b = static_cast<unsigned char>(utf8[i]);
        auto continuation = [&](size_t at) { return (static_cast<unsigned char>(utf8[at]) & 0xC0) == 0x80; };
        if ((b == 0xE2 || b == 0xEF) && i + 2 < utf8.size() && continuation(i + 1) && continuation(i + 2)) {
            const char32_t c = (static_cast<char32_t>(b & 0x0F) << 12) |
                               (static_cast<char32_t>(static_cast<unsigned char>(utf8[i + 1]) & 0x3F) << 6) |
                               (static_cast<unsigned char>(utf8[i + 2]) & 0x3F);
            const char32_t ascii = AsciiNumberChar(c);
            if (ascii != c) {
                out.push_back(static_cast<char>(ascii));
                i += 3;
                continue;
            }
        }
        out.push_back(static_cast<char>(b));
        ++i;
    }
    return out;
}

}  // namespace tanikon
