// The window with the user's units file, and values typed with units.
#include <QAction>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QTableWidget>

#include <filesystem>

#include "catalogue/user_units.hpp"
#include "engine/messages/messages.hpp"
#include "engine/settings/keys.hpp"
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
    WriteBytes(UnitsPath(), "長さ: 半間 = 3尺\n謎: x = 1 m\n長さ: 甲 = 3\n");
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
    // Nothing skipped this time: it says what it read.
    ASSERT_EQ(dialogs.boxes.size(), 2u);
    EXPECT_EQ(dialogs.boxes[1].box.text, "ユーザー単位を2個読み込みました：\r\n" + UnitsPath());
    EXPECT_EQ(LastSourceItem(), " 歩幅 ［ユーザー］");
    EXPECT_EQ(form->ui().sourceUnitCombo->currentIndex(), halfKen);

    std::filesystem::remove(UnitsPath());
    form->ui().mainMenu.item("reloadUserUnitsAction")->trigger();
    ASSERT_EQ(dialogs.boxes.size(), 3u);
    EXPECT_EQ(dialogs.boxes[2].box.text, "ユーザー単位のファイルはありません：\r\n" + UnitsPath());
}

// The chosen user's unit stays chosen where a reload moves it, and leaves
// with its result where the reload takes it away.
TEST_F(UserUnitsWindow, AReloadKeepsTheChosenUnitOrClearsItWithTheResult) {
    WriteBytes(UnitsPath(), "長さ: 歩幅 = 75 cm\n長さ: 半間 = 3尺\n");
    WriteSettings("[LOG]\r\nSelection=1\r\n");
    Open();
    Choose(0, 0);
    const int metre = UnitIndex(0, 0, " m");
    const int halfKen = UnitIndex(0, 0, " 半間 ［ユーザー］");
    PickSource(metre);
    PickTarget(halfKen);
    ConvertInput("0.909090909090909");
    ASSERT_EQ(Text(form->ui().resultEdit), "1");
    const auto chosenTarget = [this] { return form->ui().targetUnitCombo->currentText().toStdString(); };

    // A line above it moves it down; a line after the source keeps that too.
    WriteBytes(UnitsPath(), "長さ: 一歩 = 70 cm\n長さ: 歩幅 = 75 cm\n長さ: 半間 = 3尺\n");
    form->ui().mainMenu.item("reloadUserUnitsAction")->trigger();
    EXPECT_EQ(chosenTarget(), " 半間 ［ユーザー］");
    EXPECT_EQ(form->ui().unitChooser->targetUnit(), halfKen + 1);
    EXPECT_EQ(form->ui().unitChooser->sourceUnit(), metre);
    EXPECT_EQ(Text(form->ui().resultEdit), "1");

    // Gone: no unit, no result; a conversion asks for a unit and logs nothing.
    WriteBytes(UnitsPath(), "長さ: 歩幅 = 75 cm\n");
    form->ui().mainMenu.item("reloadUserUnitsAction")->trigger();
    EXPECT_EQ(form->ui().unitChooser->targetUnit(), -1);
    EXPECT_EQ(chosenTarget(), "");
    EXPECT_EQ(Text(form->ui().resultEdit), "");
    const size_t boxes = dialogs.boxes.size();
    form->ui().convertButton->click();
    ASSERT_EQ(dialogs.boxes.size(), boxes + 1);
    EXPECT_EQ(dialogs.boxes.back().box.text, "単位を選択してください");
    EXPECT_EQ(form->focusWidget(), form->ui().targetUnitCombo);
    EXPECT_EQ(History().size(), 1u);
}

// Recent units are the units used, across a reload that moves the user's
// units down the list.
TEST_F(UserUnitsWindow, RecentUnitsFollowTheUserUnitsAcrossAReload) {
    WriteBytes(UnitsPath(), "長さ: 半間 = 3尺\n");
    Open();
    Choose(0, 0);
    const int metre = UnitIndex(0, 0, " m");
    PickSource(metre);
    PickTarget(UnitIndex(0, 0, " 半間 ［ユーザー］"));
    ConvertInput("1");
    const auto head = [this] {
        Choose(0, 1);
        Choose(0, 0);
        return std::vector<QString>{form->ui().sourceUnitCombo->itemText(0),
                                    form->ui().sourceUnitCombo->itemText(1)};
    };
    const QString metreLabel = QString::fromUtf8(catalogue::UnitLabels(0, 0)[metre]);
    ASSERT_EQ(head(), (std::vector<QString>{metreLabel, QStringLiteral(" 半間 ［ユーザー］")}));

    // Another unit of the user's takes the old place, and one above moves it.
    WriteBytes(UnitsPath(), "長さ: 一歩 = 2.5 ft\n長さ: 鯨尺 = 0.379 m\n長さ: 半間 = 3尺\n");
    form->ui().mainMenu.item("reloadUserUnitsAction")->trigger();
    EXPECT_EQ(head(), (std::vector<QString>{metreLabel, QStringLiteral(" 半間 ［ユーザー］")}));
    form->close();
    EXPECT_EQ(Settings().ReadString(kRecentUnitsSection, "length", ""), "m,~半間");
}

// A reload that skipped lines still says how many units it read.
TEST_F(UserUnitsWindow, AReloadThatSkipsLinesSaysHowManyItRead) {
    Open();
    WriteBytes(UnitsPath(), "長さ: 半間 = 3尺\n長さ: 甲 = 3\n長さ: 歩幅 = 75 cm\n");
    form->ui().mainMenu.item("reloadUserUnitsAction")->trigger();
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    const std::string& text = dialogs.boxes[0].box.text;
    EXPECT_NE(text.find("ユーザー単位を2個読み込みました"), std::string::npos) << text;
    EXPECT_NE(text.find(".units:2: 値に単位がありません：「3」"), std::string::npos) << text;
}

// The units file that does not open says why, and which file it is.
TEST_F(UserUnitsWindow, OpeningWithoutAnEditorSaysWhyAndWhichFile) {
    Open();
    dialogs.fileOpens = false;
    const QByteArray path = qgetenv("PATH");
    const std::string noPrograms = dir.File("bin");
    std::filesystem::create_directory(noPrograms);
    qputenv("PATH", QByteArray::fromStdString(noPrograms));
    form->ui().mainMenu.item("userUnitsAction")->trigger();
    // An opener that finds no editor.
    WriteBytes(noPrograms + "/xdg-open", "#!/bin/sh\nexit 3\n");
    std::filesystem::permissions(noPrograms + "/xdg-open", std::filesystem::perms::owner_all);
    form->ui().mainMenu.item("userUnitsAction")->trigger();
    qputenv("PATH", path);

    EXPECT_EQ(dialogs.filesOpened, (std::vector<std::string>{UnitsPath(), UnitsPath()}));
    EXPECT_EQ(ReadBytes(UnitsPath()), ui::texts::kUserUnitsFileHeader);  // made for the editor
    ASSERT_EQ(dialogs.boxes.size(), 2u);
    EXPECT_EQ(dialogs.boxes[0].box.text,
              UnitsPath() + " を開けません" + std::string(ui::texts::kNoFileOpener));
    EXPECT_EQ(dialogs.boxes[1].box.text,
              UnitsPath() + " を開けません" + std::string(ui::texts::kNoEditorForFile));
    EXPECT_EQ(dialogs.boxes[1].box.icon, BoxIcon::Error);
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

    // Arithmetic with units, and its refusal naming both sides.
    Choose(1, 7);  // 動力
    PickSource(UnitIndex(1, 7, " W (=J/s=N・m/s)"));
    PickTarget(UnitIndex(1, 7, " kW"));
    ConvertInput("100 V * 15 A");
    EXPECT_EQ(Text(form->ui().resultEdit), "1.5");
    EXPECT_TRUE(form->ui().messagePanel->toPlainText().startsWith(QString::fromUtf8("100 V * 15 A = 1500 W")))
        << form->ui().messagePanel->toPlainText().toStdString();
    ConvertInput("100 V * 15 A + 2 m");
    ASSERT_FALSE(dialogs.boxes.empty());
    EXPECT_EQ(dialogs.boxes.back().box.text, std::string(messages::kExpressionUnlikeSum) +
                                             "「100 V * 15 A」（kg·m²·s⁻³）と「2 m」（m）");
}

}  // namespace user_units_window
}  // namespace
}  // namespace tanikon::test
