// The proportional layout: formulas, the shared font, the smallest size,
// automatic sizing and the message panel.
#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabWidget>

#include <climits>

#include "ui/main_window/layout.hpp"
#include "ui_test_support.hpp"

namespace tanikon::test {
namespace {
namespace layout {  // built in one unit with its neighbours

using namespace tanikon::ui;

// Box fields map onto QRect in the order left, top, width, height.
QRect R(const Box& b) { return QRect(b.left, b.top, b.width, b.height); }

TEST(LayoutFormulas, RoundsHalvesToEven) {
    // A value exactly half-way goes to the even neighbour: 0.5 to 0, 1.5 to 2 and 2.5 to 2. Values
    // just off a half, like 2.4999 and 2.5001, round the ordinary way.
    const std::pair<double, int> cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {2.4999, 2}, {2.5001, 3}, {11.2, 11}};
    for (auto [x, rounded] : cases) EXPECT_EQ(RoundHalfEven(x), rounded) << x;
    // Both quotients fall exactly on a half, so they test the tie rule: 63.5 goes up to 64 and
    // 190.5 goes down to 190.
    EXPECT_EQ(RoundQuotient(63 * 254, 252), 64);   // 63.5
    EXPECT_EQ(RoundQuotient(189 * 254, 252), 190);  // 190.5
}

TEST(LayoutFormulas, FontFollowsTheSmallerScale) {
    struct Case {
        int width, height;
        bool panel;
        int points;
    };
    // The smaller of the two scales decides. 1284x298 triples the width, but the height stays at
    // the smallest, so the size stays 10. 642x447 is 1.5 times 428x298 in both directions, giving
    // 15, and 856x720 with the panel gives 20.
    const Case cases[] = {
        {480, 360, false, 11}, {856, 720, true, 20}, {428, 298, false, 10}, {428, 360, true, 10},
        {1284, 298, false, 10}, {856, 360, true, 10}, {642, 447, false, 15},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LayoutFontPoints(c.width, c.height, c.panel), c.points) << c.width << "x" << c.height;
}

TEST(LayoutFormulas, TheSmallestWindowIsTheDesign) {
    // At 428x298 with a client height of 252 and no panel, the scale is 1. The tabs are 140 high
    // and the conversion box below them is 112 high, which fills 252.
    const FormLayout f = ComputeFormLayout(428, 298, 252, false);
    EXPECT_EQ(f.fontPoints, 10);
    EXPECT_EQ(R(f.tabs), QRect(0, 0, 420, 140));
    EXPECT_EQ(R(f.conversionBox), QRect(0, 140, 420, 112));
    EXPECT_EQ(R(f.messagePanel), QRect(0, 254, 420, 60));
    EXPECT_EQ(QPoint(f.inputLabel.left, f.inputLabel.top), QPoint(8, 13));
    EXPECT_EQ(QPoint(f.sourceUnitLabel.left, f.sourceUnitLabel.top), QPoint(200, 13));
    EXPECT_EQ(QPoint(f.resultLabel.left, f.resultLabel.top), QPoint(8, 69));
    EXPECT_EQ(QPoint(f.targetUnitLabel.left, f.targetUnitLabel.top), QPoint(200, 69));
    // A height of 0 for the edits and combos is expected from the formula. The window gives them
    // the source combo's height instead, as ExpectLaidOut checks.
    EXPECT_EQ(R(f.inputEdit), QRect(16, 29, 170, 0));
    EXPECT_EQ(R(f.resultEdit), QRect(16, 85, 170, 0));
    EXPECT_EQ(R(f.sourceUnitCombo), QRect(208, 29, 206, 0));
    EXPECT_EQ(R(f.targetUnitCombo), QRect(208, 85, 206, 0));
    EXPECT_EQ(R(f.convertButton), QRect(104, 56, 81, 25));
    EXPECT_EQ(R(f.swapButton), QRect(312, 56, 91, 25));  // both buttons share a top

    // With the panel the layout area is 314 high.
    const FormLayout p = ComputeFormLayout(428, 360, 314, true);
    EXPECT_EQ(R(p.tabs), QRect(0, 0, 420, 140));
    EXPECT_EQ(R(p.messagePanel), QRect(0, 254, 420, 60));
}

TEST(LayoutFormulas, ScaledPositionsRoundHalvesToEven) {
    // Client height 126 at the design width: the frame is 56 high, half
    // the design, so 13/2 = 6.5 rounds to 6 and 85/2 = 42.5 to 42.
    const FormLayout f = ComputeFormLayout(428, 298, 126, false);
    EXPECT_EQ(R(f.conversionBox), QRect(0, 70, 420, 56));
    EXPECT_EQ(f.inputLabel.top, 6);
    EXPECT_EQ(f.resultEdit.top, 42);
    EXPECT_EQ(f.convertButton.height, 12);  // 12.5
    // A client height of 189 is 0.75 of 252, and 254 * 0.75 = 190.5, which rounds to the even 190.
    EXPECT_EQ(ComputeFormLayout(428, 298, 189, false).messagePanel.top, 190);  // 190.5

    // A width of 848 doubles the content width from 420 to 840. Horizontal values double, 208 to
    // 416 and 91 to 182, while heights stay those of the design.
    const FormLayout wide = ComputeFormLayout(848, 298, 252, false);
    EXPECT_EQ(wide.conversionBox.width, 840);
    EXPECT_EQ(wide.sourceUnitCombo.left, 416);
    EXPECT_EQ(wide.swapButton.width, 182);
}

// Sizes beyond any screen saturate instead of wrapping around.
TEST(LayoutFormulas, ExtremeSizesDoNotWrapAround) {
    // Values far beyond int are clamped to INT_MAX and INT_MIN.
    EXPECT_EQ(RoundHalfEven(1e12), INT_MAX);
    EXPECT_EQ(RoundHalfEven(-1e12), INT_MIN);

    const FormLayout huge = ComputeFormLayout(INT_MAX, INT_MAX, INT_MAX, true);
    // The tabs are 8 narrower than the window, as 428 gives 420, even at INT_MAX. Font size and
    // ordering stay sane.
    EXPECT_EQ(huge.tabs.width, INT_MAX - 8);
    EXPECT_GT(huge.fontPoints, 0);
    EXPECT_GT(huge.messagePanel.top, huge.conversionBox.top);
    EXPECT_GT(huge.swapButton.left, huge.convertButton.left);

    // Negative sizes give a width of zero or less rather than wrapping round to a large value.
    EXPECT_LE(ComputeFormLayout(INT_MIN, INT_MIN, INT_MIN, false).tabs.width, 0);
}

using Layout = WindowTest;

// The window applies the formulas to its controls.
void ExpectLaidOut(ui::MainWindow& form) {
    // The expected layout is computed from the live window's width, height, client height and
    // panel state. Only a sample of the controls is compared.
    const FormLayout f =
        ComputeFormLayout(form.width(), form.height(), form.ui().clientArea->height(), form.messagePanelVisible());
    EXPECT_EQ(form.ui().clientArea->font().pointSize(), f.fontPoints);
    EXPECT_EQ(form.ui().inputEdit->font().pointSize(), f.fontPoints);
    EXPECT_EQ(form.ui().unitChooser->tabs()->geometry(), R(f.tabs));
    EXPECT_EQ(form.ui().conversionBox->geometry(), R(f.conversionBox));
    EXPECT_EQ(form.ui().messagePanel->geometry(), R(f.messagePanel));
    EXPECT_EQ(form.ui().targetUnitLabel->pos(), QPoint(f.targetUnitLabel.left, f.targetUnitLabel.top));
    EXPECT_EQ(form.ui().swapButton->geometry(), R(f.swapButton));
    // The edits and the target combo are expected to be as high as the source combo, which
    // replaces the formula's height of 0.
    const int line = form.ui().sourceUnitCombo->height();
    EXPECT_EQ(form.ui().inputEdit->geometry(), QRect(f.inputEdit.left, f.inputEdit.top, f.inputEdit.width, line));
    EXPECT_EQ(form.ui().targetUnitCombo->geometry(),
              QRect(f.targetUnitCombo.left, f.targetUnitCombo.top, f.targetUnitCombo.width, line));
}

TEST_F(Layout, TheWindowScalesItsControls) {
    Open();
    // With no stored settings, the window opens at a size that gives 11 points and 472-wide tabs.
    // This is the formula's 480x360 case, 480 - 8 = 472.
    EXPECT_EQ(form->ui().clientArea->font().pointSize(), 11);
    EXPECT_EQ(form->ui().unitChooser->tabs()->width(), 472);
    ExpectLaidOut(*form);

    form->resize(700, 500);
    ExpectLaidOut(*form);
}

TEST_F(Layout, TwiceTheSizeWithThePanelIsTwentyPoints) {
    WriteSettings("[Show]\r\nWindow=1\r\n");
    Open();
    form->resize(856, 720);
    // This matches the formula's case of 856x720 with the panel.
    EXPECT_EQ(form->ui().clientArea->font().pointSize(), 20);
    ExpectLaidOut(*form);
}

TEST_F(Layout, SnapsBackToTheSmallestSize) {
    Open();
    // Anything smaller than the design is raised to 428x298. With the panel shown by W1, the
    // smallest size becomes 428x360.
    form->resize(300, 200);
    EXPECT_EQ(form->size(), QSize(428, 298));
    EXPECT_EQ(form->ui().clientArea->font().pointSize(), 10);
    form->ui().mainMenu.item("W1")->trigger();
    form->resize(300, 200);
    EXPECT_EQ(form->size(), QSize(428, 360));
}

TEST_F(Layout, TheSavedSizeIsNeverBelowTheSmallest) {
    // A stored size below the smallest is raised when the window opens.
    WriteSettings("[Form Size]\r\nWidth=100\r\nHeight=100\r\n");
    Open();
    EXPECT_EQ(form->size(), QSize(428, 298));
}

TEST_F(Layout, ALockedLayoutSizesTheWindowToItsContent) {
    WriteSettings("[Form]\r\nResize NG=1\r\n");
    Open();
    EXPECT_TRUE(form->autoSizing());
    const QSize fitted = form->size();
    const QRect group = form->ui().conversionBox->geometry();
    // With Resize NG=1, the window keeps the size that fits its content and ignores a resize. The
    // conversion box does not move either.
    form->resize(900, 700);
    EXPECT_EQ(form->size(), fitted);
    EXPECT_EQ(form->ui().conversionBox->geometry(), group);
    // The content fills it: the frame ends where the window does.
    EXPECT_EQ(form->ui().clientArea->height(), group.bottom() + 1);
}

TEST_F(Layout, ThePanelGrowsAndShrinksTheWindow) {
    Open();
    const QSize before = form->size();
    // W1 shows the panel. The width is kept and the height grows, and auto-sizing stays off, so
    // the window can still be resized.
    form->ui().mainMenu.item("W1")->trigger();
    EXPECT_TRUE(form->messagePanelVisible());
    EXPECT_EQ(form->ui().mainMenu.item("W1")->text(), "メッセージを隠す(&W)");
    EXPECT_EQ(form->width(), before.width());
    EXPECT_GT(form->height(), before.height());
    EXPECT_FALSE(form->autoSizing());
    // The panel ends at the window's bottom.
    EXPECT_EQ(form->ui().messagePanel->geometry().bottom() + 1, form->ui().clientArea->height());
    ExpectLaidOut(*form);
    // The window can be resized again.
    form->resize(900, 700);
    EXPECT_EQ(form->size(), QSize(900, 700));

    // Hiding the panel shrinks the height below the 700 it was resized to, and the conversion box
    // then ends at the client area's bottom.
    form->ui().mainMenu.item("W1")->trigger();
    EXPECT_FALSE(form->messagePanelVisible());
    EXPECT_EQ(form->ui().mainMenu.item("W1")->text(), "メッセージを表示(&W)");
    EXPECT_LT(form->height(), 700);
    EXPECT_EQ(form->ui().conversionBox->geometry().bottom() + 1, form->ui().clientArea->height());
}

// The stored size holds the panel: a restart must not add the panel's
// height to it again, however often it happens.
TEST_F(Layout, RestartsWithThePanelKeepTheStoredSize) {
    // Both values of the lock are checked, with three restarts each. Every restart must match the
    // size and panel geometry reached right after showing the panel.
    for (const char* lock : {"0", "1"}) {
        SCOPED_TRACE(std::string("Resize NG=") + lock);
        WriteSettings(std::string("[Form]\r\nResize NG=") + lock + "\r\n");
        Open();
        form->ui().mainMenu.item("W1")->trigger();
        const QSize withPanel = form->size();
        const QRect panel = form->ui().messagePanel->geometry();
        form->close();
        for (int restart = 1; restart <= 3; ++restart) {
            Open();
            EXPECT_TRUE(form->messagePanelVisible());
            EXPECT_EQ(form->size(), withPanel) << "restart " << restart;
            EXPECT_EQ(form->ui().messagePanel->geometry(), panel) << "restart " << restart;
            form->close();
        }
    }
    // A stored size larger than the smallest comes back as it was.
    WriteSettings("[Form Size]\r\nWidth=600\r\nHeight=500\r\n[Show]\r\nWindow=1\r\n");
    Open();
    EXPECT_EQ(form->size(), QSize(600, 500));
    EXPECT_EQ(form->ui().messagePanel->geometry().bottom() + 1, form->ui().clientArea->height());
    ExpectLaidOut(*form);
}

// Where a radio button draws its caption, between its circle and its right edge.
QRect CaptionArea(const QRadioButton* button) {
    // The style's contents rect excludes the circle, so its width is the room the caption has.
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    return button->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, button);
}

// Each caption fits its button and ends clear of the next column's circle,
// at the size the window opens with, at the smallest size, and just past
// the width where the font grows a point.
TEST_F(Layout, EveryRadioCaptionShowsWhole) {
    Open();
    // 480x360 is the opening size and 428x298 the smallest. 450, 455 and 459 are checked around
    // the width where the font grows by a point.
    for (const QSize size : {QSize(480, 360), QSize(428, 298), QSize(450, 360), QSize(455, 360), QSize(459, 360)}) {
        form->resize(size);
        ASSERT_EQ(form->size(), size);
        for (int page = 0; page < kQuantityPages; ++page) {
            form->ui().unitChooser->tabs()->setCurrentIndex(page);
            auto* grid = static_cast<QGridLayout*>(form->ui().unitChooser->quantityGroup(page)->layout());
            // Activating the grid first makes the button geometries current before they are
            // measured.
            grid->activate();
            for (int i = 0; i < grid->count(); ++i) {
                auto* button = static_cast<QRadioButton*>(grid->itemAt(i)->widget());
                const std::string caption = button->text().toStdString();
                SCOPED_TRACE(std::to_string(size.width()) + "x" + std::to_string(size.height()) + " " + caption);
                // The width checks below only hold for this font, so the test stops if another
                // font is used.
                ASSERT_EQ(QFontInfo(button->font()).family().toStdString(), "IPAPGothic");
                const int textWidth = QFontMetrics(button->font()).horizontalAdvance(button->text());
                const QRect area = CaptionArea(button);
                EXPECT_LE(textWidth, area.width());
                int row, column, rowSpan, columnSpan;
                grid->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
                // Only a button with a neighbour to its right needs to end before that neighbour's
                // left edge.
                if (QLayoutItem* next = grid->itemAtPosition(row, column + 1)) {
                    EXPECT_LT(button->x() + area.left() + textWidth, next->widget()->x());
                }
            }
        }
    }
}

TEST_F(Layout, KeyboardOrderFollowsReadingOrder) {
    Open();
    const std::vector<QWidget*> order = {form->ui().inputEdit,     form->ui().sourceUnitCombo, form->ui().targetUnitCombo,
                                         form->ui().convertButton, form->ui().resultEdit,      form->ui().swapButton};
    // Each control's next focus is the one after it in reading order: input, both unit lists,
    // convert, result, swap.
    for (size_t i = 0; i + 1 < order.size(); ++i)
        EXPECT_EQ(order[i]->nextInFocusChain(), order[i + 1]) << order[i]->objectName().toStdString();
}

}  // namespace layout
}  // namespace
}  // namespace tanikon::test
