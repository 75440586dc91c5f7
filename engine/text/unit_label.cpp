/*
 * Reads unit labels byte by byte for ASCII and full-width brackets and for ASCII and ideographic
 * blanks. LeadingSymbol cuts the label at the first bracket that reads as a reading. LabelReadings
 * collects the text inside every bracket and splits it with SplitReading. TrimLabel strips the
 * padding for both.
 */
#include "engine/text/unit_label.hpp"

namespace tanikon {

namespace {

constexpr std::string_view kIdeographicSpace = "\u3000";
constexpr std::string_view kWideOpen = "\uFF08";   // （
constexpr std::string_view kWideClose = "\uFF09";  // ）

// These three helpers return the byte length of the mark at i, or 0 when there is none there, so a
// caller can both test and advance with one call.
size_t OpenAt(std::string_view s, size_t i) {
    if (s[i] == '(') return 1;
    return s.substr(i).starts_with(kWideOpen) ? kWideOpen.size() : 0;
}

size_t CloseAt(std::string_view s, size_t i) {
    if (s[i] == ')') return 1;
    return s.substr(i).starts_with(kWideClose) ? kWideClose.size() : 0;
}

size_t BlankAt(std::string_view s, size_t i) {
    if (s[i] == ' ') return 1;
    return s.substr(i).starts_with(kIdeographicSpace) ? kIdeographicSpace.size() : 0;
}

// Where the bracket opened at i closes (just past it), or the end of s.
size_t GroupEnd(std::string_view s, size_t i, size_t& contentEnd) {
    // ASCII and full-width brackets count alike, so "（a)" closes. If the text ends with the
    // bracket still open, the content runs to the end.
    int depth = 0;
    while (i < s.size()) {
        if (size_t n = OpenAt(s, i)) {
            ++depth;
            i += n;
        } else if (size_t m = CloseAt(s, i)) {
            if (--depth == 0) {
                contentEnd = i;
                return i + m;
            }
            i += m;
        } else {
            ++i;
        }
    }
    contentEnd = s.size();
    return s.size();
}

// Hiragana, katakana and the prolonged sound mark, all in the three-byte
// block E3 81 81 .. E3 83 BF.
bool AllKana(std::string_view s) {
    if (s.empty()) return false;
    for (size_t i = 0; i < s.size(); i += 3) {
        if (i + 3 > s.size() || static_cast<unsigned char>(s[i]) != 0xE3) return false;
        // Every E3 xx yy sequence lies in U+3000..U+3FFF, so the code point is 0x3000 plus the two
        // six-bit payloads.
        const unsigned cp = (0x3u << 12) | ((static_cast<unsigned char>(s[i + 1]) & 0x3F) << 6) |
                            (static_cast<unsigned char>(s[i + 2]) & 0x3F);
        // This excludes the combining and spacing voiced sound marks, U+3099..U+309C, and U+30FB,
        // the katakana middle dot, which IsProductSign treats as a product sign.
        const bool kana = (cp >= 0x3041 && cp <= 0x309F && cp != 0x3099 && cp != 0x309A &&
                           cp != 0x309B && cp != 0x309C) ||
                          (cp >= 0x30A1 && cp <= 0x30FF && cp != 0x30FB);
        if (!kana) return false;
    }
    return true;
}

bool StartsWithEquals(std::string_view s) { return s.starts_with('=') || s.starts_with("\uFF1D"); }

// Splits at "=", "," and "、" (and their full-width forms) into trimmed,
// non-empty pieces.
void SplitReading(std::string_view text, std::vector<std::string>& out) {
    static constexpr std::string_view kSeparators[] = {"=", ",", "\u3001", "\uFF0C", "\uFF1D"};
    size_t start = 0;
    // The loop runs to i == size so that the last piece is emitted. Empty pieces are dropped, so
    // "=歩" gives only "歩".
    for (size_t i = 0; i <= text.size();) {
        size_t sep = 0;
        if (i < text.size())
            for (std::string_view s : kSeparators)
                if (text.substr(i).starts_with(s)) sep = s.size();
        if (i == text.size() || sep) {
            std::string_view piece = TrimLabel(text.substr(start, i - start));
            if (!piece.empty()) out.emplace_back(piece);
            if (i == text.size()) break;
            i += sep;
            start = i;
        } else {
            ++i;
        }
    }
}

}  // namespace

// ASCII spaces and ideographic spaces are removed in any mix from both ends.
std::string_view TrimLabel(std::string_view s) {
    for (;;) {
        if (!s.empty() && s.front() == ' ') s.remove_prefix(1);
        else if (s.starts_with(kIdeographicSpace)) s.remove_prefix(kIdeographicSpace.size());
        else break;
    }
    for (;;) {
        if (!s.empty() && s.back() == ' ') s.remove_suffix(1);
        else if (s.ends_with(kIdeographicSpace)) s.remove_suffix(kIdeographicSpace.size());
        else break;
    }
    return s;
}

std::string_view LeadingSymbol(std::string_view label) {
    const std::string_view s = TrimLabel(label);
    // Tracing " gal（米）（米ガロン）": the first bracket follows "gal" directly and holds no kana, so it
    // stays and sets afterGroup. The second bracket then ends the symbol at "gal（米）".
    bool afterBlank = false, afterGroup = false;
    for (size_t i = 0; i < s.size();) {
        if (size_t n = OpenAt(s, i)) {
            size_t contentEnd;
            const size_t end = GroupEnd(s, i, contentEnd);
            const std::string_view content = s.substr(i + n, contentEnd - i - n);
            // A bracket at i == 0 never ends the symbol, so a label that begins with "(" keeps it.
            if (i > 0 && (afterBlank || afterGroup || StartsWithEquals(content) || AllKana(content)))
                return TrimLabel(s.substr(0, i));
            i = end;
            afterGroup = true;
            afterBlank = false;
        } else if (size_t b = BlankAt(s, i)) {
            i += b;
            afterBlank = true;
        } else {
            ++i;
            afterBlank = afterGroup = false;
        }
    }
    // When no bracket reads as a reading, the whole trimmed label is the symbol.
    return s;
}

std::vector<std::string> LabelReadings(std::string_view label) {
    // Each character is added only to the innermost open bracket. In " 厘 （=勺（しゃく））" the outer
    // group gets "=勺" and the inner one gets "しゃく".
    std::vector<std::string> groups;  // each bracket's own text, in the order they open
    std::vector<size_t> open;         // the brackets still open, innermost last
    for (size_t i = 0; i < label.size();) {
        if (size_t n = OpenAt(label, i)) {
            open.push_back(groups.size());
            groups.emplace_back();
            i += n;
        } else if (size_t m = CloseAt(label, i)) {
            // A close bracket with nothing open is skipped, and text outside all brackets is
            // dropped.
            if (!open.empty()) open.pop_back();
            i += m;
        } else {
            if (!open.empty()) groups[open.back()].push_back(label[i]);
            ++i;
        }
    }
    std::vector<std::string> out;
    for (const std::string& g : groups) SplitReading(g, out);
    return out;
}

}  // namespace tanikon
