// The window with the user's units file, and values typed with units.
#include <QAction>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QTableWidget>

#include "catalogue/user_units.hpp"
#include "ui/common/texts.hpp"
#include "ui/table/conversion_table_window.hpp"
#include "ui_test_support.hpp"

namespace tanikon::test {
namespace {
namespace user_units_window {  // built in one unit with its neighbours

class UserUnitsWindow : public WindowTest {
protected:
    ~UserUnitsWindow() override { catalogue::ClearUserUnits(); }
    std::string UnitsPath() const { return catalogue::UserUnitsPath(SettingsPath()); }
    QString LastSourceItem() const {
        return form->ui().sourceUnitCombo->itemText(form->ui().sourceUnitCombo->count() - 1);
    }
};

TEST_F(UserUnitsWindow, SaysOnceWhichLinesItSkippedAndReloadsOnRequest) {
    WriteBytes(UnitsPath(), "長さ: 半間 = 3尺\n謎: x = 1 m\n長さ: y = 3\n");
    Open();
    QTest::qWait(20);
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].box.text, std::string(ui::texts::kUserUnitsSkipped) +
                                             "\n" + SettingsBaseName() + ".units:2: 「謎」という量はありません\n" +
                                             SettingsBaseName() + ".units:3: 値に単位がありません：「3」");

    Choose(0, 0);
    EXPECT_EQ(LastSourceItem(), " 半間 ［ユーザー］");
    const int halfKen = form->ui().sourceUnitCombo->count() - 1;
    PickSource(halfKen);

    WriteBytes(UnitsPath(), "長さ: 半間 = 3尺\n長さ: 歩幅 = 75 cm\n");
    form->ui().mainMenu.item("reloadUserUnitsAction")->trigger();
    EXPECT_EQ(dialogs.boxes.size(), 1u);  // nothing skipped this time
    EXPECT_EQ(LastSourceItem(), " 歩幅 ［ユーザー］");
    EXPECT_EQ(form->ui().sourceUnitCombo->currentIndex(), halfKen);
}

TEST_F(UserUnitsWindow, ReadsValuesWithUnitsAndTellsHowInTheMessagePanel) {
    Open();
    Choose(0, 0);
    PickSource(UnitIndex(0, 0, " 尺 （しゃく）"));
    PickTarget(UnitIndex(0, 0, " 寸 （すん）"));
    ConvertInput("5尺3寸");
    EXPECT_EQ(Text(form->ui().resultEdit), "53");
    EXPECT_TRUE(form->ui().messagePanel->toPlainText().startsWith(QString::fromUtf8("5尺3寸 = 5.3 尺")))
        << form->ui().messagePanel->toPlainText().toStdString();
    EXPECT_TRUE(dialogs.boxes.empty());
}

}  // namespace user_units_window
}  // namespace
}  // namespace tanikon::test
