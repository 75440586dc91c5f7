#pragma once
// The error kinds that travel through a conversion. Every kind carries a
// message (UTF-8) and reports its own kind name, which the "unexpected
// error" boxes show to the user. A message may quote the user's text, NUL
// bytes included: read it with message(), which keeps all of it; what()
// ends at the first NUL like any C string.
#include <stdexcept>
#include <string>

namespace tanikon {

class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message)
        : std::runtime_error(message), message_(message) {}
    virtual const char* kindName() const noexcept { return "Exception"; }
    const std::string& message() const { return message_; }

private:
    std::string message_;
};

#define TANIKON_ERROR_KIND(Name)                                          \
    class Name : public Exception {                                       \
    public:                                                               \
        using Exception::Exception;                                       \
        const char* kindName() const noexcept override { return #Name; } \
    }

TANIKON_ERROR_KIND(EConvertError);   // a text that is not a number
TANIKON_ERROR_KIND(EFunctionError);  // the formula library's own error
TANIKON_ERROR_KIND(EZeroDivide);
TANIKON_ERROR_KIND(EOverflow);
TANIKON_ERROR_KIND(EInvalidOp);

#undef TANIKON_ERROR_KIND

[[noreturn]] void ThrowZeroDivide();
[[noreturn]] void ThrowOverflow();
[[noreturn]] void ThrowInvalidOp();

}  // namespace tanikon
