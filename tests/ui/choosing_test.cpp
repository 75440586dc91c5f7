// Tabs, quantities and units; automatic conversion; the swap; key filters.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QButtonGroup>
#include <QClipboard>
#include <QDropEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QRadioButton>
#include <QStyle>
#include <QStyleFactory>
#include <QTabWidget>

#include <functional>
#include <utility>

#include "engine/messages/messages.hpp"
#include "ui_test_support.hpp"

namespace tanikon::test {
namespace {
namespace choosing {  // built in one unit with its neighbours

using Choosing = WindowTest;

// Holds the chooser to catalogue::Pages(): five tabs, and for each page the tab caption, the
// group's object name and title, and one radio button per page item, in order. The 79 is the sum
// of those buttons over every page, so adding or removing a catalogue item changes it.
TEST_F(Choosing, TabsAndRadioGroupsFollowTheCatalogue) {
    Open();
    ASSERT_EQ(form->ui().unitChooser->tabs()->count(), 5);
    int items = 0;
    for (const catalogue::Page& page : catalogue::Pages()) {
        QGroupBox* group = form->ui().unitChooser->quantityGroup(page.index);
        EXPECT_EQ(form->ui().unitChooser->tabs()->tabText(page.index).toStdString(), page.caption);
        EXPECT_EQ(group->objectName().toStdString(), ui::QuantityGroupDesignerName(page.index));
        EXPECT_EQ(group->title().toStdString(), page.groupCaption);
        const auto buttons = form->ui().unitChooser->quantityButtons(page.index)->buttons();
        ASSERT_EQ(buttons.size(), static_cast<qsizetype>(page.items.size()));
        for (int i = 0; i < buttons.size(); ++i)
            EXPECT_EQ(form->ui().unitChooser->quantityButtons(page.index)->button(i)->text().toStdString(), page.items[i]);
        items += static_cast<int>(buttons.size());
    }
    EXPECT_EQ(items, 79);

    // Items run down the columns: 14 items in 3 columns give 5 rows, so
    // item 5 heads the second column.
    auto* grid = static_cast<QGridLayout*>(form->ui().unitChooser->quantityGroup(0)->layout());
    // (count + 2) / 3 rounds up, so it is the row count for three columns. The test takes the
    // column count of three as given and reads the count from the buttons rather than fixing it at
    // 14.
    const int rows = (static_cast<int>(form->ui().unitChooser->quantityButtons(0)->buttons().size()) + 2) / 3;
    int row, column, rowSpan, columnSpan;
    // indexOf gives the button's index in the layout, and getItemPosition turns that index into a
    // grid cell. Filled across rows instead, button 5 of 14 would sit at row 1, column 2, so row 0
    // and column 1 prove the items fill down the columns.
    grid->getItemPosition(grid->indexOf(form->ui().unitChooser->quantityButtons(0)->button(rows)), &row, &column,
                          &rowSpan, &columnSpan);
    EXPECT_EQ(row, 0);
    EXPECT_EQ(column, 1);
}

// Both lists must hold catalogue::UnitLabels(1, 0) in catalogue order and start at index 0, so
// source and target begin as the same unit.
TEST_F(Choosing, ARadioClickFillsBothListsAtTheirFirstEntry) {
    Open();
    Choose(1, 0);
    const auto& labels = catalogue::UnitLabels(1, 0);
    ASSERT_EQ(form->ui().sourceUnitCombo->count(), static_cast<int>(labels.size()));
    ASSERT_EQ(form->ui().targetUnitCombo->count(), static_cast<int>(labels.size()));
    for (int i = 0; i < form->ui().sourceUnitCombo->count(); ++i) {
        EXPECT_EQ(form->ui().sourceUnitCombo->itemText(i).toStdString(), labels[i]);
        EXPECT_EQ(form->ui().targetUnitCombo->itemText(i).toStdString(), labels[i]);
    }
    EXPECT_EQ(form->ui().sourceUnitCombo->currentIndex(), 0);
    EXPECT_EQ(form->ui().targetUnitCombo->currentIndex(), 0);
}

// Tab 2 has no checked radio, so its lists are empty and their index is -1. Back on tab 0 the
// quantity comes back, but both lists restart at index 0, so the target pick of 3 is not kept.
// Only the quantity is remembered per tab.
TEST_F(Choosing, SwitchingTabsKeepsEachTabsChoice) {
    Open();
    Choose(0, 1);  // 面積
    PickTarget(3);
    form->ui().unitChooser->tabs()->setCurrentIndex(2);  // 熱: nothing chosen there
    EXPECT_EQ(form->ui().sourceUnitCombo->count(), 0);
    EXPECT_EQ(form->ui().targetUnitCombo->count(), 0);
    EXPECT_EQ(form->ui().sourceUnitCombo->currentIndex(), -1);

    form->ui().unitChooser->tabs()->setCurrentIndex(0);
    EXPECT_EQ(form->ui().unitChooser->selectedItem(0), 1);
    EXPECT_EQ(form->ui().sourceUnitCombo->count(), static_cast<int>(catalogue::UnitLabels(0, 1).size()));
    EXPECT_EQ(form->ui().sourceUnitCombo->currentIndex(), 0);
    EXPECT_EQ(form->ui().targetUnitCombo->currentIndex(), 0);

    // And "変換" on the empty tab asks for a quantity.
    form->ui().unitChooser->tabs()->setCurrentIndex(2);
    // The convert button on a tab with no quantity gives exactly one box, with the text
    // messages::kChooseQuantity. The box is recorded in the fixture's dialogs, not shown.
    form->ui().convertButton->click();
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].box.text, messages::kChooseQuantity);
}

// Before any AutoExchange line is written, a unit pick converts: 1 m to km gives 0.001. It adds no
// history line, because logging is off.
TEST_F(Choosing, AUnitChangeConvertsUnlessSwitchedOff) {
    Open();
    Choose(0, 0);
    form->ui().inputEdit->setText("1");
    PickTarget(UnitIndex(0, 0, " km"));
    EXPECT_EQ(Text(form->ui().resultEdit), "0.001");
    EXPECT_EQ(History().size(), 0u);  // history is off by default

    // The setting is read at every change; without a conversion the old
    // result goes, as it belonged to the units before.
    WriteSettings("[ComboBox]\r\nAutoExchange=1\r\n");
    // Under AutoExchange=1 the picks only clear the result. This holds even for m to m, which
    // would give "1" if it converted.
    PickTarget(0);
    EXPECT_EQ(Text(form->ui().resultEdit), "");
    PickSource(3);
    EXPECT_EQ(Text(form->ui().resultEdit), "");

    WriteSettings("[ComboBox]\r\nAutoExchange=2\r\n");
    PickSource(0);
    // AutoExchange=2 converts again: source 0 and target 0 are both m, so 1 gives "1", and no box
    // appears.
    EXPECT_EQ(Text(form->ui().resultEdit), "1");
    EXPECT_TRUE(dialogs.boxes.empty());
}

// 1 m → ft, then another quantity, tab or unit: "1 m2 → 3.28 m2" must not
// show, nor the notes of the conversion before.
TEST_F(Choosing, AStaleResultAndItsNotesGoOnEveryChange) {
    // With AutoExchange=1 a unit change does not convert, so the result can only go blank by being
    // cleared. Each case calls Open() again, so every change starts from a fresh 1 m to ft
    // conversion.
    WriteSettings("[ComboBox]\r\nAutoExchange=1\r\n");
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"quantity", [this] { Choose(0, 1); }},
        {"tab", [this] { form->ui().unitChooser->tabs()->setCurrentIndex(1); }},
        {"source unit", [this] { PickSource(2); }},
        {"target unit", [this] { PickTarget(2); }},
    };
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        Open();
        Choose(0, 0);
        PickTarget(UnitIndex(0, 0, " ft （フィート）"));
        ConvertInput("1");
        // 1 m to ft is 3.28 at the default digits. The message panel must hold notes first, or the
        // emptiness check after the change would prove nothing.
        ASSERT_EQ(Text(form->ui().resultEdit), "3.28");
        ASSERT_FALSE(form->ui().messagePanel->toPlainText().isEmpty());
        change();
        EXPECT_EQ(Text(form->ui().resultEdit), "");
        EXPECT_TRUE(form->ui().messagePanel->toPlainText().isEmpty());
        // Only the result and its notes go; the typed input survives every kind of change.
        EXPECT_EQ(Text(form->ui().inputEdit), "1");
    }
}

// [LOG] Selection=1 turns history on. An arrow key on the target list picks index 1 as a user
// would, and that pick converts and logs one line.
TEST_F(Choosing, AutomaticConversionAddsAHistoryLine) {
    WriteSettings("[LOG]\r\nSelection=1\r\n");
    Open();
    Choose(0, 0);
    form->ui().inputEdit->setText("1");
    QTest::keyClick(form->ui().targetUnitCombo, Qt::Key_Down);  // arrows pick entries
    EXPECT_EQ(form->ui().targetUnitCombo->currentIndex(), 1);
    EXPECT_EQ(History().size(), 1u);
}

// With an empty input box, unit picks show no box, log no history and leave the result blank, even
// with history on.
TEST_F(Choosing, AUnitChangeWithoutInputDoesNothing) {
    WriteSettings("[LOG]\r\nSelection=1\r\n");
    Open();
    Choose(0, 0);
    PickTarget(3);
    PickSource(2);
    EXPECT_TRUE(dialogs.boxes.empty());
    EXPECT_TRUE(History().empty());
    EXPECT_TRUE(form->ui().resultEdit->text().isEmpty());
}

// The [StartUp] keys are written as the settings file spells them. Checking a radio button by
// program refills the lists for quantity 1, but unlike a user's pick it converts nothing and logs
// nothing.
TEST_F(Choosing, ChoosingByProgramFillsTheListsWithoutConverting) {
    WriteSettings("[LOG]\r\nSelection=1\r\n[StartUp]\r\nTab=0\r\nAcrive Tab=0\r\nRadioGroup=0\r\nUnit1=1\r\nUnit2=2\r\n");
    Open();
    form->ui().inputEdit->setText("1");
    form->ui().unitChooser->quantityButtons(0)->button(1)->setChecked(true);
    EXPECT_EQ(form->ui().sourceUnitCombo->count(), static_cast<int>(catalogue::UnitLabels(0, 1).size()));
    EXPECT_TRUE(History().empty());
    EXPECT_TRUE(form->ui().resultEdit->text().isEmpty());
}

// Swap exchanges the indexes (2 and 5) and the two texts ("1" and "3.28") as they stand, without
// converting, so no history line appears.
TEST_F(Choosing, SwapExchangesUnitsAndTexts) {
    WriteSettings("[LOG]\r\nSelection=1\r\n");
    Open();
    Choose(0, 0);
    PickSource(2);
    PickTarget(5);
    form->ui().inputEdit->setText("1");
    form->ui().resultEdit->setText("3.28");
    form->ui().swapButton->click();
    EXPECT_EQ(form->ui().sourceUnitCombo->currentIndex(), 5);
    EXPECT_EQ(form->ui().targetUnitCombo->currentIndex(), 2);
    EXPECT_EQ(Text(form->ui().inputEdit), "3.28");
    EXPECT_EQ(Text(form->ui().resultEdit), "1");
    EXPECT_TRUE(History().empty());  // nothing converted
}

// 1 m to km gives 0.001. After the swap the input is 0.001 km, and converting to m gives 1 back.
TEST_F(Choosing, SwapThenConvertGoesBack) {
    Open();
    Choose(0, 0);
    form->ui().inputEdit->setText("1");
    PickTarget(UnitIndex(0, 0, " km"));
    form->ui().swapButton->click();
    form->ui().convertButton->click();
    EXPECT_EQ(Text(form->ui().resultEdit), "1");
}

// A label longer than the closed list shows whole as its tip, whoever picked
// it, and the open list is as wide as the longest label.
TEST_F(Choosing, LongUnitLabelsShowWhole) {
    Open();
    QComboBox* source = form->ui().sourceUnitCombo;
    QComboBox* target = form->ui().targetUnitCombo;
    // The style at hand widens its popups by itself; one that does not
    // shows whether the window does it.
    QStyle* plain = QStyleFactory::create(QStringLiteral("Windows"));
    ASSERT_NE(plain, nullptr);
    plain->setParent(form.get());
    target->setStyle(plain);

    Choose(4, 9);  // 輝度
    const QString longest = QStringLiteral("↓光束発散度への変換(完全拡散面)");
    const int heading = UnitIndex(4, 9, longest.toStdString());
    // The tip follows the current entry from the start. The label must be wider than the closed
    // box, or the tip checks below would prove nothing.
    EXPECT_EQ(source->toolTip(), source->itemText(0));
    EXPECT_GT(source->fontMetrics().horizontalAdvance(longest), source->width());

    // The tip follows every way a pick is made: PickSource, an arrow key and the swap. After the
    // swap each list carries the other's tip.
    PickSource(heading);
    EXPECT_EQ(source->toolTip(), longest);
    QTest::keyClick(target, Qt::Key_Down);
    EXPECT_EQ(target->toolTip(), target->itemText(1));
    form->ui().swapButton->click();
    EXPECT_EQ(source->toolTip(), source->itemText(1));
    EXPECT_EQ(target->toolTip(), longest);
    form->ui().unitChooser->tabs()->setCurrentIndex(2);  // 熱: nothing chosen, no tip
    EXPECT_TRUE(source->toolTip().isEmpty());
    EXPECT_TRUE(target->toolTip().isEmpty());
    form->ui().unitChooser->tabs()->setCurrentIndex(4);

    // At a small and a large window size, each open list uses its box's font and a viewport at
    // least as wide as its widest entry and wider than the longest label.
    for (const QSize size : {QSize(480, 360), QSize(900, 700)}) {
        form->resize(size);
        for (QComboBox* list : {source, target}) {
            list->showPopup();
            QAbstractItemView* view = list->view();
            ASSERT_TRUE(view->isVisible());
            EXPECT_EQ(view->font().pointSize(), list->font().pointSize());
            EXPECT_GE(view->viewport()->width(), view->sizeHintForColumn(0)) << size.width();
            EXPECT_GT(view->viewport()->width(), QFontMetrics(view->font()).horizontalAdvance(longest));
            list->hidePopup();
        }
    }
}

// valueOnly writes [DLL] Value Only=1 before the window opens. typed is sent key by key, and shown
// is the box text expected afterwards.
struct TypingCase {
    bool valueOnly;
    const char* typed;
    const char* shown;
};

TEST_F(Choosing, TheInputBoxFiltersTypedCharacters) {
    // Under the filter only one exponent mark and one point stay ("1e5e" gives "1e5", "1..2" gives
    // "1.2"), and commas, letters and blanks drop ("+1,5x" gives "+15"). Without the filter,
    // everything typed stays.
    const TypingCase cases[] = {
        {true, "1.5e-3", "1.5e-3"}, {true, "1e5e", "1e5"},   {true, "1E5e", "1E5"},
        {true, "1..2", "1.2"},      {true, "+1,5x", "+15"}, {true, "-2 e", "-2e"},
        {false, "abc,.. e", "abc,.. e"},
    };
    for (const TypingCase& c : cases) {
        WriteSettings(c.valueOnly ? "[DLL]\r\nValue Only=1\r\n" : "");
        Open();
        Type(form->ui().inputEdit, c.typed);
        EXPECT_EQ(Text(form->ui().inputEdit), c.shown) << c.typed;
    }
}

// The filter only judges typed characters. Backspace still deletes, and inserted text passes
// whole, comma and letters included.
TEST_F(Choosing, BackspaceAndPasteAreNotFiltered) {
    WriteSettings("[DLL]\r\nValue Only=1\r\n");
    Open();
    Type(form->ui().inputEdit, "12");
    QTest::keyClick(form->ui().inputEdit, Qt::Key_Backspace);
    EXPECT_EQ(Text(form->ui().inputEdit), "1");
    form->ui().inputEdit->insert("x,y");  // what a paste does
    EXPECT_EQ(Text(form->ui().inputEdit), "1x,y");
}

// An input method's committed string goes through the same filter: "2a.3.,x" loses the letters,
// the second point and the comma, leaving "2.3".
TEST_F(Choosing, TextFromAnInputMethodIsFilteredToo) {
    WriteSettings("[DLL]\r\nValue Only=1\r\n");
    Open();
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("2a.3.,x"));
    QApplication::sendEvent(form->ui().inputEdit, &commit);
    EXPECT_EQ(Text(form->ui().inputEdit), "2.3");
}

// A Japanese input method types numbers in full width: typed one key at a
// time or committed at once, they enter as ASCII before the key filters.
TEST_F(Choosing, FullWidthNumbersEnterAsAscii) {
    struct Case {
        bool valueOnly;
        const char* entered;
        const char* shown;
    };
    const Case cases[] = {
        {false, "１２．５", "12.5"},
        {true, "１２．５", "12.5"},
        {true, "－１．５Ｅ＋３", "-1.5E+3"},
        {true, "\u2212２ｅ５ｅ", "-2e5"},  // the minus sign; a second exponent is dropped
        {true, "１．２．３", "1.23"},
        {true, "１，０００ｍ", "1000"},
        {false, "１２ｍ　＊２", "12ｍ　＊2"},  // other full-width characters stay
        {false, "／０９：", "／09："},          // the neighbours of the digits too
    };
    for (const Case& c : cases) {
        // Each entry is sent both ways, key by key and as one commit, and both must give the same
        // text.
        for (const bool committed : {false, true}) {
            SCOPED_TRACE(std::string(c.entered) + (committed ? " committed" : " typed"));
            WriteSettings(c.valueOnly ? "[DLL]\r\nValue Only=1\r\n" : "");
            Open();
            const QString entered = QString::fromUtf8(c.entered);
            if (committed) {
                QInputMethodEvent commit;
                commit.setCommitString(entered);
                QApplication::sendEvent(form->ui().inputEdit, &commit);
            } else {
                // toStdU32String splits the text into code points, so each key event carries one
                // whole character with Qt::Key_unknown, as an input method sends it.
                for (char32_t typed : entered.toStdU32String()) {
                    QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromUcs4(&typed, 1));
                    QApplication::sendEvent(form->ui().inputEdit, &key);
                }
            }
            EXPECT_EQ(Text(form->ui().inputEdit), c.shown);
        }
    }

    // And the box converts what it holds.
    Open();
    Choose(0, 0);
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("１２．５"));
    QApplication::sendEvent(form->ui().inputEdit, &commit);
    form->ui().convertButton->click();
    EXPECT_TRUE(dialogs.boxes.empty());
    EXPECT_EQ(Text(form->ui().resultEdit), "12.5");
}

// Pasted or dropped, too; undo takes back the paste as one step.
TEST_F(Choosing, PastedFullWidthNumbersEnterAsAscii) {
    WriteSettings("[DLL]\r\nValue Only=1\r\n");
    Open();
    // Ctrl+V and Shift+Insert reach the box only when the window is active and the box has focus.
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    QLineEdit* input = form->ui().inputEdit;
    input->setFocus();
    QGuiApplication::clipboard()->setText(QStringLiteral("２．５Ｅ－３"));
    Type(input, "1");
    QTest::keyClick(input, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Text(input), "12.5E-3");
    // Undo takes back the whole pasted "2.5E-3" at once, leaving the "1" typed before it.
    QTest::keyClick(input, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Text(input), "1");
    QTest::keyClick(input, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(Text(input), "12.5E-3");
    input->clear();
    form->ui().editMenu->pasteAction()->trigger();  // the edit menu's command
    EXPECT_EQ(Text(input), "2.5E-3");

    input->clear();
    QMimeData dragged;
    dragged.setText(QStringLiteral("－７"));
    // The drag-enter event goes before the drop. The full-width minus seven arrives as "-7", and
    // the drop is accepted.
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(input, &enter);
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(input, &drop);
    EXPECT_EQ(Text(input), "-7");
    EXPECT_TRUE(drop.isAccepted());
}

// The result box refuses every typed character ("9a-" leaves "0.5"), but Backspace still deletes
// the last one.
TEST_F(Choosing, TheResultBoxTakesOnlyDeletions) {
    Open();
    form->ui().resultEdit->setText("0.5");
    Type(form->ui().resultEdit, "9a-");
    EXPECT_EQ(Text(form->ui().resultEdit), "0.5");
    QTest::keyClick(form->ui().resultEdit, Qt::Key_Backspace);
    EXPECT_EQ(Text(form->ui().resultEdit), "0.");
}

TEST_F(Choosing, TheUnitListsTakeNoTypedCharacters) {
    Open();
    Choose(0, 0);
    form->ui().inputEdit->setText("1");
    // Typed " k" neither opens the popup nor moves the pick, and the result stays blank, so no
    // conversion ran.
    for (QComboBox* list : {form->ui().sourceUnitCombo, form->ui().targetUnitCombo}) {
        // Unfiltered, a blank would open the list and letters search it.
        Type(list, " k");
        EXPECT_FALSE(list->view()->isVisible());
        EXPECT_EQ(list->currentIndex(), 0);
    }
    EXPECT_TRUE(form->ui().resultEdit->text().isEmpty());
}

}  // namespace choosing
}  // namespace
}  // namespace tanikon::test
