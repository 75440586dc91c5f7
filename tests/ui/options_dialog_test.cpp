// The options dialog: what it shows, the constants editor, OK and Cancel,
// the key filters, browsing for the library and the digits box.
#include <QCheckBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include <filesystem>

#include "engine/messages/messages.hpp"
#include "ui/options/options_dialog.hpp"
#include "ui/widgets/radio_group.hpp"
#include "ui_test_support.hpp"

namespace tanikon::test {
namespace {
namespace options_dialog {  // built in one unit with its neighbours

using ui::OptionsDialog;

// Remembers what the library browser was asked.
class BrowsingDialogs : public RecordingDialogs {
public:
    // Both fields hold only the most recent browse request; each call overwrites them.
    std::vector<ui::FileFilter> filters;
    std::string initialPath;

    std::optional<std::string> AskOpenFileName(QWidget* owner, const std::vector<ui::FileFilter>& f,
                                               const std::string& initial) override {
        filters = f;
        initialPath = initial;
        // Hands on to the recording base, which returns the next queued answer from fileNames.
        return RecordingDialogs::AskOpenFileName(owner, f, initial);
    }
};

class Options : public ::testing::Test {
protected:
    // App() is called in the constructor body, before any test builds a widget.
    Options() { App(); }

    // dir is declared before settingsPath, whose initializer calls dir.File, so the directory is
    // set up by then.
    TempDir dir;
    BrowsingDialogs dialogs;
    std::unique_ptr<FormulaLibrary> library;
    std::unique_ptr<QWidget> owner;  // goes after the dialog it owns
    std::unique_ptr<OptionsDialog> dialog;
    // The two signal records are kept in emission order, so a test can require exactly one
    // emission or none.
    std::vector<int> historyLimits;
    std::vector<std::string> historyCaptions;

    // Not const: a test may point it elsewhere before Open, for instance into a folder that does
    // not exist.
    std::string settingsPath = dir.File("user.ini");
    std::string SettingsPath() const { return settingsPath; }
    // A new ProfileFile is made on each call, so every read sees what is on disk at that moment.
    ProfileFile Settings() const { return ProfileFile(SettingsPath()); }
    void WriteSettings(std::string_view ini) { WriteBytes(SettingsPath(), ini); }
    std::string SettingsBytes() const { return ReadBytes(SettingsPath()); }

    // The dialog as the main window opens it, with the numbers-only state
    // in use and, when asked, the formula library loaded.
    OptionsDialog& Open(bool valueOnly = true, bool withLibrary = false, QWidget* owner = nullptr) {
        if (withLibrary) {
            // The library is kept in a fixture member because the context only gets a raw pointer,
            // which must stay valid while the dialog lives.
            library = FormulaLibrary::Load(FormulonLibrary());
            EXPECT_TRUE(library);
        }
        ui::OptionsContext context;
        context.settings = Settings();
        context.valueOnly = valueOnly;
        context.library = library.get();
        context.libraryDirectory = dir.path();
        // The old dialog is destroyed before the new one is built, since several tests call Open
        // more than once.
        dialog.reset();
        dialog = std::make_unique<OptionsDialog>(std::move(context), dialogs, owner);
        // The slots are connected before the dialog is shown, so no emission from OK can be
        // missed.
        QObject::connect(dialog.get(), &OptionsDialog::historyLimitChosen,
                         [this](int limit) { historyLimits.push_back(limit); });
        QObject::connect(dialog.get(), &OptionsDialog::historyCaptionChosen,
                         [this](const QString& caption) { historyCaptions.push_back(caption.toStdString()); });
        dialog->show();
        // Waits for the window to be exposed, so that geometry and focus checks see a laid-out
        // window.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
        return *dialog;
    }

    void Pick(int position) { dialog->constantPicker()->setCurrentIndex(position); }
    void SetConstantText(const char* text) { dialog->constantEdit()->setText(QString::fromUtf8(text)); }
    void PressSet() { dialog->setConstantButton()->click(); }
    void PressOk() { dialog->okButton()->click(); }
    void ChooseHistory(int item) { dialog->historyGroup()->item(item)->click(); }
    void SetLineCount(const char* text) { dialog->historyCountEdit()->setText(QString::fromUtf8(text)); }

    std::string Text(const QLineEdit* edit) const { return edit->text().toStdString(); }
    std::vector<std::string> BoxTexts() const {
        std::vector<std::string> texts;
        for (const RecordedBox& b : dialogs.boxes) texts.push_back(b.box.text);
        return texts;
    }
};

// What the user sees, by the designer name of each control.
TEST_F(Options, FixedFrameWithEveryCaptionWhole) {
    // A shown owner with a known geometry gives the dialog something to be centred on.
    owner = std::make_unique<QWidget>();
    owner->setGeometry(300, 300, 480, 360);
    owner->show();
    Open(true, false, owner.get());
    EXPECT_EQ(dialog->windowTitle().toStdString(), "オプション");
    // Minimum and maximum size are equal, so the 385×426 frame cannot be resized.
    EXPECT_EQ(dialog->size(), QSize(385, 426));
    EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize());
    // A Manhattan distance of at most 2 pixels between the two centres allows for rounding when
    // the size is halved.
    EXPECT_LE((dialog->geometry().center() - owner->geometry().center()).manhattanLength(), 2);

    const std::vector<std::pair<const char*, std::vector<const char*>>> groups = {
        {"RadioGroup1", {"最後に開いていたタブ", "長さ・時間", "重さ・力学", "熱", "電磁気", "その他"}},
        {"RadioGroup2", {"変換する", "変換しない"}},
        {"RadioGroup3", {"適宜に浮動小数点表示にする", "必ず浮動小数点表示にする", "必ず指数表示", "工学表示（指数は3の倍数）"}},
        {"RadioGroup4", {"許可する", "許可しない"}},
        {"RadioGroup5", {"記録しない", "無限に記録", "　　　　　個まで記録"}},
    };
    // Each group is found by its designer name. Its item count and every caption are compared in
    // order.
    for (const auto& [name, items] : groups) {
        auto* group = dialog->findChild<ui::RadioGroup*>(name);
        ASSERT_TRUE(group) << name;
        ASSERT_EQ(group->count(), static_cast<int>(items.size())) << name;
        for (size_t i = 0; i < items.size(); ++i)
            EXPECT_EQ(group->item(static_cast<int>(i))->text().toStdString(), items[i]) << name;
    }
    EXPECT_EQ(dialog->findChild<QGroupBox*>("RadioGroup1")->title().toStdString(), "起動時のタブ");
    EXPECT_EQ(dialog->findChild<QGroupBox*>("RadioGroup2")->title().toStdString(), "単位選択時の自動変換");
    EXPECT_EQ(dialog->findChild<QGroupBox*>("RadioGroup3")->title().toStdString(), "変換後の表示形式");
    EXPECT_EQ(dialog->findChild<QGroupBox*>("RadioGroup4")->title().toStdString(), "フォームのサイズ変更");
    EXPECT_EQ(dialog->findChild<QGroupBox*>("RadioGroup5")->title().toStdString(), "変換履歴の記録");
    EXPECT_EQ(dialog->findChild<QGroupBox*>("GroupBox1")->title().toStdString(), "有効桁数");
    EXPECT_EQ(dialog->findChild<QGroupBox*>("GroupBox2")->title().toStdString(), "定数の変更");
    EXPECT_EQ(dialog->findChild<QGroupBox*>("GroupBox3")->title().toStdString(), "Formulon.dllのパス");
    // The note's three lines in one label, read whole.
    EXPECT_EQ(dialog->findChild<QLabel*>("Label2")->text().toStdString(),
              "浮動小数点を選択して\nいる場合、小数点以下\nの桁数になります");
    EXPECT_EQ(dialog->valueOnlyCheck()->text().toStdString(), "入力は数値のみ受け付ける");
    EXPECT_EQ(dialog->focusInputCheck()->text().toStdString(), "起動後、数値入力ボックスにフォーカスを当てる");
    EXPECT_EQ(dialog->focusInputCheck()->toolTip().toStdString(), "チェックすると起動直後に数値を入力できます");
    EXPECT_EQ(dialog->setConstantButton()->text().toStdString(), "Set");
    EXPECT_EQ(dialog->defaultConstantButton()->text().toStdString(), "初期値");
    // It fills the box only; the tip says what applies the value.
    EXPECT_NE(dialog->defaultConstantButton()->toolTip().indexOf(QStringLiteral("「Set」")), -1);
    // Two columns and three columns: one row each.
    EXPECT_EQ(dialog->resizeGroup()->item(1)->y(), dialog->resizeGroup()->item(0)->y());
    // The centres of the first and third choices are compared within one pixel, because the third
    // choice holds the number box.
    EXPECT_NEAR(dialog->historyGroup()->item(2)->geometry().center().y(),
                dialog->historyGroup()->item(0)->geometry().center().y(), 1);
    EXPECT_TRUE(dialog->digitsCombo()->isEditable());
    QStringList digits;
    for (int i = 0; i < dialog->digitsCombo()->count(); ++i) digits << dialog->digitsCombo()->itemText(i);
    // Sixteen entries, 0 through 15, one per digit count.
    EXPECT_EQ(digits.join(' '), "0 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15");
    // OK is the default button, which is what lets Enter press it.
    EXPECT_TRUE(dialog->okButton()->isDefault());

    // Nothing clipped: every control inside its parent, the top-level ones
    // apart, every text as wide as it needs.
    const QList<QWidget*> all = dialog->findChildren<QWidget*>();
    for (const QWidget* w : all) {
        // Hidden widgets and separate windows, such as a combo box's popup, have no place in the
        // frame and are skipped.
        if (!w->isVisibleTo(dialog.get()) || w->isWindow()) continue;
        const std::string name = w->objectName().toStdString();
        EXPECT_TRUE(w->parentWidget()->rect().contains(w->geometry())) << name;
        if (qobject_cast<const QRadioButton*>(w) || qobject_cast<const QCheckBox*>(w) ||
            qobject_cast<const QLabel*>(w)) {
            EXPECT_GE(w->width(), w->sizeHint().width()) << name;
        }
        // A group too low squeezes its choices into each other.
        if (qobject_cast<const QRadioButton*>(w)) {
            EXPECT_GE(w->height(), w->sizeHint().height()) << name;
        }
        if (auto* button = qobject_cast<const QPushButton*>(w)) {
            // A push button must fit its caption's width plus 8 pixels of margin.
            EXPECT_GE(w->width(), w->fontMetrics().horizontalAdvance(button->text()) + 8) << name;
        }
        if (qobject_cast<const QGroupBox*>(w)) {
            EXPECT_GE(w->width(), w->minimumSizeHint().width()) << name;
        }
    }
    for (const QWidget* a : all) {
        for (const QWidget* b : all) {
            // Comparing the pointers takes each pair once. Only direct children of the dialog are
            // checked for overlap, because nested widgets lie inside their parents by design.
            if (a < b && a->parentWidget() == dialog.get() && b->parentWidget() == dialog.get()) {
                EXPECT_FALSE(a->geometry().intersects(b->geometry()))
                    << a->objectName().toStdString() << " " << b->objectName().toStdString();
            }
        }
    }

    // The number box covers the blank of the third choice and nothing of its text.
    const QRadioButton* third = dialog->historyGroup()->item(2);
    const QRect box = dialog->historyCountEdit()->geometry();
    // The number box is a child of the third radio button, so its geometry is in that button's
    // coordinates.
    EXPECT_EQ(dialog->historyCountEdit()->parentWidget(), third);
    // Five full-width spaces fill the blank in the third caption. The box must be at least that
    // wide, less one pixel for rounding.
    EXPECT_GE(box.width(), third->fontMetrics().horizontalAdvance("　　　　　") - 1);
    EXPECT_TRUE(third->rect().contains(box));
    // The box's right edge plus the width of the caption's trailing text must fit inside the
    // button, so none of that text is hidden.
    EXPECT_GE(third->width(), box.right() + third->fontMetrics().horizontalAdvance("個まで記録"));
}

TEST_F(Options, WithoutSettingsFileShowsTheDialogsDefaults) {
    Open();
    EXPECT_EQ(dialog->startupTabGroup()->checkedItem(), 0);
    EXPECT_EQ(dialog->autoConvertGroup()->checkedItem(), 0);
    EXPECT_EQ(dialog->formatGroup()->checkedItem(), 0);
    EXPECT_EQ(dialog->resizeGroup()->checkedItem(), 0);
    // Index 3 of the 0 to 15 list is the entry "3", so index and text agree.
    EXPECT_EQ(dialog->digitsCombo()->currentIndex(), 3);
    EXPECT_EQ(dialog->digitsCombo()->currentText(), "3");
    EXPECT_EQ(dialog->historyGroup()->checkedItem(), 0);
    EXPECT_EQ(Text(dialog->historyCountEdit()), "100");
    EXPECT_FALSE(dialog->valueOnlyCheck()->isChecked());  // formulas, with the shipped library
    EXPECT_FALSE(dialog->focusInputCheck()->isChecked());
    EXPECT_EQ(Text(dialog->libraryPathEdit()), "libFormulon.so");
    EXPECT_EQ(dialog->constantPicker()->currentIndex(), -1);
    EXPECT_EQ(Text(dialog->constantEdit()), "");
    EXPECT_EQ(dialog->constantUnitLabel()->text(), "");  // no unit beside no constant
    // With no file, each picker position shows its table default text.
    for (size_t i = 0; i < kConstantTable.size(); ++i)
        EXPECT_EQ(dialog->constantTexts()[i], kConstantTable[i].dialogDefaultText);
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(SettingsPath())));  // showing writes nothing
}

TEST_F(Options, ShowsWhatTheSettingsFileHolds) {
    // Float=0x0A is read as hexadecimal 10 and selects index 10 of the digits list. Syaku=10/33 is
    // a formula text that is shown as written.
    WriteSettings(
        "[StartUp]\r\nTab=3\r\nEditBox Focus=1\r\n[ComboBox]\r\nAutoExchange=1\r\n[EditBox]\r\nFormat=2\r\nFloat=0x0A\r\n"
        "[Form]\r\nResize NG=1\r\n[LOG]\r\nSelection=2\r\nNumber=25\r\n[DLL]\r\nValue Only=0\r\n"
        "[Formulon]\r\nPath=/opt/formulon/libFormulon.so\r\n[Const]\r\nGravity=9.8\r\nSyaku=10/33\r\n");
    Open();
    EXPECT_EQ(dialog->startupTabGroup()->checkedItem(), 3);
    EXPECT_EQ(dialog->autoConvertGroup()->checkedItem(), 1);
    EXPECT_EQ(dialog->formatGroup()->checkedItem(), 2);
    EXPECT_EQ(dialog->resizeGroup()->checkedItem(), 1);
    EXPECT_EQ(dialog->digitsCombo()->currentIndex(), 10);
    EXPECT_EQ(dialog->historyGroup()->checkedItem(), 2);
    EXPECT_EQ(Text(dialog->historyCountEdit()), "25");
    EXPECT_FALSE(dialog->valueOnlyCheck()->isChecked());
    EXPECT_TRUE(dialog->focusInputCheck()->isChecked());
    EXPECT_EQ(Text(dialog->libraryPathEdit()), "/opt/formulon/libFormulon.so");
    // constantTexts follows the picker's positions. Position 9 has no key in the file, so it keeps
    // the default.
    EXPECT_EQ(dialog->constantTexts()[1], "9.8");
    EXPECT_EQ(dialog->constantTexts()[7], "10/33");
    EXPECT_EQ(dialog->constantTexts()[9], "8.7E-3");  // the dialog's own default text
}

TEST_F(Options, PickingAConstantShowsItsUnitAndText) {
    // Position 9 is stored under the key RoentgeToGray.
    WriteSettings("[Const]\r\nRoentgeToGray=0.0088\r\n");
    Open();
    QStringList entries;
    for (int i = 0; i < dialog->constantPicker()->count(); ++i) entries << dialog->constantPicker()->itemText(i);
    // The two "1 R =" entries read alike, so only their units tell them apart.
    EXPECT_EQ(entries.join('|').toStdString(),
              "光速 =|重力加速度　=|1 lb =|1 ft =|1 atm =|1 mmHg =|1 calorie　=|1　尺 =|1 R =|1 R =|年間被爆量 =");
    const struct {
        int position;
        const char* unit;
        const char* text;
    } cases[] = {{9, "Gy", "0.0088"}, {8, "C/kg", "2.58E-4"}, {7, "m", "0.3030303030303030303030"},
                 {0, "m/s", "2.99792458E+8"}};
    // Every pick replaces both the unit label and the text in the box. The cases jump back and
    // forth to show that nothing carries over from the entry picked before.
    for (const auto& c : cases) {
        Pick(c.position);
        EXPECT_EQ(dialog->constantUnitLabel()->text().toStdString(), c.unit) << c.position;
        EXPECT_EQ(Text(dialog->constantEdit()), c.text) << c.position;
    }
}

// The two entries that read "1 R =" look different in the open list: each
// shows its unit before it is picked.
TEST_F(Options, TheOpenConstantListTellsTheTwoRoentgensApart) {
    Open();
    QAbstractItemView* view = dialog->constantPicker()->view();
    QStyleOptionViewItem option;
    option.initFrom(view);
    for (const auto& [row, shown] : {std::pair{8, "1 R =  C/kg"}, std::pair{9, "1 R =  Gy"}}) {
        // The delegate's size hint for a row must be wide enough for the caption plus its unit.
        // This shows that the open list draws the unit that the closed box leaves out.
        const QSize room = view->itemDelegate()->sizeHint(option, view->model()->index(row, 0));
        EXPECT_GE(room.width(), view->fontMetrics().horizontalAdvance(QString::fromUtf8(shown))) << row;
    }
    // The chosen entry shows alone, its unit beside the value.
    Pick(9);
    EXPECT_EQ(dialog->constantPicker()->currentText().toStdString(), "1 R =");
}

TEST_F(Options, SetWritesAtOnceAndCancelWritesNothingMore) {
    Open();
    Pick(1);
    SetConstantText("9.8");
    PressSet();
    EXPECT_TRUE(dialogs.boxes.empty());
    EXPECT_EQ(Settings().ReadString("Const", "Gravity", ""), "9.8");
    EXPECT_EQ(dialog->constantTexts()[1], "9.8");
    // The file's bytes are kept after Set, so the test can show that Cancel adds nothing.
    const std::string afterSet = SettingsBytes();

    dialog->formatGroup()->item(2)->click();
    dialog->valueOnlyCheck()->setChecked(false);
    dialog->cancelButton()->click();
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    // Format and numbers-only changed before Cancel, yet the file is byte for byte the same and
    // neither signal fired.
    EXPECT_EQ(SettingsBytes(), afterSet);
    EXPECT_TRUE(historyLimits.empty());
    EXPECT_TRUE(historyCaptions.empty());
}

// OK (or Enter) with a typed constant that "Set" has not stored asks
// whether to store it; each answer does what it says.
TEST_F(Options, OkAsksAboutATypedConstantThatWasNotSet) {
    struct Case {
        ui::BoxAnswer answer;
        bool byEnter;
        const char* stored;  // the "Const"/"Gravity" key afterwards, "" for none
        bool accepted;
    };
    // Yes is tried both by clicking OK and by pressing Enter in the edit. No and Cancel use the OK
    // click only.
    const Case cases[] = {
        {ui::BoxAnswer::Yes, false, "9.8", true},
        {ui::BoxAnswer::Yes, true, "9.8", true},
        {ui::BoxAnswer::No, false, "", true},
        {ui::BoxAnswer::Cancel, false, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.answer));
        // Each case starts with no file and exactly one queued answer for the question.
        std::filesystem::remove(SettingsPath());
        dialogs.boxes.clear();
        dialogs.answers = {c.answer};
        Open();
        Pick(1);  // 重力加速度
        // The window must be active so that the typed keys and Return reach the edit and then the
        // default button.
        dialog->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
        dialog->constantEdit()->setFocus();
        // selectAll first, so the keys replace the default text instead of adding to it.
        dialog->constantEdit()->selectAll();
        QTest::keyClicks(dialog->constantEdit(), "9.8");
        if (c.byEnter)
            QTest::keyClick(dialog->constantEdit(), Qt::Key_Return);
        else
            PressOk();

        ASSERT_EQ(dialogs.boxes.size(), 1u);
        const MessageBoxSpec& question = dialogs.boxes[0].box;
        EXPECT_EQ(question.buttons, BoxButtons::YesNoCancel);
        EXPECT_NE(question.text.find("重力加速度"), std::string::npos);
        EXPECT_NE(question.text.find("9.8"), std::string::npos);
        EXPECT_EQ(Settings().ReadString("Const", "Gravity", ""), c.stored);
        // When nothing is stored, the dialog's text for Gravity stays at its default.
        EXPECT_EQ(dialog->constantTexts()[1], *c.stored ? c.stored : "9.80665");
        EXPECT_EQ(dialog->result(), c.accepted ? QDialog::Accepted : QDialog::Rejected);
        // Cancel in the question keeps the dialog open with the typed text and returns focus to
        // the edit, so the user can go on.
        if (!c.accepted) {
            EXPECT_TRUE(dialog->isVisible());
            EXPECT_EQ(dialog->focusWidget(), dialog->constantEdit());
            EXPECT_EQ(Text(dialog->constantEdit()), "9.8");
        }
    }

    // A value that was set, or left as it was, asks nothing.
    dialogs.boxes.clear();
    Open();
    Pick(1);
    // An untouched default asks nothing. The second case sets 9.81 before OK, so the text is
    // already stored and again nothing is asked.
    PressOk();
    Open();
    Pick(1);
    SetConstantText("9.81");
    PressSet();
    PressOk();
    EXPECT_TRUE(dialogs.boxes.empty());
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
}

// "Set" says that the value was kept, until the text changes again.
TEST_F(Options, SetShowsThatTheValueWasKept) {
    Open();
    Pick(1);
    const QString plain = dialog->findChild<QGroupBox*>("GroupBox2")->title();
    SetConstantText("9.8");
    PressSet();
    // After Set the group title gets a mark appended to its plain text. Typing one more character,
    // or picking another entry, restores the plain title.
    const QString kept = dialog->findChild<QGroupBox*>("GroupBox2")->title();
    EXPECT_NE(kept, plain);
    EXPECT_TRUE(kept.startsWith(plain));
    QTest::keyClicks(dialog->constantEdit(), "1");
    EXPECT_EQ(dialog->findChild<QGroupBox*>("GroupBox2")->title(), plain);
    Pick(2);
    EXPECT_EQ(dialog->findChild<QGroupBox*>("GroupBox2")->title(), plain);
}

TEST_F(Options, WithNoConstantPickedSetAndDefaultStoreNothing) {
    Open();
    SetConstantText("5");
    // With no constant picked, Set stores nothing and Default leaves the box alone, so no file is
    // created and all texts stay at their defaults.
    PressSet();
    dialog->defaultConstantButton()->click();
    EXPECT_EQ(Text(dialog->constantEdit()), "5");
    EXPECT_TRUE(dialogs.boxes.empty());
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(SettingsPath())));
    for (size_t i = 0; i < kConstantTable.size(); ++i)
        EXPECT_EQ(dialog->constantTexts()[i], kConstantTable[i].dialogDefaultText);
}

TEST_F(Options, NumbersOnlyInUseFiltersTheConstantButNotItsDefault) {
    // The check box says formulas; the state in use says numbers only.
    WriteSettings("[DLL]\r\nValue Only=0\r\n");
    // valueOnly=true is the state in use, while the file's Value Only=0 only sets the check box.
    // The filter follows the state in use.
    Open(/*valueOnly=*/true);
    Pick(0);
    dialog->constantEdit()->clear();
    QTest::keyClicks(dialog->constantEdit(), "2.9E+8x-");
    // From "2.9E+8x-" the filter drops E, + and x and keeps digits, the point and the minus sign,
    // leaving "2.98-". Backspace still works.
    EXPECT_EQ(Text(dialog->constantEdit()), "2.98-");
    QTest::keyClick(dialog->constantEdit(), Qt::Key_Backspace);
    EXPECT_EQ(Text(dialog->constantEdit()), "2.98");

    dialog->defaultConstantButton()->click();
    // The default text holds E and +, which the filter would refuse as keys. It still enters the
    // box, and Set stores it without an error box.
    EXPECT_EQ(Text(dialog->constantEdit()), "2.99792458E+8");
    PressSet();
    EXPECT_TRUE(dialogs.boxes.empty());
    EXPECT_EQ(Settings().ReadString("Const", "Light Speed", ""), "2.99792458E+8");
}

TEST_F(Options, FormulasInUseLetEveryKeyThrough) {
    // The check box says numbers only; the state in use says formulas.
    WriteSettings("[DLL]\r\nValue Only=1\r\n");
    Open(/*valueOnly=*/false);
    // The check box shows the file's numbers-only setting, yet typing follows valueOnly=false in
    // the context and every key gets through.
    EXPECT_TRUE(dialog->valueOnlyCheck()->isChecked());
    Pick(0);
    dialog->constantEdit()->clear();
    QTest::keyClicks(dialog->constantEdit(), "1e3+pi");
    EXPECT_EQ(Text(dialog->constantEdit()), "1e3+pi");
}

TEST_F(Options, TheNumberBoxTakesOnlyDigits) {
    Open();
    dialog->historyCountEdit()->clear();
    QTest::keyClicks(dialog->historyCountEdit(), "1a2-3 .4");
    // Only digits pass: "1a2-3 .4" leaves "1234".
    EXPECT_EQ(Text(dialog->historyCountEdit()), "1234");
    QTest::keyClick(dialog->historyCountEdit(), Qt::Key_Backspace);
    EXPECT_EQ(Text(dialog->historyCountEdit()), "123");
}

TEST_F(Options, SetRefusesATextThatDoesNotEvaluate) {
    WriteSettings("[Const]\r\nLight Speed=3E+8\r\n");
    // library chooses whether the library is loaded with formulas in use. Without it, texts are
    // read as plain numbers, so "abc" fails to convert and 1E400 overflows.
    const struct {
        bool library;
        const char* text;
        std::string message;
    } cases[] = {
        {true, "1/0", std::string(messages::kConstantZeroDivide)},
        {true, "1e308*10", std::string(messages::kConstantOverflow)},
        {true, "sqrt(-1)", std::string(messages::kConstantInvalidOp)},
        {true, "2+", "数式に誤りがあります\r\n数式が途中で終わっています"},  // the library's own
        {true, "1+😀", std::string(messages::kConvertErrorWithLibrary)},
        {false, "abc", std::string(messages::kConvertErrorWithLibrary)},
        {false, "1E400", std::string(messages::kConstantOverflow)},
    };
    for (const auto& c : cases) {
        dialogs.boxes.clear();
        Open(/*valueOnly=*/!c.library, c.library);
        Pick(0);
        SetConstantText(c.text);
        // Focus is moved to OK first, so the later check proves that Set puts it back on the edit.
        dialog->okButton()->setFocus();
        PressSet();
        ASSERT_EQ(dialogs.boxes.size(), 1u) << c.text;
        const MessageBoxSpec& box = dialogs.boxes[0].box;
        EXPECT_EQ(box.text, c.message) << c.text;
        EXPECT_EQ(box.caption, "エラー");
        EXPECT_EQ(box.icon, BoxIcon::Error);
        EXPECT_EQ(box.buttons, BoxButtons::Ok);
        EXPECT_EQ(dialog->focusWidget(), dialog->constantEdit()) << c.text;
        // After every refusal, both the dialog's text and the file keep the value that was there
        // before.
        EXPECT_EQ(dialog->constantTexts()[0], "3E+8") << c.text;
        EXPECT_EQ(Settings().ReadString("Const", "Light Speed", ""), "3E+8") << c.text;
    }
}

TEST_F(Options, SetChecksFormulasWithTheLibrary) {
    Open(/*valueOnly=*/false, /*withLibrary=*/true);
    Pick(3);
    SetConstantText("12*0.0254");
    PressSet();
    EXPECT_TRUE(dialogs.boxes.empty());
    EXPECT_EQ(Settings().ReadString("Const", "Feet", ""), "12*0.0254");  // the text, not its value
}

TEST_F(Options, OkWritesEverySettingInOrder) {
    Open();
    // Every control is set away from its default, so each key appears in the file.
    dialog->startupTabGroup()->item(3)->click();
    dialog->autoConvertGroup()->item(1)->click();
    dialog->formatGroup()->item(1)->click();
    dialog->resizeGroup()->item(1)->click();
    dialog->digitsCombo()->setCurrentIndex(6);
    ChooseHistory(2);
    SetLineCount("50");
    dialog->valueOnlyCheck()->setChecked(false);
    dialog->focusInputCheck()->setChecked(true);
    dialog->recentUnitsCheck()->setChecked(false);
    dialog->libraryPathEdit()->setText("/opt/formulon/libFormulon.so");
    PressOk();
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_TRUE(dialogs.boxes.empty());
    // A new key goes to the end of its section and a new section to the end
    // of the file, so the file shows the order of the writes.
    EXPECT_EQ(SettingsBytes(),
              "[StartUp]\r\nTab=3\r\nEditBox Focus=1\r\n"
              "[ComboBox]\r\nAutoExchange=1\r\n"
              "[EditBox]\r\nFormat=1\r\nFloat=6\r\n"
              "[Form]\r\nResize NG=1\r\n"
              "[LOG]\r\nSelection=2\r\nNumber=50\r\n"
              "[DLL]\r\nValue Only=0\r\n"
              "[Recent Units]\r\nShow=0\r\n"
              "[Formulon]\r\nPath=/opt/formulon/libFormulon.so\r\n");
    // The unchecked box reaches the choice handed to the window, not only the file.
    EXPECT_FALSE(dialog->choice().options.showRecentUnits);
    // OK with choice 2 and the count 50 emits each signal once: limit 50 and its caption.
    EXPECT_EQ(historyLimits, std::vector<int>{50});
    EXPECT_EQ(historyCaptions, std::vector<std::string>{"変換履歴　～50個まで記録"});

    const ui::OptionsChoice choice = dialog->choice();
    EXPECT_EQ(choice.options.resizeLocked, 1);
    EXPECT_EQ(choice.options.display().format, ResultFormat::Fixed);
    EXPECT_EQ(choice.options.display().digits, 6);
    EXPECT_FALSE(choice.options.valueOnly);
    EXPECT_EQ(choice.options.libraryPath, "/opt/formulon/libFormulon.so");
    EXPECT_EQ(choice.constantTexts, dialog->constantTexts());
}

TEST_F(Options, OkHandsOverTheHistorySetting) {
    const struct {
        int choice;
        const char* count;
        std::vector<int> limits;
        std::vector<std::string> captions;
        int numberWritten;  // -1: not written
        bool complaint;
    } cases[] = {
        {0, "100", {-1}, {"変換履歴　～記録しない設定になってます"}, 100, false},
        {1, "100", {0}, {"変換履歴　～無限に記録(ディスク容量に注意！)"}, 100, false},
        {2, "7", {7}, {"変換履歴　～7個まで記録"}, 7, false},
        {2, "0", {-1}, {"変換履歴　～記録しない設定になってます"}, 0, false},
        // The number fails in the step that reads it; what came before stays,
        // and so does the limit in use (a limit of 1 would trim the log).
        {2, "", {}, {}, -1, true},
        {2, "x7", {}, {}, -1, true},
        {0, "", {-1}, {"変換履歴　～記録しない設定になってます"}, -1, true},
        {1, "", {0}, {"変換履歴　～無限に記録(ディスク容量に注意！)"}, -1, true},
    };
    // Each case starts from no file and empty records, so the expectations cover only this OK.
    for (const auto& c : cases) {
        std::filesystem::remove(SettingsPath());
        dialogs.boxes.clear();
        historyLimits.clear();
        historyCaptions.clear();
        Open();
        ChooseHistory(c.choice);
        SetLineCount(c.count);
        dialog->libraryPathEdit()->setText("lib.so");
        PressOk();
        const std::string label = std::to_string(c.choice) + " '" + c.count + "'";
        // For choice 2 with "0", limit -1 and the no-record caption are emitted and Number is
        // written as 0. Choice 0 with "" still emits its limit and caption, but Number is not
        // written and the complaint box appears.
        EXPECT_EQ(historyLimits, c.limits) << label;
        EXPECT_EQ(historyCaptions, c.captions) << label;
        EXPECT_EQ(Settings().ReadInteger("LOG", "Selection", -9), c.choice) << label;
        EXPECT_EQ(Settings().ReadInteger("LOG", "Number", -1), c.numberWritten) << label;
        EXPECT_EQ(BoxTexts(), c.complaint ? std::vector<std::string>{"保存する履歴の個数が自然数ではありません\r\n\r\n"
                                                                     "　　　上記の設定を修正してください"}
                                          : std::vector<std::string>{})
            << label;
        if (c.complaint) {
            EXPECT_EQ(dialogs.boxes[0].box.caption, "各種単位変換ソフト");
        }
        // The complaint does not stop the steps after it: the library path is still written and
        // the dialog still accepts.
        EXPECT_EQ(Settings().ReadString("Formulon", "Path", ""), "lib.so") << label;  // step 5 still runs
        EXPECT_EQ(dialog->result(), QDialog::Accepted) << label;
    }
}

TEST_F(Options, TheDigitsBoxTakesATypedEntry) {
    const struct {
        const char* typed;
        int digits;  // -1: refused
    } cases[] = {{"7", 7}, {" 12 ", 12}, {"0", 0}, {"15", 15}, {"16", -1}, {"-1", -1}, {"07", -1}, {"x", -1}, {"", -1}};
    for (const auto& c : cases) {
        std::filesystem::remove(SettingsPath());
        dialogs.boxes.clear();
        historyLimits.clear();
        Open();
        dialog->digitsCombo()->setEditText(QString::fromUtf8(c.typed));
        // Focus is moved to OK first, so after a refusal the test can see that focus returns to
        // the digits box.
        dialog->okButton()->setFocus();
        PressOk();
        if (c.digits >= 0) {
            EXPECT_EQ(dialog->result(), QDialog::Accepted) << c.typed;
            EXPECT_EQ(Settings().ReadInteger("EditBox", "Float", -1), c.digits) << c.typed;
            EXPECT_EQ(dialog->choice().options.display().digits, c.digits) << c.typed;
            EXPECT_TRUE(dialogs.boxes.empty()) << c.typed;
            continue;
        }
        EXPECT_TRUE(dialog->isVisible()) << c.typed;
        // A refusal writes nothing at all; the file does not even exist.
        EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(SettingsPath()))) << c.typed;
        ASSERT_EQ(dialogs.boxes.size(), 1u) << c.typed;
        EXPECT_NE(dialogs.boxes[0].box.text.find("0から15"), std::string::npos);
        EXPECT_EQ(dialog->focusWidget(), dialog->digitsCombo()) << c.typed;
        EXPECT_TRUE(historyLimits.empty());
        // The refused dialog is closed by hand before the next case opens a new one.
        dialog->reject();
    }
}

TEST_F(Options, EnterPressesOkAndEscapeCancels) {
    Open();
    dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    Pick(1);
    dialog->constantEdit()->setFocus();
    // Escape in the edit cancels and nothing is written.
    QTest::keyClick(dialog->constantEdit(), Qt::Key_Escape);
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(SettingsPath())));

    Open();
    dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    dialog->constantEdit()->setFocus();
    // Return in the edit presses OK, which writes the default Float=3.
    QTest::keyClick(dialog->constantEdit(), Qt::Key_Return);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(Settings().ReadInteger("EditBox", "Float", -1), 3);

    // Also straight after typing the digits.
    Open();
    dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    dialog->digitsCombo()->setFocus();
    dialog->digitsCombo()->lineEdit()->selectAll();
    QTest::keyClicks(dialog->digitsCombo()->lineEdit(), "12");
    // Return straight after typing must take the typed 12, not the index that was chosen before.
    QTest::keyClick(dialog->digitsCombo()->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(Settings().ReadInteger("EditBox", "Float", -1), 12);
}

TEST_F(Options, BrowsingPutsTheChosenLibraryIntoThePath) {
    Open();
    // Answers are used in order: the first browse is cancelled, the second returns a path, the
    // third is cancelled.
    dialogs.fileNames = {std::nullopt, "/opt/formulon/libFormulon.so", std::nullopt};
    dialog->browseButton()->click();  // cancelled
    EXPECT_EQ(Text(dialog->libraryPathEdit()), "libFormulon.so");
    // The first browse starts in the libraryDirectory given in the context.
    EXPECT_EQ(dialogs.initialPath, dir.path());  // beside the program
    ASSERT_EQ(dialogs.filters.size(), 2u);
    EXPECT_EQ(dialogs.filters[0].description, "Formulon ライブラリ");
    EXPECT_EQ(dialogs.filters[0].pattern, "*.so");
    EXPECT_EQ(dialogs.filters[1].description, "DLL File");
    EXPECT_EQ(dialogs.filters[1].pattern, "*.dll");

    dialog->browseButton()->click();
    EXPECT_EQ(Text(dialog->libraryPathEdit()), "/opt/formulon/libFormulon.so");
    dialog->browseButton()->click();  // from there, cancelled again
    // After a path has been chosen, the next browse starts in that file's folder, and cancelling
    // it keeps the path.
    EXPECT_EQ(dialogs.initialPath, "/opt/formulon");
    EXPECT_EQ(Text(dialog->libraryPathEdit()), "/opt/formulon/libFormulon.so");
}

TEST_F(Options, AWriteTheFileRefusesKeepsTheDialogOpen) {
    // The folder does not exist, so writing the settings file fails.
    settingsPath = dir.File("missing/user.ini");
    Open();
    PressOk();
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].box.caption, "各種単位変換ソフト");
    EXPECT_NE(dialogs.boxes[0].box.text.find("に書き込めません"), std::string::npos);
    EXPECT_TRUE(dialog->isVisible());
    // When the write fails, the dialog shows one error box, stays open and emits no history
    // signal.
    EXPECT_TRUE(historyLimits.empty());
}

}  // namespace options_dialog
}  // namespace
}  // namespace tanikon::test
