#include "engine/text/ascii_numbers.hpp"

#include "engine/text/typed_chars.hpp"

namespace tanikon {

namespace {

bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }

// What a character is read as in a value with units beyond the numbers: a
// blank or a prime; 0 for neither.
char ValueAscii(char32_t c) {
    if (typed::IsBlank(c)) return ' ';
    return typed::PrimeAscii(c);
}

bool IsExponentLetter(char c) { return c == 'e' || c == 'E'; }

// An exponent letter stands after a digit (or a digit and the point) and
// before a digit, or a sign and a digit.
bool IsExponentPlace(std::string_view utf8, size_t next, const std::string& before) {
    const size_t n = before.size();
    const bool afterDigits = n > 0 && (IsAsciiDigit(before[n - 1]) ||
                                       (before[n - 1] == '.' && n > 1 && IsAsciiDigit(before[n - 2])));
    if (!afterDigits || next >= utf8.size()) return false;
    typed::Decoded d = typed::DecodeAt(utf8, next);
    char32_t c = AsciiNumberChar(d.code);
    if (c == U'+' || c == U'-') {
        next += d.length;
        if (next >= utf8.size()) return false;
        c = AsciiNumberChar(typed::DecodeAt(utf8, next).code);
    }
    return c >= U'0' && c <= U'9';
}

// The text with each character that reads as ASCII in it so; what a
// character reads as is asked of ascii(code, where it ends, the text so far).
template <typename Ascii>
std::string MapUtf8(std::string_view utf8, Ascii ascii, std::vector<size_t>* origin = nullptr) {
    std::string out;
    out.reserve(utf8.size());
    if (origin) {
        origin->clear();
        origin->reserve(utf8.size() + 1);
    }
    for (size_t i = 0; i < utf8.size();) {
        if (static_cast<unsigned char>(utf8[i]) < 0x80 && utf8[i] != '\t') {
            if (origin) origin->push_back(i);
            out.push_back(utf8[i++]);
            continue;
        }
        const typed::Decoded d = typed::DecodeAt(utf8, i);
        const char mapped = d.valid ? ascii(d.code, i + d.length, out) : '\0';
        if (mapped != '\0') out.push_back(mapped);
        else out.append(utf8.substr(i, d.length));
        if (origin) origin->resize(out.size(), i);
        i += d.length;
    }
    if (origin) origin->push_back(utf8.size());
    return out;
}

}  // namespace

char32_t AsciiNumberChar(char32_t c) {
    const char ascii = typed::NumberAscii(c);
    return ascii != '\0' ? static_cast<char32_t>(ascii) : c;
}

std::u32string AsciiNumberText(std::u32string_view text) {
    std::u32string ascii(text);
    for (char32_t& c : ascii) c = AsciiNumberChar(c);
    return ascii;
}

std::string AsciiNumberText(std::string_view utf8) {
    return MapUtf8(utf8, [](char32_t c, size_t, const std::string&) { return typed::NumberAscii(c); });
}

std::string AsciiValueText(std::string_view utf8, std::vector<size_t>* origin) {
    return MapUtf8(
        utf8,
        [utf8](char32_t c, size_t next, const std::string& before) {
            const char number = typed::NumberAscii(c);
            if (IsExponentLetter(number)) return IsExponentPlace(utf8, next, before) ? number : '\0';
            return number != '\0' ? number : ValueAscii(c);
        },
        origin);
}

}  // namespace tanikon
