/*
 * Decodes UTF-8 one character at a time and brings typed look-alikes to ASCII by fixed code point
 * checks. FirstBadByte walks the text with DecodeAt, and NumberAscii combines IsMinusSign with
 * FullWidthAscii.
 */
#include "engine/text/typed_chars.hpp"

namespace tanikon::typed {

Decoded DecodeAt(std::string_view utf8, size_t at) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(utf8[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80) return {lead, 1, true};
    // The lead byte gives the number of continuation bytes: C2–DF one, E0–EF two, F0–F4 three. C0,
    // C1 and F5 upward can only begin overlong or out-of-range forms, so they begin nothing.
    const size_t extra = lead >= 0xC2 && lead <= 0xDF ? 1 : lead >= 0xE0 && lead <= 0xEF ? 2
                         : lead >= 0xF0 && lead <= 0xF4                  ? 3
                                                                         : 0;
    // On any fault the length is 1, so a reader steps one byte on and tries again from there.
    if (extra == 0 || at + extra >= utf8.size()) return {kNoCharacter, 1, false};
    // The mask keeps the lead's payload bits: 0x1F, 0x0F or 0x07 for one, two or three extra
    // bytes.
    char32_t code = lead & (0x3F >> extra);
    for (size_t k = 1; k <= extra; ++k) {
        if ((byte(at + k) & 0xC0) != 0x80) return {kNoCharacter, 1, false};
        code = (code << 6) | (byte(at + k) & 0x3F);
    }
    // The shortest form only, no surrogates, nothing past U+10FFFF.
    constexpr char32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
    // For example, C0 80 is already refused at the lead, and E0 80 80 decodes to 0, which is below
    // 0x800 and so is an overlong form.
    if (code < kLeast[extra] || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) return {kNoCharacter, 1, false};
    return {code, extra + 1, true};
}

size_t FirstBadByte(std::string_view utf8) {
    for (size_t i = 0; i < utf8.size();) {
        if (static_cast<unsigned char>(utf8[i]) < 0x80) {
            ++i;
            continue;
        }
        const Decoded d = DecodeAt(utf8, i);
        if (!d.valid) return i;
        i += d.length;
    }
    return std::string_view::npos;
}

// U+FF01..U+FF5E lie 0xFEE0 above '!'..'~': U+FF11 "１" gives 0x31 '1'.
char FullWidthAscii(char32_t c) { return c >= 0xFF01 && c <= 0xFF5E ? static_cast<char>(c - 0xFEE0) : '\0'; }

bool IsMinusSign(char32_t c) {
    return c == 0x2212 || c == 0xFF0D || c == 0x2012 || c == 0x2013 || c == 0xFE63;
}

bool IsBlank(char32_t c) { return c == '\t' || c == 0x3000 || c == 0x00A0 || c == 0x2009 || c == 0x202F; }

char PrimeAscii(char32_t c) {
    if (c == 0x2032 || c == 0xFF07) return '\'';
    if (c == 0x2033 || c == 0xFF02) return '"';
    return '\0';
}

bool IsProductSign(char32_t c) {
    return c == 0x00B7 || c == 0x30FB || c == 0xFF65 || c == 0x00D7 || c == 0x22C5 || c == 0x2219;
}

char NumberAscii(char32_t c) {
    if (IsMinusSign(c)) return '-';
    const char ascii = FullWidthAscii(c);
    // Other full-width forms, such as "Ａ" or "＊", are no part of a number and give 0.
    if ((ascii >= '0' && ascii <= '9') || ascii == '+' || ascii == '.' || ascii == 'e' || ascii == 'E') return ascii;
    return '\0';
}

}  // namespace tanikon::typed
