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
#include "engine/settings/file_io.hpp"
#include "ui/common/qt_text.hpp"
#include "ui/common/texts.hpp"
#include "ui/history/history_window.hpp"
#include "ui/main_window/main_window.hpp"

namespace tanikon::ui {

void MainWindow::convert() { runConversion(EscapedErrors::Show); }

void MainWindow::runConversion(EscapedErrors escaped) {
    const ConversionRequest request = currentRequest();
    const ConversionOutcome outcome = RunConversion(request);
    showOutcome(outcome, escaped);
    if (outcome.value) unitChooser_->unitsUsed(request.page, request.item, request.from, request.to);
    refreshConversionTable(request);
}

ConversionRequest MainWindow::currentRequest() const {
    ConversionRequest request;
    request.quantities = &catalogue::Directory();
    request.page = tabs_->currentIndex();
    request.item = unitChooser_->selectedItem(request.page);
    request.input = inputEdit_->text().toStdString();
    request.from = unitChooser_->sourceUnit();
    request.to = unitChooser_->targetUnit();
    request.display = session_.display;
    request.historyLimit = session_.history.limit();
    request.valueOnly = session_.valueOnly;
    request.library = session_.library.get();
    request.libraryPath = session_.libraryPath;
    request.libraryFailure = session_.libraryFailure;
    request.constants = session_.constants;
    request.previousResult = resultEdit_->text().toStdString();
    request.inputLimit = kWindowInputLimit;
    return request;
}

void MainWindow::showOutcome(const ConversionOutcome& outcome, EscapedErrors escaped) {
    if (outcome.notesChanged) {
        QStringList notes;
        for (const std::string& note : outcome.notes) notes << QString::fromStdString(note);
        messagePanel_->setPlainText(notes.join(QLatin1Char('\n')));
        panelHoldsNotes_ = true;
    }
    if (outcome.error) {
        if (escaped == EscapedErrors::Show) {
            errorHandler_.Show(*outcome.error);
        } else {
            // Not shown; but the result box must not go on showing a value
            // for the unit chosen before as if it were the answer.
            resultEdit_->clear();
        }
        return;
    }
    if (outcome.resultText) resultEdit_->setTextFromStart(QString::fromStdString(*outcome.resultText));
    if (outcome.appendHistory && outcome.historyLine && session_.history.Append(*outcome.historyLine))
        scheduleLogAppend();
    if (outcome.message) showBox(*outcome.message);
    moveFocus(outcome.focus);
}

void MainWindow::scheduleLogAppend() {
    if (!logAppendTimer_.isActive()) logAppendTimer_.start();
}

void MainWindow::appendLogLines() {
    if (!session_.hasFilePlace() || closed_) return;
    try {
        session_.history.AppendUnwritten(session_.logFilePath);
    } catch (const Exception&) {
        // The lines stay unwritten; the close tries again and says why.
    }
    if (WroteWithoutLock() && !toldNoLocks_) {
        toldNoLocks_ = true;
        messagePanel_->appendPlainText(ToQString(texts::kWroteWithoutLock));
    }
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
