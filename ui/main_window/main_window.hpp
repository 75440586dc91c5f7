#pragma once
// The main window. It owns the run's session (options, constants, formula
// library, history, files), gathers its controls' state for the conversion
// request and shows the outcome; the conversion itself is the engine's.
#include <string>

#include <QMainWindow>
#include <QTimer>

#include "engine/request/request.hpp"
#include "ui/common/dialogs.hpp"
#include "ui/common/general_error_handler.hpp"
#include "ui/common/session.hpp"
#include "ui/main_window/main_menu.hpp"
#include "ui/main_window/unit_chooser.hpp"
#include "ui/widgets/edit_menu.hpp"
#include "ui/widgets/number_edit.hpp"

class QAction;
class QButtonGroup;
class QComboBox;
class QFont;
class QGroupBox;
class QKeySequence;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace tanikon::catalogue {
struct UnitHit;
struct UserUnitsReport;
}

namespace tanikon::ui {

class ConversionTableWindow;
class HistoryWindow;
struct OptionsChoice;
class UnitSearchBox;
enum class UnitRole;


class MainWindow : public QMainWindow {
public:
    // Builds the window and loads the settings; the history window is
    // created hidden right after.
    MainWindow(WindowEnvironment environment, Dialogs& dialogs, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The controls.
    QWidget* clientArea() const { return clientArea_; }
    UnitChooser& unitChooser() const { return *unitChooser_; }
    QGroupBox* conversionBox() const { return conversionBox_; }
    QLabel* targetUnitLabel() const { return targetUnitLabel_; }
    NumberEdit* inputEdit() const { return inputEdit_; }
    NumberEdit* resultEdit() const { return resultEdit_; }
    QComboBox* sourceUnitCombo() const { return sourceUnitCombo_; }
    QComboBox* targetUnitCombo() const { return targetUnitCombo_; }
    QPushButton* convertButton() const { return convertButton_; }
    QPushButton* swapButton() const { return swapButton_; }
    QPlainTextEdit* messagePanel() const { return messagePanel_; }
    HistoryWindow* historyWindow() const { return historyWindow_; }

    const MainMenu& mainMenu() const { return mainMenu_; }

    // Unit search and the conversion table; null until first opened.
    UnitSearchBox* unitSearchBox() const { return unitSearchBox_; }
    ConversionTableWindow* conversionTableWindow() const { return conversionTableWindow_; }

    // The edit menu of the input and result boxes.
    EditMenu* editMenu() const { return editMenu_; }

    // What the windows share.
    Session& session() { return session_; }
    const Session& session() const { return session_; }
    bool messagePanelVisible() const;
    bool autoSizing() const { return autoSizing_; }

    // After the options' OK: the library path is taken over and the formula
    // library freed and, unless only numbers are accepted, loaded again.
    void reloadFormulaLibrary(const std::string& path);

    // Shows a box, owned by this window, through the session.
    BoxAnswer showBox(const MessageBoxSpec& box);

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
    void buildMainMenu();
    void setKeyboardOrder();
    // Gives every control its designer name as objectName.
    void assignDesignerNames();

    // The window's life.
    void loadSettings();
    void applyStartUpSettings();
    void onFirstShow();
    void relayout();
    void fitPageFont(QFont font);
    // The formula library at start-up, unless the last start never got
    // past it and the user would rather start without it. Whether the load
    // was tried (and marked as under way).
    bool loadStartUpLibrary();
    // Says once what the run cannot write, before the close finds out.
    void noteFilePlace();
    void saveSettings();

    // Choosing.
    void unitChanged(EscapedErrors escaped);
    void clearStaleResult();
    void swapValuesAndUnits();

    // Converting.
    void convert();
    void runConversion(EscapedErrors escaped);
    // The request the window's state makes.
    ConversionRequest currentRequest() const;
    void showOutcome(const ConversionOutcome& outcome, EscapedErrors escaped);
    void moveFocus(FocusTarget target);
    // This run's history lines reach the log a moment after their
    // conversion, a batch at a time, so no crash can lose them.
    void scheduleLogAppend();
    void appendLogLines();

    // The main menu.
    void toggleMessagePanel();
    void setMessagePanelShown(bool shown);  // without growing or shrinking the window
    void toggleHistoryWindow();
    // The history window closed by its own means: the item's caption goes back.
    void historyWindowClosed();
    void openOptions();
    void applyOptions(const OptionsChoice& choice);
    void updateHelpMenu();
    void openUserGuide();
    void openLibraryGuide();
    void showAbout();
    void showLibraryVersion();

    // Unit search and the conversion table.
    void openUnitSearch();
    void goToUnit(const catalogue::UnitHit& hit, UnitRole role);
    void openConversionTable();
    void refreshConversionTable(const ConversionRequest& request);
    // The user's units file: read at start and on request, opened in an editor.
    catalogue::UserUnitsReport loadUserUnits();
    void openUserUnits();
    void reloadUserUnits();
    void tellSkippedUserUnits();  // in one box, once

    // Sizing and typing.
    void setAutoSizing(bool on);
    void fitToContent();
    int clientHeight() const;
    QSize contentSize() const;
    // The unit lists take no typed characters.
    bool filterKey(QEvent* event);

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
    UnitChooser* unitChooser_ = nullptr;
    QGroupBox* conversionBox_ = nullptr;
    QLabel* inputLabel_ = nullptr;
    QLabel* sourceUnitLabel_ = nullptr;
    QLabel* resultLabel_ = nullptr;
    QLabel* targetUnitLabel_ = nullptr;
    NumberEdit* inputEdit_ = nullptr;
    NumberEdit* resultEdit_ = nullptr;
    QComboBox* sourceUnitCombo_ = nullptr;
    QComboBox* targetUnitCombo_ = nullptr;
    QPushButton* convertButton_ = nullptr;
    QPushButton* swapButton_ = nullptr;
    QPlainTextEdit* messagePanel_ = nullptr;

    MainMenu mainMenu_;

    EditMenu* editMenu_ = nullptr;

    HistoryWindow* historyWindow_ = nullptr;
    UnitSearchBox* unitSearchBox_ = nullptr;
    ConversionTableWindow* conversionTableWindow_ = nullptr;

    Session session_;
    GeneralErrorHandler errorHandler_;

    bool focusInputOnShow_ = false;
    bool panelHoldsNotes_ = false;  // the message panel shows a conversion's notes
    std::string userUnitsSkipped_;  // told once the window is shown
    bool closed_ = false;  // the close has saved; later closes save nothing
    bool toldNoLocks_ = false;
    QTimer logAppendTimer_;


    bool autoSizing_ = false;
    bool resizing_ = false;
};

}  // namespace tanikon::ui
