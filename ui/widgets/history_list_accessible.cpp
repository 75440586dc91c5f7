/*
 * Describes a self-drawn history list to accessibility clients as a List whose children are its
 * rows. The factory Describe hands out a ListAccessible for each HistoryListView. That object
 * creates a LineAccessible for a row the first time a client asks for it, registers it, and caches
 * its Id by row until the ListAccessible is destroyed. Each line answers its text, place and state
 * by asking the view about its row, so it always reflects whatever line now sits at that row.
 */
#include "ui/widgets/history_list_accessible.hpp"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QScrollBar>

#include <map>

#include "ui/widgets/history_list_view.hpp"

namespace tanikon::ui {

namespace {

class ListAccessible;

// One line, known by its row: made when a reader asks for it, and kept
// until the list goes.
class LineAccessible : public QAccessibleInterface {
public:
    // A line stores only its row number, so after lines are trimmed or erased the same interface
    // describes whichever line now has that index.
    LineAccessible(HistoryListView* view, int row) : view_(view), row_(row) {}

    // The QPointer becomes null when the view is destroyed, and a row at or past lineCount no
    // longer exists; in either case the line answers as invalid.
    bool isValid() const override { return view_ && row_ < view_->lineCount(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return view_ ? view_->window()->windowHandle() : nullptr; }
    // The parent is whatever interface Qt holds for the view, which comes from this file's
    // factory.
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(view_.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::ListItem; }

    QString text(QAccessible::Text kind) const override {
        if (!isValid() || kind != QAccessible::Name) return {};
        return view_->lineText(row_);
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override {
        if (!isValid()) return {};
        const QWidget* viewport = view_->viewport();
        // pointOf gives the vertical middle of the row, so subtracting half a row gives its top.
        // With a top margin of 2, rows of 15 and the row two below the first shown, the middle is
        // 2+30+7=39 and the top is 32.
        const int top = view_->pointOf({row_, 0}).y() - view_->rowHeight() / 2;
        return QRect(viewport->mapToGlobal(QPoint(0, top)), QSize(viewport->width(), view_->rowHeight()));
    }

    QAccessible::State state() const override {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        state.selectable = true;
        state.focusable = true;
        const int first = view_->verticalScrollBar()->value();
        // Rows from the scroll value up to, but not including, the scroll value plus rowsPerPage
        // are on screen. With value 10 and a page of 19, rows 10 to 28 are on screen.
        state.offscreen = row_ < first || row_ >= first + view_->rowsPerPage();
        // caretLine is the line where the selection starts, so only that row counts as selected or
        // focused.
        const bool caretHere = view_->caretLine() == static_cast<std::size_t>(row_);
        state.selected = caretHere;
        state.focused = caretHere && view_->hasFocus();
        return state;
    }

private:
    QPointer<HistoryListView> view_;
    int row_;
};

class ListAccessible : public QAccessibleWidget {
public:
    explicit ListAccessible(HistoryListView* view) : QAccessibleWidget(view, QAccessible::List), view_(view) {}
    // Each registered line is removed through QAccessible, which owns the registered interfaces.
    ~ListAccessible() override {
        for (const auto& [row, id] : lines_) QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return view_->lineCount(); }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount()) return nullptr;
        const auto found = lines_.find(index);
        if (found != lines_.end()) return QAccessible::accessibleInterface(found->second);
        auto* line = new LineAccessible(view_, index);
        // Registering gives the line an Id that Qt can look up. The cache is mutable because const
        // queries create lines on demand.
        lines_.emplace(index, QAccessible::registerAccessibleInterface(line));
        return line;
    }
    // Only lines that have been handed out can be found, by a linear search through the cache.
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (const auto& [row, id] : lines_)
            if (QAccessible::accessibleInterface(id) == child) return row;
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        const QPoint local = view_->viewport()->mapFromGlobal(QPoint(x, y));
        if (!view_->viewport()->rect().contains(local)) return nullptr;
        const int first = view_->verticalScrollBar()->value();
        const int height = view_->rowHeight();
        const int top = view_->pointOf({first, 0}).y() - height / 2;
        // With first row 10, rows of 15 and a top of 2, a point at local y 40 gives row
        // 10+38/15=12. A point above the top gives -1 and so no child.
        const int row = local.y() < top ? -1 : first + (local.y() - top) / height;
        return row >= 0 && row < childCount() ? child(row) : nullptr;
    }
    QAccessibleInterface* focusChild() const override {
        const std::optional<std::size_t> line = view_->caretLine();
        // Reports a focused child only while the view itself has the focus.
        return line && view_->hasFocus() ? child(static_cast<int>(*line)) : nullptr;
    }

private:
    HistoryListView* view_;
    mutable std::map<int, QAccessible::Id> lines_;
};

QAccessibleInterface* Describe(const QString&, QObject* object) {
    // Other objects get nullptr, so Qt falls back to its own description of them.
    if (auto* view = dynamic_cast<HistoryListView*>(object)) return new ListAccessible(view);
    return nullptr;
}

}  // namespace

void InstallHistoryListAccessibility() {
    // The function-local static runs the lambda only once, so repeated calls never install the
    // factory twice.
    static const bool installed = [] {
        QAccessible::installFactory(&Describe);
        return true;
    }();
    (void)installed;
}

}  // namespace tanikon::ui
