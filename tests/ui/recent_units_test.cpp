// Each quantity's recently used units head its unit lists, under a separator.
#include <QComboBox>

#include "engine/settings/keys.hpp"
#include "engine/settings/recent_units.hpp"
#include "ui/common/session.hpp"
#include "ui_test_support.hpp"

namespace tanikon::test {
namespace {
namespace recent_units {  // built in one unit with its neighbours

using RecentUnits = WindowTest;

constexpr int kLength = 0;  // 長さ・時間 › 長さ
constexpr int kArea = 1;

std::vector<std::string> Rows(const QComboBox* list, int count) {
    std::vector<std::string> rows;
    for (int i = 0; i < count && i < list->count(); ++i) rows.push_back(list->itemText(i).toStdString());
    return rows;
}

TEST_F(RecentUnits, UsedUnitsHeadTheListsAndKeepTheirIndexes) {
    Open();
    const auto& labels = catalogue::UnitLabels(0, kLength);
    const int ft = UnitIndex(0, kLength, " ft （フィート）");
    const int in = UnitIndex(0, kLength, " in （インチ）");
    Choose(0, kLength);
    PickSource(ft);
    PickTarget(in);
    ConvertInput("1");
    EXPECT_EQ(Text(form->ui().resultEdit), "12");
    // Shown the next time the quantity's lists are filled, source first.
    Choose(0, kArea);
    Choose(0, kLength);
    for (const QComboBox* list : {form->ui().sourceUnitCombo, form->ui().targetUnitCombo}) {
        ASSERT_EQ(list->count(), static_cast<int>(labels.size()) + 3);
        EXPECT_EQ(Rows(list, 3), (std::vector<std::string>{std::string(labels[ft]), std::string(labels[in]), ""}));
        EXPECT_EQ(list->itemText(3).toStdString(), labels[0]);
    }
    // The lists still start at the quantity's first unit, and every row
    // means its catalogue unit to the rest of the window.
    EXPECT_EQ(form->ui().unitChooser->sourceUnit(), 0);
    form->ui().inputEdit->clear();  // no conversion at each pick
    form->ui().sourceUnitCombo->setCurrentIndex(1);  // the recent inch
    form->ui().targetUnitCombo->setCurrentIndex(0);  // the recent foot
    EXPECT_EQ(form->ui().unitChooser->sourceUnit(), in);
    EXPECT_EQ(form->ui().unitChooser->targetUnit(), ft);
    // Filled anew (the user's units read again), the lists keep those units.
    form->ui().unitChooser->refillUnitLists(form->ui().unitChooser->chosenUnits());
    EXPECT_EQ(form->ui().unitChooser->sourceUnit(), in);
    EXPECT_EQ(form->ui().unitChooser->targetUnit(), ft);
    ConvertInput("24");
    EXPECT_EQ(Text(form->ui().resultEdit), "2");
    form->ui().targetUnitCombo->setCurrentIndex(2);  // the separator names no unit
    EXPECT_EQ(form->ui().unitChooser->targetUnit(), -1);

    // Kept by key in the settings file's own section at close, most recent first.
    EXPECT_EQ(Settings().ReadString(kRecentUnitsSection, "length", ""), "");
    form->close();
    EXPECT_EQ(Settings().ReadString(kRecentUnitsSection, "length", ""), "in,ft");
    Open();
    Choose(0, kLength);
    EXPECT_EQ(Rows(form->ui().sourceUnitCombo, 2),
              (std::vector<std::string>{std::string(labels[in]), std::string(labels[ft])}));
}

TEST_F(RecentUnits, FiveAtMostAndNoneWhenTurnedOff) {
    WriteSettings("[Recent Units]\r\n0:0=1,2,3,4,5,6,7\r\n");
    Open();
    Choose(0, kLength);
    EXPECT_EQ(form->ui().sourceUnitCombo->count(), static_cast<int>(catalogue::UnitLabels(0, kLength).size()) + 6);
    EXPECT_EQ(form->ui().unitChooser->sourceUnit(), 0);

    form->session().options.showRecentUnits = false;
    Choose(0, kArea);
    Choose(0, kLength);
    EXPECT_EQ(form->ui().sourceUnitCombo->count(), static_cast<int>(catalogue::UnitLabels(0, kLength).size()));
    PickSource(9);
    ConvertInput("1");
    form->close();
    EXPECT_EQ(Settings().ReadString(kRecentUnitsSection, RecentUnitsKey({0, kLength}), ""), "1,2,3,4,5,6,7");

    WriteSettings("[Recent Units]\r\nShow=0\r\n0:0=1,2\r\n");
    Open();
    Choose(0, kLength);
    EXPECT_EQ(form->ui().sourceUnitCombo->count(), static_cast<int>(catalogue::UnitLabels(0, kLength).size()));
}

TEST_F(RecentUnits, StepsThroughAListAreNotUsesUntilAUnitIsKept) {
    Open();
    const auto& labels = catalogue::UnitLabels(0, kLength);
    Choose(0, kLength);
    form->ui().inputEdit->setText("1");
    form->activateWindow();
    form->ui().sourceUnitCombo->setFocus();
    // Each step converts at once, but only the unit the steps end on counts.
    for (int step = 0; step < 4; ++step) QTest::keyClick(form->ui().sourceUnitCombo, Qt::Key_Down);
    ASSERT_EQ(form->ui().unitChooser->sourceUnit(), 4);
    EXPECT_FALSE(Text(form->ui().resultEdit).empty());
    // Leaving the list keeps it; so does picking another quantity.
    form->ui().targetUnitCombo->setFocus();
    QTest::keyClick(form->ui().targetUnitCombo, Qt::Key_Down);
    QTest::keyClick(form->ui().targetUnitCombo, Qt::Key_Down);
    Choose(0, kArea);
    Choose(0, kLength);
    EXPECT_EQ(Rows(form->ui().sourceUnitCombo, 3),
              (std::vector<std::string>{std::string(labels[4]), std::string(labels[2]), std::string(labels[0])}));
    EXPECT_EQ(form->ui().sourceUnitCombo->itemText(3), "");  // the separator

    // A unit stepped to and left chosen at close is kept, too.
    form->ui().sourceUnitCombo->setFocus();
    QTest::keyClick(form->ui().sourceUnitCombo, Qt::Key_End);
    const int last = form->ui().unitChooser->sourceUnit();
    form->close();
    EXPECT_EQ(Settings().ReadString(kRecentUnitsSection, "length", ""),
              FormatRecentUnitKeys({last, 0, 4, 2}, *catalogue::FindConverter(0, kLength)));
}

}  // namespace recent_units
}  // namespace
}  // namespace tanikon::test
