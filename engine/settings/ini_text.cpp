#include "engine/settings/ini_text.hpp"

#include <cstdint>

namespace tanikon::ini {

namespace {

// The first byte of a double-byte character in code page 932. Its second
// byte can look like ASCII ("[", "]", "\", letters), so scans and letter
// case folding must step over the pair.
bool IsLeadByte(unsigned char c) {
    return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view TrimLeft(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    return s;
}

std::string_view Trim(std::string_view s) {
    s = TrimLeft(s);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

char AsciiLower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool NamesEqual(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (IsLeadByte(static_cast<unsigned char>(a[i])) && i + 1 < a.size()) {
            if (a[i] != b[i] || a[i + 1] != b[i + 1]) return false;
            ++i;
        } else if (AsciiLower(a[i]) != AsciiLower(b[i])) {
            return false;
        }
    }
    return true;
}

// One line: its content [begin, end) without the line end, and where the
// next line starts.
struct Line {
    size_t begin;
    size_t end;
    size_t next;
};

class Lines {
public:
    explicit Lines(std::string_view text) : text_(text) {}

    bool Next(Line& line) {
        if (pos_ >= text_.size()) return false;
        size_t nl = text_.find('\n', pos_);
        line.begin = pos_;
        line.end = nl == std::string_view::npos ? text_.size() : nl;
        line.next = nl == std::string_view::npos ? text_.size() : nl + 1;
        if (line.end > line.begin && text_[line.end - 1] == '\r') --line.end;
        pos_ = line.next;
        return true;
    }

private:
    std::string_view text_;
    size_t pos_ = 0;
};

enum class Kind { Other, Section, Key };

struct Parsed {
    Kind kind = Kind::Other;
    std::string_view name;   // section or key name, trimmed
    std::string_view value;  // key lines only, trimmed and unquoted
};

std::string_view Unquote(std::string_view v) {
    if (v.size() >= 2 && v.front() == v.back() && (v.front() == '"' || v.front() == '\''))
        return v.substr(1, v.size() - 2);
    return v;
}

Parsed Parse(std::string_view content) {
    Parsed p;
    std::string_view s = TrimLeft(content);
    if (s.empty() || s.front() == ';') return p;
    if (s.front() == '[') {
        size_t i = 1;
        while (i < s.size() && s[i] != ']')
            i += IsLeadByte(static_cast<unsigned char>(s[i])) ? 2 : 1;
        p.kind = Kind::Section;
        p.name = Trim(s.substr(1, (i < s.size() ? i : s.size()) - 1));
        return p;
    }
    // "=" (0x3D) is never the second byte of a double-byte character.
    size_t eq = s.find('=');
    if (eq == std::string_view::npos) return p;
    p.kind = Kind::Key;
    p.name = Trim(s.substr(0, eq));
    p.value = Unquote(Trim(s.substr(eq + 1)));
    return p;
}

// Calls visit(name, body) for each section header in order, body being the
// lines after the header up to the next header; stops when visit returns
// true. Lines before the first header belong to no section.
template <class Visit>
void ForEachSection(std::string_view text, Visit visit) {
    Lines lines(text);
    Line line;
    std::string_view name;
    size_t bodyBegin = 0;
    bool inSection = false;
    while (lines.Next(line)) {
        Parsed p = Parse(text.substr(line.begin, line.end - line.begin));
        if (p.kind != Kind::Section) continue;
        if (inSection && visit(name, text.substr(bodyBegin, line.begin - bodyBegin))) return;
        inSection = true;
        name = p.name;
        bodyBegin = line.next;
    }
    if (inSection) visit(name, text.substr(bodyBegin));
}

// The value of the first key line named key in a section's body.
std::optional<std::string_view> FindKey(std::string_view body, std::string_view key) {
    Lines lines(body);
    Line line;
    while (lines.Next(line)) {
        Parsed p = Parse(body.substr(line.begin, line.end - line.begin));
        if (p.kind == Kind::Key && NamesEqual(p.name, key)) return p.value;
    }
    return std::nullopt;
}

}  // namespace

std::string_view WithoutByteOrderMark(std::string_view text) {
    constexpr std::string_view kBom = "\xEF\xBB\xBF";
    if (text.starts_with(kBom)) text.remove_prefix(kBom.size());
    return text;
}

std::optional<std::string_view> FindValue(std::string_view text, std::string_view section,
                                          std::string_view key) {
    std::optional<std::string_view> value;
    // Only the first section of that name counts.
    ForEachSection(WithoutByteOrderMark(text), [&](std::string_view name, std::string_view body) {
        if (!NamesEqual(name, section)) return false;
        value = FindKey(body, key);
        return true;
    });
    return value;
}

size_t SectionIndex::FoldedHash::operator()(std::string_view name) const {
    // FNV-1a over the name as NamesEqual compares it.
    size_t hash = 14695981039346656037u;
    for (size_t i = 0; i < name.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(name[i]);
        if (IsLeadByte(c) && i + 1 < name.size()) {
            hash = (hash ^ c) * 1099511628211u;
            c = static_cast<unsigned char>(name[++i]);
        } else {
            c = static_cast<unsigned char>(AsciiLower(static_cast<char>(c)));
        }
        hash = (hash ^ c) * 1099511628211u;
    }
    return hash;
}

bool SectionIndex::FoldedEqual::operator()(std::string_view a, std::string_view b) const {
    return NamesEqual(a, b);
}

SectionIndex::SectionIndex(std::string_view text) {
    ForEachSection(WithoutByteOrderMark(text), [&](std::string_view name, std::string_view body) {
        sections_.emplace(name, body);  // the first of a name stays
        return false;
    });
}

std::optional<std::string_view> SectionIndex::FindValue(std::string_view section,
                                                        std::string_view key) const {
    auto it = sections_.find(section);
    if (it == sections_.end()) return std::nullopt;
    return FindKey(it->second, key);
}

namespace {

// Ends an unended last line before a line is added after it. A lone CR
// ends no line here, and another CR before the LF would become part of
// that line's value.
void EndLastLine(std::string& text) {
    if (text.empty() || text.back() == '\n') return;
    text.append(text.back() == '\r' ? "\n" : "\r\n");
}

std::string SetValueAfterMark(std::string_view text, std::string_view section, std::string_view key,
                              std::string_view value) {
    Lines lines(text);
    Line line;
    bool inSection = false;
    Line last{};  // the last non-blank line of the section
    while (lines.Next(line)) {
        std::string_view content = text.substr(line.begin, line.end - line.begin);
        Parsed p = Parse(content);
        if (p.kind == Kind::Section) {
            if (inSection) break;
            inSection = NamesEqual(p.name, section);
            if (inSection) last = line;
            continue;
        }
        if (!inSection) continue;
        if (p.kind == Kind::Key && NamesEqual(p.name, key)) {
            // Keep the line's indentation, its spelling of the key and its line end.
            size_t keyBegin = line.begin + (content.size() - TrimLeft(content).size());
            std::string out(text.substr(0, keyBegin));
            out.append(p.name).append("=").append(value);
            out.append(text.substr(line.end));
            return out;
        }
        if (!Trim(content).empty()) last = line;
    }

    std::string keyLine = std::string(key) + "=" + std::string(value) + "\r\n";
    if (inSection) {
        std::string out(text.substr(0, last.next));
        EndLastLine(out);  // the section may end the file without a line end
        out.append(keyLine);
        out.append(text.substr(last.next));
        return out;
    }
    std::string out(text);
    EndLastLine(out);
    out.append("[").append(section).append("]\r\n").append(keyLine);
    return out;
}

}  // namespace

std::string SetValue(std::string_view text, std::string_view section, std::string_view key,
                     std::string_view value) {
    // A byte order mark stays where it is, in front of everything.
    std::string_view body = WithoutByteOrderMark(text);
    std::string out(text.substr(0, text.size() - body.size()));
    out += SetValueAfterMark(body, section, key, value);
    return out;
}

bool ParseInteger(std::string_view s, int& value) {
    size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    unsigned base = 10;
    if (i < s.size() && s[i] == '$') {
        base = 16;
        ++i;
    } else if (i + 1 < s.size() && s[i] == '0' && (s[i + 1] == 'x' || s[i + 1] == 'X')) {
        base = 16;
        i += 2;
    }
    if (i == s.size()) return false;
    const uint64_t limit = base == 16 ? 0xFFFFFFFFu : (negative ? 2147483648u : 2147483647u);
    uint64_t acc = 0;
    for (; i < s.size(); ++i) {
        char c = s[i];
        unsigned d;
        if (c >= '0' && c <= '9')
            d = c - '0';
        else if (base == 16 && c >= 'a' && c <= 'f')
            d = c - 'a' + 10;
        else if (base == 16 && c >= 'A' && c <= 'F')
            d = c - 'A' + 10;
        else
            return false;
        acc = acc * base + d;
        if (acc > limit) return false;
    }
    uint32_t bits = static_cast<uint32_t>(acc);
    if (negative) bits = 0u - bits;
    value = static_cast<int32_t>(bits);
    return true;
}

std::string_view TruncateBytes(std::string_view text, size_t maxBytes) {
    size_t i = 0;
    while (i < text.size()) {
        size_t len = IsLeadByte(static_cast<unsigned char>(text[i])) && i + 1 < text.size() ? 2 : 1;
        if (i + len > maxBytes) break;
        i += len;
    }
    return text.substr(0, i);
}

}  // namespace tanikon::ini
