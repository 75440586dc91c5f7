/*
 * Reads a one-line conversion question into the value and its targets, trying in turn a "to" or an
 * arrow, then "は何", then "を…に". Each form trims the value, strips Japanese closings where they can
 * follow the target, and splits the targets on ASCII or fullwidth commas; a question left with no
 * target gives nothing. Targets are joined back with commas, and a lone "_" is replaced by the
 * last answer.
 */
#include "engine/question/question.hpp"

#include <algorithm>
#include <array>

namespace tanikon {

namespace {

constexpr std::string_view kIdeographicSpace = "\u3000";

bool IsAsciiBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string_view Trimmed(std::string_view s) {
    for (;;) {
        // ASCII blanks and the three-byte UTF-8 ideographic space are trimmed in any mix, from
        // both ends.
        if (!s.empty() && IsAsciiBlank(s.front())) s.remove_prefix(1);
        else if (s.starts_with(kIdeographicSpace)) s.remove_prefix(kIdeographicSpace.size());
        else break;
    }
    for (;;) {
        if (!s.empty() && IsAsciiBlank(s.back())) s.remove_suffix(1);
        else if (s.ends_with(kIdeographicSpace)) s.remove_suffix(kIdeographicSpace.size());
        else break;
    }
    return s;
}

// A blank, ASCII or ideographic, ends at pos (exclusive) or starts there.
bool BlankBefore(std::string_view s, size_t pos) {
    // Position zero counts as a blank before, so a text that opens with "to cm" still splits
    // there.
    return pos == 0 || IsAsciiBlank(s[pos - 1]) || s.substr(0, pos).ends_with(kIdeographicSpace);
}
bool BlankAt(std::string_view s, size_t pos) {
    return pos < s.size() && (IsAsciiBlank(s[pos]) || s.substr(pos).starts_with(kIdeographicSpace));
}

struct Split {
    size_t at = std::string_view::npos;  // where the marker starts
    size_t length = 0;
};

// "to" as a word of its own (any letter case), at the start or after a
// blank and always before one, so that "tonne" or "photo" are not split.
Split FindTo(std::string_view s) {
    for (size_t pos = 0; pos + 2 <= s.size(); ++pos) {
        // OR-ing 0x20 folds only ASCII upper case into lower here, so "To" and "TO" match too.
        if ((s[pos] | 0x20) != 't' || (s[pos + 1] | 0x20) != 'o') continue;
        // The blank after is required, so "photo" fails on the blank before, "tonne" on the one
        // after, and a "to" that ends the text is never a marker.
        if (BlankBefore(s, pos) && BlankAt(s, pos + 2)) return {pos, 2};
    }
    return {};
}

// The first of "to", "->" and "→": a value has none of them.
Split FindMarker(std::string_view s) {
    Split best = FindTo(s);
    for (std::string_view arrow : {std::string_view("->"), std::string_view("\u2192")}) {
        const size_t at = s.find(arrow);
        // An absent arrow is npos, larger than any position, so only an arrow earlier than the
        // "to" replaces it.
        if (at < best.at) best = {at, arrow.size()};
    }
    return best;
}

std::string_view WithoutSuffix(std::string_view s, std::string_view suffix) {
    return s.ends_with(suffix) ? Trimmed(s.substr(0, s.size() - suffix.size())) : s;
}

// What closes a question in Japanese and carries no meaning for it.
std::string_view WithoutClosing(std::string_view s) {
    // Each list is tried once in its order: "cmですか？" loses "？", then "ですか", leaving "cm".
    for (std::string_view mark : {"\u3002", "\uff1f", "?", "\uff01", "!"}) s = WithoutSuffix(s, mark);
    for (std::string_view ending : {"\u3067\u3059\u304b", "\u3067\u3057\u3087\u3046"})  // ですか, でしょう
        s = WithoutSuffix(s, ending);
    for (std::string_view ending : {"\u5909\u63db\u3057\u3066", "\u5909\u63db", "\u3057\u3066"})  // 変換して, 変換, して
        s = WithoutSuffix(s, ending);
    return s;
}

std::vector<std::string> SplitTargets(std::string_view list) {
    std::vector<std::string> targets;
    static constexpr std::array<std::string_view, 3> kCommas{",", "\u3001", "\uff0c"};  // , 、 ，
    while (true) {
        size_t at = std::string_view::npos, length = 0;
        for (std::string_view comma : kCommas) {
            const size_t found = list.find(comma);
            // The earliest of the three commas wins, and its byte length is kept so that the
            // multi-byte ones are skipped whole.
            if (found < at) at = found, length = comma.size();
        }
        const std::string_view target = Trimmed(list.substr(0, at));
        // Empty pieces, as in "ft,,in" or a trailing comma, are dropped; "to ," thus has no target
        // and ReadQuestion gives nothing.
        if (!target.empty()) targets.emplace_back(target);
        if (at == std::string_view::npos) return targets;
        list.remove_prefix(at + length);
    }
}

std::optional<Question> Made(std::string_view value, std::string_view targets) {
    // The value may be empty ("to in"); only the targets decide whether there is a question.
    Question question{std::string(Trimmed(value)), SplitTargets(targets)};
    if (question.targets.empty()) return std::nullopt;
    return question;
}

bool IsNameByte(char c) {
    const auto u = static_cast<unsigned char>(c);
    // Every byte from 0x80 up counts as part of a name, so a "_" next to a multi-byte character is
    // not alone.
    return u >= 0x80 || c == '_' || (c >= '0' && c <= '9') || ((c | 0x20) >= 'a' && (c | 0x20) <= 'z');
}

}  // namespace

std::optional<Question> ReadQuestion(std::string_view text) {
    text = Trimmed(text);
    // A "to" or arrow is looked for first, before either Japanese form.
    if (const Split marker = FindMarker(text); marker.at != std::string_view::npos)
        return Made(text.substr(0, marker.at), text.substr(marker.at + marker.length));

    // 5尺3寸は何cm
    constexpr std::string_view kWhatIn = "\u306f\u4f55";  // は何
    // at > 0 requires something before "は何" to convert.
    if (const size_t at = text.find(kWhatIn); at != std::string_view::npos && at > 0)
        return Made(text.substr(0, at), WithoutClosing(text.substr(at + kWhatIn.size())));

    // 5尺3寸をcmに
    constexpr std::string_view kObject = "\u3092", kInto = "\u306b";  // を, に
    if (const size_t at = text.find(kObject); at != std::string_view::npos && at > 0) {
        const std::string_view rest = WithoutClosing(text.substr(at + kObject.size()));
        // "5尺3寸をcmに変換して" gives rest "cmに" once "変換して" is stripped, then target "cm"; without a
        // final "に" there is no question.
        if (rest.ends_with(kInto)) return Made(text.substr(0, at), rest.substr(0, rest.size() - kInto.size()));
    }
    return std::nullopt;
}

std::string JoinTargets(const std::vector<std::string>& targets) {
    std::string list;
    for (const std::string& target : targets) {
        // Plain commas with no blank, a form SplitTargets reads back to the same list.
        if (!list.empty()) list += ',';
        list += target;
    }
    return list;
}

std::optional<std::string> WithLastAnswer(std::string_view text, std::string_view last) {
    const std::string_view trimmed = Trimmed(text);
    // A text of nothing but "_" gives last unbracketed; elsewhere "_ * 2" with last "5 m" becomes
    // "(5 m) * 2".
    if (trimmed == "_") return std::string(last);
    std::string out;
    bool replaced = false;
    for (size_t i = 0; i < text.size(); ++i) {
        // In "__" each "_" has a name byte beside it, so neither is replaced.
        const bool alone = text[i] == '_' && (i == 0 || !IsNameByte(text[i - 1])) &&
                           (i + 1 == text.size() || !IsNameByte(text[i + 1]));
        if (!alone) {
            out += text[i];
            continue;
        }
        out += '(';
        out += last;
        out += ')';
        replaced = true;
    }
    if (!replaced) return std::nullopt;
    return out;
}

}  // namespace tanikon
