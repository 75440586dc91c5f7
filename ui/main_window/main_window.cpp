#include "ui/main_window/main_window.hpp"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QTimer>

#include <cerrno>
#include <chrono>
#include <cstdio>

#include "catalogue/catalogue.hpp"
#include "catalogue/user_units.hpp"
#include "engine/constants/constant_texts.hpp"
#include "engine/settings/file_io.hpp"
#include "engine/settings/paths.hpp"
#include "engine/settings/window_settings.hpp"
#include "ui/common/help_files.hpp"
#include "ui/common/qt_text.hpp"
#include "ui/common/screen_bounds.hpp"
#include "ui/common/texts.hpp"
#include "ui/history/history_window.hpp"
#include "ui/main_window/commands.hpp"
#include "ui/main_window/layout.hpp"
#include "ui/main_window/unit_chooser.hpp"
#include "ui/widgets/number_edit.hpp"

namespace tanikon::ui {

namespace {

// Says once what the run cannot write, before the close finds out.
void NoteFilePlace(const Session& session, QWidget* owner, QPlainTextEdit* messagePanel) {
    const std::string& directory = session.environment.settingsDirectory;
    if (!session.environment.placeNotice.empty()) {
        MessageBoxSpec box = PlainMessage(session.environment.placeNotice);
        box.icon = BoxIcon::Warning;
        session.showBox(owner, box);
        return;
    }
    if (!session.hasFilePlace()) {
        messagePanel->appendPlainText(ToQString(texts::kNoFilePlace));
        return;
    }
    if (!DirectoryWritable(directory)) {
        session.showBox(owner, ErrorBox(texts::FilePlaceReadOnly(directory, SystemReason(errno ? errno : EACCES))));
        return;
    }
    // A copy from its build tree that cannot write beside itself: said at
    // the first start that puts its files elsewhere.
    const std::string executableDirectory = ExecutableDirectory();
    if (IsPortableCopy(executableDirectory) && directory != executableDirectory &&
        directory == ConfigDirectory() && !FileExists(session.settings.path()))
        session.showBox(owner, PlainMessage(texts::FilesMovedTo(directory)));
}

}  // namespace

MainWindow::MainWindow(WindowEnvironment environment, Dialogs& dialogs, QWidget* parent)
    : QMainWindow(parent),
      session_(std::move(environment), dialogs),
      errorHandler_(dialogs, this) {
    ui_.build(*this, session_, errorHandler_);
    connectControls();
    logAppendTimer_.setSingleShot(true);
    logAppendTimer_.setInterval(500);
    connect(&logAppendTimer_, &QTimer::timeout, this, [this] { appendLogLines(); });
    guarded([this] {
        // The files are named after the user and the program's help found;
        // then the settings, in their order.
        session_.nameFiles();
        takeInRecoveredHistory();
        applyStartUpSettings();
        NoteFilePlace(session_, this, ui_.messagePanel);
    });
    historyWindow_ = new HistoryWindow(session_, this);
    connect(historyWindow_, &HistoryWindow::numberSent, this, [this](const QString& number) {
        // As selected, blanks and all, shown from its sign; the user
        // converts when ready.
        ui_.inputEdit->setTextFromStart(number);
    });
    // Closed by its own means: the item's caption goes back.
    connect(historyWindow_, &HistoryWindow::closedByUser, this, [this] {
        QAction* item = ui_.mainMenu.item("N8");
        if (item->text().contains(ToQString(texts::kCloseMark))) item->setText(ToQString(texts::kShowHistory));
    });
}

// The formula library goes before the window's controls, and the history
// window before the history it shows.
MainWindow::~MainWindow() {
    session_.library.reset();
    delete historyWindow_;
}

// Lines an earlier run could not write go to the log now; a copy that
// holds it leaves them for the first write of this run.
void MainWindow::takeInRecoveredHistory() {
    if (!session_.hasFilePlace()) return;
    try {
        session_.historyLog.TakeInRecovered(std::chrono::milliseconds(0));
    } catch (const Exception&) {
        // They stay beside the log; the close tries again and says why.
    }
}

void MainWindow::connectControls() {
    for (QComboBox* list : {ui_.sourceUnitCombo, ui_.targetUnitCombo}) list->installEventFilter(this);
    connect(ui_.convertButton, &QPushButton::clicked, this,
            [this] { guarded([this] { runConversion(EscapedErrors::Show, false); }); });
    connect(ui_.swapButton, &QPushButton::clicked, this, [this] { guarded([this] { swapValuesAndUnits(); }); });
    connect(ui_.unitChooser, &UnitChooser::sourceUnitPicked, this,
            [this] { guarded([this] { unitChanged(EscapedErrors::DiscardAndClearResult); }); });
    connect(ui_.unitChooser, &UnitChooser::targetUnitPicked, this,
            [this] { guarded([this] { unitChanged(EscapedErrors::Show); }); });
    // After the chooser has refilled the lists.
    connect(ui_.tabs, &QTabWidget::currentChanged, this, [this] { clearStaleResult(); });
    for (int page = 0; page < ui_.tabs->count(); ++page)
        connect(ui_.unitChooser->quantityButtons(page), &QButtonGroup::idToggled, this, [this](int, bool checked) {
            if (checked) clearStaleResult();
        });
}

void MainWindow::applyStartUpSettings() {
    // Whatever stops the start-up here, it did not hang in the library:
    // the next start must not say it did.
    struct PastLibrary {
        Session& session;
        ~PastLibrary() { session.startUpPastLibrary(); }
    } pastLibrary{session_};
    const StartUpSettings s = ReadStartUpSettings(session_.settings);
    session_.options.libraryPath = s.options.libraryPath;
    session_.options.valueOnly = s.options.valueOnly;
    session_.loadStartUpLibrary([this] {
        MessageBoxSpec question = PlainMessage(texts::LibraryLoadCutShort(session_.options.libraryPath));
        question.icon = BoxIcon::Question;
        question.buttons = BoxButtons::OkCancel;
        return showBox(question) == BoxAnswer::Ok;
    });

    const QRect place = BoundedToScreen({s.formLeft, s.formTop}, {s.formWidth, s.formHeight},
                                       MinimumOnScreen(this, {kMinimumFormWidth, MinimumFormHeight(s.showMessagePanel)}));
    move(place.topLeft());
    // A size stored with the panel open already holds the panel: shown
    // before the size is applied, it does not add its height once more.
    if (s.showMessagePanel) setMessagePanelShown(true);
    resize(place.size());
    relayout();

    // After the first layout: a locked size skips it.
    session_.takeStartUpOptions(s);
    focusInputOnShow_ = s.options.focusInputOnShow;

    // The constants before the user's units, whose sizes may use them, and
    // those before the unit lists are filled.
    const std::vector<ConstantFailure> failed =
        EvaluateStoredConstants(s.constantTexts, session_.options.valueOnly, session_.library.get(), session_.constants);
    session_.startUpPastLibrary();
    LoadUserUnits(session_, userUnitsSkipped_);

    // The tab to open on and, for the last open tab, what was chosen there.
    // A page the window does not have leaves the first page open with
    // nothing chosen.
    if (s.tab.page >= 0 && s.tab.page < ui_.tabs->count()) {
        ui_.unitChooser->setActivePage(s.tab.page);
        if (s.tab.restoreSelection) {
            ui_.unitChooser->selectQuantity(s.tab.page, s.tab.radioItem);
            ui_.unitChooser->selectUnits(s.tab.unit1, s.tab.unit2);
        }
    }
    selectionRestored_ = true;

    if (session_.library) ui_.messagePanel->setPlainText(ToQString(texts::kLibraryLoaded));
    // Each bad value with its file and key, once the rest is in place.
    if (!failed.empty()) {
        std::string text;
        for (const ConstantFailure& f : failed) {
            if (!text.empty()) text += "\r\n\r\n";
            const ConstantInfo& info = kConstantTable[f.index];
            text += texts::StoredConstantNotUsed(session_.settings.path(), info.settingsKey, f.text, info.defaultText,
                                                 f.message);
        }
        MessageBoxSpec box = PlainMessage(text);
        box.icon = BoxIcon::Warning;
        showBox(box);
    }
}

void MainWindow::onFirstShow() {
    if (focusInputOnShow_) {
        activateWindow();
        ui_.inputEdit->setFocus();
    }
    focusInputOnShow_ = false;
    // Once the window is on the screen, so the box has its owner in sight.
    QTimer::singleShot(0, this, [this] { guarded([this] { TellSkippedUserUnits(session_, this, userUnitsSkipped_); }); });
}

void MainWindow::saveSettings() {
    CloseState state;
    state.top = y();
    state.left = x();
    state.height = height();
    state.width = width();
    state.messagePanelShown = messagePanelVisible();
    state.activePage = ui_.tabs->currentIndex();
    for (size_t page = 0; page < state.radioItems.size(); ++page)
        state.radioItems[page] = ui_.unitChooser->selectedItem(static_cast<int>(page));
    state.unit1 = ui_.unitChooser->sourceUnit();
    state.unit2 = ui_.unitChooser->targetUnit();
    // A start-up cut short chose nothing: what was stored is still the
    // user's, unless they have chosen since.
    state.keepStoredSelection = !selectionRestored_ && ui_.unitChooser->selectedItem(state.activePage) < 0;
    if (!session_.hasFilePlace()) return;
    // Each file on its own: a settings file frozen on purpose must not
    // take the history with it.
    std::string failures;
    try {
        WriteCloseSettings(session_.settings, state);
        ui_.unitChooser->saveRecentUnits();
    } catch (const Exception& e) {
        failures += std::string(texts::kSettingsNotSaved) + e.message();
    }
    try {
        writeHistoryAtClose();
    } catch (const Exception& e) {
        if (!failures.empty()) failures += "\r\n";
        failures += std::string(texts::kHistoryNotSaved) + e.message();
        // The lines the log could not take wait beside it for the next start.
        try {
            session_.historyLog.KeepUnwritten(session_.history);
            failures += texts::HistoryKeptIn(session_.historyLog.recoveryPath());
        } catch (const Exception& kept) {
            failures += std::string(texts::kHistoryLinesLost) + kept.message();
        }
    }
    notePendingLines();
    if (!failures.empty()) throw Exception(failures);
}

void MainWindow::writeHistoryAtClose() {
    constexpr std::chrono::milliseconds kNoWait{0};
    try {
        session_.historyLog.TakeInRecovered(kNoWait);
        session_.historyLog.Write(session_.history, kNoWait);
        return;
    } catch (const LockHeld&) {
    }
    // Another copy holds the log: a wait that has an end, and says so.
    const auto wait = session_.environment.historyLockWait;
    const std::string waiting =
        texts::WaitingForHistoryLock(std::chrono::ceil<std::chrono::seconds>(wait).count());
    ui_.messagePanel->appendPlainText(ToQString(waiting));
    ui_.messagePanel->repaint();
    std::fprintf(stderr, "tanikon: %s\n", waiting.c_str());
    session_.historyLog.Write(session_.history, wait);
    session_.historyLog.TakeInRecovered(kNoWait);
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!event->spontaneous()) guarded([this] { onFirstShow(); });
    // The window manager's frame is known only once the window is mapped.
    QTimer::singleShot(kFrameKnownAfterMs, this, [this] { KeepFrameOnScreen(this); });
}

void MainWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    // A signal or the session's end may close a window that has closed.
    if (closed_) return;
    closed_ = true;
    logAppendTimer_.stop();
    // The history window ends with the program: the last write of the
    // history, which may merge the stored log, need not fill its list.
    session_.history.setObserver(nullptr);
    // A failed write is shown; the program ends all the same.
    guarded([this] { saveSettings(); });
}

BoxAnswer MainWindow::showBox(const MessageBoxSpec& box) { return session_.showBox(this, box); }

bool MainWindow::messagePanelVisible() const { return !ui_.messagePanel->isHidden(); }

}  // namespace tanikon::ui
