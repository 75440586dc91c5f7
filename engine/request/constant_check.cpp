#include "engine/request/constant_check.hpp"

#include "engine/evaluate/evaluate.hpp"
#include "engine/messages/messages.hpp"

namespace tanikon {

MessageBoxSpec ConstantTextErrorBox(const Exception& e) {
    using namespace messages;
    if (dynamic_cast<const EFunctionError*>(&e)) return ErrorBox(e.message());
    if (dynamic_cast<const EZeroDivide*>(&e)) return ErrorBox(kConstantZeroDivide);
    if (dynamic_cast<const EOverflow*>(&e)) return ErrorBox(kConstantOverflow);
    if (dynamic_cast<const EConvertError*>(&e)) return ErrorBox(kConvertErrorWithLibrary);
    if (dynamic_cast<const EInvalidOp*>(&e)) return ErrorBox(kConstantInvalidOp);
    std::string text(kUnexpectedWithLibrary);
    text += e.kindName();
    text += "\r\n";
    text += kUnexpectedMessageLabel;
    text += e.message();
    return ErrorBox(text);
}

std::optional<MessageBoxSpec> CheckConstantText(std::string_view text, bool valueOnly,
                                                const FormulaLibrary* library) {
    try {
        EvaluateText(text, valueOnly, library);
    } catch (const Exception& e) {
        return ConstantTextErrorBox(e);
    }
    return std::nullopt;
}

}  // namespace tanikon
