/*
 * Shows the History model's lines in a read-only scroll area that lays out and paints every
 * visible line itself, with a caret and a selection held as two TextPlaces, anchor_ and caret_.
 * The vertical scroll bar counts rows and the horizontal one counts pixels; widest_ sets the
 * horizontal range and only grows, except when the whole list is measured again. The model's
 * notifications LineAppended, LinesTrimmed, LineErased and LinesReplaced shift and clamp the
 * places and scroll position, then refresh the bars. Keys and the mouse become TextPlaces through
 * moved and placeAt, and then go through moveCaret. Two timers drive the caret's blinking and
 * scrolling while a drag is held outside the view.
 */
#include "ui/widgets/history_list_view.hpp"

#include <QAccessible>
#include <QClipboard>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleHints>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <QTimerEvent>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "ui/common/qt_text.hpp"
#include "ui/widgets/history_list_accessible.hpp"
#include "ui/widgets/number_span.hpp"

namespace tanikon::ui {

namespace {

// Space between the text and the viewport's edges, as a text box leaves.
constexpr int kSideMargin = 4;
constexpr int kTopMargin = 2;
// A drag held outside the rows extends the selection again at this interval.
constexpr int kDragScrollInterval = 50;  // ms

// Lines measured for the horizontal range when the list is filled anew.
constexpr std::size_t kWidthCandidates = 8;
// A line is drawn up to this many bytes: wider than any screen.
constexpr std::size_t kMaxShownBytes = 4096;

}  // namespace

// LinesReplaced at the end measures the lines, sets the scroll bars and puts the caret after the
// newest line, as a freshly filled list has it.
HistoryListView::HistoryListView(const History& history, QWidget* parent)
    : QAbstractScrollArea(parent), history_(history) {
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setCursor(Qt::IBeamCursor);
    InstallHistoryListAccessibility();
    LinesReplaced();
}

// ObjectReorder tells screen readers that the list's children changed. The event is skipped when
// no accessibility client is active.
void HistoryListView::announceLines() {
    if (!QAccessible::isActive()) return;
    QAccessibleEvent changed(this, QAccessible::ObjectReorder);
    QAccessible::updateAccessibility(&changed);
}

// The model's lines. The scroll bars count in rows vertically and in
// pixels horizontally; a list beyond INT_MAX lines is not reachable anyway.

int HistoryListView::lineCount() const {
    // Counts above INT_MAX are capped, because the scroll bars and TextPlace use int.
    return static_cast<int>(std::min<std::size_t>(history_.size(), INT_MAX));
}

QString HistoryListView::lineText(int line) const {
    return ToQString(history_.Text(static_cast<std::size_t>(line)));
}

// Caret and selection columns index into this truncated text. Copying and reading aloud use
// lineText, the full line.
QString HistoryListView::shownText(int line) const {
    return ToQString(history_.TextStart(static_cast<std::size_t>(line), kMaxShownBytes));
}

// One line, never wrapped: the last line of a layout takes all its text.
void HistoryListView::layOut(QTextLayout& layout, int line) const {
    // Nothing is cached: each measurement or paint lays its line out again from the model.
    layout.setText(shownText(line));
    layout.setFont(font());
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
}

int HistoryListView::firstRow() const { return verticalScrollBar()->value(); }

// At least 1, so the divisions by the row height elsewhere can never divide by zero.
int HistoryListView::rowHeight() const { return std::max(1, QFontMetrics(font()).lineSpacing()); }

int HistoryListView::rowsPerPage() const {
    // A viewport 300 pixels high with rows of 15 holds (300-2)/15=19 rows. The result is never
    // below 1.
    return std::max(1, (viewport()->height() - kTopMargin) / rowHeight());
}

qreal HistoryListView::xOf(TextPlace place) const {
    // A line outside the list reports x 0, so xOf is safe on an empty list.
    if (place.line < 0 || place.line >= lineCount()) return 0;
    QTextLayout layout;
    layOut(layout, place.line);
    return layout.lineAt(0).cursorToX(place.column);
}

QPoint HistoryListView::pointOf(TextPlace place) const {
    const int y = kTopMargin + (place.line - firstRow()) * rowHeight() + rowHeight() / 2;
    return {kSideMargin - horizontalScrollBar()->value() + static_cast<int>(std::lround(xOf(place))), y};
}

// The caret and the selection.

std::optional<std::size_t> HistoryListView::caretLine() const {
    // The earlier of anchor and caret is taken, so with a selection this is the line where the
    // selection starts.
    if (lineCount() == 0) return std::nullopt;
    return static_cast<std::size_t>(std::min(anchor_, caret_).line);
}

QString HistoryListView::selectedText() const {
    if (!hasSelection()) return {};
    const auto [from, to] = std::minmax(anchor_, caret_);
    if (from.line == to.line) return lineText(from.line).mid(from.column, to.column - from.column);
    QString text = lineText(from.line).mid(from.column);
    for (int line = from.line + 1; line < to.line; ++line) text += QLatin1Char('\n') + lineText(line);
    return text + QLatin1Char('\n') + lineText(to.line).left(to.column);
}

void HistoryListView::select(TextPlace anchor, TextPlace caret) {
    anchor_ = anchor;
    caret_ = caret;
    // Clamping first lets callers pass places past the end, such as endPlace of a list that has
    // since shrunk.
    clampPlaces();
    moveCaret(caret_, true);
}

void HistoryListView::widenSelectionToNumbers() {
    // Only a selection within a single line is widened.
    if (!hasSelection() || anchor_.line != caret_.line) return;
    const TextSpan span = WidenedToNumbers(shownText(caret_.line), {anchor_.column, caret_.column});
    const bool forward = anchor_ < caret_;
    // The selection keeps its direction: a forward selection is anchored at span.start and its
    // caret goes to span.end.
    select({caret_.line, forward ? span.start : span.end}, {caret_.line, forward ? span.end : span.start});
}

void HistoryListView::selectAll() { select({}, endPlace()); }

// Without a selection the clipboard is left untouched.
void HistoryListView::copy() const {
    if (hasSelection()) QGuiApplication::clipboard()->setText(selectedText());
}

// Where the desktop has a selection clipboard, the selection goes there too.
void HistoryListView::offerSelection() const {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (clipboard->supportsSelection() && hasSelection()) clipboard->setText(selectedText(), QClipboard::Selection);
}

TextPlace HistoryListView::endPlace() const {
    const int count = lineCount();
    if (count == 0) return {};
    // The end is measured in shown text, matching the columns the caret can take.
    return {count - 1, static_cast<int>(shownText(count - 1).size())};
}

void HistoryListView::clampPlaces() {
    const int count = lineCount();
    for (TextPlace* place : {&caret_, &anchor_}) {
        // In an empty list both places collapse to the default place.
        if (count == 0) {
            *place = {};
            continue;
        }
        place->line = std::clamp(place->line, 0, count - 1);
        // The line is clamped first, because the column limit depends on which line the place ends
        // up on.
        place->column = std::clamp(place->column, 0, static_cast<int>(shownText(place->line).size()));
    }
}

// Computes a target place without changing any state. Up, down and page moves go to the same pixel
// column caretX_ on the target line, so passing a short line does not lose the column.
TextPlace HistoryListView::moved(Move move) const {
    const int count = lineCount();
    if (count == 0) return {};
    QTextLayout layout;
    layOut(layout, caret_.line);
    const int length = static_cast<int>(layout.text().size());
    auto onLine = [&](int line) {
        line = std::clamp(line, 0, count - 1);
        QTextLayout target;
        layOut(target, line);
        return TextPlace{line, target.lineAt(0).xToCursor(caretX_)};
    };
    switch (move) {
        case Move::PreviousChar:
        case Move::PreviousWord:
            if (caret_.column > 0)
                return {caret_.line, layout.previousCursorPosition(caret_.column, move == Move::PreviousWord
                                                                                      ? QTextLayout::SkipWords
                                                                                      : QTextLayout::SkipCharacters)};
            // At the very start of the text the caret stays where it is; otherwise it wraps to the
            // end of the previous line.
            if (caret_.line == 0) return caret_;
            return {caret_.line - 1, static_cast<int>(shownText(caret_.line - 1).size())};
        case Move::NextChar:
        case Move::NextWord:
            if (caret_.column < length)
                return {caret_.line, layout.nextCursorPosition(caret_.column, move == Move::NextWord
                                                                                  ? QTextLayout::SkipWords
                                                                                  : QTextLayout::SkipCharacters)};
            // At the very end it stays put; otherwise it wraps to column 0 of the next line.
            if (caret_.line == count - 1) return caret_;
            return {caret_.line + 1, 0};
        case Move::PreviousLine: return onLine(caret_.line - 1);
        case Move::NextLine: return onLine(caret_.line + 1);
        // Page moves go rowsPerPage lines, clamped to the list by onLine.
        case Move::PreviousPage: return onLine(caret_.line - rowsPerPage());
        case Move::NextPage: return onLine(caret_.line + rowsPerPage());
        case Move::StartOfLine: return {caret_.line, 0};
        case Move::EndOfLine: return {caret_.line, length};
        case Move::StartOfText: return {};
        case Move::EndOfText: return endPlace();
    }
    return caret_;
}

// With extend false the anchor follows and the selection collapses. keepColumnX keeps the
// remembered pixel column during vertical moves. Scrolling comes before the repaint, so the caret
// is drawn where it ends up.
void HistoryListView::moveCaret(TextPlace to, bool extend, bool keepColumnX) {
    caret_ = to;
    if (!extend) anchor_ = to;
    if (!keepColumnX) caretX_ = xOf(caret_);
    ensureCaretVisible();
    restartBlinking();
    viewport()->update();
}

TextPlace HistoryListView::placeAt(QPoint point) const {
    const int count = lineCount();
    if (count == 0) return {};
    // floor keeps points above the rows negative. With a top margin of 2 and rows of 15, y -40
    // gives offset -3, so drag scrolling speeds up with distance.
    const int offset = static_cast<int>(std::floor(static_cast<double>(point.y() - kTopMargin) / rowHeight()));
    const int line = std::clamp(firstRow() + offset, 0, count - 1);
    QTextLayout layout;
    layOut(layout, line);
    // Turns the viewport x into an x in the line, allowing for horizontal scroll and the side
    // margin.
    const qreal x = point.x() + horizontalScrollBar()->value() - kSideMargin;
    return {line, layout.lineAt(0).xToCursor(x)};
}

// The word under the pointer, as a double click picks a number.
void HistoryListView::selectWordAt(QPoint point) {
    const TextPlace place = placeAt(point);
    // placeAt already returns the default place for an empty list; the early return avoids laying
    // out a line that does not exist.
    if (lineCount() == 0) return;
    QTextLayout layout;
    layOut(layout, place.line);
    const QString& text = layout.text();
    // CursorOnCharacter gives the character under the pointer rather than the nearest boundary, so
    // a click on a character's right half still picks that character.
    const int under = layout.lineAt(0).xToCursor(point.x() + horizontalScrollBar()->value() - kSideMargin,
                                                 QTextLine::CursorOnCharacter);
    // A double click past the line's end only places the caret.
    if (under < 0 || under >= text.size()) {
        moveCaret(place, false);
        return;
    }
    // A number is taken whole, sign and exponent included.
    if (const std::optional<TextSpan> number = NumberAt(text, under)) {
        anchor_ = {place.line, number->start};
        moveCaret({place.line, number->end}, true);
        return;
    }
    QTextBoundaryFinder words(QTextBoundaryFinder::Word, text);
    words.setPosition(under);
    // If the pointer's character begins a word, the word starts there; otherwise it starts at the
    // previous boundary.
    const qsizetype start = words.isAtBoundary() ? under : words.toPreviousBoundary();
    words.setPosition(under);
    qsizetype end = words.toNextBoundary();
    // toNextBoundary returns -1 when there is none, and the word then runs to the end of the text.
    if (end < 0) end = text.size();
    anchor_ = {place.line, static_cast<int>(std::max<qsizetype>(start, 0))};
    moveCaret({place.line, static_cast<int>(end)}, true);
}

void HistoryListView::extendDragTo(QPoint point) { moveCaret(placeAt(point), true); }

// Scrolling.

void HistoryListView::ensureCaretVisible() {
    if (lineCount() == 0) return;
    QScrollBar* rows = verticalScrollBar();
    const int page = rowsPerPage();
    if (caret_.line < rows->value())
        rows->setValue(caret_.line);
    else if (caret_.line >= rows->value() + page)
        rows->setValue(caret_.line - page + 1);

    QTextLayout layout;
    layOut(layout, caret_.line);
    // The caret's line may be wider than widest_ allows, and the range has to cover it before the
    // caret can be scrolled into view.
    widenTo(layout.lineAt(0).naturalTextWidth());
    QScrollBar* columns = horizontalScrollBar();
    const int x = kSideMargin + static_cast<int>(std::lround(layout.lineAt(0).cursorToX(caret_.column)));
    const int width = viewport()->width();
    // The caret is kept at least kSideMargin inside both edges of the viewport.
    if (x < columns->value() + kSideMargin)
        columns->setValue(x - kSideMargin);
    else if (x > columns->value() + width - kSideMargin)
        columns->setValue(x - width + kSideMargin);
}

void HistoryListView::showNewestLine() {
    // Any selection collapses at the end of the newest line, and the view scrolls to the bottom
    // and back to the left edge.
    caret_ = anchor_ = endPlace();
    caretX_ = xOf(caret_);
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
    horizontalScrollBar()->setValue(0);
    restartBlinking();
    viewport()->update();
}

void HistoryListView::updateScrollBars() {
    QScrollBar* rows = verticalScrollBar();
    const int page = rowsPerPage();
    // 100 lines with a page of 19 give the range 0 to 81, so the last page is full.
    rows->setRange(0, std::max(0, lineCount() - page));
    rows->setPageStep(page);
    rows->setSingleStep(1);

    QScrollBar* columns = horizontalScrollBar();
    const int width = viewport()->width();
    // The range covers the widest known line plus both side margins.
    columns->setRange(0, std::max(0, widest_ + 2 * kSideMargin - width));
    columns->setPageStep(std::max(1, width));
    columns->setSingleStep(std::max(1, QFontMetrics(font()).averageCharWidth() * 2));
}

// The horizontal range must cover the widest line, but measuring a million
// lines takes seconds. A line's width follows its length, so a filled list
// measures only the few lines with the most bytes; any line that turns out
// wider (narrow bytes, or this run's UTF-8 against stored code page 932)
// widens the range once it is drawn or reached by the caret, as does every
// new line. The range shrinks only when the list is filled anew.
void HistoryListView::remeasureWidestLine() {
    // Keeps up to kWidthCandidates byte sizes in descending order. When the list is full, a line
    // no longer than the shortest kept one is skipped; otherwise the shortest is dropped and the
    // new one is inserted after any equal sizes.
    std::vector<std::pair<std::size_t, int>> longest;  // bytes and line, longest first
    const int count = lineCount();
    for (int line = 0; line < count; ++line) {
        const std::size_t bytes = history_.ByteSize(static_cast<std::size_t>(line));
        if (longest.size() == kWidthCandidates && bytes <= longest.back().first) continue;
        if (longest.size() == kWidthCandidates) longest.pop_back();
        const auto at = std::find_if(longest.begin(), longest.end(), [&](const auto& c) { return c.first < bytes; });
        longest.insert(at, {bytes, line});
    }
    // The only place widest_ is reset, and so the only way the horizontal range can shrink.
    widest_ = 0;
    QTextLayout layout;
    for (const auto& candidate : longest) {
        layOut(layout, candidate.second);
        widest_ = std::max(widest_, static_cast<int>(std::ceil(layout.lineAt(0).naturalTextWidth())));
    }
}

// Only grows the range: a narrower width does not touch widest_ or the bars.
void HistoryListView::widenTo(qreal width) {
    const int pixels = static_cast<int>(std::ceil(width));
    if (pixels <= widest_) return;
    widest_ = pixels;
    updateScrollBars();
}

// Following the model.

void HistoryListView::LineAppended(std::size_t trimmed) {
    // trimmed counts lines dropped from the top in the same change. They are dropped first, so
    // lineCount()-1 is the new line when it is measured.
    announceLines();
    dropTopLines(trimmed);
    if (lineCount() > 0) {
        QTextLayout layout;
        layOut(layout, lineCount() - 1);
        widenTo(layout.lineAt(0).naturalTextWidth());
    }
    updateScrollBars();
    showNewestLine();
}

void HistoryListView::LinesTrimmed(std::size_t count) {
    announceLines();
    dropTopLines(count);
    updateScrollBars();
    viewport()->update();
}

// Places on a dropped line go to the default place, and the others move up by the number dropped.
// The scroll value follows, and the scroll bar clamps it at 0.
void HistoryListView::dropTopLines(std::size_t count) {
    if (count == 0) return;
    const int dropped = static_cast<int>(std::min<std::size_t>(count, INT_MAX));
    for (TextPlace* place : {&caret_, &anchor_}) {
        if (place->line >= dropped)
            place->line -= dropped;
        else
            *place = {};
    }
    verticalScrollBar()->setValue(firstRow() - dropped);
    clampPlaces();
}

// Places after the erased line move up one line, and a place on it moves to column 0 of the line
// that now has its index. clampPlaces then fixes a place that fell off the end.
void HistoryListView::LineErased(std::size_t index) {
    announceLines();
    const int erased = static_cast<int>(std::min<std::size_t>(index, INT_MAX));
    for (TextPlace* place : {&caret_, &anchor_}) {
        if (place->line > erased)
            --place->line;
        else if (place->line == erased)
            place->column = 0;
    }
    if (firstRow() > erased) verticalScrollBar()->setValue(firstRow() - 1);
    clampPlaces();
    updateScrollBars();
    viewport()->update();
}

// The full refresh after the model was refilled: every width is measured again and the view jumps
// to the newest line.
void HistoryListView::LinesReplaced() {
    announceLines();
    remeasureWidestLine();
    updateScrollBars();
    showNewestLine();
}

// Events.

bool HistoryListView::event(QEvent* event) {
    // Copying and selecting all are the list's own, as in a text box.
    if (event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Accepting the override makes Qt deliver these keys to keyPressEvent instead of to a
        // window shortcut bound to the same keys.
        if (key == QKeySequence::Copy || key == QKeySequence::SelectAll) {
            event->accept();
            return true;
        }
    }
    return QAbstractScrollArea::event(event);
}

void HistoryListView::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    const QPalette::ColorGroup group = isActiveWindow() ? QPalette::Active : QPalette::Inactive;
    const QPalette& colours = palette();
    painter.setPen(colours.color(group, QPalette::Text));
    QTextCharFormat selected;
    selected.setBackground(colours.brush(group, QPalette::Highlight));
    selected.setForeground(colours.brush(group, QPalette::HighlightedText));
    const auto [from, to] = std::minmax(anchor_, caret_);
    const int height = rowHeight();
    const int lineBreakWidth = QFontMetrics(font()).horizontalAdvance(QLatin1Char(' '));
    const int caretWidth = style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, this);

    const int first = firstRow();
    // The +2 covers a partly visible row at the bottom and the remainder of the division: 300/15
    // gives rows first to first+21.
    const int last = std::min(lineCount(), first + viewport()->height() / height + 2);
    QTextLayout layout;
    qreal widest = 0;
    for (int line = first; line < last; ++line) {
        layOut(layout, line);
        const QTextLine row = layout.lineAt(0);
        // origin is the top of the row in viewport coordinates, shifted left by the horizontal
        // scroll.
        const QPointF origin(kSideMargin - horizontalScrollBar()->value(), kTopMargin + (line - first) * height);
        QList<QTextLayout::FormatRange> selections;
        if (hasSelection() && from.line <= line && line <= to.line) {
            const int start = line == from.line ? from.column : 0;
            const int end = line == to.line ? to.column : static_cast<int>(layout.text().size());
            selections.append({start, end - start, selected});
            // For a line inside a multi-line selection, a space-wide cell after its text is
            // highlighted to stand for the selected line break.
            if (line < to.line)  // its line break is selected too
                painter.fillRect(QRectF(origin.x() + row.naturalTextWidth(), origin.y(), lineBreakWidth, height),
                                 selected.background());
        }
        layout.draw(&painter, origin, selections);
        // The caret is drawn only during the visible half of the blink, and only on the caret's
        // line.
        if (caretShown_ && line == caret_.line) layout.drawCursor(&painter, origin, caret_.column, caretWidth);
        widest = std::max(widest, row.naturalTextWidth());
    }
    painter.end();
    // The painter is finished before widenTo, which may change the scroll bars. A drawn line that
    // is wider than measured widens the range here.
    widenTo(widest);
}

// A list that showed its newest line still does: the window opens at its
// stored size after the lines are in.
void HistoryListView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    QScrollBar* rows = verticalScrollBar();
    // This is read before updateScrollBars, because the new range moves the maximum.
    const bool atNewest = rows->value() == rows->maximum();
    updateScrollBars();
    if (atNewest) rows->setValue(rows->maximum());
}

void HistoryListView::changeEvent(QEvent* event) {
    QAbstractScrollArea::changeEvent(event);
    // A new font changes every line's width and the row height, so the widths are measured again.
    if (event->type() == QEvent::FontChange) {
        remeasureWidestLine();
        updateScrollBars();
        viewport()->update();
    }
}

void HistoryListView::keyPressEvent(QKeyEvent* event) {
    if (event == QKeySequence::Copy) {
        // Before copying, a selection inside one line is widened by widenSelectionToNumbers.
        widenSelectionToNumbers();
        copy();
        return;
    }
    if (event == QKeySequence::SelectAll) {
        selectAll();
        offerSelection();
        return;
    }
    struct Binding {
        QKeySequence::StandardKey move;
        QKeySequence::StandardKey select;
        Move movement;
    };
    // Each movement pairs a plain key with a select key; the select key extends the selection from
    // the anchor.
    static constexpr Binding kBindings[] = {
        {QKeySequence::MoveToPreviousChar, QKeySequence::SelectPreviousChar, Move::PreviousChar},
        {QKeySequence::MoveToNextChar, QKeySequence::SelectNextChar, Move::NextChar},
        {QKeySequence::MoveToPreviousWord, QKeySequence::SelectPreviousWord, Move::PreviousWord},
        {QKeySequence::MoveToNextWord, QKeySequence::SelectNextWord, Move::NextWord},
        {QKeySequence::MoveToPreviousLine, QKeySequence::SelectPreviousLine, Move::PreviousLine},
        {QKeySequence::MoveToNextLine, QKeySequence::SelectNextLine, Move::NextLine},
        {QKeySequence::MoveToPreviousPage, QKeySequence::SelectPreviousPage, Move::PreviousPage},
        {QKeySequence::MoveToNextPage, QKeySequence::SelectNextPage, Move::NextPage},
        {QKeySequence::MoveToStartOfLine, QKeySequence::SelectStartOfLine, Move::StartOfLine},
        {QKeySequence::MoveToEndOfLine, QKeySequence::SelectEndOfLine, Move::EndOfLine},
        {QKeySequence::MoveToStartOfDocument, QKeySequence::SelectStartOfDocument, Move::StartOfText},
        {QKeySequence::MoveToEndOfDocument, QKeySequence::SelectEndOfDocument, Move::EndOfText},
    };
    for (const Binding& binding : kBindings) {
        const bool move = event->matches(binding.move);
        if (!move && !event->matches(binding.select)) continue;
        const Move movement = binding.movement;
        // Vertical moves keep caretX_, so the caret returns to its pixel column after passing
        // shorter lines.
        const bool vertical = movement == Move::PreviousLine || movement == Move::NextLine ||
                              movement == Move::PreviousPage || movement == Move::NextPage;
        // A page key turns the page as well as moving the caret.
        if (movement == Move::PreviousPage) verticalScrollBar()->setValue(firstRow() - rowsPerPage());
        if (movement == Move::NextPage) verticalScrollBar()->setValue(firstRow() + rowsPerPage());
        moveCaret(moved(movement), !move, vertical);
        if (!move) offerSelection();
        return;
    }
    QAbstractScrollArea::keyPressEvent(event);
}

void HistoryListView::mousePressEvent(QMouseEvent* event) {
    // Other buttons are ignored and leave the selection alone.
    if (event->button() != Qt::LeftButton) return;
    // Shift extends the selection from the existing anchor instead of starting a new one.
    moveCaret(placeAt(event->position().toPoint()), event->modifiers() & Qt::ShiftModifier);
    dragging_ = true;
}

void HistoryListView::mouseMoveEvent(QMouseEvent* event) {
    // Only a drag that began with a left press in this list moves the caret.
    if (!dragging_ || !(event->buttons() & Qt::LeftButton)) return;
    dragPoint_ = event->position().toPoint();
    extendDragTo(dragPoint_);
    // Held above or below the rows, the list keeps scrolling.
    if (dragPoint_.y() < 0 || dragPoint_.y() >= viewport()->height())
        dragScrollTimer_.start(kDragScrollInterval, this);
    else
        dragScrollTimer_.stop();
}

void HistoryListView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    dragging_ = false;
    dragScrollTimer_.stop();
    // A finished drag offers the selection to the desktop's selection clipboard.
    offerSelection();
}

void HistoryListView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    selectWordAt(event->position().toPoint());
    // Clearing dragging_ keeps a move after the double click from shrinking the picked word.
    dragging_ = false;
}

void HistoryListView::focusInEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusInEvent(event);
    restartBlinking();
}

void HistoryListView::focusOutEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusOutEvent(event);
    // Without the focus the caret is hidden and stops blinking.
    blinkTimer_.stop();
    caretShown_ = false;
    viewport()->update();
}

void HistoryListView::restartBlinking() {
    if (!hasFocus()) return;
    // The caret shows at once after any move. A flash time of 1000 ms toggles it every 500 ms; a
    // flash time below 2 stops the timer and leaves it shown.
    caretShown_ = true;
    const int flashTime = QGuiApplication::styleHints()->cursorFlashTime();
    if (flashTime >= 2)
        blinkTimer_.start(flashTime / 2, this);
    else
        blinkTimer_.stop();
}

void HistoryListView::timerEvent(QTimerEvent* event) {
    if (event->timerId() == blinkTimer_.timerId()) {
        caretShown_ = !caretShown_;
        viewport()->update();
    } else if (event->timerId() == dragScrollTimer_.timerId()) {
        // The drag point lies outside the rows here, so each tick places the caret beyond the
        // visible rows and moveCaret scrolls toward it.
        extendDragTo(dragPoint_);
    } else {
        QAbstractScrollArea::timerEvent(event);
    }
}

}  // namespace tanikon::ui
