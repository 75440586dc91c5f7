#include "engine/text/ascii_numbers.hpp"

#include <algorithm>
#include <iterator>

namespace tanikon {

namespace {

enum class Use {
    Number,    // everywhere numbers are typed
    Exponent,  // a number's exponent letter
    Value,     // in values with units only: in a plain number it would pass
               // for a character the number rules refuse
};

struct AsciiForm {
    char32_t wide;
    char ascii;
    Use use;
};

// The digits ０..９ sit in one run and are mapped by arithmetic.
constexpr AsciiForm kForms[] = {
    {U'＋', '+', Use::Number},  {U'－', '-', Use::Number},  {U'\u2212', '-', Use::Number},  // minus sign
    {U'．', '.', Use::Number},  {U'ｅ', 'e', Use::Exponent}, {U'Ｅ', 'E', Use::Exponent},
    {U'\u3000', ' ', Use::Value},  // ideographic space
    {U'\t', ' ', Use::Value},      {U'′', '\'', Use::Value},  {U'″', '"', Use::Value},
    {U'＇', '\'', Use::Value},  {U'＂', '"', Use::Value},
};

const AsciiForm* FormOf(char32_t c) {
    const auto it = std::find_if(std::begin(kForms), std::end(kForms), [c](const AsciiForm& f) { return f.wide == c; });
    return it == std::end(kForms) ? nullptr : it;
}

bool IsWideDigit(char32_t c) { return c >= U'０' && c <= U'９'; }
bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }

// The characters above: a tab, or three bytes long in UTF-8 (U+2032..U+2033,
// U+2212, U+3000, U+FF02..U+FF45). Sets length to the bytes it spans.
char32_t WideAt(std::string_view utf8, size_t at, size_t& length) {
    length = 1;
    const unsigned char b = static_cast<unsigned char>(utf8[at]);
    auto continuation = [&](size_t i) { return (static_cast<unsigned char>(utf8[i]) & 0xC0) == 0x80; };
    if ((b == 0xE2 || b == 0xE3 || b == 0xEF) && at + 2 < utf8.size() && continuation(at + 1) &&
        continuation(at + 2)) {
        length = 3;
        return (static_cast<char32_t>(b & 0x0F) << 12) |
               (static_cast<char32_t>(static_cast<unsigned char>(utf8[at + 1]) & 0x3F) << 6) |
               (static_cast<unsigned char>(utf8[at + 2]) & 0x3F);
    }
    return b;
}

template <typename Wanted>
std::string MapUtf8(std::string_view utf8, Wanted wanted) {
    std::string out;
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        size_t length = 1;
        const char32_t c = WideAt(utf8, i, length);
        if (c < 0x80 && c != U'\t') {
            out.push_back(utf8[i++]);
            continue;
        }
        char ascii = '\0';
        if (IsWideDigit(c)) ascii = static_cast<char>('0' + (c - U'０'));
        else if (const AsciiForm* form = FormOf(c); form && wanted(*form, utf8, i + length, out)) ascii = form->ascii;
        if (ascii != '\0') out.push_back(ascii);
        else out.append(utf8.substr(i, length));
        i += length;
    }
    return out;
}

// An exponent letter stands after a digit (or a digit and the point) and
// before a digit, or a sign and a digit.
bool IsExponentPlace(std::string_view utf8, size_t next, const std::string& before) {
    const size_t n = before.size();
    const bool afterDigits = n > 0 && (IsAsciiDigit(before[n - 1]) ||
                                       (before[n - 1] == '.' && n > 1 && IsAsciiDigit(before[n - 2])));
    if (!afterDigits || next >= utf8.size()) return false;
    size_t length = 1;
    char32_t c = AsciiNumberChar(WideAt(utf8, next, length));
    if (c == U'+' || c == U'-') {
        next += length;
        if (next >= utf8.size()) return false;
        c = AsciiNumberChar(WideAt(utf8, next, length));
    }
    return c >= U'0' && c <= U'9';
}

}  // namespace

char32_t AsciiNumberChar(char32_t c) {
    if (IsWideDigit(c)) return U'0' + (c - U'０');
    const AsciiForm* form = FormOf(c);
    return form && form->use != Use::Value ? static_cast<char32_t>(form->ascii) : c;
}

std::u32string AsciiNumberText(std::u32string_view text) {
    std::u32string ascii(text);
    for (char32_t& c : ascii) c = AsciiNumberChar(c);
    return ascii;
}

std::string AsciiNumberText(std::string_view utf8) {
    return MapUtf8(utf8, [](const AsciiForm& form, std::string_view, size_t, const std::string&) {
        return form.use != Use::Value;
    });
}

std::string AsciiValueText(std::string_view utf8) {
    return MapUtf8(utf8, [](const AsciiForm& form, std::string_view text, size_t next, const std::string& before) {
        return form.use != Use::Exponent || IsExponentPlace(text, next, before);
    });
}

}  // namespace tanikon
