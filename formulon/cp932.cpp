/*
 * Converts between code page 932 and UTF-8 with iconv, skipping the converter when every byte is
 * below 0x80. Decoding stops at the first byte that cannot be read and reports its offset.
 * Encoding never fails: it writes "?" for each character it cannot convert and goes on after it.
 */
#include "cp932.hpp"

#include <iconv.h>

#include <algorithm>
#include <cerrno>

namespace formulon {

namespace {

// One conversion descriptor per call: the library keeps no state that
// would outlive an unload.
class Iconv {
public:
    Iconv(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
    ~Iconv() {
        if (ok()) iconv_close(cd_);
    }
    Iconv(const Iconv&) = delete;
    Iconv& operator=(const Iconv&) = delete;

    bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

    // Converts until the input ends or a byte cannot be converted; returns
    // false in the latter case with in/left at that byte.
    bool Run(const char*& in, std::size_t& left, std::string& out) {
        char buffer[512];
        while (left > 0) {
            char* dst = buffer;
            std::size_t room = sizeof buffer;
            // E2BIG only means the 512-byte buffer is full, so what was written is kept and the
            // loop calls again; any other error stops at the offending input.
            std::size_t r = iconv(cd_, const_cast<char**>(&in), &left, &dst, &room);
            out.append(buffer, dst - buffer);
            if (r == static_cast<std::size_t>(-1) && errno != E2BIG) {
                // Resets the descriptor's conversion state before the caller resumes after a
                // skipped character.
                iconv(cd_, nullptr, nullptr, nullptr, nullptr);
                return false;
            }
        }
        return true;
    }

private:
    iconv_t cd_;
};

bool IsAscii(std::string_view text) {
    for (unsigned char c : text)
        if (c >= 0x80) return false;
    return true;
}

// A continuation or stray byte counts as one, so every skip advances.
std::size_t Utf8Length(unsigned char lead) {
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

}  // namespace

bool DecodeCp932(std::string_view bytes, std::string& utf8, std::size_t& bad_offset) {
    utf8.clear();
    if (IsAscii(bytes)) {
        utf8.assign(bytes);
        return true;
    }
    Iconv decoder("UTF-8", "CP932");
    if (!decoder.ok()) {
        bad_offset = 0;
        return false;
    }
    const char* in = bytes.data();
    std::size_t left = bytes.size();
    if (decoder.Run(in, left, utf8)) return true;
    bad_offset = static_cast<std::size_t>(in - bytes.data());
    return false;
}

std::string EncodeCp932(std::string_view utf8) {
    if (IsAscii(utf8)) return std::string(utf8);
    Iconv encoder("CP932", "UTF-8");
    if (!encoder.ok()) return std::string(utf8.size(), '?');
    std::string out;
    const char* in = utf8.data();
    std::size_t left = utf8.size();
    while (!encoder.Run(in, left, out)) {
        out.push_back('?');
        // Skips the one UTF-8 character that failed, clamped to the bytes left, so a truncated
        // sequence at the end cannot step past the input.
        std::size_t skip = std::min(Utf8Length(static_cast<unsigned char>(*in)), left);
        in += skip;
        left -= skip;
    }
    return out;
}

}  // namespace formulon
