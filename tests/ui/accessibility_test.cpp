// What a screen reader and a Japanese reader meet: a name on every control
// a user reads, and Qt's own texts in Japanese.
#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTranslator>

#include "ui/common/qt_translations.hpp"
#include "ui/options/options_dialog.hpp"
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
    // A list is read by its entry, and labelled by the caption above it.
    EXPECT_EQ(LabelOf(form->ui().sourceUnitCombo), "変換前の単位");
    EXPECT_EQ(LabelOf(form->ui().targetUnitCombo), "変換後の単位");
    EXPECT_EQ(LabelOf(form->ui().inputEdit), "変換する数値");
}

TEST_F(Accessibility, TheOptionsDialogsControlsAreNamed) {
    ui::OptionsContext context;
    context.settings = ProfileFile(SettingsPath());
    ui::OptionsDialog dialog(std::move(context), dialogs);
    dialog.show();
    ExpectEveryControlNamed(&dialog);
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
