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
#include "catalogue/unit_table.hpp"
#include "engine/settings/file_io.hpp"
#include "ui/common/qt_text.hpp"
#include "ui/common/texts.hpp"
#include "ui/history/history_window.hpp"
#include "ui/main_window/main_window.hpp"
#include "ui/main_window/unit_chooser.hpp"
#include "ui/widgets/number_edit.hpp"

namespace tanikon::ui {

void MainWindow::runConversion(EscapedErrors escaped, bool unitPicked) {
    const ConversionRequest request = currentRequest();
    // A list without a unit (its unit left the user's units file) has
    // nothing to convert from or to, and no line to log.
    if (request.item >= 0 && (request.from < 0 || request.to < 0)) {
        clearStaleResult();
        if (escaped == EscapedErrors::Show) {
            showBox(PlainMessage(catalogue::kChooseUnitMessage));
            (request.from < 0 ? ui_.sourceUnitCombo : ui_.targetUnitCombo)->setFocus();
        }
        return;
    }
    const ConversionOutcome outcome = RunConversion(request);
    showOutcome(outcome, escaped);
    if (outcome.value) {
        if (unitPicked)
            ui_.unitChooser->unitsTried(request.page, request.item, request.from, request.to);
        else
            ui_.unitChooser->unitsUsed(request.page, request.item, request.from, request.to);
    }
    refreshConversionTable(request);
}

ConversionRequest MainWindow::currentRequest() const {
    ConversionRequest request;
    request.quantities = &catalogue::Directory();
    request.page = ui_.tabs->currentIndex();
    request.item = ui_.unitChooser->selectedItem(request.page);
    request.input = ui_.inputEdit->text().toStdString();
    request.from = ui_.unitChooser->sourceUnit();
    request.to = ui_.unitChooser->targetUnit();
    request.display = session_.options.display();
    request.historyLimit = session_.history.limit();
    request.valueOnly = session_.options.valueOnly;
    request.library = session_.library.get();
    request.libraryPath = session_.libraryFile();
    request.libraryFailure = session_.libraryFailure;
    request.constants = session_.constants;
    request.previousResult = ui_.resultEdit->text().toStdString();
    request.inputLimit = kWindowInputLimit;
    return request;
}

void MainWindow::showOutcome(const ConversionOutcome& outcome, EscapedErrors escaped) {
    if (outcome.notesChanged) {
        QStringList notes;
        for (const std::string& note : outcome.notes) notes << QString::fromStdString(note);
        ui_.messagePanel->setPlainText(notes.join(QLatin1Char('\n')));
        panelHoldsNotes_ = true;
    }
    if (outcome.error) {
        // Shown or not, the result box must not go on showing a value for
        // another input or unit as if it were the answer.
        ui_.resultEdit->clear();
        if (escaped == EscapedErrors::Show) errorHandler_.Show(*outcome.error);
        return;
    }
    // A refused input leaves no result, nor the notes of the one before.
    if (!outcome.value && outcome.focus == FocusTarget::Input) clearStaleResult();
    if (outcome.resultText) ui_.resultEdit->setTextFromStart(QString::fromStdString(*outcome.resultText));
    if (outcome.appendHistory && outcome.historyLine && session_.history.Append(*outcome.historyLine)) {
        notePendingLines();
        if (!logAppendTimer_.isActive()) logAppendTimer_.start();
    }
    if (outcome.message) showBox(*outcome.message);
    switch (outcome.focus) {
        case FocusTarget::Input: ui_.inputEdit->setFocus(); break;
        case FocusTarget::SourceList: ui_.sourceUnitCombo->setFocus(); break;
        case FocusTarget::TargetList: ui_.targetUnitCombo->setFocus(); break;
        case FocusTarget::None: break;
    }
}

void MainWindow::appendLogLines() {
    if (!session_.hasFilePlace() || closed_) return;
    // Never waits: a copy that holds the log only delays the lines, which
    // wait in the list and go at the next try.
    constexpr std::chrono::milliseconds kNoWait{0};
    try {
        session_.historyLog.TakeInRecovered(kNoWait);
        session_.historyLog.AppendUnwritten(session_.history, kNoWait);
    } catch (const LockHeld&) {
        logAppendTimer_.start(kLogRetryMs);
    } catch (const Exception&) {
        // The lines stay unwritten; the close tries again and says why.
    }
    notePendingLines();
    if (WroteWithoutLock() && !toldNoLocks_) {
        toldNoLocks_ = true;
        ui_.messagePanel->appendPlainText(ToQString(texts::kWroteWithoutLock));
    }
}

void MainWindow::notePendingLines() {
    const History& history = session_.history;
    pendingLines_.Set(session_.historyLog.path(),
                      history.unwritten() == 0 ? std::string() : history.EncodedLog(history.size() - history.unwritten()));
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
    // Enter presses the default button wherever the focus is.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && ui_.convertButton->isEnabled()) {
        ui_.convertButton->click();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

}  // namespace tanikon::ui
