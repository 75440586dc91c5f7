#pragma once
// The history's lines as read-only text, one line per row, drawn straight
// from the model: only the rows in sight are laid out and painted, and no
// line is copied, so a list of a million lines costs what the model holding
// them costs. A caret and a selection by mouse and keys, as in a read-only
// text box; Ctrl+C copies, a number cut by the selection whole.
//
// The view is the model's observer: it keeps its caret, selection and
// scrolling in step with appends, trims and erasures.
#include <cstddef>
#include <optional>

#include <QAbstractScrollArea>
#include <QBasicTimer>
#include <QPoint>
#include <QString>

#include "engine/history/history.hpp"

class QTextLayout;

namespace tanikon::ui {

// A place in the text: a line and a position (in UTF-16 units) in it.
struct TextPlace {
    int line = 0;
    int column = 0;
    auto operator<=>(const TextPlace&) const = default;
};

class HistoryListView : public QAbstractScrollArea, public HistoryObserver {
public:
    explicit HistoryListView(const History& history, QWidget* parent = nullptr);

    // The line that holds the caret, or the selection's start when there
    // is a selection; nothing in an empty list.
    std::optional<std::size_t> caretLine() const;
    TextPlace caret() const { return caret_; }
    bool hasSelection() const { return anchor_ != caret_; }
    // Exactly the characters selected, blanks included; lines joined by '\n'.
    QString selectedText() const;
    // Selects from anchor to caret (the caret's end is the one that moves).
    void select(TextPlace anchor, TextPlace caret);
    // A selection within one line that cuts into a number grows to take
    // it whole: a number cut at its exponent is another number.
    void widenSelectionToNumbers();
    void selectAll();
    void copy() const;

    int lineCount() const;
    // The whole line, for copying and for a screen reader.
    QString lineText(int line) const;

    int rowHeight() const;
    // Rows that fit the viewport whole; at least one.
    int rowsPerPage() const;
    // Where a place is drawn: its x and the middle of its row, in viewport
    // coordinates.
    QPoint pointOf(TextPlace place) const;

    // Following the model.
    void LineAppended(std::size_t trimmed) override;
    void LinesTrimmed(std::size_t count) override;
    void LineErased(std::size_t index) override;
    void LinesReplaced() override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    enum class Move {
        PreviousChar, NextChar, PreviousWord, NextWord, PreviousLine, NextLine,
        PreviousPage, NextPage, StartOfLine, EndOfLine, StartOfText, EndOfText,
    };

    // The part of the line that is drawn, measured and walked by the caret:
    // a line of megabytes froze the window while it was laid out.
    QString shownText(int line) const;
    void layOut(QTextLayout& layout, int line) const;
    // A place's x from the start of its line's text.
    qreal xOf(TextPlace place) const;
    int firstRow() const;

    TextPlace moved(Move move) const;
    TextPlace endPlace() const;
    TextPlace placeAt(QPoint point) const;
    void moveCaret(TextPlace to, bool extend, bool keepColumnX = false);
    void selectWordAt(QPoint point);
    void extendDragTo(QPoint point);

    void ensureCaretVisible();
    void showNewestLine();
    void updateScrollBars();
    void remeasureWidestLine();
    void widenTo(qreal width);
    void restartBlinking();
    // Tells a screen reader that the lines changed.
    void announceLines();
    void offerSelection() const;

    // Keeps a place on its line after lines leave the list; the place of
    // an erased line moves to the row that takes its place.
    void dropTopLines(std::size_t count);
    void clampPlaces();

    const History& history_;
    TextPlace caret_;
    TextPlace anchor_;
    qreal caretX_ = 0;  // the x that up and down keep
    int widest_ = 0;    // see remeasureWidestLine()
    bool caretShown_ = false;
    bool dragging_ = false;
    QPoint dragPoint_;
    QBasicTimer blinkTimer_;
    QBasicTimer dragScrollTimer_;
};

}  // namespace tanikon::ui
