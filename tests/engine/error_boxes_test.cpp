// The input box's row of the error table, with and without a formula
// library (the constants' row is in constant_check_test.cpp).
#include <gtest/gtest.h>

#include <functional>

#include "engine/messages/messages.hpp"
#include "engine/request/error_boxes.hpp"

namespace tanikon {
namespace {
namespace error_boxes {  // built in one unit with its neighbours

using namespace messages;

TEST(ErrorBoxes, InputErrorsByKindAndLibrary) {
    const std::string unexpectedTail = "Exception\r\nメッセージ：壊れました";
    const struct {
        std::function<void()> raise;
        bool library;
        std::string text;
        int helpTopic;  // 0: OK alone
    } cases[] = {
        {[] { throw EFunctionError("数式に誤りがあります"); }, false, "数式に誤りがあります", 1},
        {[] { throw EFunctionError("数式に誤りがあります"); }, true, "数式に誤りがあります", 1},
        {[] { throw EZeroDivide(kZeroDivideMessage); }, true, std::string(kZeroDivide), 0},
        {[] { throw EOverflow(kOverflowMessage); }, false, std::string(kOverflow), 0},
        {[] { throw EConvertError("x"); }, false, std::string(kConvertErrorPlain), 2},
        {[] { throw EConvertError("x"); }, true, std::string(kConvertErrorWithLibrary), 2},
        {[] { throw EInvalidOp(kInvalidOpMessage); }, false, std::string(kInvalidOp), 2},
        {[] { throw Exception("壊れました"); }, false, std::string(kUnexpectedPlain) + unexpectedTail, 0},
        {[] { throw Exception("壊れました"); }, true, std::string(kUnexpectedWithLibrary) + unexpectedTail, 3},
    };
    for (const auto& c : cases) {
        try {
            c.raise();
            ADD_FAILURE() << c.text;
        } catch (const Exception& e) {
            const MessageBoxSpec box = EvaluationErrorBox(e, EvaluatedText::Input, c.library);
            EXPECT_EQ(box.text, c.text);
            EXPECT_EQ(box.caption, kErrorCaption);
            EXPECT_EQ(box.icon, BoxIcon::Error);
            EXPECT_EQ(box.buttons, c.helpTopic ? BoxButtons::OkHelp : BoxButtons::Ok) << c.text;
            EXPECT_EQ(box.help.topic, c.helpTopic) << c.text;
        }
    }
}

}  // namespace error_boxes
}  // namespace
}  // namespace tanikon
