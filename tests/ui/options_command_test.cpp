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

// Only a visible OptionsDialog among the top-level widgets counts, so nullptr after the command
// returns means that no dialog is left showing.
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
        // The command runs the dialog modally, so trigger() returns only after it closes. This
        // zero-delay timer is queued before the trigger, runs inside the modal loop, and drives
        // the dialog from there. shown records that the callback actually found the dialog.
        QTimer::singleShot(0, [&] {
            OptionsDialog* dialog = OpenOptionsDialog();
            if (!dialog) return;
            shown = true;
            EXPECT_TRUE(dialog->isModal());
            EXPECT_EQ(dialog->parentWidget(), form.get());
            user(*dialog);
            if (dialog->isVisible()) dialog->reject();  // never leave the test waiting
        });
        form->ui().mainMenu.item("N3")->trigger();
        EXPECT_TRUE(shown);
        // Both checks run after the modal loop has ended, so each use of the command must hide the
        // dialog and also delete it; none is left behind as a child of the form.
        EXPECT_EQ(OpenOptionsDialog(), nullptr);
        EXPECT_TRUE(form->findChildren<OptionsDialog*>().isEmpty());  // destroyed
    }

    // Reads the history window's caption, which the window takes over from the dialog's history
    // choice after OK.
    std::string HistoryCaption() const { return form->historyWindow()->windowTitle().toStdString(); }
    std::string MessagePanel() const { return form->ui().messagePanel->toPlainText().toStdString(); }
};

TEST_F(OptionsCommand, OkFromTheMenuTakesTheNewSettings) {
    Open();
    // Before the change, automatic sizing is off. Choosing the second resize item locks resizing
    // and must switch automatic sizing on.
    EXPECT_FALSE(form->autoSizing());
    OpenOptions([](OptionsDialog& d) {
        EXPECT_EQ(d.windowTitle(), "オプション");
        // Format item 2 is exponent form, digits index 4 gives four digits, and history item 1 is
        // unlimited recording.
        d.formatGroup()->item(2)->click();
        d.digitsCombo()->setCurrentIndex(4);
        d.resizeGroup()->item(1)->click();
        d.historyGroup()->item(1)->click();
        d.okButton()->click();
    });
    EXPECT_TRUE(dialogs.boxes.empty());
    EXPECT_EQ(form->session().options.resizeLocked, 1);
    EXPECT_TRUE(form->autoSizing());
    EXPECT_EQ(form->session().options.display().format, ResultFormat::Exponent);
    EXPECT_EQ(form->session().options.display().digits, 4);
    EXPECT_FALSE(form->session().options.valueOnly);  // formulas stay on when the file says nothing
    // As the later checks show, a limit of 0 stands for unlimited recording and -1 for no
    // recording.
    EXPECT_EQ(form->session().history.limit(), 0);
    EXPECT_EQ(HistoryCaption(), "変換履歴　～無限に記録(ディスク容量に注意！)");

    // The next conversion shows its result in the new form.
    Choose(0, 0);
    ConvertInput("1234.5");
    // In exponent form with four digits, 1234.5 becomes 1.2345E3. Rounded to four figures that is
    // 1.235, and the exponent is written with its sign and three digits: 1.235E+003.
    EXPECT_EQ(Text(form->ui().resultEdit), "1.235E+003");
    EXPECT_EQ(History().size(), 1u);

    // Allowing resizing again switches automatic sizing off.
    OpenOptions([](OptionsDialog& d) {
        d.resizeGroup()->item(0)->click();
        d.okButton()->click();
    });
    // Resize item 0 allows resizing again: resizeLocked drops back to 0, and automatic sizing goes
    // off with it.
    EXPECT_EQ(form->session().options.resizeLocked, 0);
    EXPECT_FALSE(form->autoSizing());
}

// The fourth display form: stored as the next number, shown in the result
// box, and chosen again when the dialog opens next.
TEST_F(OptionsCommand, EngineeringNotationIsTheFourthDisplayForm) {
    Open();
    OpenOptions([](OptionsDialog& d) {
        d.formatGroup()->item(3)->click();
        d.digitsCombo()->setCurrentIndex(4);
        d.okButton()->click();
    });
    EXPECT_EQ(form->session().options.display().format, ResultFormat::Engineering);
    // The engineering form is stored in EditBox/Format as 3, its position in the format group.
    EXPECT_EQ(Settings().ReadInteger("EditBox", "Format", -1), 3);
    Choose(0, 0);
    ConvertInput("1234.5");
    // In engineering form the exponent is a multiple of three. 1234.5 keeps E3 and shows as
    // 1.235E3, while 0.025 is moved to E-3 and shows as 25E-3, with no trailing zeros.
    EXPECT_EQ(Text(form->ui().resultEdit), "1.235E3");
    ConvertInput("0.025");
    EXPECT_EQ(Text(form->ui().resultEdit), "25E-3");
    OpenOptions([](OptionsDialog& d) {
        // When the dialog opens again it reads the stored 3 back and checks the fourth item.
        EXPECT_EQ(d.formatGroup()->checkedItem(), 3);
        d.cancelButton()->click();
    });
}

TEST_F(OptionsCommand, CancelKeepsTheWindowsStateWhileSetHasWritten) {
    Open();
    // The constants are copied before the dialog opens, so Cancel can be shown to leave the
    // window's values as they were.
    const PhysicalConstants before = form->session().constants;
    OpenOptions([](OptionsDialog& d) {
        d.constantPicker()->setCurrentIndex(1);
        d.constantEdit()->setText("9.8");
        d.setConstantButton()->click();
        d.formatGroup()->item(1)->click();
        d.cancelButton()->click();
    });
    // Set wrote Gravity to the file at once, before Cancel. The window's constant still keeps the
    // old value, and the format choice made before Cancel was never written: -1 is the default for
    // a missing key.
    EXPECT_EQ(Settings().ReadString("Const", "Gravity", ""), "9.8");
    EXPECT_EQ(form->session().constants.Gravity, before.Gravity);
    EXPECT_EQ(form->session().options.display().format, ResultFormat::General);
    EXPECT_EQ(Settings().ReadInteger("EditBox", "Format", -1), -1);
}

TEST_F(OptionsCommand, OkEvaluatesTheConstantsAndReloadsTheLibrary) {
    // Formulas are on and the library path is empty, so the window starts with no library loaded.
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
    // The constant that Set stored is evaluated on OK and taken over as Extended::FromDouble(9.8).
    EXPECT_EQ(form->session().constants.Gravity, Extended::FromDouble(9.8));
    EXPECT_EQ(form->session().options.libraryPath, FormulonLibrary());
    ASSERT_NE(form->session().library.get(), nullptr);
    EXPECT_NE(MessagePanel().find("Formulon.dllの読み込みに成功しました"), std::string::npos);
    // History item 2 with a count of 0 gives limit -1 and the not-recording caption, the same as
    // choosing not to record at all.
    EXPECT_EQ(form->session().history.limit(), -1);
    EXPECT_EQ(HistoryCaption(), "変換履歴　～記録しない設定になってます");

    // Numbers only frees the library and loads none.
    OpenOptions([](OptionsDialog& d) {
        // Switching numbers-only on frees the loaded library. The path stays as it was, so
        // switching back can load it again.
        d.valueOnlyCheck()->setChecked(true);
        d.okButton()->click();
    });
    EXPECT_TRUE(form->session().options.valueOnly);
    EXPECT_EQ(form->session().library.get(), nullptr);
    EXPECT_EQ(form->session().options.libraryPath, FormulonLibrary());
}

TEST_F(OptionsCommand, AConstantThatNoLongerEvaluatesStopsTheTakingOver) {
    // Formulas were in use; the user switches to numbers only.
    WriteLibrarySettings(FormulonLibrary(), "[DLL]\r\nValue Only=0\r\n[Const]\r\nLight Speed=3E+8\r\n"
                                            "Gravity=1/3\r\nPound=0.5\r\n");
    Open();
    // The pointer is kept so that the test can show the library was neither freed nor reloaded
    // when the taking over stopped.
    const FormulaLibrary* library = form->session().library.get();
    ASSERT_NE(library, nullptr);
    const PhysicalConstants before = form->session().constants;
    // A copy of the panel's text, to show that no load message was added afterwards.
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
    EXPECT_EQ(form->session().options.resizeLocked, 1);
    EXPECT_TRUE(form->autoSizing());
    EXPECT_EQ(form->session().options.display().format, ResultFormat::Fixed);
    EXPECT_EQ(form->session().options.display().digits, 6);
    EXPECT_TRUE(form->session().options.valueOnly);
    // Light Speed=3E+8 reads as a plain number and is taken. Gravity=1/3 is not a plain number
    // once numbers-only is on, so it fails, and it and Pound after it keep their earlier values.
    EXPECT_EQ(form->session().constants.LightSpeed, Extended::FromDouble(3E+8));
    EXPECT_EQ(form->session().constants.Gravity, before.Gravity);
    EXPECT_EQ(form->session().constants.Pound, before.Pound);
    // The new path is not taken over and the same library object stays loaded, because loading
    // comes after the step that failed.
    EXPECT_EQ(form->session().options.libraryPath, FormulonLibrary());
    EXPECT_EQ(form->session().library.get(), library);
    EXPECT_EQ(MessagePanel(), panel);
    // The dialog itself wrote its settings all the same.
    EXPECT_EQ(Settings().ReadString("Formulon", "Path", ""), "/elsewhere/libFormulon.so");
}

TEST_F(OptionsCommand, TheConstantBoxFollowsTheStateInUseNotTheDialogsDefault) {
    // Start-up and the dialog alike read numbers only as off.
    Open();
    ASSERT_FALSE(form->session().options.valueOnly);
    OpenOptions([this](OptionsDialog& d) {
        EXPECT_FALSE(d.valueOnlyCheck()->isChecked());
        d.constantPicker()->setCurrentIndex(0);
        d.constantEdit()->clear();
        // Type sends real keystrokes through the constant box's key filter. With formulas in use,
        // E and + get through, so all of "3E+8" reaches the box.
        Type(d.constantEdit(), "3E+8");
        EXPECT_EQ(Text(d.constantEdit()), "3E+8");
    });
}

TEST_F(OptionsCommand, RecentUnitsTurnOnAndOffAtOnce) {
    // Two recent units are stored for page 0, group 0. Together they add three rows to the source
    // list.
    WriteSettings("[Recent Units]\r\n0:0=3,5\r\n");
    Open();
    Choose(0, 0);
    const int units = static_cast<int>(catalogue::UnitLabels(0, 0).size());
    ASSERT_EQ(form->ui().sourceUnitCombo->count(), units + 3);
    // The recent rows shift the list, so rowOfUnit maps unit 7 to its row instead of using 7 as an
    // index.
    form->ui().sourceUnitCombo->setCurrentIndex(form->ui().unitChooser->rowOfUnit(7));
    // Off first, then on. Each OK rebuilds the open lists at once, and the chosen units 7 and 0
    // survive both rebuilds.
    for (const bool on : {false, true}) {
        OpenOptions([on](OptionsDialog& d) {
            d.recentUnitsCheck()->setChecked(on);
            d.okButton()->click();
        });
        // The open lists change with the option, the chosen unit kept.
        EXPECT_EQ(form->ui().sourceUnitCombo->count(), on ? units + 3 : units);
        EXPECT_EQ(form->ui().unitChooser->sourceUnit(), 7);
        EXPECT_EQ(form->ui().unitChooser->targetUnit(), 0);
    }
}

TEST_F(OptionsCommand, AReloadSaysSoInTheMessagePanelOnlyWhenItLoads) {
    WriteSettings("[Formulon]\r\nPath=\r\n");  // no library at start
    Open();
    // The first path names a file that does not exist and the second the real library. Only the
    // successful load writes to the panel, so it ends with exactly one message.
    for (const std::string& path : {dir.File("missing.so"), FormulonLibrary()}) {
        OpenOptions([&](OptionsDialog& d) {
            d.valueOnlyCheck()->setChecked(false);
            d.libraryPathEdit()->setText(QString::fromStdString(path));
            d.okButton()->click();
        });
        EXPECT_EQ(form->session().options.libraryPath, path);
    }
    EXPECT_EQ(MessagePanel(), "Formulon.dllの読み込みに成功しました");
}

}  // namespace options_command
}  // namespace
}  // namespace tanikon::test
