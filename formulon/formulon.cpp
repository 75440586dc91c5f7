// The exports. Nothing thrown inside may cross them, and nothing kept per
// thread may need a destructor: that would pin the library in memory after
// the program unloads it.
#include "formulon.h"

#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "codec/cp932.hpp"
#include "evaluate.hpp"
#include "named_constants.hpp"

namespace {

constexpr const char* kVersion = "1.0.0";

thread_local int32_t t_last_code = FORMULON_OK;
thread_local char t_last_message[1024] = "";

// One converter per call: nothing of the codec outlives an unload. A
// character code page 932 cannot write becomes "?": the texts we encode are
// our own messages, which must never fail to arrive.
std::string Encoded(const std::string& utf8) {
    cp932::Converter encoder(cp932::Converter::FromUtf8);
    if (!cp932::IsAscii(utf8) && !encoder.ok()) return std::string(utf8.size(), '?');
    std::string bytes;
    cp932::AppendLossily(encoder, utf8, bytes);
    return bytes;
}

bool IsCp932Lead(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

// The longest start of a code page 932 text that fits, without splitting a
// double-byte character.
std::size_t FittingPrefix(const std::string& bytes, std::size_t room) {
    std::size_t n = 0;
    while (n < bytes.size()) {
        std::size_t step = IsCp932Lead(static_cast<unsigned char>(bytes[n])) ? 2 : 1;
        if (n + step > room || n + step > bytes.size()) break;
        n += step;
    }
    return n;
}

void SetLastError(int32_t code, const std::string& utf8) {
    t_last_code = code;
    std::string bytes = Encoded(utf8);
    std::size_t n = FittingPrefix(bytes, sizeof t_last_message - 1);
    std::memcpy(t_last_message, bytes.data(), n);
    t_last_message[n] = '\0';
}

// The texts handed out by the Get exports, encoded once.
struct Texts {
    std::vector<std::string> captions;
    std::string version;
};

const Texts& EncodedTexts() {
    static const Texts texts = [] {
        Texts t;
        for (const formulon::NamedConstant& c : formulon::NamedConstants())
            t.captions.push_back(Encoded(c.caption));
        t.version = std::string(kVersion) + " (muparser " + formulon::ParserVersion() + ")";
        return t;
    }();
    return texts;
}

bool InRange(int32_t index) {
    return index >= 0 && static_cast<std::size_t>(index) < formulon::NamedConstants().size();
}

}  // namespace


extern "C" {

double FormulonEval(const char* formula) {
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    try {
        if (formula == nullptr) {
            SetLastError(FORMULON_FUNCTION_ERROR, "数式がありません");
            return kNaN;
        }
        std::string utf8;
        std::size_t bad = 0;
        cp932::Converter decoder(cp932::Converter::ToUtf8);
        if (!cp932::Decode(decoder, formula, utf8, bad)) {
            SetLastError(FORMULON_CONVERT_ERROR,
                         std::to_string(bad + 1) + "バイト目にシフトJISとして読めない文字があります");
            return kNaN;
        }
        formulon::Evaluation result = formulon::Evaluate(utf8);
        SetLastError(result.code, result.message);
        return result.value;
    } catch (...) {
        t_last_code = FORMULON_FUNCTION_ERROR;
        t_last_message[0] = '\0';
        try {
            SetLastError(FORMULON_FUNCTION_ERROR, "数式を計算できませんでした");
        } catch (...) {
        }
        return kNaN;
    }
}

int32_t FormulonLastError(const char** message) {
    if (message != nullptr) *message = t_last_message;
    return t_last_code;
}

int32_t GetConstNum(void) { return static_cast<int32_t>(formulon::NamedConstants().size()); }

const char* GetConstName(int32_t index) {
    if (!InRange(index)) return nullptr;
    try {
        return EncodedTexts().captions[index].c_str();
    } catch (...) {
        return nullptr;
    }
}

const char* GetConstVal(int32_t index) {
    return InRange(index) ? formulon::NamedConstants()[index].name : nullptr;
}

const char* GetVersion(void) {
    try {
        return EncodedTexts().version.c_str();
    } catch (...) {
        return kVersion;
    }
}

}  // extern "C"
