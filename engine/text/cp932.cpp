#include "engine/text/cp932.hpp"

#include <iconv.h>

#include <cerrno>

#include "engine/number/errors.hpp"

namespace tanikon {

namespace {

class Converter {
public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {
        if (cd_ == reinterpret_cast<iconv_t>(-1))
            throw Exception(std::string("文字コード変換を用意できません: ") + from + " → " + to);
    }
    ~Converter() { iconv_close(cd_); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Converts as much as it can; returns false at the first byte that
    // cannot be converted, leaving in/left pointing at it.
    bool Run(const char*& in, size_t& left, std::string& out) {
        char buf[1024];
        while (left > 0) {
            char* dst = buf;
            size_t room = sizeof buf;
            size_t r = iconv(cd_, const_cast<char**>(&in), &left, &dst, &room);
            out.append(buf, dst - buf);
            if (r == static_cast<size_t>(-1)) {
                if (errno == E2BIG) continue;
                iconv(cd_, nullptr, nullptr, nullptr, nullptr);  // reset shift state
                return false;
            }
        }
        char* dst = buf;
        size_t room = sizeof buf;
        iconv(cd_, nullptr, nullptr, &dst, &room);
        out.append(buf, dst - buf);
        return true;
    }

private:
    iconv_t cd_;
};

bool IsAscii(std::string_view s) {
    for (unsigned char c : s)
        if (c >= 0x80) return false;
    return true;
}

}  // namespace

std::string Cp932ToUtf8(std::string_view bytes) {
    if (IsAscii(bytes)) return std::string(bytes);
    thread_local Converter decoder("UTF-8", "CP932");
    std::string out;
    out.reserve(bytes.size() * 3 / 2);
    const char* in = bytes.data();
    size_t left = bytes.size();
    while (!decoder.Run(in, left, out)) {
        out.append("\xEF\xBF\xBD");  // U+FFFD
        ++in;
        --left;
    }
    return out;
}

bool TryUtf8ToCp932(std::string_view utf8, std::string& out) {
    out.clear();
    if (IsAscii(utf8)) {
        out.assign(utf8);
        return true;
    }
    thread_local Converter encoder("CP932", "UTF-8");
    const char* in = utf8.data();
    size_t left = utf8.size();
    if (!encoder.Run(in, left, out)) return false;
    // The converter writes some characters as look-alikes ("¥" as "\", "−"
    // as "－"), which would read back as another text: those count as
    // characters code page 932 cannot write.
    return Cp932ToUtf8(out) == utf8;
}

std::string Utf8ToCp932(std::string_view utf8) {
    std::string out;
    if (!TryUtf8ToCp932(utf8, out))
        throw Exception("「" + std::string(utf8) + "」にはシフトJIS（CP932）で書けない文字があります");
    return out;
}

}  // namespace tanikon
