#include "engine/text/cp932.hpp"

#include "codec/cp932.hpp"
#include "engine/messages/messages.hpp"
#include "engine/number/errors.hpp"

namespace tanikon {

namespace {

// One converter per direction and thread, opened at its first use: the
// program converts many short texts.
cp932::Converter& Ready(cp932::Converter& converter, const char* from, const char* to) {
    if (!converter.ok())
        throw Exception(std::string(messages::kNoCodeConverter) + from + " → " + to);
    return converter;
}

cp932::Converter& Decoder() {
    thread_local cp932::Converter decoder(cp932::Converter::ToUtf8);
    return Ready(decoder, "CP932", "UTF-8");
}

cp932::Converter& Encoder() {
    thread_local cp932::Converter encoder(cp932::Converter::FromUtf8);
    return Ready(encoder, "UTF-8", "CP932");
}

}  // namespace

std::string Cp932ToUtf8(std::string_view bytes) {
    std::string out;
    if (cp932::IsAscii(bytes)) return out.assign(bytes);
    cp932::DecodeLeniently(Decoder(), bytes, out);
    return out;
}

bool TryUtf8ToCp932(std::string_view utf8, std::string& out) {
    if (cp932::IsAscii(utf8)) {
        out.assign(utf8);
        return true;
    }
    if (!cp932::Encode(Encoder(), utf8, out)) return false;
    // The converter writes some characters as look-alikes ("¥" as "\\", "−"
    // as "－"), which would read back as another text: those count as
    // characters code page 932 cannot write.
    return Cp932ToUtf8(out) == utf8;
}

std::string Utf8ToCp932(std::string_view utf8) {
    std::string out;
    if (!TryUtf8ToCp932(utf8, out))
        throw Exception("「" + std::string(utf8) + std::string(messages::kNotCp932AfterText));
    return out;
}

void AppendCp932Lossily(std::string& out, std::string_view utf8) {
    if (cp932::IsAscii(utf8)) {
        out.append(utf8);
        return;
    }
    cp932::AppendLossily(Encoder(), utf8, out);
}

}  // namespace tanikon
