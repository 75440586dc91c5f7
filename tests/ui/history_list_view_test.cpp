// The history list on its own: a model of a few lines, the caret and the
// selection by keys and mouse, and the list keeping in step with the model.
#include <QClipboard>
#include <QMouseEvent>
#include <QScrollBar>

#include <optional>
#include <string>
#include <vector>

#include "ui/common/window_font.hpp"
#include "ui/widgets/history_list_view.hpp"
#include "ui_test_support.hpp"

namespace tanikon::test {
namespace {
namespace history_list_view {  // built in one unit with its neighbours

using ui::TextPlace;

class HistoryListViewTest : public ::testing::Test {
protected:
    HistoryListViewTest() { App(); }

    // The view opens on a model that holds these lines already.
    ui::HistoryListView& Show(const std::vector<std::string>& lines) {
        for (const std::string& line : lines) history.Append(line);
        view.emplace(history);
        history.setObserver(&*view);
        view->setFont(ui::DesignFont(10));
        view->resize(300, 200);
        view->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&*view));
        return *view;
    }
    ~HistoryListViewTest() override { history.setObserver(nullptr); }

    void Keys(const std::vector<QKeyCombination>& keys) {
        for (QKeyCombination key : keys) QTest::keyClick(&*view, key.key(), key.keyboardModifiers());
    }
    void Press(TextPlace at, Qt::KeyboardModifiers modifiers = {}) {
        QTest::mousePress(view->viewport(), Qt::LeftButton, modifiers, view->pointOf(at));
    }
    // A move with the button held, which QTest does not send.
    void DragTo(TextPlace to) {
        const QPointF point = view->pointOf(to);
        QMouseEvent move(QEvent::MouseMove, point, view->viewport()->mapToGlobal(point), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view->viewport(), &move);
    }
    void Release(TextPlace at) { QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, view->pointOf(at)); }
    std::string Selected() const { return view->selectedText().toStdString(); }

    History history{kHistoryUnlimited};
    std::optional<ui::HistoryListView> view;
};

const std::vector<std::string> kLines = {"ab", " 12.5 ", "xyz"};

TEST_F(HistoryListViewTest, KeysMoveTheCaretAndSelectAcrossLines) {
    Show(kLines);
    using K = QKeyCombination;
    const Qt::KeyboardModifier shift = Qt::ShiftModifier, ctrl = Qt::ControlModifier;
    struct Case {
        std::vector<QKeyCombination> keys;  // from the start of the text
        std::string selected;
        std::size_t caretLine;  // where the selection starts
    };
    const std::vector<Case> cases = {
        {{K(shift, Qt::Key_Down), K(shift, Qt::Key_Right)}, "ab\n ", 0},
        {{K(Qt::Key_Down), K(shift, Qt::Key_End)}, " 12.5 ", 1},
        {{K(Qt::Key_End), K(shift, Qt::Key_Right)}, "\n", 0},
        {{K(shift | ctrl, Qt::Key_End)}, "ab\n 12.5 \nxyz", 0},
        {{K(ctrl, Qt::Key_End), K(shift, Qt::Key_Home), K(shift, Qt::Key_Up)}, " 12.5 \nxyz", 1},
        {{K(shift, Qt::Key_PageDown)}, "ab\n 12.5 \n", 0},
        {{K(Qt::Key_Down), K(Qt::Key_End), K(shift, Qt::Key_Left), K(shift, Qt::Key_Left)}, "5 ", 1},
        {{K(shift, Qt::Key_Right), K(Qt::Key_Right)}, "", 0},
    };
    for (const Case& c : cases) {
        QTest::keyClick(&*view, Qt::Key_Home, Qt::ControlModifier);
        Keys(c.keys);
        SCOPED_TRACE(c.selected);
        EXPECT_EQ(Selected(), c.selected);
        EXPECT_EQ(view->caretLine(), c.caretLine);
    }

    QTest::keyClick(&*view, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&*view, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "ab\n 12.5 \nxyz");
}

TEST_F(HistoryListViewTest, MouseSelectsByClickShiftClickDragAndDoubleClick) {
    Show(kLines);
    Press({0, 1});
    Release({0, 1});
    EXPECT_EQ(view->caret(), (TextPlace{0, 1}));
    EXPECT_FALSE(view->hasSelection());
    Press({1, 5}, Qt::ShiftModifier);
    EXPECT_EQ(Selected(), "b\n 12.5");

    Press({2, 3});
    DragTo({2, 1});
    DragTo({1, 0});
    Release({1, 0});
    EXPECT_EQ(Selected(), " 12.5 \nxyz");
    EXPECT_EQ(view->caretLine(), 1u);

    // On the "2": the whole number, without its blanks.
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, view->pointOf({1, 2}) + QPoint(1, 0));
    EXPECT_EQ(Selected(), "12.5");
    QTest::keyClick(&*view, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "12.5");
}

// A double click anywhere in a number takes it whole: its sign and
// exponent with it, but not a minus between two terms or digits of a name.
TEST_F(HistoryListViewTest, DoubleClickTakesAWholeNumber) {
    const std::string line = " 長さ：  1.5 m - 20 cm  =>  -1.88972687777436E+010 m2";
    Show({line});
    const QString text = QString::fromStdString(line);
    struct Case {
        const char* clickedOn;  // the first occurrence of this text
        int offset;             // the character clicked, in it
        const char* selected;
    };
    for (const Case& c : {Case{"-1.889", 0, "-1.88972687777436E+010"}, Case{"1.889", 2, "-1.88972687777436E+010"},
                          Case{"E+010", 0, "-1.88972687777436E+010"}, Case{"+010", 3, "-1.88972687777436E+010"},
                          Case{"20 cm", 1, "20"}, Case{"1.5 m", 1, "1.5"}, Case{"m2", 1, "m2"}}) {
        const int column = static_cast<int>(text.indexOf(QString::fromUtf8(c.clickedOn))) + c.offset;
        // The middle of the character: pointOf() gives its left edge.
        const int x = (view->pointOf({0, column}).x() + view->pointOf({0, column + 1}).x()) / 2;
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, QPoint(x, view->pointOf({0, column}).y()));
        EXPECT_EQ(Selected(), c.selected) << c.clickedOn << " +" << c.offset;
    }
    QTest::keyClick(&*view, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "m2");

    // A selection cut at the exponent's sign grows to the whole number
    // when it is copied.
    const int start = static_cast<int>(text.indexOf(QStringLiteral("-1.889")));
    view->select({0, start + 1}, {0, start + 18});
    EXPECT_EQ(Selected(), "1.88972687777436E");
    QTest::keyClick(&*view, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "-1.88972687777436E+010");
    EXPECT_EQ(Selected(), "-1.88972687777436E+010");
    // Blanks around a number are kept, and text that is no number stays.
    view->select({0, start - 1}, {0, start + 23});
    view->widenSelectionToNumbers();
    EXPECT_EQ(Selected(), " -1.88972687777436E+010 ");
}

TEST_F(HistoryListViewTest, CaretAndSelectionFollowTrimsAndErasures) {
    Show({"a", "b", "c", "d"});
    view->select({3, 0}, {3, 1});
    history.Erase(0);
    EXPECT_EQ(Selected(), "d");
    history.setLimit(2);
    history.Trim();
    EXPECT_EQ(Selected(), "d");
    EXPECT_EQ(view->caretLine(), 1u);

    // The caret's own line erased: the caret goes to the line in its place.
    view->select({0, 1}, {0, 1});
    history.Erase(0);
    EXPECT_EQ(view->caret(), (TextPlace{0, 0}));
    view->select({0, 0}, {0, 1});
    history.Erase(0);
    EXPECT_EQ(view->caretLine(), std::nullopt);
    EXPECT_EQ(Selected(), "");
}

TEST_F(HistoryListViewTest, AnEmptyListTakesKeysClicksAndPainting) {
    Show({});
    QGuiApplication::clipboard()->setText("kept");
    Keys({QKeyCombination(Qt::ShiftModifier | Qt::ControlModifier, Qt::Key_End), QKeyCombination(Qt::Key_Left),
          QKeyCombination(Qt::ShiftModifier, Qt::Key_PageUp), QKeyCombination(Qt::ControlModifier, Qt::Key_A),
          QKeyCombination(Qt::ControlModifier, Qt::Key_C)});
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
    view->repaint();
    EXPECT_EQ(view->caretLine(), std::nullopt);
    EXPECT_FALSE(view->hasSelection());
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "kept");
}

TEST_F(HistoryListViewTest, ScrollsToEachNewLineAndCoversTheWidestLine) {
    // The widest line far out of sight when the list opens.
    const std::string wide(120, 'W');
    std::vector<std::string> lines = {wide};
    for (int i = 0; i < 200; ++i) lines.push_back("line " + std::to_string(i));
    Show(lines);
    QScrollBar* rows = view->verticalScrollBar();
    QScrollBar* columns = view->horizontalScrollBar();
    const int wideWidth = QFontMetrics(view->font()).horizontalAdvance(QString::fromStdString(wide));
    EXPECT_GE(columns->maximum() + view->viewport()->width(), wideWidth);
    EXPECT_EQ(rows->value(), rows->maximum());

    rows->setValue(0);
    columns->setValue(columns->maximum());
    history.Append("newest");
    EXPECT_EQ(rows->value(), rows->maximum());
    EXPECT_EQ(rows->maximum(), 202 - view->rowsPerPage());
    EXPECT_EQ(columns->value(), 0);
    EXPECT_EQ(view->caretLine(), 201u);
    EXPECT_FALSE(view->hasSelection());
}

// A single line of megabytes froze the window for most of a minute while
// it was laid out: only its start, wider than any screen, is drawn and
// walked; copying still takes the whole line.
TEST_F(HistoryListViewTest, AHugeLineShowsOnlyItsStart) {
    const std::string huge(8 << 20, '8');
    Show({"a", huge, "b"});
    QScrollBar* columns = view->horizontalScrollBar();
    const int shownWidth = QFontMetrics(view->font()).horizontalAdvance(QString(4096, QLatin1Char('8')));
    EXPECT_LE(columns->maximum(), shownWidth);
    EXPECT_GE(columns->maximum() + view->viewport()->width(), shownWidth);
    view->select({1, 0}, {1, 0});
    Keys({Qt::Key_End});
    EXPECT_EQ(view->caret(), (TextPlace{1, 4096}));
    view->select({0, 0}, {2, 1});
    EXPECT_EQ(Selected().size(), huge.size() + 4);
}

}  // namespace history_list_view
}  // namespace
}  // namespace tanikon::test
