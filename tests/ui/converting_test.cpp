// "変換" end to end: the window's state in, the outcome shown.
#include <QButtonGroup>
#include <QClipboard>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>

#include "engine/messages/messages.hpp"
#include "engine/number/errors.hpp"
#include "engine/request/request.hpp"
#include "ui_test_support.hpp"

namespace tanikon::test {
namespace {
namespace converting {  // built in one unit with its neighbours

using Converting = WindowTest;

// A long result shows from its sign, and its tooltip holds it when the box
// is too narrow for it.
TEST_F(Converting, ALongNegativeResultShowsFromItsFirstCharacter) {
    WriteSettings("[EditBox]\r\nFormat=2\r\nFloat=15\r\n");
    Open();
    Choose(0, 0);
    PickTarget(UnitIndex(0, 0, " ft （フィート）"));
    ConvertInput("-1");
    const std::string shown = Text(form->ui().resultEdit);
    EXPECT_EQ(shown.substr(0, 17), "-3.28083989501312");
    EXPECT_EQ(shown.find('E'), 17u) << shown;
    EXPECT_EQ(form->ui().resultEdit->cursorPosition(), 0);

    // Reached by Tab, the box selects the whole number and still shows its
    // start; so does the input box.
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    form->ui().resultEdit->setFixedWidth(60);
    form->ui().inputEdit->setText(QString::fromStdString(shown));
    for (ui::NumberEdit* box : {form->ui().resultEdit, form->ui().inputEdit}) {
        box->setCursorPosition(0);
        form->ui().convertButton->setFocus();
        box->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(box->selectedText().toStdString(), shown);
        EXPECT_EQ(box->cursorPosition(), 0);
    }

    EXPECT_FALSE(form->ui().resultEdit->textFits());
    form->ui().resultEdit->setTextFromStart(QStringLiteral("1"));
    EXPECT_TRUE(form->ui().resultEdit->textFits());
}

// A paste longer than a line edit's usual limit arrives whole and converts.
TEST_F(Converting, ALongPasteIsTakenWhole) {
    Open();
    Choose(0, 0);
    PickTarget(UnitIndex(0, 0, " ft （フィート）"));
    const QString zeros(40'000, QLatin1Char('0'));
    QGuiApplication::clipboard()->setText(zeros + QStringLiteral("1"));
    form->ui().inputEdit->setFocus();
    form->ui().inputEdit->pasteAscii(QClipboard::Clipboard);
    EXPECT_EQ(form->ui().inputEdit->text().size(), 40'001);
    form->ui().convertButton->click();
    EXPECT_TRUE(dialogs.boxes.empty());
    EXPECT_EQ(Text(form->ui().resultEdit), "3.28");
}

// A value with units as long as the window reads converts between two of
// its events; a longer one is refused with the reason, before it is read.
TEST_F(Converting, AnInputBeyondWhatTheWindowReadsIsRefusedWithTheReason) {
    Open();
    Choose(0, 0);
    PickTarget(UnitIndex(0, 0, " m"));
    std::string sum = "1 m";
    while (sum.size() + 6 <= kWindowInputLimit) sum += " + 1 m";
    form->ui().inputEdit->setText(QString::fromStdString(sum));
    form->ui().convertButton->click();
    EXPECT_TRUE(dialogs.boxes.empty());
    EXPECT_EQ(Text(form->ui().resultEdit), "1.09E004");  // 10923 terms

    form->ui().inputEdit->setText(QString::fromStdString(sum + " + 1 m"));
    form->ui().convertButton->click();
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].box.text, std::string(messages::kInputTooLongBefore) +
                                             std::to_string(kWindowInputLimit) +
                                             std::string(messages::kInputTooLongAfter));
    EXPECT_EQ(Text(form->ui().resultEdit), "");  // a refused input leaves no result
}

TEST_F(Converting, OneMetreInKilometresByEnter) {
    WriteSettings("[LOG]\r\nSelection=1\r\n[ComboBox]\r\nAutoExchange=1\r\n");
    Open();
    Choose(0, 0);  // 長さ
    Type(form->ui().inputEdit, "1");
    PickSource(UnitIndex(0, 0, " m"));
    PickTarget(UnitIndex(0, 0, " km"));
    EXPECT_TRUE(form->ui().resultEdit->text().isEmpty());

    QTest::keyClick(form->ui().inputEdit, Qt::Key_Return);
    EXPECT_EQ(Text(form->ui().resultEdit), "0.001");
    EXPECT_EQ(History(), std::vector<std::string>{" 長さ：  1  m  =>  0.001  km"});
    EXPECT_TRUE(dialogs.boxes.empty());
}

TEST_F(Converting, EnterFromTheListsAndTheTabsToo) {
    WriteSettings("[ComboBox]\r\nAutoExchange=1\r\n");
    Open();
    Choose(0, 0);
    form->ui().inputEdit->setText("2");
    PickTarget(UnitIndex(0, 0, " km"));
    QTest::keyClick(form->ui().targetUnitCombo, Qt::Key_Enter);
    EXPECT_EQ(Text(form->ui().resultEdit), "0.002");
    form->ui().inputEdit->setText("3");
    QTest::keyClick(form->ui().unitChooser->quantityButtons(0)->button(0), Qt::Key_Return);
    EXPECT_EQ(Text(form->ui().resultEdit), "0.003");
}

// "変換" keeps its default frame wherever the focus goes, and Enter presses
// it even from the swap button; a blank still presses the button in focus.
TEST_F(Converting, ConvertStaysTheDefaultButton) {
    Open();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    Choose(0, 0);
    form->ui().inputEdit->setText("1");
    PickTarget(UnitIndex(0, 0, " km"));
    for (QWidget* focus : {static_cast<QWidget*>(form->ui().convertButton), static_cast<QWidget*>(form->ui().swapButton),
                           static_cast<QWidget*>(form->ui().inputEdit)}) {
        focus->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(focus->hasFocus()) << focus->objectName().toStdString();
        EXPECT_TRUE(form->ui().convertButton->isDefault()) << focus->objectName().toStdString();
        EXPECT_FALSE(form->ui().swapButton->isDefault()) << focus->objectName().toStdString();
    }

    form->ui().swapButton->setFocus(Qt::TabFocusReason);
    QTest::keyClick(form->ui().swapButton, Qt::Key_Return);
    EXPECT_EQ(Text(form->ui().resultEdit), "0.001");
    EXPECT_EQ(Text(form->ui().inputEdit), "1");  // converted, not swapped
    EXPECT_TRUE(form->ui().convertButton->isDefault());
    QTest::keyClick(form->ui().swapButton, Qt::Key_Space);
    EXPECT_EQ(Text(form->ui().inputEdit), "0.001");
}

TEST_F(Converting, ByTheButtonWithNotesAndALimitedHistory) {
    WriteSettings("[LOG]\r\nSelection=2\r\nNumber=2\r\n");
    Open();
    Choose(0, 0);
    PickTarget(UnitIndex(0, 0, " ft （フィート）"));
    for (const char* input : {"1", "2", "3"}) ConvertInput(input);
    EXPECT_EQ(History().size(), 2u);
    EXPECT_EQ(History().front().substr(0, 13), " 長さ：  2");
    EXPECT_FALSE(form->ui().messagePanel->toPlainText().isEmpty());  // the way-out note
}

// A value with its own units is not followed by the source unit's label.
TEST_F(Converting, HistoryLinesNameTheSourceUnitOnlyForAPlainValue) {
    WriteSettings("[LOG]\r\nSelection=1\r\n");
    Open();
    Choose(0, 0);
    PickSource(UnitIndex(0, 0, " ft （フィート）"));
    PickTarget(UnitIndex(0, 0, " m"));
    ConvertInput("10 ft 6 in");
    ConvertInput("10.5");
    EXPECT_EQ(History(), (std::vector<std::string>{" 長さ：  10 ft 6 in  =>  3.2  m",
                                                   " 長さ：  10.5  ft （フィート）  =>  3.2  m"}));
}

TEST_F(Converting, RequestMessagesWithTheirFocus) {
    WriteSettings("[Formulon]\r\nPath=\r\n");
    Open();
    form->ui().convertButton->click();
    Choose(0, 0);
    form->ui().swapButton->setFocus();
    form->ui().convertButton->click();
    EXPECT_EQ(form->focusWidget(), form->ui().inputEdit);
    ConvertInput("abc");

    ASSERT_EQ(dialogs.boxes.size(), 3u);
    EXPECT_EQ(dialogs.boxes[0].box.text, messages::kChooseQuantity);
    EXPECT_EQ(dialogs.boxes[0].box.caption, messages::kApplicationTitle);
    EXPECT_EQ(dialogs.boxes[0].box.icon, BoxIcon::None);
    EXPECT_EQ(dialogs.boxes[1].box.text, messages::kEnterValue);
    const RecordedBox& error = dialogs.boxes[2];
    EXPECT_EQ(error.box.caption, messages::kErrorCaption);
    EXPECT_EQ(error.box.text, messages::kConvertErrorPlain);
    EXPECT_EQ(error.box.icon, BoxIcon::Error);
    EXPECT_EQ(error.box.buttons, BoxButtons::OkHelp);
    // Help opens the formula library's help file while the input is evaluated.
    EXPECT_EQ(error.help, (HelpTarget{".hlp", "default", 2}));
}

// An input that is refused leaves no result of the input before beside it.
TEST_F(Converting, ARefusedInputClearsTheResultAndItsNotes) {
    Open();
    Choose(0, 0);
    PickTarget(UnitIndex(0, 0, " ft （フィート）"));
    for (const char* refused : {"5尺3", "abc", ""}) {
        ConvertInput("1.5 m - 20 cm");
        ASSERT_EQ(Text(form->ui().resultEdit), "4.27");
        ASSERT_FALSE(form->ui().messagePanel->toPlainText().isEmpty());
        ConvertInput(refused);
        EXPECT_EQ(Text(form->ui().resultEdit), "") << refused;
        EXPECT_TRUE(form->ui().messagePanel->toPlainText().isEmpty()) << refused;
    }
    EXPECT_EQ(dialogs.boxes.size(), 3u);
    EXPECT_EQ(form->focusWidget(), form->ui().inputEdit);
}

TEST_F(Converting, OtherBoxesUseTheProgramsHelpFile) {
    WriteBytes(dir.File("tanikon.hlp"), "");
    Open();
    form->ui().convertButton->click();
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].help, (HelpTarget{dir.File("tanikon.hlp"), "vexo"}));
}

// Feet 0 makes every conversion into feet divide by zero inside the converter.
class ConverterError : public WindowTest {
protected:
    void SetUp() override {
        WriteSettings("[LOG]\r\nSelection=1\r\n[Const]\r\nFeet=0\r\n");
        Open();
        Choose(0, 0);
        form->ui().inputEdit->setText("1");
        PickTarget(UnitIndex(0, 0, " km"));
        ASSERT_EQ(Text(form->ui().resultEdit), "0.001");
        ASSERT_EQ(History().size(), 1u);
    }
    int feet = UnitIndex(0, 0, " ft （フィート）");
};

TEST_F(ConverterError, ReachesTheGeneralErrorHandler) {
    form->ui().targetUnitCombo->blockSignals(true);
    form->ui().targetUnitCombo->setCurrentIndex(feet);
    form->ui().targetUnitCombo->blockSignals(false);
    form->ui().convertButton->click();
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].box.caption, messages::kApplicationTitle);
    EXPECT_EQ(dialogs.boxes[0].box.text, std::string(messages::kZeroDivideMessage) + ".");
    EXPECT_EQ(dialogs.boxes[0].box.icon, BoxIcon::Error);
    EXPECT_EQ(dialogs.boxes[0].box.buttons, BoxButtons::Ok);
    EXPECT_EQ(Text(form->ui().resultEdit), "");  // the kilometres were not the answer
    EXPECT_EQ(History().size(), 1u);
}

TEST_F(ConverterError, ATargetUnitChangeShowsIt) {
    PickTarget(feet);
    EXPECT_EQ(dialogs.boxes.size(), 1u);
    // Not the kilometres of before beside the feet.
    EXPECT_TRUE(form->ui().resultEdit->text().isEmpty());
}

TEST_F(ConverterError, ASourceUnitChangeDropsItAndClearsTheResult) {
    form->ui().targetUnitCombo->blockSignals(true);
    form->ui().targetUnitCombo->setCurrentIndex(feet);
    form->ui().targetUnitCombo->blockSignals(false);
    PickSource(UnitIndex(0, 0, " km"));
    EXPECT_TRUE(dialogs.boxes.empty());
    // The old value belonged to the units chosen before.
    EXPECT_TRUE(form->ui().resultEdit->text().isEmpty());
    EXPECT_EQ(History().size(), 1u);
}

}  // namespace converting
}  // namespace
}  // namespace tanikon::test
