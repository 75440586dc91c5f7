#include "ui/main_window/main_window_ui.hpp"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

#include "ui/common/designer_names.hpp"
#include "ui/common/qt_text.hpp"
#include "ui/common/session.hpp"
#include "ui/common/texts.hpp"
#include "ui/common/window_font.hpp"
#include "ui/main_window/main_window.hpp"
#include "ui/main_window/unit_chooser.hpp"
#include "ui/widgets/edit_menu.hpp"
#include "ui/widgets/key_filters.hpp"
#include "ui/widgets/named_combo_accessible.hpp"
#include "ui/widgets/number_edit.hpp"

namespace tanikon::ui {

void MainWindowUi::build(MainWindow& window, Session& session, GeneralErrorHandler& errors) {
    window.setWindowTitle(ToQString(texts::kMainWindowTitle));
    window.setFont(DesignFont(kDesignFontPoints));
    // The window's frame on the design: the client area sits inside it.
    window.setContentsMargins(4, 0, 4, 0);

    clientArea = new QWidget;
    window.setCentralWidget(clientArea);

    // Every place and size comes from the layout.
    tabs = new QTabWidget(clientArea);
    unitChooser = new UnitChooser(tabs, errors, session, &window);

    conversionBox = new QGroupBox(clientArea);
    inputLabel = new QLabel(ToQString(texts::kInputLabel), conversionBox);
    sourceUnitLabel = new QLabel(ToQString(texts::kSourceUnitLabel), conversionBox);
    resultLabel = new QLabel(ToQString(texts::kResultLabel), conversionBox);
    targetUnitLabel = new QLabel(ToQString(texts::kTargetUnitLabel), conversionBox);
    inputEdit = new NumberEdit(
        [&session](char32_t typed, const std::string& text) {
            return InputAcceptsChar(typed, text, session.options.valueOnly);
        },
        errors, conversionBox);
    convertButton = new QPushButton(ToQString(texts::kConvertButton), conversionBox);
    resultEdit = new NumberEdit([](char32_t typed, const std::string&) { return ResultAcceptsChar(typed); }, errors,
                                conversionBox);
    targetUnitCombo = new QComboBox(conversionBox);
    swapButton = new QPushButton(ToQString(texts::kSwapButton), conversionBox);
    sourceUnitCombo = new QComboBox(conversionBox);

    // "変換" is the default button whatever has the focus, and Enter presses
    // it from anywhere. Outside a dialog an auto-default button drops the
    // default mark when the focus leaves it, "変換"'s own mark included, so
    // neither button is one; a blank still presses the button in focus.
    convertButton->setAutoDefault(false);
    convertButton->setDefault(true);
    swapButton->setAutoDefault(false);

    messagePanel = new QPlainTextEdit(clientArea);
    messagePanel->setReadOnly(true);
    messagePanel->hide();

    // A screen reader names each box by the label a sighted user reads above it.
    inputEdit->setAccessibleName(ToQString(texts::kInputLabel));
    resultEdit->setAccessibleName(ToQString(texts::kResultLabel));
    NameComboBox(sourceUnitCombo, ToQString(texts::kSourceUnitLabel));
    NameComboBox(targetUnitCombo, ToQString(texts::kTargetUnitLabel));
    messagePanel->setAccessibleName(ToQString(texts::kMessagePanelName));
    inputLabel->setBuddy(inputEdit);
    sourceUnitLabel->setBuddy(sourceUnitCombo);
    resultLabel->setBuddy(resultEdit);
    targetUnitLabel->setBuddy(targetUnitCombo);

    unitChooser->attachUnitLists(sourceUnitCombo, targetUnitCombo);

    mainMenu = MainMenu::Build(window, session);
    editMenu = new EditMenu(
        session, errors, [this](const QKeySequence& keys) { return mainMenu.hasShortcut(keys); }, &window);
    // The input box is acted on once entered; before that, the result box.
    editMenu->attach(inputEdit);
    editMenu->attach(resultEdit);

    // Reading order: what to convert, from and to which unit, the button,
    // then the answer; the swap last.
    QWidget::setTabOrder(inputEdit, sourceUnitCombo);
    QWidget::setTabOrder(sourceUnitCombo, targetUnitCombo);
    QWidget::setTabOrder(targetUnitCombo, convertButton);
    QWidget::setTabOrder(convertButton, resultEdit);
    QWidget::setTabOrder(resultEdit, swapButton);

    SetDesignerName(&window, "Form1");
    SetDesignerName(clientArea, "ClientArea");
    SetDesignerName(tabs, "PageControl1");
    SetDesignerName(conversionBox, "GroupBox1");
    SetDesignerName(inputLabel, "Label7");
    SetDesignerName(sourceUnitLabel, "Label8");
    SetDesignerName(resultLabel, "Label9");
    SetDesignerName(targetUnitLabel, "Label10");
    SetDesignerName(inputEdit, "Edit3");
    SetDesignerName(resultEdit, "Edit4");
    SetDesignerName(sourceUnitCombo, "ComboBox1");
    SetDesignerName(targetUnitCombo, "ComboBox2");
    SetDesignerName(convertButton, "Button3");
    SetDesignerName(swapButton, "Button4");
    SetDesignerName(messagePanel, "Memo1");
}

}  // namespace tanikon::ui
