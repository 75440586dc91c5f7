#pragma once
// The main window's controls: made, captioned, named after the design and
// put in keyboard order here; placed by the layout, driven by MainWindow.
#include "ui/main_window/main_menu.hpp"
#include "ui/main_window/unit_chooser.hpp"
#include "ui/widgets/edit_menu.hpp"
#include "ui/widgets/number_edit.hpp"

class QComboBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QWidget;

namespace tanikon::ui {

class GeneralErrorHandler;
class MainWindow;
struct Session;

struct MainWindowUi {
    // Makes every control inside the window and its menu bar.
    void build(MainWindow& window, Session& session, GeneralErrorHandler& errors);

    QWidget* clientArea = nullptr;
    QTabWidget* tabs = nullptr;
    UnitChooser* unitChooser = nullptr;
    QGroupBox* conversionBox = nullptr;
    QLabel* inputLabel = nullptr;
    QLabel* sourceUnitLabel = nullptr;
    QLabel* resultLabel = nullptr;
    QLabel* targetUnitLabel = nullptr;
    NumberEdit* inputEdit = nullptr;
    NumberEdit* resultEdit = nullptr;
    QComboBox* sourceUnitCombo = nullptr;
    QComboBox* targetUnitCombo = nullptr;
    QPushButton* convertButton = nullptr;
    QPushButton* swapButton = nullptr;
    QPlainTextEdit* messagePanel = nullptr;
    MainMenu mainMenu;
    EditMenu* editMenu = nullptr;  // of the input and result boxes
};

}  // namespace tanikon::ui
