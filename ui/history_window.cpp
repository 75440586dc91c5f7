/*
 * Keeps a read-only, unwrapped QPlainTextEdit in step with the History model, one text block per
 * line. The constructor fills the list from the model before registering as its observer, and the
 * destructor unregisters it. In between, the model's callbacks add, trim, erase or refill lines,
 * and appends and refills move the caret to the newest line.
 */
#include "ui/history_window.hpp"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStringList>
#include <QTextBlock>
#include <QTextCursor>
#include <QVBoxLayout>

#include "engine/settings/keys.hpp"
#include "ui/qt_text.hpp"
#include "ui/window_font.hpp"

namespace tanikon::ui {

HistoryWindow::HistoryWindow(History& history, QWidget* owner)
    : QWidget(owner, Qt::Window), history_(history) {
    setWindowTitle(QStringLiteral("変換履歴"));
    setFont(DesignFont(kDefaultLogWindowFontSize));
    resize(kDefaultLogWindowWidth, kDefaultLogWindowHeight);

    historyList_ = new QPlainTextEdit(this);
    historyList_->setReadOnly(true);
    historyList_->setLineWrapMode(QPlainTextEdit::NoWrap);
    historyList_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    historyList_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(historyList_);
    assignDesignerNames();

    LinesReplaced();
    history_.setObserver(this);
}

HistoryWindow::~HistoryWindow() { history_.setObserver(nullptr); }

// One text block per line. An empty list still has one empty block, so the
// first line takes that block instead of adding one.
void HistoryWindow::LineAppended(std::size_t trimmed) {
    const QString line = ToQString(history_.Text(history_.size() - 1));
    // The sum is 1 only for a list that was empty before the append. A first line gives 1 + 0,
    // while an append that trims the one old line gives 1 + 1 and takes the else branch.
    if (history_.size() + trimmed == 1) {
        historyList_->setPlainText(line);
    } else {
        QTextCursor end(historyList_->document());
        end.movePosition(QTextCursor::End);
        end.insertBlock();
        end.insertText(line);
    }
    removeTopLines(trimmed);
    showNewestLine();
}

void HistoryWindow::LinesTrimmed(std::size_t count) { removeTopLines(count); }

void HistoryWindow::removeTopLines(std::size_t count) {
    if (count == 0) return;
    QTextCursor top(historyList_->document());
    // Anchored at the start, the cursor selects the first count blocks together with their breaks:
    // count 2 on "a\nb\nc" leaves "c".
    top.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor, static_cast<int>(count));
    top.removeSelectedText();
}

void HistoryWindow::LineErased(std::size_t index) {
    if (history_.empty()) {
        historyList_->clear();
        return;
    }
    // The line with the break before it, or after it for the first line.
    const QTextBlock block = historyList_->document()->findBlockByNumber(static_cast<int>(index));
    QTextCursor line(block);
    if (index == 0) {
        line.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor);
    } else {
        line.movePosition(QTextCursor::PreviousBlock);
        line.movePosition(QTextCursor::EndOfBlock);
        // The selection runs from the end of the previous block to the end of this block's text,
        // since length counts the break: erasing index 2 of "a\nb\nc" removes "\nc".
        line.setPosition(block.position() + block.length() - 1, QTextCursor::KeepAnchor);
    }
    line.removeSelectedText();
}

void HistoryWindow::LinesReplaced() {
    QStringList lines;
    lines.reserve(static_cast<qsizetype>(history_.size()));
    for (const std::string& line : history_.Texts()) lines << ToQString(line);
    historyList_->setPlainText(lines.join(QLatin1Char('\n')));
    showNewestLine();
}

void HistoryWindow::showNewestLine() {
    historyList_->moveCursor(QTextCursor::End);
    // Moving the caret to the end scrolls to the newest line, and the horizontal bar goes back to
    // the left edge.
    historyList_->horizontalScrollBar()->setValue(0);
}

}  // namespace tanikon::ui
