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
#include "ui/common/help_files.hpp"
#include "ui/common/menu_items.hpp"
#include "ui/common/qt_text.hpp"
#include "ui/common/texts.hpp"
#include "ui/history/history_window.hpp"
#include "ui/main_window/main_window.hpp"
#include "ui/options/options_dialog.hpp"

namespace tanikon::ui {

namespace {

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
    mainMenu_ = MainMenu::Build(menuBar());
    const MainMenu& m = mainMenu_;
    connect(m.exitAction, &QAction::triggered, this, &QWidget::close);
    connect(m.messagePanelAction, &QAction::triggered, this, slot(&MainWindow::toggleMessagePanel));
    connect(m.historyAction, &QAction::triggered, this, slot(&MainWindow::toggleHistoryWindow));
    connect(m.optionsAction, &QAction::triggered, this, slot(&MainWindow::openOptions));
    connect(m.helpMenu, &QMenu::aboutToShow, this, slot(&MainWindow::updateHelpMenu));
    connect(m.userGuideAction, &QAction::triggered, this, slot(&MainWindow::openUserGuide));
    connect(m.libraryGuideAction, &QAction::triggered, this, slot(&MainWindow::openLibraryGuide));
    connect(m.aboutAction, &QAction::triggered, this, slot(&MainWindow::showAbout));
    connect(m.libraryVersionAction, &QAction::triggered, this, slot(&MainWindow::showLibraryVersion));
    connect(m.unitSearchAction, &QAction::triggered, this, slot(&MainWindow::openUnitSearch));
    connect(m.conversionTableAction, &QAction::triggered, this, slot(&MainWindow::openConversionTable));
    connect(m.userUnitsAction, &QAction::triggered, this, slot(&MainWindow::openUserUnits));
    connect(m.reloadUserUnitsAction, &QAction::triggered, this, slot(&MainWindow::reloadUserUnits));
}

void MainWindow::setMessagePanelShown(bool shown) {
    messagePanel_->setVisible(shown);
    mainMenu_.messagePanelAction->setText(ToQString(shown ? texts::kHideMessages : texts::kShowMessages));
}

void MainWindow::toggleMessagePanel() {
    if (!autoSizing_) setAutoSizing(true);
    setMessagePanelShown(!messagePanelVisible());
    fitToContent();
    if (session_.resizeLocked == 0) setAutoSizing(false);
}

// The history item's caption tells what it does next; the history window
// puts it back when closed by its own means.
void MainWindow::toggleHistoryWindow() {
    if (mainMenu_.historyAction->text().contains(ToQString(texts::kShowMark))) {
        mainMenu_.historyAction->setText(ToQString(texts::kCloseHistory));
        historyWindow_->open();
    } else {
        mainMenu_.historyAction->setText(ToQString(texts::kShowHistory));
        historyWindow_->close();
    }
}

void MainWindow::historyWindowClosed() {
    if (mainMenu_.historyAction->text().contains(ToQString(texts::kCloseMark)))
        mainMenu_.historyAction->setText(ToQString(texts::kShowHistory));
}

// The options.
void MainWindow::openOptions() {
    OptionsContext context;
    context.settings = session_.settings;
    context.valueOnly = session_.valueOnly;
    context.library = session_.library.get();
    context.libraryDirectory = FormulaLibraryDirectory(ExtractFileDir(session_.environment.executablePath));
    context.setHistoryLimit = [this](int limit) { session_.history.setLimit(limit); };
    context.setHistoryCaption = [this](const std::string& caption) {
        historyWindow_->setWindowTitle(ToQString(caption));
    };
    // Made for this opening only, and gone again whatever happens.
    OptionsDialog dialog(std::move(context), session_.dialogs, this);
    if (dialog.exec() != QDialog::Accepted) return;
    applyOptions(dialog.choice());
}

void MainWindow::applyOptions(const OptionsChoice& choice) {
    session_.takeOptions(choice);
    setAutoSizing(session_.resizeLocked != 0);
    // With the new numbers-only state and the library as it is still
    // loaded; a text that does not evaluate skips the path and the reload.
    EvaluateConstantTexts(choice.constantTexts, session_.valueOnly, session_.library.get(), session_.constants);
    reloadFormulaLibrary(choice.libraryPath);
}

void MainWindow::reloadFormulaLibrary(const std::string& path) {
    if (session_.reloadFormulaLibrary(path)) messagePanel_->appendPlainText(ToQString(texts::kLibraryReloaded));
}

void MainWindow::updateHelpMenu() {
    // The library's items only when there is a library file to speak of.
    const bool libraryFile = FileExists(session_.libraryFile());
    for (QAction* item : {mainMenu_.libraryGuideAction, mainMenu_.libraryVersionAction}) {
        item->setVisible(libraryFile);
        item->setEnabled(libraryFile);
    }
}

void MainWindow::openUserGuide() {
    if (const std::optional<std::string> help = FindProgramHelp(session_.environment.executablePath)) {
        session_.dialogs.OpenHelp(this, HelpTarget{*help});
        return;
    }
    showBox(ErrorBox(
        WithPlacesLookedIn(texts::kProgramHelpMissing, ProgramHelpPlaces(session_.environment.executablePath))));
}

void MainWindow::openLibraryGuide() {
    const std::string libraryFile = session_.libraryFile();
    const LibraryHelp help = FindLibraryHelp(libraryFile);
    switch (help.kind) {
        case LibraryHelp::OldHelpOnly: showBox(InformationBox(texts::kInstallHtmlHelp)); return;
        case LibraryHelp::Found: session_.dialogs.OpenHelp(this, HelpTarget{help.path}); return;
        case LibraryHelp::Missing:
            showBox(
                ErrorBox(WithPlacesLookedIn(texts::kLibraryHelpMissing, LibraryHelpPlaces(libraryFile))));
            return;
    }
}

void MainWindow::showAbout() {
    showBox(PlainMessage(Joined({texts::kAboutTitle, texts::kAboutTitleBreak, texts::kAboutInvitation,
                                 texts::kAboutLineBreak, texts::kAboutAddress})));
}

void MainWindow::showLibraryVersion() {
    if (!session_.library || !FileExists(session_.libraryFile())) return;
    if (const std::optional<std::string> version = session_.library->Version()) {
        showBox(PlainMessage(Joined({texts::kLibraryVersionPrefix, *version, texts::kLibraryVersionBreak,
                                     texts::kLibraryVersionBreak, texts::kLibraryCredit})));
        return;
    }
    showBox(ErrorBox(texts::kLibraryWithoutVersion, BoxButtons::OkHelp, 3));
}

}  // namespace tanikon::ui
