#include "ui/common/designer_names.hpp"

#include <array>

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

#include "ui/history/history_window.hpp"
#include "ui/main_window/main_window.hpp"
#include "ui/options/options_dialog.hpp"
#include "ui/widgets/history_list_view.hpp"
#include "ui/widgets/radio_group.hpp"

namespace tanikon::ui {

namespace {

// The design numbered the groups in the order they were drawn, not in
// the order of the tabs.
constexpr std::array<std::string_view, kQuantityPages> kQuantityGroupNames = {
    "RadioGroup2", "RadioGroup1", "RadioGroup3", "RadioGroup4", "RadioGroup5",
};

void Name(QObject* object, std::string_view name) {
    object->setObjectName(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
}

}  // namespace

std::string_view QuantityGroupDesignerName(int page) { return kQuantityGroupNames.at(static_cast<size_t>(page)); }

void MainWindow::assignDesignerNames() {
    Name(this, "Form1");
    Name(clientArea_, "ClientArea");
    Name(tabs_, "PageControl1");
    for (int page = 0; page < kQuantityPages; ++page)
        Name(unitChooser_->quantityGroup(page), QuantityGroupDesignerName(page));
    Name(conversionBox_, "GroupBox1");
    Name(inputLabel_, "Label7");
    Name(sourceUnitLabel_, "Label8");
    Name(resultLabel_, "Label9");
    Name(targetUnitLabel_, "Label10");
    Name(inputEdit_, "Edit3");
    Name(resultEdit_, "Edit4");
    Name(sourceUnitCombo_, "ComboBox1");
    Name(targetUnitCombo_, "ComboBox2");
    Name(convertButton_, "Button3");
    Name(swapButton_, "Button4");
    Name(messagePanel_, "Memo1");

    Name(menuBar(), "MainMenu1");
    Name(mainMenu_.fileMenu, "File1");
    Name(mainMenu_.exitAction, "Exit1");
    Name(mainMenu_.viewMenu, "N1");
    Name(mainMenu_.messagePanelAction, "W1");
    Name(mainMenu_.historyAction, "N8");
    Name(mainMenu_.viewSeparator, "N4");
    Name(mainMenu_.optionsAction, "N3");
    Name(mainMenu_.helpMenu, "N2");
    Name(mainMenu_.userGuideAction, "Help1");
    Name(mainMenu_.libraryGuideAction, "Formulondll1");
    Name(mainMenu_.helpSeparator, "N6");
    Name(mainMenu_.aboutAction, "N5");
    Name(mainMenu_.libraryVersionAction, "FormulonB1");

    Name(editMenu_, "PopupMenu1");
    Name(editMenu_->undoAction(), "Undo1");
    Name(editMenu_->undoSeparator(), "N11");
    Name(editMenu_->cutAction(), "Cut1");
    Name(editMenu_->copyAction(), "Copy1");
    Name(editMenu_->pasteAction(), "Paste1");
    Name(editMenu_->deleteAction(), "Del1");
    Name(editMenu_->selectAllAction(), "SelectAll1");
    Name(editMenu_->constantsSeparator(), "N9");
    Name(editMenu_->constantsMenu(), "I1");
    Name(editMenu_->constantsMenu()->menuAction(), "I1");
    Name(editMenu_->evaluateSelectionAction(), "S1");
}

void HistoryWindow::assignDesignerNames() {
    Name(this, "Form3");
    Name(historyList_, "Memo1");
    Name(contextMenu_, "PopupMenu1");
    Name(closeAction_, "N1");
    Name(sendNumberAction_, "Tanikon1");
    Name(largerFontAction_, "N7");
    Name(smallerFontAction_, "N8");
    Name(clearAllAction_, "N4");
    Name(deleteLineAction_, "N9");
    Name(saveAsAction_, "N6");
}

void OptionsDialog::assignDesignerNames() {
    Name(this, "Form2");
    Name(startupTabGroup_, "RadioGroup1");
    Name(autoConvertGroup_, "RadioGroup2");
    Name(formatGroup_, "RadioGroup3");
    Name(resizeGroup_, "RadioGroup4");
    Name(historyGroup_, "RadioGroup5");
    Name(digitsBox_, "GroupBox1");
    Name(digitsCombo_, "ComboBox1");
    Name(digitsNote1_, "Label2");
    Name(digitsNote2_, "Label3");
    Name(digitsNote3_, "Label5");
    Name(valueOnlyCheck_, "CheckBox1");
    Name(focusInputCheck_, "CheckBox2");
    Name(historyCountEdit_, "Edit2");
    Name(constantsBox_, "GroupBox2");
    Name(constantPicker_, "ComboBox2");
    Name(constantEdit_, "Edit1");
    Name(constantUnitLabel_, "Label4");
    Name(setConstantButton_, "Button3");
    Name(defaultConstantButton_, "Button4");
    Name(libraryPathBox_, "GroupBox3");
    Name(libraryPathEdit_, "Edit3");
    Name(browseButton_, "BitBtn1");
    Name(recentUnitsCheck_, "RecentUnitsCheck");
    Name(okButton_, "Button1");
    Name(cancelButton_, "Button2");
}

}  // namespace tanikon::ui
