// Tabs, quantities and units; automatic conversion; the swap; key filters.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QRadioButton>
#include <QTabWidget>

#include "engine/request/messages.hpp"
#include "ui_test_support.hpp"

namespace tanikon::test {
namespace {

using Choosing = WindowTest;

TEST_F(Choosing, TabsAndRadioGroupsFollowTheCatalogue) {
    Open();
    ASSERT_EQ(form->PageControl1->count(), 5);
    int items = 0;
    for (const catalogue::Page& page : catalogue::Pages()) {
        QGroupBox* group = form->PageRadioGroups[page.index];
        EXPECT_EQ(form->PageControl1->tabText(page.index).toStdString(), page.caption);
        const char* const kDesignerNames[] = {"RadioGroup2", "RadioGroup1", "RadioGroup3",
                                              "RadioGroup4", "RadioGroup5"};
        EXPECT_EQ(group->objectName().toStdString(), kDesignerNames[page.index]);
        EXPECT_EQ(group->title().toStdString(), page.groupCaption);
        const auto buttons = form->PageRadioButtons[page.index]->buttons();
        ASSERT_EQ(buttons.size(), static_cast<qsizetype>(page.items.size()));
        for (int i = 0; i < buttons.size(); ++i)
            EXPECT_EQ(form->PageRadioButtons[page.index]->button(i)->text().toStdString(), page.items[i]);
        items += static_cast<int>(buttons.size());
    }
    EXPECT_EQ(items, 74);
    EXPECT_EQ(form->RadioGroup2, form->PageRadioGroups[0]);
    EXPECT_EQ(form->RadioGroup1, form->PageRadioGroups[1]);

    // Items run down the columns: 12 items in 3 columns give 4 rows, so
    // "時間" (item 4) heads the second column.
    auto* grid = static_cast<QGridLayout*>(form->RadioGroup2->layout());
    int row, column, rowSpan, columnSpan;
    grid->getItemPosition(grid->indexOf(form->PageRadioButtons[0]->button(4)), &row, &column, &rowSpan,
                          &columnSpan);
    EXPECT_EQ(row, 0);
    EXPECT_EQ(column, 1);
}

TEST_F(Choosing, ARadioClickFillsBothListsAtTheirFirstEntry) {
    Open();
    Choose(1, 0);
    const auto& labels = catalogue::UnitLabels(1, 0);
    ASSERT_EQ(form->ComboBox1->count(), static_cast<int>(labels.size()));
    ASSERT_EQ(form->ComboBox2->count(), static_cast<int>(labels.size()));
    for (int i = 0; i < form->ComboBox1->count(); ++i) {
        EXPECT_EQ(form->ComboBox1->itemText(i).toStdString(), labels[i]);
        EXPECT_EQ(form->ComboBox2->itemText(i).toStdString(), labels[i]);
    }
    EXPECT_EQ(form->ComboBox1->currentIndex(), 0);
    EXPECT_EQ(form->ComboBox2->currentIndex(), 0);
}

TEST_F(Choosing, SwitchingTabsKeepsEachTabsChoice) {
    Open();
    Choose(0, 1);  // 面積
    PickTarget(3);
    form->PageControl1->setCurrentIndex(2);  // 熱: nothing chosen there
    EXPECT_EQ(form->ComboBox1->count(), 0);
    EXPECT_EQ(form->ComboBox2->count(), 0);
    EXPECT_EQ(form->ComboBox1->currentIndex(), -1);

    form->PageControl1->setCurrentIndex(0);
    EXPECT_EQ(form->SelectedItem(0), 1);
    EXPECT_EQ(form->ComboBox1->count(), static_cast<int>(catalogue::UnitLabels(0, 1).size()));
    EXPECT_EQ(form->ComboBox1->currentIndex(), 0);
    EXPECT_EQ(form->ComboBox2->currentIndex(), 0);

    // And "変換" on the empty tab asks for a quantity.
    form->PageControl1->setCurrentIndex(2);
    form->Button3->click();
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].box.text, messages::kChooseQuantity);
}

TEST_F(Choosing, AUnitChangeConvertsUnlessSwitchedOff) {
    Open();
    Choose(0, 0);
    form->Edit3->setText("1");
    PickTarget(UnitIndex(0, 0, " km"));
    EXPECT_EQ(Text(form->Edit4), "0.001");
    EXPECT_EQ(History().size(), 0u);  // history is off by default

    // The setting is read at every change.
    WriteSettings("[ComboBox]\r\nAutoExchange=1\r\n");
    PickTarget(0);
    EXPECT_EQ(Text(form->Edit4), "0.001");
    PickSource(3);
    EXPECT_EQ(Text(form->Edit4), "0.001");

    WriteSettings("[ComboBox]\r\nAutoExchange=2\r\n");
    PickSource(0);
    EXPECT_EQ(Text(form->Edit4), "1");
    EXPECT_TRUE(dialogs.boxes.empty());
}

TEST_F(Choosing, AutomaticConversionAddsAHistoryLine) {
    WriteSettings("[LOG]\r\nSelection=1\r\n");
    Open();
    Choose(0, 0);
    form->Edit3->setText("1");
    QTest::keyClick(form->ComboBox2, Qt::Key_Down);  // arrows pick entries
    EXPECT_EQ(form->ComboBox2->currentIndex(), 1);
    EXPECT_EQ(History().size(), 1u);
}

TEST_F(Choosing, AUnitChangeWithoutInputDoesNothing) {
    WriteSettings("[LOG]\r\nSelection=1\r\n");
    Open();
    Choose(0, 0);
    PickTarget(3);
    PickSource(2);
    EXPECT_TRUE(dialogs.boxes.empty());
    EXPECT_TRUE(History().empty());
    EXPECT_TRUE(form->Edit4->text().isEmpty());
}

TEST_F(Choosing, ChoosingByProgramFillsTheListsWithoutConverting) {
    WriteSettings("[LOG]\r\nSelection=1\r\n[StartUp]\r\nTab=0\r\nAcrive Tab=0\r\nRadioGroup=0\r\nUnit1=1\r\nUnit2=2\r\n");
    Open();
    form->Edit3->setText("1");
    form->PageRadioButtons[0]->button(1)->setChecked(true);
    EXPECT_EQ(form->ComboBox1->count(), static_cast<int>(catalogue::UnitLabels(0, 1).size()));
    EXPECT_TRUE(History().empty());
    EXPECT_TRUE(form->Edit4->text().isEmpty());
}

TEST_F(Choosing, SwapExchangesUnitsAndTexts) {
    WriteSettings("[LOG]\r\nSelection=1\r\n");
    Open();
    Choose(0, 0);
    PickSource(2);
    PickTarget(5);
    form->Edit3->setText("1");
    form->Edit4->setText("3.28");
    form->Button4->click();
    EXPECT_EQ(form->ComboBox1->currentIndex(), 5);
    EXPECT_EQ(form->ComboBox2->currentIndex(), 2);
    EXPECT_EQ(Text(form->Edit3), "3.28");
    EXPECT_EQ(Text(form->Edit4), "1");
    EXPECT_TRUE(History().empty());  // nothing converted
}

TEST_F(Choosing, SwapThenConvertGoesBack) {
    Open();
    Choose(0, 0);
    form->Edit3->setText("1");
    PickTarget(UnitIndex(0, 0, " km"));
    form->Button4->click();
    form->Button3->click();
    EXPECT_EQ(Text(form->Edit4), "1");
}

struct TypingCase {
    bool valueOnly;
    const char* typed;
    const char* shown;
};

TEST_F(Choosing, TheInputBoxFiltersTypedCharacters) {
    const TypingCase cases[] = {
        {true, "1.5e-3", "1.5e-3"}, {true, "1e5e", "1e5"},   {true, "1E5e", "1E5"},
        {true, "1..2", "1.2"},      {true, "+1,5x", "+15"}, {true, "-2 e", "-2e"},
        {false, "abc,.. e", "abc,.. e"},
    };
    for (const TypingCase& c : cases) {
        WriteSettings(c.valueOnly ? "[DLL]\r\nValue Only=1\r\n" : "");
        Open();
        Type(form->Edit3, c.typed);
        EXPECT_EQ(Text(form->Edit3), c.shown) << c.typed;
    }
}

TEST_F(Choosing, BackspaceAndPasteAreNotFiltered) {
    WriteSettings("[DLL]\r\nValue Only=1\r\n");
    Open();
    Type(form->Edit3, "12");
    QTest::keyClick(form->Edit3, Qt::Key_Backspace);
    EXPECT_EQ(Text(form->Edit3), "1");
    form->Edit3->insert("x,y");  // what a paste does
    EXPECT_EQ(Text(form->Edit3), "1x,y");
}

TEST_F(Choosing, TextFromAnInputMethodIsFilteredToo) {
    WriteSettings("[DLL]\r\nValue Only=1\r\n");
    Open();
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("１2a.3.ｅ"));
    QApplication::sendEvent(form->Edit3, &commit);
    EXPECT_EQ(Text(form->Edit3), "2.3");
}

TEST_F(Choosing, TheResultBoxTakesOnlyDeletions) {
    Open();
    form->Edit4->setText("0.5");
    Type(form->Edit4, "9a-");
    EXPECT_EQ(Text(form->Edit4), "0.5");
    QTest::keyClick(form->Edit4, Qt::Key_Backspace);
    EXPECT_EQ(Text(form->Edit4), "0.");
}

TEST_F(Choosing, TheUnitListsTakeNoTypedCharacters) {
    Open();
    Choose(0, 0);
    form->Edit3->setText("1");
    for (QComboBox* list : {form->ComboBox1, form->ComboBox2}) {
        // Unfiltered, a blank would open the list and letters search it.
        Type(list, " k");
        EXPECT_FALSE(list->view()->isVisible());
        EXPECT_EQ(list->currentIndex(), 0);
    }
    EXPECT_TRUE(form->Edit4->text().isEmpty());
}

}  // namespace
}  // namespace tanikon::test
