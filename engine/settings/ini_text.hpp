#pragma once
// The text of a profile file, as its bytes in code page 932: finding one
// key's value and setting one key while every other byte stays as it was.
// Section and key names match without regard to ASCII letter case; the
// first matching section and the first matching key in it count. A UTF-8
// byte order mark at the start is no part of the first line.
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace tanikon::ini {

// The value of section/key with surrounding blanks and one pair of matching
// quotes removed, or nothing when the section or key is absent.
std::optional<std::string_view> FindValue(std::string_view text, std::string_view section,
                                          std::string_view key);

// Where each section is, found in one pass, so that many reads of one text
// cost one pass plus the lines of each read's own section. It keeps views
// into text, which must outlive it and stay where it is.
class SectionIndex {
public:
    explicit SectionIndex(std::string_view text);
    // The same answer as FindValue(text, section, key).
    std::optional<std::string_view> FindValue(std::string_view section,
                                              std::string_view key) const;

private:
    struct FoldedHash {
        size_t operator()(std::string_view name) const;
    };
    struct FoldedEqual {
        bool operator()(std::string_view a, std::string_view b) const;
    };
    // The first section of each name: its lines after the header.
    std::unordered_map<std::string_view, std::string_view, FoldedHash, FoldedEqual> sections_;
};

// The text after a leading UTF-8 byte order mark.
std::string_view WithoutByteOrderMark(std::string_view text);

// The text with section/key set to value: an existing key line is rewritten
// in place, a new key goes after the last line of its section, a new section
// goes at the end. Lines written here end in CR LF; others keep their own,
// and so does a byte order mark.
std::string SetValue(std::string_view text, std::string_view section, std::string_view key,
                     std::string_view value);

// Reads a profile integer: decimal, or hexadecimal after "$", "0x" or "0X",
// with an optional sign. Hexadecimal takes up to 32 bits and wraps, so
// "$FFFFFFFF" is -1. False for anything else, including an empty text.
bool ParseInteger(std::string_view text, int& value);

// The first at most maxBytes bytes of text, never ending inside a
// double-byte character.
std::string_view TruncateBytes(std::string_view text, size_t maxBytes);

}  // namespace tanikon::ini
