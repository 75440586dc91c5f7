#pragma once
// The main window. It owns the run's state (options, constants, formula
// library), gathers its controls' state for the conversion request and
// shows the outcome; the conversion itself is the engine's.
#include <array>
#include <memory>
#include <string>

#include <QClipboard>
#include <QMainWindow>

#include "engine/constants/physical_constants.hpp"
#include "engine/formula_library/formula_library.hpp"
#include "engine/history/history.hpp"
#include "engine/request/request.hpp"
#include "engine/settings/profile_file.hpp"
#include "ui/dialogs.hpp"
#include "ui/general_error_handler.hpp"

class QAction;
class QButtonGroup;
class QComboBox;
class QGroupBox;
class QKeySequence;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPoint;
class QPushButton;
class QTabWidget;

namespace tanikon::catalogue {
struct UnitHit;
}

namespace tanikon::ui {

class ConversionTableWindow;
class HistoryWindow;
struct OptionsChoice;
class UnitSearchBox;
enum class UnitRole;

// Where the window finds its files. The program uses its own place; a
// test points it at a temporary directory.
struct WindowEnvironment {
    std::string settingsDirectory;  // holds <user>.ini and <user>.log
    std::string executablePath;     // the help files are named after it

    static WindowEnvironment ForThisProgram();
};

inline constexpr int kQuantityPages = 5;
// The constants submenu lists at most this many of the library's constants:
// a library may claim millions, and no one reads a menu that long.
inline constexpr int kMostLibraryConstantsShown = 1000;

class MainWindow : public QMainWindow {
public:
    // Builds the window and loads the settings; the history window is
    // created hidden right after.
    MainWindow(WindowEnvironment environment, Dialogs& dialogs, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The controls.
    QWidget* clientArea() const { return clientArea_; }
    QTabWidget* tabs() const { return tabs_; }
    QGroupBox* quantityGroup(int page) const { return quantityGroups_[page]; }
    QButtonGroup* quantityButtons(int page) const { return quantityButtons_[page]; }
    QGroupBox* conversionBox() const { return conversionBox_; }
    QLabel* targetUnitLabel() const { return targetUnitLabel_; }
    QLineEdit* inputEdit() const { return inputEdit_; }
    QLineEdit* resultEdit() const { return resultEdit_; }
    QComboBox* sourceUnitCombo() const { return sourceUnitCombo_; }
    QComboBox* targetUnitCombo() const { return targetUnitCombo_; }
    QPushButton* convertButton() const { return convertButton_; }
    QPushButton* swapButton() const { return swapButton_; }
    QPlainTextEdit* messagePanel() const { return messagePanel_; }
    HistoryWindow* historyWindow() const { return historyWindow_; }

    // The main menu.
    QMenu* fileMenu() const { return fileMenu_; }
    QMenu* viewMenu() const { return viewMenu_; }
    QMenu* helpMenu() const { return helpMenu_; }
    QAction* exitAction() const { return exitAction_; }
    QAction* messagePanelAction() const { return messagePanelAction_; }
    QAction* historyAction() const { return historyAction_; }
    QAction* optionsAction() const { return optionsAction_; }
    QAction* userGuideAction() const { return userGuideAction_; }
    QAction* libraryGuideAction() const { return libraryGuideAction_; }
    QAction* aboutAction() const { return aboutAction_; }
    QAction* libraryVersionAction() const { return libraryVersionAction_; }
    QAction* unitSearchAction() const { return unitSearchAction_; }
    QAction* conversionTableAction() const { return conversionTableAction_; }

    // Unit search and the conversion table; null until first opened.
    UnitSearchBox* unitSearchBox() const { return unitSearchBox_; }
    ConversionTableWindow* conversionTableWindow() const { return conversionTableWindow_; }

    // The edit menu of the input and result boxes.
    QMenu* editMenu() const { return editMenu_; }
    QMenu* constantsMenu() const { return constantsMenu_; }
    QAction* undoAction() const { return undoAction_; }
    QAction* cutAction() const { return cutAction_; }
    QAction* copyAction() const { return copyAction_; }
    QAction* pasteAction() const { return pasteAction_; }
    QAction* deleteAction() const { return deleteAction_; }
    QAction* evaluateSelectionAction() const { return evaluateSelectionAction_; }

    // The run's state.
    bool valueOnly() const { return valueOnly_; }
    int resizeLocked() const { return resizeLocked_; }
    int historyLimit() const { return history_.limit(); }
    History& history() { return history_; }
    ResultFormat resultFormat() const { return resultFormat_; }
    int resultDigits() const { return resultDigits_; }
    const std::string& libraryPath() const { return libraryPath_; }
    const FormulaLibrary* library() const { return library_.get(); }
    const PhysicalConstants& constants() const { return constants_; }
    const std::string& settingsBaseName() const { return settingsBaseName_; }
    const HelpTarget& helpFile() const { return helpFile_; }
    const ProfileFile& settings() const { return settings_; }
    const std::string& logFilePath() const { return logFilePath_; }
    int selectedItem(int page) const;  // -1 for none
    bool messagePanelVisible() const;
    bool autoSizing() const { return autoSizing_; }

    // The box the edit menu's commands act on: the input box when it was
    // the last to be entered or to open the menu, otherwise the result box.
    QLineEdit* editTarget() const;

    // After the options' OK: the library path is taken over and the formula
    // library freed and, unless only numbers are accepted, loaded again.
    void reloadFormulaLibrary(const std::string& path);

    // Shows a box through the dialogs; a box without a help file of its own
    // leads to the program's current help file.
    // owner: the window the box belongs to, this one when none is given.
    BoxAnswer showBox(const MessageBoxSpec& box, QWidget* owner = nullptr);
    Dialogs& dialogs() const { return dialogs_; }
    GeneralErrorHandler& errorHandler() { return errorHandler_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // What an error escaping the conversion request becomes.
    enum class EscapedErrors { Show, DiscardAndClearResult };

    // Construction.
    void buildControls();
    void buildPages();
    void buildMainMenu();
    void buildEditMenu();
    void setKeyboardOrder();
    // Gives every control its designer name as objectName.
    void assignDesignerNames();

    // The window's life.
    void loadSettings();
    void applyStartUpSettings();
    void onFirstShow();
    void relayout();
    void saveSettings();

    // Choosing.
    void clearUnitLists();
    void fillUnitLists();
    void widenUnitListPopups();
    void quantityChosen(int page);
    void tabChanged();
    void sourceUnitChanged();
    void targetUnitChanged();
    void unitChanged(EscapedErrors escaped);
    void setActivePage(int page);
    void selectQuantity(int page, int item);
    void selectUnits(int sourceUnit, int targetUnit);
    void swapValuesAndUnits();

    // Converting.
    void convert();
    void runConversion(EscapedErrors escaped);
    // The request the window's state makes.
    ConversionRequest currentRequest() const;
    void showOutcome(const ConversionOutcome& outcome, EscapedErrors escaped);
    void moveFocus(FocusTarget target);

    // The main menu.
    bool mainMenuHasShortcut(const QKeySequence& keys) const;
    void toggleMessagePanel();
    void setMessagePanelShown(bool shown);  // without growing or shrinking the window
    void toggleHistoryWindow();
    void openOptions();
    void applyOptions(const OptionsChoice& choice);
    void updateHelpMenu();
    void openUserGuide();
    void openLibraryGuide();
    void showAbout();
    void showLibraryVersion();

    // Unit search and the conversion table.
    void addUnitToolItems();
    void openUnitSearch();
    void goToUnit(const catalogue::UnitHit& hit, UnitRole role);
    void openConversionTable();
    void refreshConversionTable(const ConversionRequest& request);

    // The edit menu. Its commands with a shortcut act on the box with the
    // focus.
    struct EditCommand {
        QAction* action;
        void (MainWindow::*run)();
    };
    std::array<EditCommand, 5> editCommands() const;
    void openEditMenu(QLineEdit* box, const QPoint& position);
    bool editBoxEvent(QObject* watched, QEvent* event);
    void rememberEditTarget(QLineEdit* box);
    void updateEditMenu();
    void fillConstantsMenu();
    void insertConstant(int index);
    void evaluateSelection();
    void undoEdit();
    void cutSelection();
    void copySelection();
    void pasteClipboard();
    void deleteSelection();

    // Sizing and typing.
    void setAutoSizing(bool on);
    void fitToContent();
    int clientHeight() const;
    QSize contentSize() const;
    bool filterKey(QObject* watched, QEvent* event);
    // Full-width numbers become ASCII as they enter an edit box.
    bool asciiInputEvent(QObject* watched, QEvent* event);
    void pasteAscii(QLineEdit* box, QClipboard::Mode mode);
    bool acceptsChar(QObject* watched, char32_t typed, const std::string& text) const;

    // Runs a handler under the general error handler.
    template <class Handler>
    void guarded(Handler&& handler) noexcept {
        errorHandler_.Run(std::forward<Handler>(handler));
    }
    // A slot that runs a handler under the general error handler.
    auto slot(void (MainWindow::*handler)()) {
        return [this, handler] { guarded([this, handler] { (this->*handler)(); }); };
    }

    QWidget* clientArea_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    std::array<QGroupBox*, kQuantityPages> quantityGroups_{};
    std::array<QButtonGroup*, kQuantityPages> quantityButtons_{};
    QGroupBox* conversionBox_ = nullptr;
    QLabel* inputLabel_ = nullptr;
    QLabel* sourceUnitLabel_ = nullptr;
    QLabel* resultLabel_ = nullptr;
    QLabel* targetUnitLabel_ = nullptr;
    QLineEdit* inputEdit_ = nullptr;
    QLineEdit* resultEdit_ = nullptr;
    QComboBox* sourceUnitCombo_ = nullptr;
    QComboBox* targetUnitCombo_ = nullptr;
    QPushButton* convertButton_ = nullptr;
    QPushButton* swapButton_ = nullptr;
    QPlainTextEdit* messagePanel_ = nullptr;

    QMenu* fileMenu_ = nullptr;
    QMenu* viewMenu_ = nullptr;
    QMenu* helpMenu_ = nullptr;
    QAction* exitAction_ = nullptr;
    QAction* messagePanelAction_ = nullptr;
    QAction* historyAction_ = nullptr;
    QAction* viewSeparator_ = nullptr;
    QAction* optionsAction_ = nullptr;
    QAction* userGuideAction_ = nullptr;
    QAction* libraryGuideAction_ = nullptr;
    QAction* helpSeparator_ = nullptr;
    QAction* aboutAction_ = nullptr;
    QAction* libraryVersionAction_ = nullptr;
    QAction* unitToolsSeparator_ = nullptr;
    QAction* unitSearchAction_ = nullptr;
    QAction* conversionTableAction_ = nullptr;

    QMenu* editMenu_ = nullptr;
    QMenu* constantsMenu_ = nullptr;
    QAction* undoAction_ = nullptr;
    QAction* undoSeparator_ = nullptr;
    QAction* cutAction_ = nullptr;
    QAction* copyAction_ = nullptr;
    QAction* pasteAction_ = nullptr;
    QAction* deleteAction_ = nullptr;
    QAction* constantsSeparator_ = nullptr;
    QAction* evaluateSelectionAction_ = nullptr;

    History history_;
    HistoryWindow* historyWindow_ = nullptr;
    UnitSearchBox* unitSearchBox_ = nullptr;
    ConversionTableWindow* conversionTableWindow_ = nullptr;

    WindowEnvironment environment_;
    Dialogs& dialogs_;
    GeneralErrorHandler errorHandler_;

    bool valueOnly_ = false;
    int resizeLocked_ = 0;
    ResultFormat resultFormat_ = ResultFormat::General;
    int resultDigits_ = 3;
    PhysicalConstants constants_ = PhysicalConstants::BuiltIn();
    std::string libraryPath_;
    std::unique_ptr<FormulaLibrary> library_;
    std::string settingsBaseName_;
    bool focusInputOnShow_ = false;
    HelpTarget helpFile_;  // the program's current help file and window
    ProfileFile settings_{""};
    std::string logFilePath_;

    QLineEdit* editTarget_ = nullptr;

    bool autoSizing_ = false;
    bool changingPage_ = false;  // the program, not the user, switches tabs
    bool resizing_ = false;
};

}  // namespace tanikon::ui
