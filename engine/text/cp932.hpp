#pragma once
// Code page 932, the way Windows writes Shift_JIS: the encoding of the
// settings file, the history log and the formula library's texts.
// Inside the program every text is UTF-8.
#include <string>
#include <string_view>

namespace tanikon {

// Bytes that are not CP932 become U+FFFD; the rest of the text is kept.
std::string Cp932ToUtf8(std::string_view bytes);

// Throws Exception when the text holds a character CP932 cannot write
// (or is not UTF-8); nothing is silently changed: what is written reads
// back as the same text.
std::string Utf8ToCp932(std::string_view utf8);

// The same without the throw: false when the text cannot be encoded.
bool TryUtf8ToCp932(std::string_view utf8, std::string& out);

// Appends the encoding of utf8 to out, where a character CP932 cannot
// write becomes "?", as the ANSI code page writes it.
void AppendCp932Lossily(std::string& out, std::string_view utf8);

}  // namespace tanikon
