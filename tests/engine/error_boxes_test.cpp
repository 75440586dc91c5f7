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

// The texts as the users see them, written out rather than taken from the
// message table, so that a changed or swapped message fails here.
TEST(ErrorBoxes, InputErrorsByKindAndLibrary) {
    const std::string unexpected = "予期せぬエラーが発生しました\r\n\r\n入力した";
    const std::string unexpectedTail = "に以下の情報を添えてバグの報告をお願いします。\r\nエラー　　：Exception\r\nメッセージ：壊れました";
    const std::string convertWithLibrary =
        "数値の変換ミスが発生しました\r\n\r\nこの原因には次の２つがあります\r\n"
        "　・数式が正しくない\r\n　・非常に大きな値を入力しようとした\r\n\r\n数式を確認してみてください、";
    const struct {
        std::function<void()> raise;
        bool library;
        std::string text;
        int helpTopic;  // 0: OK alone
    } cases[] = {
        {[] { throw EFunctionError("数式に誤りがあります"); }, false, "数式に誤りがあります", 1},
        {[] { throw EFunctionError("数式に誤りがあります"); }, true, "数式に誤りがあります", 1},
        {[] { throw EZeroDivide(kZeroDivideMessage); }, true, "0による除算が発生しました", 0},
        {[] { throw EOverflow(kOverflowMessage); }, false,
         "オーバーフローが発生しました\r\n\r\n非常に大きな値を入力しようとしたかようです", 0},
        {[] { throw EConvertError("x"); }, false, "\r\n数値を入力してください", 2},
        {[] { throw EConvertError("x"); }, true, convertWithLibrary, 2},
        {[] { throw EInvalidOp(kInvalidOpMessage); }, false, "\r\n不正な演算が発生しました", 2},
        {[] { throw Exception("壊れました"); }, false, unexpected + "数値" + unexpectedTail, 0},
        {[] { throw Exception("壊れました"); }, true, unexpected + "数式" + unexpectedTail, 3},
    };
    for (const auto& c : cases) {
        try {
            c.raise();
            ADD_FAILURE() << c.text;
        } catch (const Exception& e) {
            const MessageBoxSpec box = EvaluationErrorBox(e, EvaluatedText::Input, c.library);
            EXPECT_EQ(box.text, c.text);
            EXPECT_EQ(box.caption, "エラー");
            EXPECT_EQ(box.icon, BoxIcon::Error);
            EXPECT_EQ(box.buttons, c.helpTopic ? BoxButtons::OkHelp : BoxButtons::Ok) << c.text;
            EXPECT_EQ(box.help.topic, c.helpTopic) << c.text;
        }
    }
}

}  // namespace error_boxes
}  // namespace
}  // namespace tanikon
