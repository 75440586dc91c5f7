// The view menu's commands on the window itself: the message panel, the
// history window, and what the window takes over from the options.
#include <QAction>
#include <QPlainTextEdit>

#include "engine/constants/constant_texts.hpp"
#include "engine/settings/paths.hpp"
#include "engine/text/file_names.hpp"
#include "ui/common/qt_text.hpp"
#include "ui/common/texts.hpp"
#include "ui/history/history_window.hpp"
#include "ui/main_window/main_window.hpp"
#include "ui/main_window/unit_chooser.hpp"
#include "ui/options/options_dialog.hpp"

namespace tanikon::ui {

void MainWindow::setMessagePanelShown(bool shown) {
    ui_.messagePanel->setVisible(shown);
    ui_.mainMenu.item("W1")->setText(ToQString(shown ? texts::kHideMessages : texts::kShowMessages));
}

void MainWindow::toggleMessagePanel() {
    if (!autoSizing_) setAutoSizing(true);
    setMessagePanelShown(!messagePanelVisible());
    fitToContent();
    if (session_.options.resizeLocked == 0) setAutoSizing(false);
}

// The history item's caption tells what it does next; the history window
// puts it back when closed by its own means.
void MainWindow::toggleHistoryWindow() {
    QAction* item = ui_.mainMenu.item("N8");
    if (item->text().contains(ToQString(texts::kShowMark))) {
        item->setText(ToQString(texts::kCloseHistory));
        historyWindow_->open();
    } else {
        item->setText(ToQString(texts::kShowHistory));
        historyWindow_->close();
    }
}

void MainWindow::openOptions() {
    OptionsContext context;
    context.settings = session_.settings;
    context.valueOnly = session_.options.valueOnly;
    context.library = session_.library.get();
    context.libraryDirectory = FormulaLibraryDirectory(ExtractFileDir(session_.environment.executablePath));
    // Made for this opening only, and gone again whatever happens.
    OptionsDialog dialog(std::move(context), session_.dialogs, this);
    connect(&dialog, &OptionsDialog::historyLimitChosen, this, [this](int limit) { session_.history.setLimit(limit); });
    connect(&dialog, &OptionsDialog::historyCaptionChosen, historyWindow_, &QWidget::setWindowTitle);
    if (dialog.exec() != QDialog::Accepted) return;
    applyOptions(dialog.choice());
}

void MainWindow::applyOptions(const OptionsChoice& choice) {
    const bool recentUnitsWere = session_.options.showRecentUnits;
    session_.takeOptions(choice.options);
    if (session_.options.showRecentUnits != recentUnitsWere)
        ui_.unitChooser->refillUnitLists(ui_.unitChooser->chosenUnits());
    setAutoSizing(session_.options.resizeLocked != 0);
    // With the new numbers-only state and the library as it is still
    // loaded; a text that does not evaluate skips the path and the reload.
    EvaluateConstantTexts(choice.constantTexts, session_.options.valueOnly, session_.library.get(),
                          session_.constants);
    // The library is freed and, unless only numbers are accepted, loaded again.
    if (session_.reloadFormulaLibrary(choice.options.libraryPath))
        ui_.messagePanel->appendPlainText(ToQString(texts::kLibraryReloaded));
}

}  // namespace tanikon::ui
