#include "catalogue/search_text.hpp"

#include <unicode/normalizer2.h>
#include <unicode/translit.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>

namespace tanikon::catalogue {

namespace {

bool IsKatakanaWithHiragana(UChar32 c) {
    // ァ..ヶ and the iteration marks ヽヾ sit 0x60 above their hiragana.
    return (c >= 0x30A1 && c <= 0x30F6) || c == 0x30FD || c == 0x30FE;
}

bool IsKana(UChar32 c) {
    return (c >= 0x3041 && c <= 0x3096) ||  // hiragana
           (c >= 0x309D && c <= 0x309F) ||  // hiragana iteration marks
           (c >= 0x30A1 && c <= 0x30FA) ||  // katakana
           (c >= 0x30FC && c <= 0x30FF);    // prolonged sound mark, katakana iteration marks
}

const icu::Normalizer2& Nfkc() {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* n = icu::Normalizer2::getNFKCInstance(status);
    if (U_FAILURE(status)) throw std::runtime_error("ICU NFKC is not available");
    return *n;
}

std::unique_ptr<icu::Transliterator> MakeTransliterator(const char* id) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Transliterator> t(
        icu::Transliterator::createInstance(id, UTRANS_FORWARD, status));
    if (U_FAILURE(status) || !t) throw std::runtime_error(std::string("ICU transliterator ") + id);
    return t;
}

// ICU's transliterators are not safe to share between threads unguarded.
struct Romanizers {
    std::mutex lock;
    // Katakana-Latin writes a long vowel with a macron, which Latin-ASCII drops.
    std::unique_ptr<icu::Transliterator> hepburn =
        MakeTransliterator("Hiragana-Katakana; Katakana-Latin; Latin-ASCII");
    // Hiragana-Latin spells each kana, so ー repeats the vowel.
    std::unique_ptr<icu::Transliterator> kanaByKana =
        MakeTransliterator("Katakana-Hiragana; Hiragana-Latin; Latin-ASCII");
};

Romanizers& TheRomanizers() {
    static Romanizers r;
    return r;
}

std::string Utf8(const icu::UnicodeString& s) {
    std::string out;
    s.toUTF8String(out);
    return out;
}

// Characters that NFKC leaves as they are and that have no case and compose
// with nothing that follows them: ASCII, hiragana, katakana without its
// composed forms, ・, ー and the common kanji. Sets ok to false at any other.
UChar32 PlainAt(std::string_view text, size_t& at, bool& ok) {
    const unsigned char b = static_cast<unsigned char>(text[at]);
    if (b < 0x80) return text[at++];
    if ((b & 0xF0) != 0xE0 || at + 3 > text.size()) {
        ok = false;
        return 0;
    }
    const unsigned char b1 = static_cast<unsigned char>(text[at + 1]), b2 = static_cast<unsigned char>(text[at + 2]);
    if ((b1 & 0xC0) != 0x80 || (b2 & 0xC0) != 0x80) {
        ok = false;
        return 0;
    }
    const UChar32 c = ((b & 0x0F) << 12) | ((b1 & 0x3F) << 6) | (b2 & 0x3F);
    at += 3;
    ok = (c >= 0x3041 && c <= 0x3096) || (c >= 0x30A1 && c <= 0x30F6) || c == 0x30FB || c == 0x30FC ||
         (c >= 0x4E00 && c <= 0x9FFF);
    return c;
}

bool IsAsciiWhiteSpace(UChar32 c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// NormalName of a text of those characters alone, without ICU: most typed
// names, and every stretch the reader of values asks about. Empty optional
// for any other text.
std::optional<std::string> PlainNormalName(std::string_view text) {
    constexpr std::string_view kProduct = "\u30FB";  // ・
    std::string out;
    out.reserve(text.size());
    bool pendingBlank = false;
    for (size_t at = 0; at < text.size();) {
        bool ok = true;
        const size_t start = at;
        const UChar32 c = PlainAt(text, at, ok);
        if (!ok) return std::nullopt;
        if (IsAsciiWhiteSpace(c)) {
            pendingBlank = !out.empty();
            continue;
        }
        const bool product = c == '*' || c == 0x30FB;
        if (pendingBlank && !product && !out.ends_with(kProduct)) out += kProduct;
        pendingBlank = false;
        if (product) {
            if (!out.ends_with(kProduct)) out += kProduct;
            continue;
        }
        if (IsKatakanaWithHiragana(c)) {
            const UChar32 h = c - 0x60;  // three bytes still
            out += static_cast<char>(0xE0 | (h >> 12));
            out += static_cast<char>(0x80 | ((h >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (h & 0x3F));
        } else {
            out.append(text.substr(start, at - start));
        }
    }
    return out;
}

}  // namespace

std::string NormalName(std::string_view text) {
    if (std::optional<std::string> plain = PlainNormalName(text)) return std::move(*plain);
    UErrorCode status = U_ZERO_ERROR;
    icu::UnicodeString normal = Nfkc().normalize(
        icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size()))),
        status);
    if (U_FAILURE(status)) return {};

    constexpr UChar kProduct = 0x30FB;  // ・
    auto isProduct = [](UChar32 c) {
        // ･ is already ・ after NFKC; U+22C5 and U+2219 are the dot operators.
        return c == kProduct || c == 0x00B7 || c == '*' || c == 0x22C5 || c == 0x2219;
    };
    icu::UnicodeString out;
    bool pendingBlank = false;
    for (int32_t i = 0; i < normal.length();) {
        UChar32 c = normal.char32At(i);
        i += U16_LENGTH(c);
        if (u_isUWhiteSpace(c)) {
            pendingBlank = !out.isEmpty();
            continue;
        }
        const bool product = isProduct(c);
        // A blank beside a product sign is only spacing.
        if (pendingBlank && !product && out.charAt(out.length() - 1) != kProduct) out.append(kProduct);
        pendingBlank = false;
        if (product) {
            if (out.isEmpty() || out.charAt(out.length() - 1) != kProduct) out.append(kProduct);
            continue;
        }
        out.append(IsKatakanaWithHiragana(c) ? c - 0x60 : c);
    }
    return Utf8(out);
}

std::string FoldForSearch(std::string_view text) {
    if (std::optional<std::string> plain = PlainNormalName(text)) {
        for (char& c : *plain)
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        return std::move(*plain);
    }
    icu::UnicodeString normal = icu::UnicodeString::fromUTF8(NormalName(text));
    return Utf8(normal.foldCase());
}

std::vector<std::string> RomajiOf(std::string_view text) {
    UErrorCode status = U_ZERO_ERROR;
    icu::UnicodeString kana = Nfkc().normalize(
        icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size()))),
        status);
    if (U_FAILURE(status) || kana.isEmpty()) return {};
    // "フート・カンデラ": the middle dot parts words, which romaji parts with a blank.
    kana.findAndReplace(icu::UnicodeString(static_cast<UChar>(0x30FB)), icu::UnicodeString(" "));
    bool anyKana = false;
    for (int32_t i = 0; i < kana.length();) {
        UChar32 c = kana.char32At(i);
        if (!IsKana(c) && c != ' ') return {};
        anyKana = anyKana || c != ' ';
        i += U16_LENGTH(c);
    }
    if (!anyKana) return {};

    Romanizers& r = TheRomanizers();
    icu::UnicodeString hepburn = kana, kanaByKana = kana;
    {
        std::lock_guard guard(r.lock);
        r.hepburn->transliterate(hepburn);
        r.kanaByKana->transliterate(kanaByKana);
    }
    std::vector<std::string> out{Utf8(hepburn)};
    if (kanaByKana != hepburn) out.push_back(Utf8(kanaByKana));
    return out;
}

}  // namespace tanikon::catalogue
