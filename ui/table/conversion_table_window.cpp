/*
 * Builds the conversion table window and keeps it in step with each conversion. update evaluates
 * the request and stores the rows, the source row and the input, and fill rebuilds the widget from
 * rows_. Table row i shows rows_[i], so selection indexes read rows_ directly. Selection changes
 * drive showNotes. The copy actions and the Ctrl+C filter all go through copy, which gathers the
 * selected rows, or every row, and hands them to CopyRows.
 */
#include "ui/table/conversion_table_window.hpp"

#include <algorithm>

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QStyledItemDelegate>
#include <QToolTip>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSplitter>
#include <QStringList>
#include <QTableWidget>
#include <QVBoxLayout>

#include "catalogue/catalogue.hpp"
#include "engine/messages/messages.hpp"
#include "engine/text/unit_label.hpp"
#include "ui/common/qt_text.hpp"
#include "ui/common/texts.hpp"

namespace tanikon::ui {

namespace {

// WidgetWithChildrenShortcut keeps the shortcut active only while focus is in the owner; added to
// the owner, the action also shows in its actions context menu.
QAction* AddCopyItem(QWidget* owner, std::string_view caption, QKeySequence shortcut = {}) {
    auto* action = new QAction(ToQString(caption), owner);
    action->setShortcut(shortcut);
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    owner->addAction(action);
    return action;
}

// A cell too narrow for its text shows it cut; its tip holds it whole.
class WholeTextTipDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override {
        // Help events other than tooltips keep the default handling.
        if (event->type() != QEvent::ToolTip) return QStyledItemDelegate::helpEvent(event, view, option, index);
        const QString text = index.data(Qt::DisplayRole).toString();
        // Compares the width the text needs with the cell's width: a label needing 220 pixels in a
        // 180 pixel column gets a tip, while one needing 150 pixels gets none.
        if (!text.isEmpty() && sizeHint(option, index).width() > view->visualRect(index).width())
            QToolTip::showText(event->globalPos(), text, view);
        else
            QToolTip::hideText();
        // True in both branches, so a cell whose text fits shows no tip at all.
        return true;
    }
};

QTableWidgetItem* Cell(const QString& text) {
    auto* item = new QTableWidgetItem(text);
    // Selectable but never editable, on top of NoEditTriggers.
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    return item;
}

}  // namespace

ConversionTableWindow::ConversionTableWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setWindowTitle(ToQString(texts::kConversionTableTitle));
    heading_ = new QLabel(this);
    heading_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    table_ = new QTableWidget(0, 2, this);
    table_->setHorizontalHeaderLabels(
        {ToQString(texts::kTableUnitColumn), ToQString(texts::kTableValueColumn)});
    // The values keep their whole width; a long unit name gives way.
    table_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    table_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    table_->setItemDelegate(new WholeTextTipDelegate(table_));
    table_->setWordWrap(false);
    table_->verticalHeader()->hide();
    // Row height is the font's line height plus 6 pixels, so 16 becomes 22; set before any row
    // exists, so every row that fill adds gets it.
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 6);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The context menu lists the actions that AddCopyItem adds to the table.
    table_->setContextMenuPolicy(Qt::ActionsContextMenu);
    notesPanel_ = new QPlainTextEdit(this);
    table_->setAccessibleName(ToQString(texts::kConversionTableTitle));
    notesPanel_->setAccessibleName(ToQString(texts::kMessagePanelName));
    notesPanel_->setReadOnly(true);

    auto* splitter = new QSplitter(Qt::Vertical, this);
    splitter->addWidget(table_);
    splitter->addWidget(notesPanel_);
    splitter->setStretchFactor(0, 4);
    splitter->setStretchFactor(1, 1);
    splitter->setAccessibleName(ToQString(texts::kTableSplitterName));
    // Handle 1 is the bar between the table and the notes panel; Qt never shows handle 0.
    splitter->handle(1)->setAccessibleName(ToQString(texts::kTableSplitterName));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading_);
    layout->addWidget(splitter);
    resize(460, 560);

    copyRowsAction_ = AddCopyItem(table_, texts::kCopyRowsItem, QKeySequence::Copy);
    copyAllAction_ = AddCopyItem(table_, texts::kCopyAllItem);
    copyValueAction_ = AddCopyItem(table_, texts::kCopyValueItem);
    copyValueAndSymbolAction_ = AddCopyItem(table_, texts::kCopyValueAndSymbolItem);
    copyBothNotationsAction_ = AddCopyItem(table_, texts::kCopyBothNotationsItem);
    connect(copyRowsAction_, &QAction::triggered, this, [this] { copy(CopyFormat::LabelAndValue, false); });
    connect(copyAllAction_, &QAction::triggered, this, [this] { copy(CopyFormat::LabelAndValue, true); });
    connect(copyValueAction_, &QAction::triggered, this, [this] { copy(CopyFormat::Value, false); });
    connect(copyValueAndSymbolAction_, &QAction::triggered, this,
            [this] { copy(CopyFormat::ValueAndSymbol, false); });
    connect(copyBothNotationsAction_, &QAction::triggered, this,
            [this] { copy(CopyFormat::BothNotations, false); });
    connect(table_, &QTableWidget::itemSelectionChanged, this, [this] { showNotes(); });
    // Closes with the keys that close the unit search.
    closeAction_ = new QAction(this);
    // WindowShortcut makes both keys work from anywhere in the window, not only from the table.
    closeAction_->setShortcuts({QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)});
    closeAction_->setShortcutContext(Qt::WindowShortcut);
    addAction(closeAction_);
    connect(closeAction_, &QAction::triggered, this, &QWidget::close);
    // The view would copy the current cell alone.
    table_->installEventFilter(this);
}

bool ConversionTableWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched != table_ || event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    // Plain Ctrl+C copies the label and value of the selected rows, the same as the copy-rows
    // action.
    if (key->matches(QKeySequence::Copy)) {
        copy(CopyFormat::LabelAndValue, false);
        return true;
    }
    // The view moves only its focus to the first or last row with Ctrl: the
    // row copied and explained would be another than the one in sight.
    const bool home = key->key() == Qt::Key_Home, end = key->key() == Qt::Key_End;
    // Ctrl alone: a Ctrl+Shift+Home or Ctrl+Shift+End, and any key in an empty table, are left to
    // the view.
    if ((home || end) && key->modifiers() == Qt::ControlModifier && table_->rowCount() > 0) {
        // ClearAndSelect with Rows makes the target row the only selection, so both the notes and
        // the copy follow the row in sight.
        table_->setCurrentCell(home ? 0 : table_->rowCount() - 1, 0,
                               QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void ConversionTableWindow::update(const ConversionRequest& request) {
    // The same units keep their selection from one conversion to the next.
    std::vector<int> selected;
    // The selection carries over only for the same page and item; a new quantity starts with
    // nothing selected.
    if (request.page == page_ && request.item == item_)
        for (const TableRow* row : selectedRows()) selected.push_back(row->unit);
    // Read before fill, which clears the selection and rebuilds every row.
    const int current = table_->currentRow();

    page_ = request.page;
    item_ = request.item;
    source_ = request.from;
    rows_.clear();
    // An item below 0 means no quantity: rows_ stays empty and the heading asks for one.
    if (request.item < 0) {
        heading_->setText(ToQString(messages::kChooseQuantity));
    } else {
        ConversionRequest one = request;
        // The table converts a copy with historyLimit set to -1, leaving the caller's request as
        // it was.
        one.historyLimit = -1;
        const EvaluatedInput input = EvaluateRequestInput(one);
        rows_ = BuildConversionTable(one, input);
        input_ = request.input;
        inputNamesUnits_ = input.unitsNamed;
        // No value yet: the units alone, not a row of complaints.
        if (request.input.empty())
            for (TableRow& row : rows_) row.error.reset();
        std::string what(catalogue::QuantityCaption(request.page, request.item));
        what += messages::kAfterCaption;
        what += request.input;
        // A source row out of range, such as -1, adds no unit label to the heading.
        if (source_ >= 0 && static_cast<size_t>(source_) < rows_.size()) {
            what += ' ';
            what += TrimLabel(rows_[static_cast<size_t>(source_)].label);
        }
        heading_->setText(ToQString(what));
    }
    fill();

    // Each saved unit number is selected as a row number of the refilled table; the current row
    // moves back with NoUpdate, which leaves the selection as it is.
    if (!selected.empty()) {
        QItemSelectionModel* selection = table_->selectionModel();
        selection->setCurrentIndex(table_->model()->index(current, 0), QItemSelectionModel::NoUpdate);
        for (int unit : selected)
            selection->select(table_->model()->index(unit, 0),
                              QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    // Called after the selection is restored; fill alone would leave the panel describing nothing.
    showNotes();
}

void ConversionTableWindow::fill() {
    // Old spans are cleared first, or a row that was a heading would still cover both columns of
    // whatever row now takes its place.
    table_->clearSelection();
    table_->clearSpans();
    table_->setRowCount(static_cast<int>(rows_.size()));
    for (size_t i = 0; i < rows_.size(); ++i) {
        const TableRow& row = rows_[i];
        const int r = static_cast<int>(i);
        QTableWidgetItem* label = Cell(ToQString(TrimLabel(row.label)));
        QTableWidgetItem* value = Cell(QString());
        if (row.heading) {
            QFont bold = label->font();
            bold.setBold(true);
            label->setFont(bold);
            // The value cell is still set below, but the span hides it.
            table_->setSpan(r, 0, 1, 2);
        } else if (row.error) {
            const QStringList lines =
                ToQString(row.error->text).split(QRegularExpression("[\r\n]+"), Qt::SkipEmptyParts);
            value->setText(lines.join(QLatin1Char(' ')));
            value->setForeground(Qt::darkRed);
        } else if (row.result) {
            value->setText(ToQString(*row.result));
        }
        value->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The source unit's value is shown bold.
        if (r == source_) {
            QFont bold = value->font();
            bold.setBold(true);
            value->setFont(bold);
        }
        table_->setItem(r, 0, label);
        table_->setItem(r, 1, value);
    }
}

std::vector<const TableRow*> ConversionTableWindow::selectedRows() const {
    std::vector<int> indexes;
    // selectedRows lists rows in no fixed order; sorting copies them in table order, so rows
    // picked 5 then 2 copy as 2 then 5.
    for (const QModelIndex& index : table_->selectionModel()->selectedRows())
        if (index.row() >= 0 && static_cast<size_t>(index.row()) < rows_.size()) indexes.push_back(index.row());
    std::sort(indexes.begin(), indexes.end());
    std::vector<const TableRow*> rows;
    for (int i : indexes) rows.push_back(&rows_[static_cast<size_t>(i)]);
    return rows;
}

void ConversionTableWindow::showNotes() {
    const int current = table_->currentRow();
    QStringList lines;
    // Notes show only when the current row is also selected; a Ctrl+click that deselects it
    // empties the panel.
    if (current >= 0 && static_cast<size_t>(current) < rows_.size() && table_->selectionModel()->isRowSelected(current))
        for (const std::string& note : rows_[static_cast<size_t>(current)].notes) lines << ToQString(note);
    notesPanel_->setPlainText(lines.join(QLatin1Char('\n')));
}

QString ConversionTableWindow::copyText(CopyFormat format, bool wholeTable) const {
    std::vector<const TableRow*> rows;
    if (wholeTable)
        for (const TableRow& row : rows_) rows.push_back(&row);
    else
        rows = selectedRows();
    const TableRow* source =
        source_ >= 0 && static_cast<size_t>(source_) < rows_.size() ? &rows_[static_cast<size_t>(source_)] : nullptr;
    return ToQString(CopyRows(rows, format, source, input_, inputNamesUnits_));
}

void ConversionTableWindow::copy(CopyFormat format, bool wholeTable) {
    const QString text = copyText(format, wholeTable);
    // An empty text leaves the clipboard as it was.
    if (!text.isEmpty()) QGuiApplication::clipboard()->setText(text);
}

}  // namespace tanikon::ui
