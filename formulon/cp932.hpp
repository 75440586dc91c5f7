#pragma once
// Code page 932 at the library's boundary; inside, every text is UTF-8.
#include <cstddef>
#include <string>
#include <string_view>

namespace formulon {

// False when the bytes are not code page 932; bad_offset then tells the
// first byte that is not.
bool DecodeCp932(std::string_view bytes, std::string& utf8, std::size_t& bad_offset);

// A character that code page 932 cannot write becomes "?": the texts we
// encode are our own messages, which must never fail to arrive.
std::string EncodeCp932(std::string_view utf8);

}  // namespace formulon
