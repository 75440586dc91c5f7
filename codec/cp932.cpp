/*
 * Converts between code page 932 and UTF-8 through iconv, with one Converter per direction. Run
 * feeds the input through a stack buffer in rounds and stops at the first sequence iconv rejects,
 * leaving the caller's view there. Pure ASCII is copied without touching the converter. The
 * lenient functions mark each rejected spot, skip past it and run again on the rest.
 */
#include "cp932.hpp"

#include <iconv.h>

#include <cerrno>

namespace cp932 {

namespace {

iconv_t Descriptor(void* cd) { return static_cast<iconv_t>(cd); }

const iconv_t kNone = reinterpret_cast<iconv_t>(-1);

// The length of the UTF-8 sequence that starts with this byte; 1 for a
// byte that starts none.
std::size_t SequenceLength(unsigned char lead) {
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 1;
}

}  // namespace

Converter::~Converter() {
    if (opened_ && Descriptor(cd_) != kNone) iconv_close(Descriptor(cd_));
}

bool Converter::ok() {
    if (!opened_) {
        cd_ = direction_ == ToUtf8 ? iconv_open("UTF-8", "CP932") : iconv_open("CP932", "UTF-8");
        // Set even when the open fails, so the open is tried only once and ok() stays false
        // afterwards.
        opened_ = true;
    }
    return Descriptor(cd_) != kNone;
}

bool Converter::Run(std::string_view& in, std::string& out) {
    if (in.empty()) return true;
    if (!ok()) return false;
    char buffer[1024];
    const char* next = in.data();
    std::size_t left = in.size();
    bool converted = true;
    while (left > 0) {
        char* dst = buffer;
        std::size_t room = sizeof buffer;
        std::size_t r = iconv(Descriptor(cd_), const_cast<char**>(&next), &left, &dst, &room);
        out.append(buffer, static_cast<std::size_t>(dst - buffer));
        // E2BIG only means the buffer is full; the loop empties it and goes on.
        if (r == static_cast<std::size_t>(-1) && errno != E2BIG) {
            iconv(Descriptor(cd_), nullptr, nullptr, nullptr, nullptr);  // back to the initial state
            converted = false;
            break;
        }
    }
    in = std::string_view(next, left);
    return converted;
}

bool IsAscii(std::string_view text) {
    for (unsigned char c : text)
        if (c >= 0x80) return false;
    return true;
}

bool Decode(Converter& decoder, std::string_view bytes, std::string& utf8, std::size_t& badOffset) {
    utf8.clear();
    if (IsAscii(bytes)) {
        utf8.assign(bytes);
        return true;
    }
    std::string_view rest = bytes;
    if (decoder.Run(rest, utf8)) return true;
    // The number of bytes consumed before the failure: 10 bytes with 6 left gives offset 4.
    badOffset = bytes.size() - rest.size();
    return false;
}

void DecodeLeniently(Converter& decoder, std::string_view bytes, std::string& utf8) {
    utf8.clear();
    if (IsAscii(bytes)) {
        utf8.assign(bytes);
        return;
    }
    utf8.reserve(bytes.size() * 3 / 2);
    while (!decoder.Run(bytes, utf8)) {
        utf8.append("\xEF\xBF\xBD");
        // Run returns true on empty input, so the loop ends. With no converter at all, every
        // remaining byte becomes U+FFFD.
        bytes.remove_prefix(1);
    }
}

bool Encode(Converter& encoder, std::string_view utf8, std::string& bytes) {
    bytes.clear();
    if (IsAscii(utf8)) {
        bytes.assign(utf8);
        return true;
    }
    return encoder.Run(utf8, bytes);
}

void AppendLossily(Converter& encoder, std::string_view utf8, std::string& bytes) {
    if (IsAscii(utf8)) {
        bytes.append(utf8);
        return;
    }
    while (!encoder.Run(utf8, bytes)) {
        bytes.push_back('?');
        // A lead byte 0xE3 gives 3 and skips the whole character, while a stray byte gives 1. The
        // cap keeps the skip within the text that remains when a sequence is cut off.
        std::size_t skip = SequenceLength(static_cast<unsigned char>(utf8.front()));
        utf8.remove_prefix(skip < utf8.size() ? skip : utf8.size());
    }
}

}  // namespace cp932
