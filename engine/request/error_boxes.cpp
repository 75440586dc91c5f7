#include "engine/request/error_boxes.hpp"

#include <string>
#include <string_view>

#include "engine/messages/messages.hpp"

namespace tanikon {

namespace {

// How one kind is told for one evaluated text.
struct Telling {
    std::string_view text = {};         // empty: the error's own message
    std::string_view withLibrary = {};  // the text while a library is loaded; empty: text
    int helpTopic = 0;                  // 0: OK alone; else OK and ヘルプ at this topic
    int helpTopicWithLibrary = -1;      // -1: helpTopic
};

struct ErrorKindRow {
    bool (*matches)(const Exception&);  // nullptr: any other kind, told with its name
    Telling input;
    Telling constantText;
};

template <class Kind>
bool Is(const Exception& e) {
    return dynamic_cast<const Kind*>(&e) != nullptr;
}

using namespace messages;

// The first row that matches tells the error.
constexpr ErrorKindRow kErrorKinds[] = {
    {Is<EFunctionError>, {{}, {}, 1}, {}},
    {Is<EZeroDivide>, {kZeroDivide}, {kConstantZeroDivide}},
    {Is<EOverflow>, {kOverflow}, {kConstantOverflow}},
    {Is<EConvertError>, {kConvertErrorPlain, kConvertErrorWithLibrary, 2}, {kConvertErrorWithLibrary}},
    {Is<EInvalidOp>, {kInvalidOp, {}, 2}, {kConstantInvalidOp}},
    {nullptr, {kUnexpectedPlain, kUnexpectedWithLibrary, 0, 3}, {kUnexpectedWithLibrary}},
};

}  // namespace

MessageBoxSpec EvaluationErrorBox(const Exception& e, EvaluatedText what, bool libraryLoaded) {
    for (const ErrorKindRow& row : kErrorKinds) {
        if (row.matches && !row.matches(e)) continue;
        const Telling& t = what == EvaluatedText::Input ? row.input : row.constantText;
        std::string text(libraryLoaded && !t.withLibrary.empty() ? t.withLibrary : t.text);
        if (t.text.empty()) text = e.message();
        if (!row.matches) {
            text += e.kindName();
            text += "\r\n";
            text += kUnexpectedMessageLabel;
            text += e.message();
        }
        const int topic = libraryLoaded && t.helpTopicWithLibrary >= 0 ? t.helpTopicWithLibrary : t.helpTopic;
        return topic ? ErrorBox(text, BoxButtons::OkHelp, topic) : ErrorBox(text);
    }
    return ErrorBox(e.message());  // not reached: the last row takes every kind
}

}  // namespace tanikon
