// The options' check of a constant text and the box for each failure.
#include <gtest/gtest.h>

#include <functional>

#include "engine/messages/messages.hpp"
#include "engine/request/constant_check.hpp"

namespace tanikon {
namespace {
namespace constant_check {  // built in one unit with its neighbours

// CheckConstantText gives no box when the text reads as a number, and a box when it does not; with
// false as the second argument, the spaced ' 9.80665 ' still passes. 1E400 is past the range of a
// double, so its box carries the overflow text for constants.
TEST(ConstantCheck, PlainNumbersPassAndOthersGetTheirBox) {
    EXPECT_FALSE(CheckConstantText("2.99792458E+8", true, nullptr));
    EXPECT_FALSE(CheckConstantText(" 9.80665 ", false, nullptr));  // no library: a plain number
    const std::optional<MessageBoxSpec> box = CheckConstantText("1E400", true, nullptr);
    ASSERT_TRUE(box);
    EXPECT_EQ(box->text, messages::kConstantOverflow);
}

// EFunctionError keeps its own message, and the other named kinds each get a fixed text for
// constants. A plain Exception gets the unexpected-error text, then its kind name and its message,
// on lines joined by CRLF. Every box shares the caption, the icon, OK alone and help topic 0.
TEST(ConstantCheck, EveryErrorKindIsAnErrorBoxWithOk) {
    const struct {
        std::function<void()> raise;
        std::string text;
    } cases[] = {
        {[] { throw EFunctionError("数式に誤りがあります"); }, "数式に誤りがあります"},
        {[] { throw EZeroDivide(messages::kZeroDivideMessage); }, std::string(messages::kConstantZeroDivide)},
        {[] { throw EOverflow(messages::kOverflowMessage); }, std::string(messages::kConstantOverflow)},
        {[] { throw EConvertError("'x' は浮動小数点数ではありません"); },
         std::string(messages::kConvertErrorWithLibrary)},
        {[] { throw EInvalidOp(messages::kInvalidOpMessage); }, std::string(messages::kConstantInvalidOp)},
        {[] { throw Exception("壊れました"); },
         std::string(messages::kUnexpectedWithLibrary) + "Exception\r\nメッセージ：壊れました"},
    };
    for (const auto& c : cases) {
        try {
            c.raise();
            // Reached only when raise returns without throwing.
            ADD_FAILURE() << c.text;
        } catch (const Exception& e) {
            const MessageBoxSpec box = ConstantTextErrorBox(e);
            EXPECT_EQ(box.text, c.text);
            EXPECT_EQ(box.caption, messages::kErrorCaption);
            EXPECT_EQ(box.icon, BoxIcon::Error);
            EXPECT_EQ(box.buttons, BoxButtons::Ok);
            EXPECT_EQ(box.help.topic, 0);
        }
    }
}

}  // namespace constant_check
}  // namespace
}  // namespace tanikon
