#pragma once
// The text of a profile file, as its bytes in code page 932: finding one
// key's value and setting one key while every other byte stays as it was.
// Section and key names match without regard to ASCII letter case; the
// first matching section and the first matching key in it count.
#include <optional>
#include <string>
#include <string_view>

namespace tanikon::ini {

// The value of section/key with surrounding blanks and one pair of matching
// quotes removed, or nothing when the section or key is absent.
std::optional<std::string_view> FindValue(std::string_view text, std::string_view section,
                                          std::string_view key);

// The text with section/key set to value: an existing key line is rewritten
// in place, a new key goes after the last line of its section, a new section
// goes at the end. Lines written here end in CR LF; others keep their own.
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
