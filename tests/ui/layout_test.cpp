// The proportional layout: formulas, the shared font, the smallest size,
// automatic sizing and the message panel.
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

#include "ui/layout.hpp"
#include "ui_test_support.hpp"

namespace tanikon::test {
namespace {

using namespace tanikon::ui;

QRect R(const Box& b) { return QRect(b.left, b.top, b.width, b.height); }

TEST(LayoutFormulas, RoundsHalvesToEven) {
    const std::pair<double, int> cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {2.4999, 2}, {2.5001, 3}, {11.2, 11}};
    for (auto [x, rounded] : cases) EXPECT_EQ(RoundHalfEven(x), rounded) << x;
    EXPECT_EQ(RoundQuotient(63 * 254, 252), 64);   // 63.5
    EXPECT_EQ(RoundQuotient(189 * 254, 252), 190);  // 190.5
}

TEST(LayoutFormulas, FontFollowsTheSmallerScale) {
    struct Case {
        int width, height;
        bool panel;
        int points;
    };
    const Case cases[] = {
        {480, 360, false, 11}, {856, 720, true, 20}, {428, 298, false, 10}, {428, 360, true, 10},
        {1284, 298, false, 10}, {856, 360, true, 10}, {642, 447, false, 15},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LayoutFontPoints(c.width, c.height, c.panel), c.points) << c.width << "x" << c.height;
}

TEST(LayoutFormulas, TheSmallestWindowIsTheDesign) {
    const FormLayout f = ComputeFormLayout(428, 298, 252, false);
    EXPECT_EQ(f.fontPoints, 10);
    EXPECT_EQ(R(f.pageControl), QRect(0, 0, 420, 140));
    EXPECT_EQ(R(f.groupBox), QRect(0, 140, 420, 112));
    EXPECT_EQ(R(f.memo), QRect(0, 254, 420, 60));
    EXPECT_EQ(QPoint(f.label7.left, f.label7.top), QPoint(8, 13));
    EXPECT_EQ(QPoint(f.label8.left, f.label8.top), QPoint(200, 13));
    EXPECT_EQ(QPoint(f.label9.left, f.label9.top), QPoint(8, 69));
    EXPECT_EQ(QPoint(f.label10.left, f.label10.top), QPoint(200, 69));
    EXPECT_EQ(R(f.edit3), QRect(16, 29, 170, 0));
    EXPECT_EQ(R(f.edit4), QRect(16, 85, 170, 0));
    EXPECT_EQ(R(f.comboBox1), QRect(208, 29, 206, 0));
    EXPECT_EQ(R(f.comboBox2), QRect(208, 85, 206, 0));
    EXPECT_EQ(R(f.button3), QRect(104, 56, 81, 25));
    EXPECT_EQ(R(f.button4), QRect(312, 56, 91, 25));  // both buttons share a top

    // With the panel the layout area is 314 high.
    const FormLayout p = ComputeFormLayout(428, 360, 314, true);
    EXPECT_EQ(R(p.pageControl), QRect(0, 0, 420, 140));
    EXPECT_EQ(R(p.memo), QRect(0, 254, 420, 60));
}

TEST(LayoutFormulas, ScaledPositionsRoundHalvesToEven) {
    // Client height 126 at the design width: the frame is 56 high, half
    // the design, so 13/2 = 6.5 rounds to 6 and 85/2 = 42.5 to 42.
    const FormLayout f = ComputeFormLayout(428, 298, 126, false);
    EXPECT_EQ(R(f.groupBox), QRect(0, 70, 420, 56));
    EXPECT_EQ(f.label7.top, 6);
    EXPECT_EQ(f.edit4.top, 42);
    EXPECT_EQ(f.button3.height, 12);  // 12.5
    EXPECT_EQ(ComputeFormLayout(428, 298, 189, false).memo.top, 190);  // 190.5

    const FormLayout wide = ComputeFormLayout(848, 298, 252, false);
    EXPECT_EQ(wide.groupBox.width, 840);
    EXPECT_EQ(wide.comboBox1.left, 416);
    EXPECT_EQ(wide.button4.width, 182);
}

using Layout = WindowTest;

// The window applies the formulas to its controls.
void ExpectLaidOut(ui::TForm1& form) {
    const FormLayout f =
        ComputeFormLayout(form.width(), form.height(), form.ClientArea->height(), form.MessagePanelVisible());
    EXPECT_EQ(form.ClientArea->font().pointSize(), f.fontPoints);
    EXPECT_EQ(form.Edit3->font().pointSize(), f.fontPoints);
    EXPECT_EQ(form.PageControl1->geometry(), R(f.pageControl));
    EXPECT_EQ(form.GroupBox1->geometry(), R(f.groupBox));
    EXPECT_EQ(form.Memo1->geometry(), R(f.memo));
    EXPECT_EQ(form.Label10->pos(), QPoint(f.label10.left, f.label10.top));
    EXPECT_EQ(form.Button4->geometry(), R(f.button4));
    const int line = form.ComboBox1->height();
    EXPECT_EQ(form.Edit3->geometry(), QRect(f.edit3.left, f.edit3.top, f.edit3.width, line));
    EXPECT_EQ(form.ComboBox2->geometry(), QRect(f.comboBox2.left, f.comboBox2.top, f.comboBox2.width, line));
}

TEST_F(Layout, TheWindowScalesItsControls) {
    Open();
    EXPECT_EQ(form->ClientArea->font().pointSize(), 11);
    EXPECT_EQ(form->PageControl1->width(), 472);
    ExpectLaidOut(*form);

    form->resize(700, 500);
    ExpectLaidOut(*form);
}

TEST_F(Layout, TwiceTheSizeWithThePanelIsTwentyPoints) {
    WriteSettings("[Show]\r\nWindow=1\r\n");
    Open();
    form->resize(856, 720);
    EXPECT_EQ(form->ClientArea->font().pointSize(), 20);
    ExpectLaidOut(*form);
}

TEST_F(Layout, SnapsBackToTheSmallestSize) {
    Open();
    form->resize(300, 200);
    EXPECT_EQ(form->size(), QSize(428, 298));
    EXPECT_EQ(form->ClientArea->font().pointSize(), 10);
    form->W1->trigger();
    form->resize(300, 200);
    EXPECT_EQ(form->size(), QSize(428, 360));
}

TEST_F(Layout, TheSavedSizeIsNeverBelowTheSmallest) {
    WriteSettings("[Form Size]\r\nWidth=100\r\nHeight=100\r\n");
    Open();
    EXPECT_EQ(form->size(), QSize(428, 298));
}

TEST_F(Layout, ALockedLayoutSizesTheWindowToItsContent) {
    WriteSettings("[Form]\r\nResize NG=1\r\n");
    Open();
    EXPECT_TRUE(form->AutoSizing());
    const QSize fitted = form->size();
    const QRect group = form->GroupBox1->geometry();
    form->resize(900, 700);
    EXPECT_EQ(form->size(), fitted);
    EXPECT_EQ(form->GroupBox1->geometry(), group);
    // The content fills it: the frame ends where the window does.
    EXPECT_EQ(form->ClientArea->height(), group.bottom() + 1);
}

TEST_F(Layout, ThePanelGrowsAndShrinksTheWindow) {
    Open();
    const QSize before = form->size();
    form->W1->trigger();
    EXPECT_TRUE(form->MessagePanelVisible());
    EXPECT_EQ(form->W1->text(), "メッセージを隠す");
    EXPECT_EQ(form->width(), before.width());
    EXPECT_GT(form->height(), before.height());
    EXPECT_FALSE(form->AutoSizing());
    // The panel ends at the window's bottom.
    EXPECT_EQ(form->Memo1->geometry().bottom() + 1, form->ClientArea->height());
    ExpectLaidOut(*form);
    // The window can be resized again.
    form->resize(900, 700);
    EXPECT_EQ(form->size(), QSize(900, 700));

    form->W1->trigger();
    EXPECT_FALSE(form->MessagePanelVisible());
    EXPECT_EQ(form->W1->text(), "メッセージを表示");
    EXPECT_LT(form->height(), 700);
    EXPECT_EQ(form->GroupBox1->geometry().bottom() + 1, form->ClientArea->height());
}

TEST_F(Layout, KeyboardOrderInsideTheFrame) {
    Open();
    const std::vector<QWidget*> order = {form->Edit3, form->Button3, form->Edit4,
                                         form->ComboBox2, form->Button4, form->ComboBox1};
    for (size_t i = 0; i + 1 < order.size(); ++i)
        EXPECT_EQ(order[i]->nextInFocusChain(), order[i + 1]) << order[i]->objectName().toStdString();
}

}  // namespace
}  // namespace tanikon::test
