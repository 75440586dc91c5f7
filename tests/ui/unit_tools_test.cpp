// Finding a unit by name from the keyboard, and the table of one value in
// every unit.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QClipboard>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTabWidget>
#include <QToolTip>
#include <QHelpEvent>

#include "ui/search/unit_search_box.hpp"
#include "ui/table/conversion_table_window.hpp"
#include "ui_test_support.hpp"

namespace tanikon::test {
namespace {
namespace unit_tools {  // built in one unit with its neighbours

class UnitTools : public WindowTest {
protected:
    void SetUp() override {
        Open();
        form->activateWindow();
    }

    // Window activation on the offscreen platform arrives a little later.
    static bool WaitActive(QWidget* window) {
        for (int i = 0; i < 200 && QApplication::activeWindow() != window; ++i) QTest::qWait(10);
        return QApplication::activeWindow() == window;
    }

    // Ctrl+F from the main window, then the query typed.
    ui::UnitSearchBox& Search(const char* query) {
        EXPECT_TRUE(WaitActive(form.get()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F, Qt::ControlModifier);
        ui::UnitSearchBox* box = form->unitSearchBox();
        EXPECT_TRUE(box && box->isVisible());
        EXPECT_TRUE(WaitActive(box));
        EXPECT_EQ(QApplication::focusWidget(), box->queryEdit());
        QTest::keyClicks(QApplication::focusWidget(), query);
        return *box;
    }
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }
    // A unit's row in the lists, found by its id (no recent units are shown).
    static int Unit(std::string_view id) { return catalogue::UnitWithId(id)->unit; }
    std::tuple<int, int, int, int> Choice() const {
        const int page = form->ui().unitChooser->tabs()->currentIndex();
        return {page, form->ui().unitChooser->selectedItem(page), form->ui().sourceUnitCombo->currentIndex(),
                form->ui().targetUnitCombo->currentIndex()};
    }
};

TEST_F(UnitTools, SearchByKeyboardSetsSourceOrTarget) {
    // Enter: the first hit becomes the source, on its tab and quantity.
    ui::UnitSearchBox& box = Search("tsubo");
    ASSERT_GE(box.hitList()->count(), 2);
    EXPECT_EQ(box.hitList()->item(0)->text().toStdString(), "長さ・時間 › 面積 › 坪（=歩,平方間）");
    Press(Qt::Key_Return);
    EXPECT_FALSE(box.isVisible());
    EXPECT_EQ(Choice(), std::make_tuple(0, 1, Unit("area.坪"), 0));

    // Down, then Enter: the second hit, 坪 of volume.
    Search("tsubo");
    Press(Qt::Key_Down);
    Press(Qt::Key_Return);
    EXPECT_EQ(Choice(), std::make_tuple(0, 2, Unit("volume.坪"), 0));

    // Shift+Enter: the target, on another tab; both lists start afresh.
    Search("psi");
    Press(Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(Choice(), std::make_tuple(1, 0, 0, Unit("pressure.psi")));

    // Within the same quantity the other list keeps its unit.
    Search("kgf/cm2");
    Press(Qt::Key_Enter);
    EXPECT_EQ(Choice(), std::make_tuple(1, 0, Unit("pressure.at"), Unit("pressure.psi")));

    // Escape closes and changes nothing; a miss lists nothing.
    Search("xyzzy");
    EXPECT_EQ(box.hitList()->count(), 0);
    Press(Qt::Key_Return);
    Press(Qt::Key_Escape);
    EXPECT_FALSE(box.isVisible());
    EXPECT_EQ(Choice(), std::make_tuple(1, 0, Unit("pressure.at"), Unit("pressure.psi")));
    EXPECT_TRUE(dialogs.boxes.empty());
}

// A click only selects; a double click or a button applies, so the mouse
// can set either unit. A miss says so.
TEST_F(UnitTools, SearchByMouseAndAMiss) {
    ui::UnitSearchBox& box = Search("tsubo");
    QListWidget* list = box.hitList();
    ASSERT_GE(list->count(), 2);
    const auto before = Choice();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(list->item(1)).center());
    EXPECT_TRUE(box.isVisible());
    EXPECT_EQ(list->currentRow(), 1);
    EXPECT_EQ(Choice(), before);
    box.targetButton()->click();
    EXPECT_FALSE(box.isVisible());
    EXPECT_EQ(Choice(), std::make_tuple(0, 2, 0, Unit("volume.坪")));  // as the target

    Search("tsubo");
    emit list->itemDoubleClicked(list->item(0));
    EXPECT_FALSE(box.isVisible());
    EXPECT_EQ(Choice(), std::make_tuple(0, 1, Unit("area.坪"), 0));

    Search("xyzzy");
    EXPECT_TRUE(box.noMatchLabel()->isVisible());
    EXPECT_EQ(box.noMatchLabel()->text().toStdString(), "見つかりません");
    EXPECT_FALSE(box.sourceButton()->isEnabled());
    EXPECT_FALSE(box.targetButton()->isEnabled());
    box.queryEdit()->clear();
    EXPECT_FALSE(box.noMatchLabel()->isVisible());
}

// The search box opens beside the main window, on the side with more room,
// or below it: never over it.
TEST_F(UnitTools, SearchOpensBesideTheMainWindow) {
    for (const QPoint mainAt : {QPoint(0, 0), QPoint(10'000, 0)}) {
        form->move(mainAt);
        ui::UnitSearchBox& box = Search("");
        const QRect main = form->frameGeometry();
        const QRect placed = box.frameGeometry();
        const QRect screen = form->screen()->availableGeometry();
        EXPECT_TRUE(screen.contains(placed)) << placed.x() << "," << placed.y() << " " << placed.width() << "x"
                                             << placed.height();
        EXPECT_FALSE(placed.intersects(main));
        Press(Qt::Key_Escape);
        form->activateWindow();
    }
}

TEST_F(UnitTools, TableClosesWithEscapeAndCtrlW) {
    Choose(0, 0);
    ConvertInput("1");
    for (const auto& [key, modifiers] : {std::pair{Qt::Key_Escape, Qt::NoModifier},
                                         std::pair{Qt::Key_W, Qt::ControlModifier}}) {
        ASSERT_TRUE(WaitActive(form.get()));
        QTest::keyClick(form->ui().inputEdit, Qt::Key_T, Qt::ControlModifier);
        ui::ConversionTableWindow* window = form->conversionTableWindow();
        ASSERT_TRUE(window && window->isVisible());
        ASSERT_TRUE(WaitActive(window));
        window->table()->setFocus();
        QTest::keyClick(window->table(), key, modifiers);
        EXPECT_FALSE(window->isVisible());
        form->activateWindow();
    }
    EXPECT_FALSE(form->messagePanelVisible());  // the main window's Ctrl+W is not the table's
}

TEST_F(UnitTools, TableFollowsEachConversionAndCopies) {
    Choose(1, 0);  // 応力/圧力/弾性率
    const int at = Unit("pressure.at"), mpa = Unit("pressure.MPa");
    PickSource(at);
    PickTarget(mpa);
    ConvertInput("1");
    QTest::keyClick(form->ui().inputEdit, Qt::Key_T, Qt::ControlModifier);
    ui::ConversionTableWindow* window = form->conversionTableWindow();
    ASSERT_TRUE(window && window->isVisible());
    QTableWidget* table = window->table();
    ASSERT_EQ(table->rowCount(), static_cast<int>(catalogue::UnitLabels(1, 0).size()));
    EXPECT_EQ(table->item(mpa, 0)->text().toStdString(), "MPa (=N/mm2)");
    EXPECT_EQ(table->item(mpa, 1)->text().toStdString(), "0.0981");

    // Selecting a row shows the notes of its conversion, as the message
    // panel showed them for the same conversion.
    EXPECT_TRUE(window->notesPanel()->toPlainText().isEmpty());
    table->selectRow(mpa);
    EXPECT_FALSE(window->notesPanel()->toPlainText().isEmpty());
    EXPECT_EQ(window->notesPanel()->toPlainText(), form->ui().messagePanel->toPlainText());

    ASSERT_TRUE(WaitActive(window));
    table->setFocus();
    QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), "MPa (=N/mm2)\t0.0981");
    EXPECT_EQ(window->copyText(CopyFormat::BothNotations, false).toStdString(), "0.0981 MPa {1 kgf/cm2}");

    // The next conversion refreshes the table and keeps the selection.
    ConvertInput("2");
    EXPECT_EQ(table->item(mpa, 1)->text().toStdString(), "0.196");
    EXPECT_TRUE(table->selectionModel()->isRowSelected(mpa));

    // A heading spans the table and has no value.
    Choose(4, 7);  // 光束発散度
    ConvertInput("1");
    const int heading = Unit("luminous_exitance.cd/m2") - 1;
    EXPECT_EQ(table->columnSpan(heading, 0), 2);
    EXPECT_TRUE(table->item(heading, 1)->text().isEmpty());
    EXPECT_EQ(table->item(heading + 1, 1)->text().toStdString(), "0.318");
}

// Ctrl+Home and Ctrl+End take the selection along, so the row in sight is
// the one copied and explained; the dual notation quotes the input as typed.
TEST_F(UnitTools, TableKeysSelectAndTheDualNotationQuotesTheInput) {
    Choose(0, 4);  // 時間
    const int second = Unit("time.s"), minute = Unit("time.min");
    PickSource(second);
    PickTarget(minute);
    ConvertInput("3725.5");
    ASSERT_EQ(Text(form->ui().resultEdit), "62.1");
    QTest::keyClick(form->ui().inputEdit, Qt::Key_T, Qt::ControlModifier);
    ui::ConversionTableWindow* window = form->conversionTableWindow();
    ASSERT_TRUE(window && WaitActive(window));
    QTableWidget* table = window->table();
    table->setFocus();
    const int last = table->rowCount() - 1;
    for (const auto& [key, row] : {std::pair{Qt::Key_End, last}, std::pair{Qt::Key_Home, 0}}) {
        QTest::keyClick(table, key, Qt::ControlModifier);
        EXPECT_EQ(table->currentRow(), row);
        EXPECT_EQ(table->selectionModel()->selectedRows().size(), 1);
        EXPECT_TRUE(table->selectionModel()->isRowSelected(row));
        EXPECT_EQ(window->copyText(CopyFormat::LabelAndValue, false).section(QLatin1Char('\t'), 0, 0),
                  table->item(row, 0)->text());
        QStringList notes;
        for (const std::string& note : window->rows()[static_cast<size_t>(row)].notes)
            notes << QString::fromStdString(note);
        EXPECT_EQ(window->notesPanel()->toPlainText(), notes.join(QLatin1Char('\n')));
    }

    table->clearSelection();
    table->selectRow(minute);
    EXPECT_EQ(window->copyText(CopyFormat::BothNotations, false).toStdString(), "62.1 min {3725.5 s}");
    // A value typed with its own units is quoted whole.
    ConvertInput("1 h 2 min 5.5 s");
    EXPECT_EQ(window->copyText(CopyFormat::BothNotations, false).toStdString(), "62.1 min {1 h 2 min 5.5 s}");
}

// Narrow, as beside the main window on a small screen, the table shows
// every value whole; a cut unit name has its whole text in its tip.
TEST_F(UnitTools, ANarrowTableShowsWholeValuesAndTipsWhatItCuts) {
    WriteSettings("[EditBox]\r\nFormat=2\r\nFloat=15\r\n");
    Open();
    Choose(0, 0);
    ConvertInput("-123456.789");
    form->ui().mainMenu.item("conversionTableAction")->trigger();
    ui::ConversionTableWindow* window = form->conversionTableWindow();
    ASSERT_NE(window, nullptr);
    window->resize(298, 400);
    QTableWidget* table = window->table();
    QTest::qWait(20);
    QStyleOptionViewItem option;
    option.initFrom(table);
    const auto needs = [&](int row, int column) {
        return table->itemDelegate()->sizeHint(option, table->model()->index(row, column)).width();
    };
    int cut = -1;
    for (int row = 0; row < table->rowCount(); ++row) {
        if (table->columnSpan(row, 0) > 1) continue;  // a heading
        EXPECT_LE(needs(row, 1), table->columnWidth(1)) << table->item(row, 1)->text().toStdString();
        if (needs(row, 0) > table->columnWidth(0)) cut = row;
    }
    ASSERT_GE(cut, 0);
    table->scrollToItem(table->item(cut, 0));
    const QRect cell = table->visualItemRect(table->item(cut, 0));
    QHelpEvent tip(QEvent::ToolTip, cell.center(), table->viewport()->mapToGlobal(cell.center()));
    QApplication::sendEvent(table->viewport(), &tip);
    EXPECT_EQ(QToolTip::text(), table->item(cut, 0)->text());
    QToolTip::hideText();
}

}  // namespace unit_tools
}  // namespace
}  // namespace tanikon::test
