// What a screen reader and a Japanese reader meet: a name on every control
// a user reads, and Qt's own texts in Japanese.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QRadioButton>
#include <QAccessible>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QToolButton>
#include <QTranslator>

#include <set>

#include "ui/common/qt_translations.hpp"
#include "ui/options/options_dialog.hpp"
#include "ui/search/unit_search_box.hpp"
#include "ui/table/conversion_table_window.hpp"
#include "ui/widgets/radio_group.hpp"
#include "ui_test_support.hpp"

namespace tanikon::test {
namespace {
namespace accessibility {  // built in one unit with its neighbours

std::string AccessibleName(QWidget* widget) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(QAccessible::Name).toStdString() : std::string();
}

// The text of the control's label, by the relation a screen reader follows.
std::string LabelOf(QWidget* widget) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    if (!face) return {};
    for (const auto& [other, relation] : face->relations(QAccessible::Label))
        if (other) return other->text(QAccessible::Name).toStdString();
    return {};
}

// Every box, list and button of a window has a name to be read out.
void ExpectEveryControlNamed(QWidget* window) {
    std::vector<QWidget*> controls;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        const bool control = qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) ||
                             qobject_cast<QAbstractButton*>(w) || qobject_cast<QPlainTextEdit*>(w);
        // A combo box's own line edit is read as the combo box.
        if (control && w->isVisibleTo(window) && !qobject_cast<QComboBox*>(w->parentWidget())) controls.push_back(w);
    }
    ASSERT_FALSE(controls.empty());
    for (QWidget* w : controls)
        EXPECT_FALSE(AccessibleName(w).empty()) << w->metaObject()->className() << " "
                                                << w->objectName().toStdString();
}

using Accessibility = WindowTest;

TEST_F(Accessibility, TheMainWindowsControlsAreNamedByTheirLabels) {
    Open();
    Choose(0, 0);
    ExpectEveryControlNamed(form.get());
    EXPECT_EQ(AccessibleName(form->ui().inputEdit), "変換する数値");
    EXPECT_EQ(AccessibleName(form->ui().resultEdit), "変換後の値");
    // A list is read by its name and its entry, and labelled by the caption
    // above it.
    EXPECT_EQ(AccessibleName(form->ui().sourceUnitCombo), "変換前の単位: m");
    PickTarget(UnitIndex(0, 0, " ft （フィート）"));
    EXPECT_EQ(AccessibleName(form->ui().targetUnitCombo), "変換後の単位: ft （フィート）");
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(form->ui().targetUnitCombo);
    EXPECT_EQ(list->role(), QAccessible::ComboBox);
    EXPECT_EQ(list->text(QAccessible::Value).toStdString(), "ft （フィート）");
    ASSERT_EQ(list->childCount(), 1);
    EXPECT_EQ(list->child(0)->object(), form->ui().targetUnitCombo->view());
    EXPECT_EQ(list->indexOfChild(list->child(0)), 0);
    EXPECT_EQ(LabelOf(form->ui().sourceUnitCombo), "変換前の単位");
    EXPECT_EQ(LabelOf(form->ui().targetUnitCombo), "変換後の単位");
    EXPECT_EQ(LabelOf(form->ui().inputEdit), "変換する数値");
    EXPECT_EQ(AccessibleName(form->ui().sourceUnitCombo->view()), "変換前の単位");
    EXPECT_EQ(AccessibleName(form->ui().targetUnitCombo->view()), "変換後の単位");
}

TEST_F(Accessibility, TheOptionsDialogsControlsAreNamed) {
    ui::OptionsContext context;
    context.settings = ProfileFile(SettingsPath());
    ui::OptionsDialog dialog(std::move(context), dialogs);
    dialog.show();
    ExpectEveryControlNamed(&dialog);
    // Without the blanks that the number box covers.
    EXPECT_EQ(AccessibleName(dialog.historyGroup()->item(2)), "個まで記録");
    // The digits are heard by name, from the box that has the focus too,
    // and the note beside them as one sentence.
    EXPECT_EQ(AccessibleName(dialog.digitsCombo()), "有効桁数: 3");
    EXPECT_EQ(AccessibleName(dialog.digitsCombo()->lineEdit()), "有効桁数");
    EXPECT_EQ(AccessibleName(dialog.findChild<QLabel*>("Label2")), "浮動小数点を選択している場合、小数点以下の桁数になります");
    // Every constant is read apart from the others, though two entries
    // show the same text.
    QAccessibleInterface* picker = QAccessible::queryAccessibleInterface(dialog.constantPicker()->view());
    ASSERT_NE(picker, nullptr);
    std::set<std::string> entries;
    const int count = dialog.constantPicker()->count();
    for (int i = 0; i < count; ++i) {
        QAccessibleInterface* entry = picker->child(i);
        ASSERT_NE(entry, nullptr) << i;
        entries.insert(entry->text(QAccessible::Name).toStdString());
    }
    EXPECT_EQ(entries.size(), static_cast<size_t>(count));
    EXPECT_TRUE(entries.count("1 R = Gy")) << *entries.begin();
}

// A message box has no part without a name: its icon is read as its caption.
TEST_F(Accessibility, AMessageBoxHasNoEmptyLabel) {
    for (const MessageBoxSpec& shown : {PlainMessage("a"), ErrorBox("b")}) {
        std::vector<std::string> unnamed;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            for (QLabel* label : box->findChildren<QLabel*>())
                if (AccessibleName(label).empty()) unnamed.push_back(label->objectName().toStdString());
            box->accept();
        });
        ui::QtDialogs().ShowBox(nullptr, shown, {});
        EXPECT_EQ(unnamed, std::vector<std::string>{}) << shown.text;
    }
}

// The history is read as a list of its lines.
TEST_F(Accessibility, TheHistoryIsAListOfItsLines) {
    WriteSettings("[LOG]\r\nSelection=1\r\n");
    Open();
    Choose(0, 0);
    ConvertInput("1");
    ConvertInput("2");
    form->ui().mainMenu.item("N8")->trigger();
    ui::HistoryListView* list = form->historyWindow()->historyList();
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(list);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->role(), QAccessible::List);
    EXPECT_EQ(face->text(QAccessible::Name).toStdString(), "変換履歴");
    const std::vector<std::string> lines = form->session().history.Texts();
    ASSERT_EQ(face->childCount(), 2);
    for (int i = 0; i < 2; ++i) {
        QAccessibleInterface* line = face->child(i);
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->role(), QAccessible::ListItem);
        EXPECT_EQ(line->text(QAccessible::Name).toStdString(), lines[static_cast<size_t>(i)]);
        EXPECT_EQ(face->indexOfChild(line), i);
        EXPECT_EQ(line->parent(), face);
        // Where it is drawn, for a reader that follows the pointer.
        EXPECT_EQ(face->childAt(line->rect().center().x(), line->rect().center().y()), line);
    }
    // It follows the history.
    ConvertInput("3");
    ASSERT_EQ(face->childCount(), 3);
    EXPECT_EQ(face->child(2)->text(QAccessible::Name).toStdString(), form->session().history.Texts()[2]);
}

TEST_F(Accessibility, TheSearchBoxAndTheTableNameTheirParts) {
    Open();
    Choose(0, 0);
    form->ui().mainMenu.item("unitSearchAction")->trigger();
    ASSERT_NE(form->unitSearchBox(), nullptr);
    const QList<QToolButton*> clear = form->unitSearchBox()->findChildren<QToolButton*>();
    ASSERT_FALSE(clear.isEmpty());
    for (QToolButton* button : clear) EXPECT_EQ(AccessibleName(button), "検索語を消去");
    ExpectEveryControlNamed(form->unitSearchBox());

    form->ui().mainMenu.item("conversionTableAction")->trigger();
    ASSERT_NE(form->conversionTableWindow(), nullptr);
    const QList<QSplitter*> splitters = form->conversionTableWindow()->findChildren<QSplitter*>();
    ASSERT_EQ(splitters.size(), 1);
    EXPECT_FALSE(AccessibleName(splitters[0]).empty());
    EXPECT_FALSE(AccessibleName(splitters[0]->handle(1)).empty());
    ExpectEveryControlNamed(form->conversionTableWindow());
}

// Qt's Japanese texts come from a package that may be missing.
TEST(QtTranslations, LoadWhenInstalled) {
    App();
    const QString file = QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_ja.qm");
    if (!QFileInfo::exists(file)) GTEST_SKIP() << "no " << file.toStdString() << " (qt6-translations-l10n)";
    QTranslator* translator = ui::InstallQtTranslations(*QCoreApplication::instance());
    ASSERT_NE(translator, nullptr);
    // The line edit's standard menu.
    const QString undo = QCoreApplication::translate("QLineEdit", "&Undo");
    EXPECT_NE(undo, QStringLiteral("&Undo"));
    EXPECT_TRUE(undo.contains(QStringLiteral("元に戻す"))) << undo.toStdString();
    // The rest of the suite keeps Qt's own texts.
    QCoreApplication::removeTranslator(translator);
    delete translator;
}

}  // namespace accessibility
}  // namespace
}  // namespace tanikon::test
