/*
 * Builds the unit search box and routes its input. Each edit of the query reruns the catalogue
 * search and refills the list, so a list row indexes hits_ directly. A hit becomes a choice only
 * through choose, which checks the row, hides the box and then emits unitChosen. The event filter
 * on the query edit and on the list turns Enter into a choice and passes the arrow and page keys
 * from the edit to the list.
 */
#include "ui/search/unit_search_box.hpp"

#include <QApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QToolButton>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

#include "ui/common/qt_text.hpp"
#include "ui/common/screen_bounds.hpp"
#include "ui/common/texts.hpp"

namespace tanikon::ui {

UnitSearchBox::UnitSearchBox(QWidget* parent) : QDialog(parent) {
    setWindowTitle(ToQString(texts::kUnitSearchTitle));
    queryEdit_ = new QLineEdit(this);
    queryEdit_->setPlaceholderText(ToQString(texts::kUnitSearchPlaceholder));
    queryEdit_->setClearButtonEnabled(true);
    queryEdit_->setAccessibleName(ToQString(texts::kUnitSearchTitle));
    // The clear button Qt adds is an icon without a name.
    for (QToolButton* clear : queryEdit_->findChildren<QToolButton*>()) {
        // This loop must follow setClearButtonEnabled(true), since that call is what adds the
        // button it names.
        clear->setAccessibleName(ToQString(texts::kClearSearchName));
        clear->setToolTip(ToQString(texts::kClearSearchName));
    }
    hitList_ = new QListWidget(this);
    // Every row is one line of path text, so the view can size all rows from one item rather than
    // measure each of many hits.
    hitList_->setUniformItemSizes(true);
    hitList_->setAccessibleName(ToQString(texts::kUnitSearchHits));
    noMatchLabel_ = new QLabel(ToQString(texts::kNoUnitFound), this);
    // Shown by search only when a query that is not blank finds nothing.
    noMatchLabel_->hide();
    sourceButton_ = new QPushButton(ToQString(texts::kToSourceButton), this);
    targetButton_ = new QPushButton(ToQString(texts::kToTargetButton), this);
    for (QPushButton* button : {sourceButton_, targetButton_}) {
        // Enter belongs to the list's choice, not to a button.
        button->setAutoDefault(false);
        // Off until search finds a hit; each search sets both buttons on or off again.
        button->setEnabled(false);
    }
    auto* keys = new QLabel(ToQString(texts::kUnitSearchKeys), this);
    // Greyed as a hint line; it takes no input.
    keys->setEnabled(false);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(noMatchLabel_);
    buttons->addStretch(1);
    buttons->addWidget(sourceButton_);
    buttons->addWidget(targetButton_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(queryEdit_);
    layout->addWidget(hitList_);
    layout->addLayout(buttons);
    layout->addWidget(keys);
    resize(480, 360);

    // Key presses on either widget go through eventFilter before the widget itself sees them.
    queryEdit_->installEventFilter(this);
    hitList_->installEventFilter(this);
    connect(queryEdit_, &QLineEdit::textChanged, this, [this] { search(); });
    // A click only selects, so that the mouse can pick the role too.
    connect(hitList_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        // Shift is read at the moment of the double click, not from the click that selected the
        // row.
        const bool shift = QGuiApplication::keyboardModifiers() & Qt::ShiftModifier;
        choose(hitList_->row(item), shift ? UnitRole::Target : UnitRole::Source);
    });
    // With no current row, currentRow gives -1, which choose turns away.
    connect(sourceButton_, &QPushButton::clicked, this, [this] { choose(hitList_->currentRow(), UnitRole::Source); });
    connect(targetButton_, &QPushButton::clicked, this, [this] { choose(hitList_->currentRow(), UnitRole::Target); });
}

void UnitSearchBox::open() {
    // The names are indexed here rather than at the first keystroke.
    catalogue::PrepareUnitSearch();
    // Beside the main window, so that the units it picks stay in sight; once
    // placed, where the user left it.
    QWidget* owner = parentWidget();
    // Placed again when the user never moved it, or when it now overlaps the owner; a box dragged
    // onto the main window returns beside it on the next open.
    if (owner && (!testAttribute(Qt::WA_Moved) || frameGeometry().intersects(owner->frameGeometry())))
        PlaceBesideOwner(this, owner, size(), minimumSizeHint());
    show();
    raise();
    activateWindow();
    queryEdit_->setFocus();
    // The last query stays, so Enter takes the same hit again, while a keystroke replaces the
    // whole text.
    queryEdit_->selectAll();
}

void UnitSearchBox::search() {
    // The query is handed over as UTF-8 by toStdString.
    hits_ = catalogue::SearchUnits(queryEdit_->text().toStdString());
    // Updates stay off during the refill so the list repaints once rather than once per hit.
    hitList_->setUpdatesEnabled(false);
    hitList_->clear();
    for (const catalogue::UnitHit& hit : hits_) hitList_->addItem(ToQString(catalogue::HitPath(hit)));
    // The first hit is made current so that Enter takes it without a move.
    if (!hits_.empty()) hitList_->setCurrentRow(0);
    hitList_->setUpdatesEnabled(true);
    // A blank query hides the message even with no hits; "  " matches nothing yet shows nothing.
    noMatchLabel_->setVisible(hits_.empty() && !queryEdit_->text().trimmed().isEmpty());
    for (QPushButton* button : {sourceButton_, targetButton_}) button->setEnabled(!hits_.empty());
}

void UnitSearchBox::choose(int row, UnitRole role) {
    // Turns away -1, meaning no current row, and any row past the hits.
    if (row < 0 || static_cast<size_t>(row) >= hits_.size()) return;
    // A copy, so the hit passed by reference stays valid even if hits_ is refilled while the
    // signal is handled.
    const catalogue::UnitHit hit = hits_[static_cast<size_t>(row)];
    hide();
    emit unitChosen(hit, role);
}

bool UnitSearchBox::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            choose(hitList_->currentRow(),
                   key->modifiers() & Qt::ShiftModifier ? UnitRole::Target : UnitRole::Source);
            // Consumed, so neither the edit nor the list also acts on the key.
            return true;
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            // From the text, the arrows move through the hits.
            if (watched == queryEdit_) {
                // The same event goes to the list, which moves its current row as if it had focus;
                // focus stays in the edit.
                QApplication::sendEvent(hitList_, event);
                return true;
            }
            // In the list itself the arrows keep their own handling.
            break;
        default:
            break;
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace tanikon::ui
