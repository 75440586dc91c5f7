// Our formula library: any bytes through the export the program calls, and
// any UTF-8 through the parser itself. Errors come back as codes, never as
// an infinity or an exception.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "codec/cp932.hpp"
#include "evaluate.hpp"
#include "formulon.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const double value = FormulonEval(bytes.c_str());
    const char* message = nullptr;
    const int32_t code = FormulonLastError(&message);
    if (std::isinf(value) || message == nullptr) std::abort();
    if ((code == FORMULON_OK) == std::isnan(value)) std::abort();

    static cp932::Converter decoder(cp932::Converter::ToUtf8);
    std::string utf8;
    std::size_t bad = 0;
    if (cp932::Decode(decoder, bytes, utf8, bad)) {
        formulon::Evaluation direct = formulon::Evaluate(utf8);
        if (std::isinf(direct.value)) std::abort();
    }
    return 0;
}
