// The main window's options command: the dialog opened from the menu, and
// what the window takes over after OK, in order.
#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTimer>

#include <functional>

#include "ui/options/options_dialog.hpp"
#include "ui/widgets/radio_group.hpp"
#include "ui_test_support.hpp"

namespace tanikon::test {
namespace {
namespace options_command {  // built in one unit with its neighbours

using ui::OptionsDialog;

ui::OptionsDialog* OpenOptionsDialog() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* dialog = dynamic_cast<OptionsDialog*>(w); dialog && dialog->isVisible()) return dialog;
    return nullptr;
}

class OptionsCommand : public WindowTest {
protected:
    // Chooses 表示 → オプション; the user's part runs on the open dialog,
    // which then closes the way the user closed it.
    void OpenOptions(const std::function<void(OptionsDialog&)>& user) {
        bool shown = false;
        QTimer::singleShot(0, [&] {
            OptionsDialog* dialog = OpenOptionsDialog();
            if (!dialog) return;
            shown = true;
            EXPECT_TRUE(dialog->isModal());
            EXPECT_EQ(dialog->parentWidget(), form.get());
            user(*dialog);
            if (dialog->isVisible()) dialog->reject();  // never leave the test waiting
        });
        form->mainMenu().optionsAction->trigger();
        EXPECT_TRUE(shown);
        EXPECT_EQ(OpenOptionsDialog(), nullptr);
        EXPECT_TRUE(form->findChildren<OptionsDialog*>().isEmpty());  // destroyed
    }

    std::string HistoryCaption() const { return form->historyWindow()->windowTitle().toStdString(); }
    std::string MessagePanel() const { return form->messagePanel()->toPlainText().toStdString(); }
};

TEST_F(OptionsCommand, OkFromTheMenuTakesTheNewSettings) {
    Open();
    EXPECT_FALSE(form->autoSizing());
    OpenOptions([](OptionsDialog& d) {
        EXPECT_EQ(d.windowTitle(), "オプション");
        d.formatGroup()->item(2)->click();
        d.digitsCombo()->setCurrentIndex(4);
        d.resizeGroup()->item(1)->click();
        d.historyGroup()->item(1)->click();
        d.okButton()->click();
    });
    EXPECT_TRUE(dialogs.boxes.empty());
    EXPECT_EQ(form->session().resizeLocked, 1);
    EXPECT_TRUE(form->autoSizing());
    EXPECT_EQ(form->session().display.format, ResultFormat::Exponent);
    EXPECT_EQ(form->session().display.digits, 4);
    EXPECT_TRUE(form->session().valueOnly);  // the dialog ticks numbers only when the file says nothing
    EXPECT_EQ(form->session().history.limit(), 0);
    EXPECT_EQ(HistoryCaption(), "変換履歴　～無限に記録(ディスク容量に注意！)");

    // The next conversion shows its result in the new form.
    Choose(0, 0);
    ConvertInput("1234.5");
    EXPECT_EQ(Text(form->resultEdit()), "1.235E+003");
    EXPECT_EQ(History().size(), 1u);

    // Allowing resizing again switches automatic sizing off.
    OpenOptions([](OptionsDialog& d) {
        d.resizeGroup()->item(0)->click();
        d.okButton()->click();
    });
    EXPECT_EQ(form->session().resizeLocked, 0);
    EXPECT_FALSE(form->autoSizing());
}

TEST_F(OptionsCommand, CancelKeepsTheWindowsStateWhileSetHasWritten) {
    Open();
    const PhysicalConstants before = form->session().constants;
    OpenOptions([](OptionsDialog& d) {
        d.constantPicker()->setCurrentIndex(1);
        d.constantEdit()->setText("9.8");
        d.setConstantButton()->click();
        d.formatGroup()->item(1)->click();
        d.cancelButton()->click();
    });
    EXPECT_EQ(Settings().ReadString("Const", "Gravity", ""), "9.8");
    EXPECT_EQ(form->session().constants.Gravity, before.Gravity);
    EXPECT_EQ(form->session().display.format, ResultFormat::General);
    EXPECT_EQ(Settings().ReadInteger("EditBox", "Format", -1), -1);
}

TEST_F(OptionsCommand, OkEvaluatesTheConstantsAndReloadsTheLibrary) {
    WriteSettings("[DLL]\r\nValue Only=0\r\n[Formulon]\r\nPath=\r\n");
    Open();
    ASSERT_EQ(form->session().library.get(), nullptr);
    OpenOptions([](OptionsDialog& d) {
        d.valueOnlyCheck()->setChecked(false);
        d.libraryPathEdit()->setText(QString::fromStdString(FormulonLibrary()));
        d.constantPicker()->setCurrentIndex(1);
        d.constantEdit()->setText("9.8");
        d.setConstantButton()->click();
        d.historyGroup()->item(2)->click();
        d.historyCountEdit()->setText("0");
        d.okButton()->click();
    });
    EXPECT_TRUE(dialogs.boxes.empty());
    EXPECT_EQ(form->session().constants.Gravity, Extended::FromDouble(9.8));
    EXPECT_EQ(form->session().libraryPath, FormulonLibrary());
    ASSERT_NE(form->session().library.get(), nullptr);
    EXPECT_NE(MessagePanel().find("Formulon.dllの読み込みに成功しました"), std::string::npos);
    EXPECT_EQ(form->session().history.limit(), -1);
    EXPECT_EQ(HistoryCaption(), "変換履歴　～記録しない設定になってます");

    // Numbers only frees the library and loads none.
    OpenOptions([](OptionsDialog& d) {
        d.valueOnlyCheck()->setChecked(true);
        d.okButton()->click();
    });
    EXPECT_TRUE(form->session().valueOnly);
    EXPECT_EQ(form->session().library.get(), nullptr);
    EXPECT_EQ(form->session().libraryPath, FormulonLibrary());
}

TEST_F(OptionsCommand, AConstantThatNoLongerEvaluatesStopsTheTakingOver) {
    // Formulas were in use; the user switches to numbers only.
    WriteLibrarySettings(FormulonLibrary(), "[DLL]\r\nValue Only=0\r\n[Const]\r\nLight Speed=3E+8\r\n"
                                            "Gravity=1/3\r\nPound=0.5\r\n");
    Open();
    const FormulaLibrary* library = form->session().library.get();
    ASSERT_NE(library, nullptr);
    const PhysicalConstants before = form->session().constants;
    const std::string panel = MessagePanel();
    OpenOptions([](OptionsDialog& d) {
        d.valueOnlyCheck()->setChecked(true);
        d.resizeGroup()->item(1)->click();
        d.formatGroup()->item(1)->click();
        d.digitsCombo()->setCurrentIndex(6);
        d.libraryPathEdit()->setText("/elsewhere/libFormulon.so");
        d.okButton()->click();
    });
    // Steps 1 to 4 are taken, the constants up to the failing one, and
    // nothing after it.
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].box.caption, "各種単位変換ソフト");
    EXPECT_EQ(dialogs.boxes[0].box.text, "'1/3' は浮動小数点数ではありません.");
    EXPECT_EQ(form->session().resizeLocked, 1);
    EXPECT_TRUE(form->autoSizing());
    EXPECT_EQ(form->session().display.format, ResultFormat::Fixed);
    EXPECT_EQ(form->session().display.digits, 6);
    EXPECT_TRUE(form->session().valueOnly);
    EXPECT_EQ(form->session().constants.LightSpeed, Extended::FromDouble(3E+8));
    EXPECT_EQ(form->session().constants.Gravity, before.Gravity);
    EXPECT_EQ(form->session().constants.Pound, before.Pound);
    EXPECT_EQ(form->session().libraryPath, FormulonLibrary());
    EXPECT_EQ(form->session().library.get(), library);
    EXPECT_EQ(MessagePanel(), panel);
    // The dialog itself wrote its settings all the same.
    EXPECT_EQ(Settings().ReadString("Formulon", "Path", ""), "/elsewhere/libFormulon.so");
}

TEST_F(OptionsCommand, TheConstantBoxFollowsTheStateInUseNotTheDialogsDefault) {
    // Start-up reads numbers only as off; the dialog shows it ticked.
    Open();
    ASSERT_FALSE(form->session().valueOnly);
    OpenOptions([this](OptionsDialog& d) {
        EXPECT_TRUE(d.valueOnlyCheck()->isChecked());
        d.constantPicker()->setCurrentIndex(0);
        d.constantEdit()->clear();
        Type(d.constantEdit(), "3E+8");
        EXPECT_EQ(Text(d.constantEdit()), "3E+8");
    });
}

}  // namespace options_command
}  // namespace
}  // namespace tanikon::test
