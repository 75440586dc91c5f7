#pragma once
// One formula from UTF-8 text to a value or a reported error.
#include <string>
#include <string_view>

namespace formulon {

struct Evaluation {
    double value = 0;     // NaN unless code is FORMULON_OK
    int code = 0;         // a FormulonErrorCode
    std::string message;  // UTF-8, for the user; empty on success
};

Evaluation Evaluate(std::string_view utf8);

// The parser's own version, for example "2.3.3".
std::string ParserVersion();

}  // namespace formulon
