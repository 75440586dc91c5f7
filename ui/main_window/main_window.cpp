#include "ui/main_window/main_window.hpp"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QTimer>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QTimer>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "catalogue/catalogue.hpp"
#include "engine/constants/constant_texts.hpp"
#include "engine/settings/file_io.hpp"
#include "engine/settings/paths.hpp"
#include "engine/settings/window_settings.hpp"
#include "ui/common/help_files.hpp"
#include "ui/common/qt_text.hpp"
#include "ui/common/screen_bounds.hpp"
#include "ui/common/texts.hpp"
#include "ui/common/window_font.hpp"
#include "ui/history/history_window.hpp"
#include "ui/main_window/layout.hpp"
#include "ui/widgets/key_filters.hpp"

namespace tanikon::ui {

MainWindow::MainWindow(WindowEnvironment environment, Dialogs& dialogs, QWidget* parent)
    : QMainWindow(parent),
      session_(std::move(environment), dialogs),
      errorHandler_(dialogs, this) {
    buildControls();
    buildMainMenu();
    setKeyboardOrder();
    assignDesignerNames();
    logAppendTimer_.setSingleShot(true);
    logAppendTimer_.setInterval(500);
    connect(&logAppendTimer_, &QTimer::timeout, this, [this] { appendLogLines(); });
    guarded([this] { loadSettings(); });
    historyWindow_ = new HistoryWindow(session_, this);
    connect(historyWindow_, &HistoryWindow::numberSent, this, [this](const QString& number) {
        // As selected, blanks and all; the user converts when ready.
        inputEdit_->setText(number);
    });
    connect(historyWindow_, &HistoryWindow::closedByUser, this, &MainWindow::historyWindowClosed);
}

// The formula library goes before the window's controls, and the history
// window before the history it shows.
MainWindow::~MainWindow() {
    session_.library.reset();
    delete historyWindow_;
}

void MainWindow::buildControls() {
    setWindowTitle(ToQString(texts::kMainWindowTitle));
    setFont(DesignFont(kDesignFontPoints));
    // The window's frame on the design: the client area sits inside it.
    setContentsMargins(4, 0, 4, 0);

    clientArea_ = new QWidget;
    setCentralWidget(clientArea_);

    // Every place and size comes from relayout().
    tabs_ = new QTabWidget(clientArea_);
    unitChooser_ = new UnitChooser(tabs_, errorHandler_, session_, this);

    conversionBox_ = new QGroupBox(clientArea_);
    // Created in keyboard order.
    inputLabel_ = new QLabel(ToQString(texts::kInputLabel), conversionBox_);
    sourceUnitLabel_ = new QLabel(ToQString(texts::kSourceUnitLabel), conversionBox_);
    resultLabel_ = new QLabel(ToQString(texts::kResultLabel), conversionBox_);
    targetUnitLabel_ = new QLabel(ToQString(texts::kTargetUnitLabel), conversionBox_);
    inputEdit_ = new NumberEdit(
        [this](char32_t typed, const std::string& text) {
            return InputAcceptsChar(typed, text, session_.valueOnly);
        },
        errorHandler_, conversionBox_);
    convertButton_ = new QPushButton(ToQString(texts::kConvertButton), conversionBox_);
    resultEdit_ = new NumberEdit([](char32_t typed, const std::string&) { return ResultAcceptsChar(typed); },
                                 errorHandler_, conversionBox_);
    targetUnitCombo_ = new QComboBox(conversionBox_);
    swapButton_ = new QPushButton(ToQString(texts::kSwapButton), conversionBox_);
    sourceUnitCombo_ = new QComboBox(conversionBox_);

    // "変換" is the default button whatever has the focus, and Enter presses
    // it from anywhere. Outside a dialog an auto-default button drops the
    // default mark when the focus leaves it, "変換"'s own mark included, so
    // neither button is one; a blank still presses the button in focus.
    convertButton_->setAutoDefault(false);
    convertButton_->setDefault(true);
    swapButton_->setAutoDefault(false);

    messagePanel_ = new QPlainTextEdit(clientArea_);
    messagePanel_->setReadOnly(true);
    messagePanel_->hide();

    for (QComboBox* list : {sourceUnitCombo_, targetUnitCombo_}) list->installEventFilter(this);

    // A screen reader names each box by the label a sighted user reads above it.
    inputEdit_->setAccessibleName(ToQString(texts::kInputLabel));
    resultEdit_->setAccessibleName(ToQString(texts::kResultLabel));
    sourceUnitCombo_->setAccessibleName(ToQString(texts::kSourceUnitLabel));
    targetUnitCombo_->setAccessibleName(ToQString(texts::kTargetUnitLabel));
    messagePanel_->setAccessibleName(ToQString(texts::kMessagePanelName));
    inputLabel_->setBuddy(inputEdit_);
    sourceUnitLabel_->setBuddy(sourceUnitCombo_);
    resultLabel_->setBuddy(resultEdit_);
    targetUnitLabel_->setBuddy(targetUnitCombo_);

    editMenu_ = new EditMenu(
        session_, errorHandler_, [this](const QKeySequence& keys) { return mainMenu_.hasShortcut(keys); }, this);
    // The input box is acted on once entered; before that, the result box.
    editMenu_->attach(inputEdit_);
    editMenu_->attach(resultEdit_);

    connect(convertButton_, &QPushButton::clicked, this, slot(&MainWindow::convert));
    connect(swapButton_, &QPushButton::clicked, this, slot(&MainWindow::swapValuesAndUnits));
    unitChooser_->attachUnitLists(sourceUnitCombo_, targetUnitCombo_);
    connect(unitChooser_, &UnitChooser::sourceUnitPicked, this,
            [this] { guarded([this] { unitChanged(EscapedErrors::DiscardAndClearResult); }); });
    connect(unitChooser_, &UnitChooser::targetUnitPicked, this,
            [this] { guarded([this] { unitChanged(EscapedErrors::Show); }); });
    // After the chooser has refilled the lists.
    connect(tabs_, &QTabWidget::currentChanged, this, [this] { clearStaleResult(); });
    for (int page = 0; page < tabs_->count(); ++page)
        connect(unitChooser_->quantityButtons(page), &QButtonGroup::idToggled, this, [this](int, bool checked) {
            if (checked) clearStaleResult();
        });
}

void MainWindow::setKeyboardOrder() {
    setTabOrder(inputEdit_, convertButton_);
    setTabOrder(convertButton_, resultEdit_);
    setTabOrder(resultEdit_, targetUnitCombo_);
    setTabOrder(targetUnitCombo_, swapButton_);
    setTabOrder(swapButton_, sourceUnitCombo_);
}

void MainWindow::loadSettings() {
    // 1. The initial state is the members' own.
    // 2. The files are named after the user; 3. program help.
    session_.nameFiles();
    // 4.
    applyStartUpSettings();
    noteFilePlace();
}

void MainWindow::noteFilePlace() {
    const std::string& directory = session_.environment.settingsDirectory;
    if (!session_.hasFilePlace()) {
        messagePanel_->appendPlainText(ToQString(texts::kNoFilePlace));
        return;
    }
    if (!DirectoryWritable(directory)) {
        showBox(ErrorBox(texts::FilePlaceReadOnly(directory, SystemReason(errno ? errno : EACCES))));
        return;
    }
    // A copy from its build tree that cannot write beside itself: said at
    // the first start that puts its files elsewhere.
    const std::string executableDirectory = ExecutableDirectory();
    if (IsPortableCopy(executableDirectory) && directory != executableDirectory &&
        directory == ConfigDirectory() && !FileExists(session_.settings.path()))
        showBox(PlainMessage(texts::FilesMovedTo(directory)));
}

bool MainWindow::loadStartUpLibrary() {
    if (session_.valueOnly || session_.libraryPath.empty()) return false;
    const std::string marker =
        LibraryLoadMarkerPath(session_.environment.settingsDirectory, session_.settingsBaseName);
    bool skip = session_.environment.withoutLibrary;
    if (!skip && !marker.empty() && FileExists(marker)) {
        MessageBoxSpec question = PlainMessage(texts::LibraryLoadCutShort(session_.libraryPath));
        question.icon = BoxIcon::Question;
        question.buttons = BoxButtons::OkCancel;
        skip = showBox(question) == BoxAnswer::Ok;
    }
    if (skip) {
        session_.libraryFailure = CannotLoadLibraryMessage(session_.libraryPath, texts::kStartedWithoutLibrary);
        return false;
    }
    std::string refusal = IsBareLibraryName(session_.libraryPath) ? std::string() : UntrustedSettingsReason(session_.settings.path());
    if (!refusal.empty()) {
        session_.libraryFailure = CannotLoadLibraryMessage(session_.libraryPath, refusal);
        return false;
    }
    // Left behind when the load or the constants' evaluation never returns.
    if (!marker.empty()) {
        const int fd = ::open(marker.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd >= 0) ::close(fd);
    }
    session_.loadFormulaLibrary();
    return true;
}

void MainWindow::applyStartUpSettings() {
    const StartUpSettings s = ReadStartUpSettings(session_.settings);
    session_.libraryPath = s.libraryPath;
    session_.valueOnly = s.valueOnly;
    const bool marked = loadStartUpLibrary();

    const QRect place = BoundedToScreen({s.formLeft, s.formTop}, {s.formWidth, s.formHeight},
                                       {kMinimumFormWidth, MinimumFormHeight(s.showMessagePanel)});
    move(place.topLeft());
    // A size stored with the panel open already holds the panel: shown
    // before the size is applied, it does not add its height once more.
    if (s.showMessagePanel) setMessagePanelShown(true);
    resize(place.size());
    relayout();

    // After the first layout: a locked size skips it.
    session_.takeStartUpOptions(s);
    focusInputOnShow_ = s.focusInputOnShow;

    // The constants before the user's units, whose sizes may use them, and
    // those before the unit lists are filled.
    EvaluateConstantTexts(s.constantTexts, session_.valueOnly, session_.library.get(), session_.constants);
    // The start got past the library, loaded or not.
    if (marked) ::unlink(LibraryLoadMarkerPath(session_.environment.settingsDirectory, session_.settingsBaseName).c_str());
    loadUserUnits();

    // The tab to open on and, for the last open tab, what was chosen there.
    // A page the window does not have leaves the first page open with
    // nothing chosen.
    if (s.tab.page >= 0 && s.tab.page < tabs_->count()) {
        unitChooser_->setActivePage(s.tab.page);
        if (s.tab.restoreSelection) {
            unitChooser_->selectQuantity(s.tab.page, s.tab.radioItem);
            unitChooser_->selectUnits(s.tab.unit1, s.tab.unit2);
        }
    }

    if (session_.library)
        messagePanel_->setPlainText(
            ToQString(texts::kLibraryLoaded));
}

void MainWindow::onFirstShow() {
    if (focusInputOnShow_) {
        activateWindow();
        inputEdit_->setFocus();
    }
    focusInputOnShow_ = false;
    // Once the window is on the screen, so the box has its owner in sight.
    QTimer::singleShot(0, this, [this] { guarded([this] { tellSkippedUserUnits(); }); });
}

void MainWindow::saveSettings() {
    CloseState state;
    state.top = y();
    state.left = x();
    state.height = height();
    state.width = width();
    state.messagePanelShown = messagePanelVisible();
    state.activePage = tabs_->currentIndex();
    for (size_t page = 0; page < state.radioItems.size(); ++page)
        state.radioItems[page] = unitChooser_->selectedItem(static_cast<int>(page));
    state.unit1 = unitChooser_->sourceUnit();
    state.unit2 = unitChooser_->targetUnit();
    if (!session_.hasFilePlace()) return;
    // Each file on its own: a settings file frozen on purpose must not
    // take the history with it.
    std::string failures;
    try {
        WriteCloseSettings(session_.settings, state);
        unitChooser_->saveRecentUnits();
    } catch (const Exception& e) {
        failures += std::string(texts::kSettingsNotSaved) + e.message();
    }
    try {
        session_.history.WriteLog(session_.logFilePath);
    } catch (const Exception& e) {
        if (!failures.empty()) failures += "\r\n";
        failures += std::string(texts::kHistoryNotSaved) + e.message();
    }
    if (!failures.empty()) throw Exception(failures);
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

bool MainWindow::messagePanelVisible() const { return !messagePanel_->isHidden(); }

}  // namespace tanikon::ui
