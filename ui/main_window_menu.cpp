// The main menu: exit, the message panel, help, the about boxes; and what the
// window takes over from the options.
#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>

#include <initializer_list>

#include "engine/constants/constant_texts.hpp"
#include "engine/messages/messages.hpp"
#include "engine/settings/paths.hpp"
#include "engine/text/file_names.hpp"
#include "ui/help_files.hpp"
#include "ui/history_window.hpp"
#include "ui/main_window.hpp"
#include "ui/menu_items.hpp"
#include "ui/options_dialog.hpp"
#include "ui/qt_text.hpp"
#include "ui/texts.hpp"

namespace tanikon::ui {

namespace {

QMenu* Menu(QMenuBar* bar, std::string_view caption) { return bar->addMenu(ToQString(caption)); }

// Parts are joined in order with no separator; an empty list gives an empty string.
std::string Joined(std::initializer_list<std::string_view> parts) {
    std::string text;
    for (std::string_view part : parts) text += part;
    return text;
}

MessageBoxSpec InformationBox(std::string_view text) {
    return MessageBoxSpec{std::string(messages::kInformationCaption), std::string(text), BoxIcon::Information};
}

}  // namespace

void MainWindow::buildMainMenu() {
    QMenuBar* bar = menuBar();

    fileMenu_ = Menu(bar, texts::kFileMenu);
    // Ctrl+X is also the edit menu's cut. While the input or result box has the focus, the edit
    // menu's binding wins and exit does not run.
    exitAction_ = AddItem(fileMenu_, texts::kExitItem, QKeySequence(Qt::CTRL | Qt::Key_X));

    viewMenu_ = Menu(bar, texts::kViewMenu);
    messagePanelAction_ = AddItem(viewMenu_, texts::kShowMessagesItem, QKeySequence(Qt::CTRL | Qt::Key_W));
    historyAction_ = AddItem(viewMenu_, texts::kShowHistoryItem, QKeySequence(Qt::CTRL | Qt::Key_A));
    viewSeparator_ = viewMenu_->addSeparator();
    optionsAction_ = AddItem(viewMenu_, texts::kOptionsItem);

    helpMenu_ = Menu(bar, texts::kHelpMenu);
    userGuideAction_ = AddItem(helpMenu_, texts::kProgramHelpItem);
    libraryGuideAction_ = AddItem(helpMenu_, texts::kLibraryHelpItem);
    helpSeparator_ = helpMenu_->addSeparator();
    aboutAction_ = AddItem(helpMenu_, texts::kAboutItem);
    libraryVersionAction_ = AddItem(helpMenu_, texts::kLibraryVersionItem);

    connect(exitAction_, &QAction::triggered, this, &QWidget::close);
    connect(messagePanelAction_, &QAction::triggered, this, slot(&MainWindow::toggleMessagePanel));
    connect(historyAction_, &QAction::triggered, this, slot(&MainWindow::toggleHistoryWindow));
    connect(optionsAction_, &QAction::triggered, this, slot(&MainWindow::openOptions));
    // The library items are set each time the help menu opens, so they match the library file as
    // it is at that moment.
    connect(helpMenu_, &QMenu::aboutToShow, this, slot(&MainWindow::updateHelpMenu));
    connect(userGuideAction_, &QAction::triggered, this, slot(&MainWindow::openUserGuide));
    connect(libraryGuideAction_, &QAction::triggered, this, slot(&MainWindow::openLibraryGuide));
    connect(aboutAction_, &QAction::triggered, this, slot(&MainWindow::showAbout));
    connect(libraryVersionAction_, &QAction::triggered, this, slot(&MainWindow::showLibraryVersion));
    addUnitToolItems();
}

// Items without a shortcut are skipped, so an empty sequence never matches. The edit boxes use
// this check to leave the main menu's keys to the main menu.
bool MainWindow::mainMenuHasShortcut(const QKeySequence& keys) const {
    for (const QMenu* menu : {fileMenu_, viewMenu_, helpMenu_})
        for (const QAction* action : menu->actions())
            if (!action->shortcut().isEmpty() && action->shortcut() == keys) return true;
    return false;
}

void MainWindow::setMessagePanelShown(bool shown) {
    messagePanel_->setVisible(shown);
    // The caption names what the item will do next: hide while the panel shows, show while it is
    // hidden.
    messagePanelAction_->setText(ToQString(shown ? texts::kHideMessages : texts::kShowMessages));
}

// Automatic sizing is turned on around the change, so fitToContent gives the window the size of
// the new set of controls. It stays on afterwards only when resizing is locked.
void MainWindow::toggleMessagePanel() {
    if (!autoSizing_) setAutoSizing(true);
    setMessagePanelShown(!messagePanelVisible());
    fitToContent();
    if (resizeLocked_ == 0) setAutoSizing(false);
}

// The history item's caption tells what it does next; the history window
// puts it back when closed by its own means.
void MainWindow::toggleHistoryWindow() {
    // The caption alone decides: with the show mark, the window is opened and the caption changes
    // to close.
    if (historyAction_->text().contains(ToQString(texts::kShowMark))) {
        historyAction_->setText(ToQString(texts::kCloseHistory));
        historyWindow_->open();
    } else {
        historyAction_->setText(ToQString(texts::kShowHistory));
        historyWindow_->close();
    }
}

// The options.
void MainWindow::openOptions() {
    OptionsContext context;
    context.settings = settings_;
    context.valueOnly = valueOnly_;
    context.library = library_.get();
    context.libraryDirectory = FormulaLibraryDirectory(ExtractFileDir(environment_.executablePath));
    context.setHistoryLimit = [this](int limit) { history_.setLimit(limit); };
    context.setHistoryCaption = [this](const std::string& caption) {
        historyWindow_->setWindowTitle(ToQString(caption));
    };
    // Made for this opening only, and gone again whatever happens.
    OptionsDialog dialog(std::move(context), dialogs_, this);
    // A cancelled dialog changes nothing here; only an accepted choice reaches applyOptions.
    if (dialog.exec() != QDialog::Accepted) return;
    applyOptions(dialog.choice());
}

void MainWindow::applyOptions(const OptionsChoice& choice) {
    // A nonzero lock keeps automatic sizing on; zero turns it off.
    resizeLocked_ = choice.resizeLocked;
    setAutoSizing(resizeLocked_ != 0);
    resultFormat_ = choice.resultFormat;
    resultDigits_ = choice.resultDigits;
    valueOnly_ = choice.valueOnly;
    // With the new numbers-only state and the library as it is still
    // loaded; a text that does not evaluate skips the path and the reload.
    EvaluateConstantTexts(choice.constantTexts, valueOnly_, library_.get(), constants_);
    reloadFormulaLibrary(choice.libraryPath);
}

// The path is kept even in numbers-only mode, where no library is loaded. The old library is
// always released first, and a failed load leaves none and adds no note to the panel.
void MainWindow::reloadFormulaLibrary(const std::string& path) {
    libraryPath_ = path;
    library_.reset();
    if (valueOnly_) return;
    library_ = FormulaLibrary::Load(libraryPath_);
    if (library_) messagePanel_->appendPlainText(ToQString(texts::kLibraryReloaded));
}

void MainWindow::updateHelpMenu() {
    // The library's items only when there is a library file to speak of.
    const bool libraryFile = FileExists(libraryPath_);
    for (QAction* item : {libraryGuideAction_, libraryVersionAction_}) {
        item->setVisible(libraryFile);
        item->setEnabled(libraryFile);
    }
}

void MainWindow::openUserGuide() {
    // Without the program's help file, an error box is shown instead.
    if (const std::optional<std::string> help = FindProgramHelp(environment_.executablePath)) {
        dialogs_.OpenHelp(this, HelpTarget{*help});
        return;
    }
    showBox(ErrorBox(texts::kProgramHelpMissing));
}

void MainWindow::openLibraryGuide() {
    const LibraryHelp help = FindLibraryHelp(libraryPath_);
    // Each kind of result gets its own box or help opening; a library with only the old help gets
    // an information box.
    switch (help.kind) {
        case LibraryHelp::OldHelpOnly: showBox(InformationBox(texts::kInstallHtmlHelp)); return;
        case LibraryHelp::Found: dialogs_.OpenHelp(this, HelpTarget{help.path}); return;
        case LibraryHelp::Missing: showBox(ErrorBox(texts::kLibraryHelpMissing)); return;
    }
}

void MainWindow::showAbout() {
    showBox(PlainMessage(Joined({texts::kAboutTitle, texts::kAboutTitleBreak, texts::kAboutInvitation,
                                 texts::kAboutLineBreak, texts::kAboutAddress})));
}

void MainWindow::showLibraryVersion() {
    // Without a loaded library, or once its file is gone, the item does nothing.
    if (!library_ || !FileExists(libraryPath_)) return;
    if (const std::optional<std::string> version = library_->Version()) {
        showBox(PlainMessage(Joined({texts::kLibraryVersionPrefix, *version, texts::kLibraryVersionBreak,
                                     texts::kLibraryVersionBreak, texts::kLibraryCredit})));
        return;
    }
    // A library that gives no version gets an error box with OK and Help buttons instead.
    showBox(ErrorBox(texts::kLibraryWithoutVersion, BoxButtons::OkHelp, 3));
}

}  // namespace tanikon::ui
