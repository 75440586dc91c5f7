#pragma once
// The main window. It owns the run's session (options, constants, formula
// library, history, files), gathers its controls' state for the conversion
// request and shows the outcome; the conversion itself is the engine's.
// Its controls are MainWindowUi's, its menu commands MainMenu's table.
#include <chrono>
#include <string>

#include <QMainWindow>
#include <QTimer>

#include "engine/history/pending_lines.hpp"
#include "engine/request/request.hpp"
#include "ui/common/dialogs.hpp"
#include "ui/common/general_error_handler.hpp"
#include "ui/common/session.hpp"
#include "ui/main_window/main_window_ui.hpp"

namespace tanikon::catalogue {
struct UnitHit;
}

namespace tanikon::ui {

class ConversionTableWindow;
class HistoryWindow;
class UnitSearchBox;
enum class UnitRole;

class MainWindow : public QMainWindow {
public:
    // Builds the window and loads the settings; the history window is
    // created hidden right after.
    MainWindow(WindowEnvironment environment, Dialogs& dialogs, QWidget* parent = nullptr);
    ~MainWindow() override;

    const MainWindowUi& ui() const { return ui_; }
    Session& session() { return session_; }
    HistoryWindow* historyWindow() const { return historyWindow_; }
    // Unit search and the conversion table; null until first opened.
    UnitSearchBox* unitSearchBox() const { return unitSearchBox_; }
    ConversionTableWindow* conversionTableWindow() const { return conversionTableWindow_; }
    bool messagePanelVisible() const;
    bool autoSizing() const { return autoSizing_; }

    // Shows a box, owned by this window, through the session.
    BoxAnswer showBox(const MessageBoxSpec& box);
    // Runs a handler under the general error handler.
    template <class Handler>
    void guarded(Handler&& handler) noexcept {
        errorHandler_.Run(std::forward<Handler>(handler));
    }

    // The menu's commands that act on the window itself.
    void toggleMessagePanel();
    void toggleHistoryWindow();
    void openOptions();
    void openUnitSearch();
    void openConversionTable();
    void reloadUserUnits();

    // The history lines the log does not hold yet, saved from another
    // thread while this one is stuck (the program is about to end).
    void saveHistoryInHaste() { pendingLines_.SaveNow(std::chrono::seconds(1)); }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // The unit lists take no typed characters.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // What an error escaping the conversion request becomes.
    enum class EscapedErrors { Show, DiscardAndClearResult };

    void connectControls();

    // The window's life.
    void applyStartUpSettings();
    void onFirstShow();
    void saveSettings();

    // Choosing.
    void unitChanged(EscapedErrors escaped);
    void clearStaleResult();
    void swapValuesAndUnits();

    // Converting. unitPicked: run by picking a unit, not asked for.
    void runConversion(EscapedErrors escaped, bool unitPicked);
    // The request the window's state makes.
    ConversionRequest currentRequest() const;
    void showOutcome(const ConversionOutcome& outcome, EscapedErrors escaped);
    // This run's history lines reach the log a moment after their
    // conversion, a batch at a time, so no crash can lose them.
    void appendLogLines();
    void takeInRecoveredHistory();
    // Keeps pendingLines_ in step with the history's unwritten lines.
    void notePendingLines();
    void writeHistoryAtClose();

    void setMessagePanelShown(bool shown);  // without growing or shrinking the window
    void applyOptions(const OptionsChoice& choice);
    void goToUnit(const catalogue::UnitHit& hit, UnitRole role);
    void refreshConversionTable(const ConversionRequest& request);

    // Sizing.
    void relayout();
    void setAutoSizing(bool on);
    void fitToContent();

    MainWindowUi ui_;
    HistoryWindow* historyWindow_ = nullptr;
    UnitSearchBox* unitSearchBox_ = nullptr;
    ConversionTableWindow* conversionTableWindow_ = nullptr;

    Session session_;
    GeneralErrorHandler errorHandler_;

    bool focusInputOnShow_ = false;
    bool panelHoldsNotes_ = false;  // the message panel shows a conversion's notes
    std::string userUnitsSkipped_;  // told once the window is shown
    bool selectionRestored_ = false;  // the start-up chose the stored tab, quantity and units
    bool closed_ = false;           // the close has saved; later closes save nothing
    bool toldNoLocks_ = false;
    QTimer logAppendTimer_;
    PendingLines pendingLines_;
    static constexpr int kLogRetryMs = 1000;  // while another copy holds the log

    bool autoSizing_ = false;
    bool resizing_ = false;
};

}  // namespace tanikon::ui
