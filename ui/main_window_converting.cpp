// "変換": the window hands its state to the conversion request and shows
// what comes back.
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>
#include <QTabWidget>

#include "catalogue/catalogue.hpp"
#include "ui/history_window.hpp"
#include "ui/main_window.hpp"

namespace tanikon::ui {

// The button always reports errors that escape the conversion.
void MainWindow::convert() { runConversion(EscapedErrors::Show); }

// The button and the unit-change handler both end up here; only the escaped-error mode differs
// between them.
void MainWindow::runConversion(EscapedErrors escaped) {
    const ConversionRequest request = currentRequest();
    showOutcome(RunConversion(request), escaped);
    // The table is refreshed from the same request, even when the conversion failed.
    refreshConversionTable(request);
}

// Takes a snapshot of the window at this moment. The library is passed as library_.get(), not as
// ownership, and the item is -1 when no quantity is checked.
ConversionRequest MainWindow::currentRequest() const {
    ConversionRequest request;
    request.quantities = &catalogue::Directory();
    request.page = tabs_->currentIndex();
    request.item = selectedItem(request.page);
    request.input = inputEdit_->text().toStdString();
    request.from = sourceUnitCombo_->currentIndex();
    request.to = targetUnitCombo_->currentIndex();
    request.display = {resultFormat_, resultDigits_};
    request.historyLimit = history_.limit();
    request.valueOnly = valueOnly_;
    request.library = library_.get();
    request.libraryPath = libraryPath_;
    request.constants = constants_;
    request.previousResult = resultEdit_->text().toStdString();
    return request;
}

void MainWindow::showOutcome(const ConversionOutcome& outcome, EscapedErrors escaped) {
    // The panel keeps its old notes unless the outcome says they changed.
    if (outcome.notesChanged) {
        QStringList notes;
        for (const std::string& note : outcome.notes) notes << QString::fromStdString(note);
        messagePanel_->setPlainText(notes.join(QLatin1Char('\n')));
    }
    if (outcome.error) {
        if (escaped == EscapedErrors::Show) {
            errorHandler_.Show(*outcome.error);
        } else {
            // Not shown; but the result box must not go on showing a value
            // for the unit chosen before as if it were the answer.
            resultEdit_->clear();
        }
        // A failed conversion leaves the history, the message box and the focus untouched.
        return;
    }
    if (outcome.resultText) resultEdit_->setText(QString::fromStdString(*outcome.resultText));
    // A history line is added only when the outcome both asks for it and holds one.
    if (outcome.appendHistory && outcome.historyLine) history_.Append(*outcome.historyLine);
    if (outcome.message) showBox(*outcome.message);
    // Focus moves only after the result and any message box have been shown.
    moveFocus(outcome.focus);
}

void MainWindow::moveFocus(FocusTarget target) {
    switch (target) {
        case FocusTarget::Input: inputEdit_->setFocus(); break;
        case FocusTarget::SourceList: sourceUnitCombo_->setFocus(); break;
        case FocusTarget::TargetList: targetUnitCombo_->setFocus(); break;
        case FocusTarget::None: break;
    }
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
    // Enter presses the default button wherever the focus is.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && convertButton_->isEnabled()) {
        convertButton_->click();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

}  // namespace tanikon::ui
