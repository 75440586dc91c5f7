#pragma once
// Code page 932, the way Windows writes Shift_JIS, to and from UTF-8. One
// codec for the program and for the formula library: it is compiled into
// each of them and keeps no state of its own, so the library shares nothing
// with the program at run time and leaves nothing behind when unloaded.
#include <cstddef>
#include <string>
#include <string_view>

namespace cp932 {

// One direction of conversion. Holds a conversion descriptor, opened when
// a text first needs it: keep one converter for many texts, since opening
// costs more than converting a short line.
class Converter {
public:
    enum Direction { ToUtf8, FromUtf8 };
    explicit Converter(Direction direction) : direction_(direction) {}
    ~Converter();
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // False when the system has no code page 932 converter.
    bool ok();

    // Appends the conversion of in to out. Stops at the first byte it
    // cannot convert and returns false with in starting there; what came
    // before is converted.
    bool Run(std::string_view& in, std::string& out);

private:
    Direction direction_;
    bool opened_ = false;
    void* cd_ = nullptr;
};

// Code page 932 bytes to UTF-8. False when a byte is not code page 932;
// badOffset then tells the first such byte.
bool Decode(Converter& decoder, std::string_view bytes, std::string& utf8, std::size_t& badOffset);

// The same, where each byte that is not code page 932 becomes U+FFFD and
// the rest of the text is kept.
void DecodeLeniently(Converter& decoder, std::string_view bytes, std::string& utf8);

// UTF-8 to code page 932. False when the text holds a character code page
// 932 cannot write or is not UTF-8.
bool Encode(Converter& encoder, std::string_view utf8, std::string& bytes);

// Appends the encoding of utf8 to bytes, where each character code page 932
// cannot write (and each byte that is not UTF-8) becomes "?", as the ANSI
// code page writes it.
void AppendLossily(Converter& encoder, std::string_view utf8, std::string& bytes);

bool IsAscii(std::string_view text);

}  // namespace cp932
