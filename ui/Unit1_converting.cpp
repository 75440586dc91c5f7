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
#include "ui/Unit1.hpp"
#include "ui/Unit3.hpp"

namespace tanikon::ui {

void TForm1::Button3Click() { Convert(EscapedErrors::Show); }

void TForm1::Convert(EscapedErrors escaped) {
    ConversionRequest request;
    request.quantities = &catalogue::Directory();
    request.page = PageControl1->currentIndex();
    request.item = SelectedItem(request.page);
    request.input = Edit3->text().toStdString();
    request.from = ComboBox1->currentIndex();
    request.to = ComboBox2->currentIndex();
    request.resultFormat = resultFormat_;
    request.resultDigits = resultDigits_;
    request.historyLimit = historyLimit_;
    request.valueOnly = valueOnly_;
    request.library = library_.get();
    request.libraryPath = libraryPath_;
    request.constants = constants_;
    request.previousResult = Edit4->text().toStdString();
    ShowOutcome(RunConversion(request), escaped);
}

void TForm1::ShowOutcome(const ConversionOutcome& outcome, EscapedErrors escaped) {
    if (outcome.notesChanged) {
        QStringList notes;
        for (const std::string& note : outcome.notes) notes << QString::fromStdString(note);
        Memo1->setPlainText(notes.join(QLatin1Char('\n')));
    }
    if (outcome.error) {
        if (escaped == EscapedErrors::Show) {
            errorHandler_.Show(*outcome.error);
        } else {
            // Not shown; but the result box must not go on showing a value
            // for the unit chosen before as if it were the answer.
            Edit4->clear();
        }
        return;
    }
    if (outcome.resultText) Edit4->setText(QString::fromStdString(*outcome.resultText));
    if (outcome.appendHistory && outcome.historyLine)
        Form3->AppendHistoryLine(*outcome.historyLine, historyLimit_);
    if (outcome.message) ShowBox(*outcome.message);
    MoveFocus(outcome.focus);
}

void TForm1::MoveFocus(FocusTarget target) {
    switch (target) {
        case FocusTarget::Input: Edit3->setFocus(); break;
        case FocusTarget::SourceList: ComboBox1->setFocus(); break;
        case FocusTarget::TargetList: ComboBox2->setFocus(); break;
        case FocusTarget::None: break;
    }
}

void TForm1::keyPressEvent(QKeyEvent* event) {
    // Enter presses the default button wherever the focus is.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && Button3->isEnabled()) {
        Button3->click();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

}  // namespace tanikon::ui
