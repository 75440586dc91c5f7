// Code page 932 both ways: decoding gives UTF-8, and a text that encodes
// decodes back to itself.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "codec/cp932.hpp"
#include "engine/text/cp932.hpp"

namespace {

bool IsUtf8(std::string_view s) {
    size_t i = 0;
    while (i < s.size()) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        size_t n = c < 0x80 ? 1 : (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 0;
        if (n == 0 || i + n > s.size()) return false;
        for (size_t k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        i += n;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::string utf8 = tanikon::Cp932ToUtf8(bytes);
    if (!IsUtf8(utf8)) std::abort();

    // The strict decoder agrees with the lenient one where it succeeds.
    static cp932::Converter decoder(cp932::Converter::ToUtf8);
    std::string strict;
    std::size_t bad = 0;
    if (cp932::Decode(decoder, bytes, strict, bad) ? strict != utf8 : bad >= size) std::abort();

    std::string encoded;
    if (tanikon::TryUtf8ToCp932(bytes, encoded) && tanikon::Cp932ToUtf8(encoded) != bytes) std::abort();
    if (tanikon::TryUtf8ToCp932(utf8, encoded) && tanikon::Cp932ToUtf8(encoded) != utf8) std::abort();

    // Lossy encoding always gives code page 932 that decodes without a bad byte.
    static cp932::Converter encoder(cp932::Converter::FromUtf8);
    std::string lossy;
    cp932::AppendLossily(encoder, bytes, lossy);
    if (!cp932::Decode(decoder, lossy, strict, bad)) std::abort();
    return 0;
}
