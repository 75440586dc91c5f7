// The folded forms unit search compares, for the browser: the same rules
// as the desktop's, with ICU's answers for single characters read from
// tables the host build wrote (name_folds.hpp). Kana readings are spelt in
// romaji when those tables are built, so no romaji is made here.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/search_text.hpp"
#include "name_folds.hpp"

namespace tanikon::catalogue {

namespace {

using web::CharacterFold;

// A lead byte that starts no sequence, or a sequence running past the end, becomes U+FFFD and
// moves on by a single byte.
std::u32string Decode(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const unsigned char b = static_cast<unsigned char>(text[i]);
        // The length comes from the lead byte's high bits: 110 gives 2, 1110 gives 3 and 11110
        // gives 4; for example 0xE5 gives 3.
        const int length = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
        if (length == 0 || i + length > text.size()) {
            out += U'\uFFFD';
            ++i;
            continue;
        }
        // 0x7F >> length keeps the lead byte's payload bits: 0x1F for two bytes, 0x0F for three
        // and 0x07 for four.
        char32_t c = length == 1 ? b : b & (0x7F >> length);
        for (int k = 1; k < length; ++k) c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        out += c;
        i += length;
    }
    return out;
}

// The code point sets the length: below 0x80 one byte, below 0x800 two, below 0x10000 three, and
// four otherwise.
void Encode(char32_t c, std::string& out) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// A binary search, so the table must be sorted by from; null means the character maps to itself.
const char* Lookup(const CharacterFold* table, size_t count, char32_t c) {
    const CharacterFold* end = table + count;
    const CharacterFold* at =
        std::lower_bound(table, end, c, [](const CharacterFold& f, char32_t key) { return f.from < key; });
    return at != end && at->from == c ? at->to : nullptr;
}

// NFKC, character by character, then the voicing marks composed with the
// kana before them (ｶﾞ and か゛ are が).
std::u32string Nfkc(std::string_view text) {
    std::u32string mapped;
    for (char32_t c : Decode(text)) {
        if (const char* to = Lookup(web::kCompatibilityForms, web::kCompatibilityFormCount, c))
            mapped += Decode(to);
        else
            mapped += c;
    }
    std::u32string out;
    for (char32_t c : mapped) {
        // U+3099 and U+309A are the combining voicing marks. The kana before a mark is looked up
        // with it in kVoicedKana and replaced by the composed form. A mark with no pair, or at the
        // start, stays as it is.
        if ((c == 0x3099 || c == 0x309A) && !out.empty()) {
            const web::VoicedKana* end = web::kVoicedKana + web::kVoicedKanaCount;
            const auto* v = std::find_if(web::kVoicedKana, end, [&](const web::VoicedKana& k) {
                return k.base == out.back() && k.mark == c;
            });
            if (v != end) {
                out.back() = v->composed;
                continue;
            }
        }
        out += c;
    }
    return out;
}

bool IsWhiteSpace(char32_t c) {
    return c == ' ' || (c >= '\t' && c <= '\r') || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
           c == 0x3000;
}

// Katakana ァ to ヶ and ヽ, ヾ sit 0x60 above their hiragana, so カ U+30AB becomes か U+304B.
bool IsKatakanaWithHiragana(char32_t c) { return (c >= 0x30A1 && c <= 0x30F6) || c == 0x30FD || c == 0x30FE; }

}  // namespace

// Leading and trailing blanks vanish, since a blank is only marked pending once something is
// written and a pending blank at the end is never written. Blanks between names and any product
// sign become one ・. For "N * m": N is written, the '*' adds ・, and the blank before m adds
// nothing because ・ is already last, giving "N・m".
std::string NormalName(std::string_view text) {
    constexpr char32_t kProduct = 0x30FB;  // ・
    auto isProduct = [](char32_t c) {
        return c == kProduct || c == 0x00B7 || c == '*' || c == 0x22C5 || c == 0x2219;
    };
    std::u32string out;
    bool pendingBlank = false;
    for (char32_t c : Nfkc(text)) {
        if (IsWhiteSpace(c)) {
            pendingBlank = !out.empty();
            continue;
        }
        const bool product = isProduct(c);
        // A blank beside a product sign is only spacing.
        if (pendingBlank && !product && out.back() != kProduct) out += kProduct;
        pendingBlank = false;
        if (product) {
            if (out.empty() || out.back() != kProduct) out += kProduct;
            continue;
        }
        out += IsKatakanaWithHiragana(c) ? c - 0x60 : c;
    }
    std::string utf8;
    for (char32_t c : out) Encode(c, utf8);
    return utf8;
}

// Each character of the normal name is case-folded through the table, and characters without an
// entry are kept.
std::string FoldForSearch(std::string_view text) {
    std::string out;
    for (char32_t c : Decode(NormalName(text))) {
        if (const char* to = Lookup(web::kCaseFolds, web::kCaseFoldCount, c))
            out += to;
        else
            Encode(c, out);
    }
    return out;
}

std::vector<std::string> RomajiOf(std::string_view) { return {}; }

}  // namespace tanikon::catalogue
