// Choosing a tab, a quantity and two units; the swap; the key filters.
#include <algorithm>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStyle>
#include <QTabWidget>

#include "catalogue/catalogue.hpp"
#include "engine/settings/window_settings.hpp"
#include "ui/main_window.hpp"
#include "ui/key_filters.hpp"
#include "ui/typed_keys.hpp"

namespace tanikon::ui {

namespace {

// A label longer than its closed list is shown whole as the list's tip.
void ShowWholeLabel(QComboBox* list) { list->setToolTip(list->currentText()); }

// Changes the program makes to the unit lists are not the user's picks:
// they fire no change handler. The tips follow all the same.
class ProgramChange {
public:
    // The blockers are declared after the pointers, so they are built after them. The destructor
    // sets the tips while both blockers still block, since members are destroyed after its body.
    ProgramChange(QComboBox* a, QComboBox* b) : a_(a), b_(b), blockA_(a), blockB_(b) {}
    ~ProgramChange() {
        ShowWholeLabel(a_);
        ShowWholeLabel(b_);
    }
    ProgramChange(const ProgramChange&) = delete;
    ProgramChange& operator=(const ProgramChange&) = delete;

private:
    QComboBox* a_;
    QComboBox* b_;
    QSignalBlocker blockA_;
    QSignalBlocker blockB_;
};

}  // namespace

// Gives -1 for a page with no button group, and -1 when no quantity on the page is checked, as
// QButtonGroup's checkedId does.
int MainWindow::selectedItem(int page) const {
    if (page < 0 || static_cast<size_t>(page) >= quantityButtons_.size()) return -1;
    return quantityButtons_[page]->checkedId();
}

void MainWindow::clearUnitLists() {
    ProgramChange change(sourceUnitCombo_, targetUnitCombo_);
    sourceUnitCombo_->setCurrentIndex(-1);
    targetUnitCombo_->setCurrentIndex(-1);
    sourceUnitCombo_->clear();
    targetUnitCombo_->clear();
}

// Expects the source list to be filled already. The target gets a copy of its labels, so both
// lists hold the same units, and each starts on the first one. With no labels, both stay at -1.
void MainWindow::fillUnitLists() {
    ProgramChange change(sourceUnitCombo_, targetUnitCombo_);
    sourceUnitCombo_->setCurrentIndex(0);
    QStringList labels;
    for (int i = 0; i < sourceUnitCombo_->count(); ++i) labels << sourceUnitCombo_->itemText(i);
    targetUnitCombo_->clear();
    targetUnitCombo_->addItems(labels);
    targetUnitCombo_->setCurrentIndex(0);
}

// The popups are measured only after both lists are refilled, so their width fits the new labels.
// With no quantity checked, both lists stay empty.
void MainWindow::quantityChosen(int page) {
    clearUnitLists();
    {
        ProgramChange change(sourceUnitCombo_, targetUnitCombo_);
        const int item = selectedItem(page);
        QStringList labels;
        if (item >= 0)
            for (std::string_view label : catalogue::UnitLabels(page, item))
                labels << QString::fromUtf8(label.data(), static_cast<qsizetype>(label.size()));
        sourceUnitCombo_->addItems(labels);
    }
    fillUnitLists();
    widenUnitListPopups();
}

void MainWindow::widenUnitListPopups() {
    // The open list is as wide as its longest label, with room for a scroll bar.
    for (QComboBox* list : {sourceUnitCombo_, targetUnitCombo_}) {
        QAbstractItemView* view = list->view();
        // The width is the longest label, plus the frame on both sides, plus one scroll bar's
        // width.
        view->setMinimumWidth(view->sizeHintForColumn(0) + 2 * view->frameWidth() +
                              view->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view));
    }
}

void MainWindow::tabChanged() {
    clearUnitLists();
    quantityChosen(tabs_->currentIndex());
}

void MainWindow::setActivePage(int page) {
    // changingPage_ is true only while setCurrentIndex, and whatever it runs at once, is under
    // way.
    changingPage_ = true;
    tabs_->setCurrentIndex(page);
    changingPage_ = false;
}

void MainWindow::selectQuantity(int page, int item) {
    QButtonGroup* buttons = quantityButtons_[page];
    const int count = static_cast<int>(buttons->buttons().size());
    // Out-of-range picks are pulled to an end: with four buttons, 7 becomes 3 and -5 becomes -1.
    // With no buttons, every pick becomes -1.
    item = std::clamp(item, -1, count - 1);
    if (item == buttons->checkedId()) return;
    if (item >= 0) {
        buttons->button(item)->setChecked(true);  // runs quantityChosen
        return;
    }
    // Nothing selected: an exclusive group cannot uncheck its last button.
    QAbstractButton* checked = buttons->checkedButton();
    buttons->setExclusive(false);
    checked->setChecked(false);
    buttons->setExclusive(true);
}

void MainWindow::selectUnits(int sourceUnit, int targetUnit) {
    ProgramChange change(sourceUnitCombo_, targetUnitCombo_);
    // An index outside the list selects nothing: with five units, 5 or -2 becomes -1.
    sourceUnitCombo_->setCurrentIndex(sourceUnit >= 0 && sourceUnit < sourceUnitCombo_->count() ? sourceUnit : -1);
    targetUnitCombo_->setCurrentIndex(targetUnit >= 0 && targetUnit < targetUnitCombo_->count() ? targetUnit : -1);
}

void MainWindow::sourceUnitChanged() {
    ShowWholeLabel(sourceUnitCombo_);
    unitChanged(EscapedErrors::DiscardAndClearResult);
}

void MainWindow::targetUnitChanged() {
    ShowWholeLabel(targetUnitCombo_);
    unitChanged(EscapedErrors::Show);
}

void MainWindow::unitChanged(EscapedErrors escaped) {
    // Read at every change: the options take effect at once.
    if (!AutoConvertOnUnitChange(settings_)) return;
    if (inputEdit_->text().isEmpty()) return;
    runConversion(escaped);
}

void MainWindow::swapValuesAndUnits() {
    {
        ProgramChange change(sourceUnitCombo_, targetUnitCombo_);
        // The units are swapped under a blocker, so neither change starts a conversion. The source
        // index is saved before the source list is overwritten.
        const int source = sourceUnitCombo_->currentIndex();
        sourceUnitCombo_->setCurrentIndex(targetUnitCombo_->currentIndex());
        targetUnitCombo_->setCurrentIndex(source);
    }
    const QString input = inputEdit_->text();
    inputEdit_->setText(resultEdit_->text());
    resultEdit_->setText(input);
}

// The edit menu's shortcuts come first, then the ASCII rewriting, then the key filters. A
// rewritten key is sent to the box again and passes through here a second time, so it reaches the
// key filters with its ASCII text.
bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (editBoxEvent(watched, event)) return true;
    bool handled = false;
    guarded([&] { handled = asciiInputEvent(watched, event); });
    if (handled) return true;
    bool drop = false;
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::InputMethod)
        guarded([&] { drop = filterKey(watched, event); });
    return drop || QMainWindow::eventFilter(watched, event);
}

// The input box judges a character against its whole text and the numbers-only option. The result
// box judges by the character alone, and any other object by the unit lists' rule.
bool MainWindow::acceptsChar(QObject* watched, char32_t typed, const std::string& text) const {
    if (watched == inputEdit_) return InputAcceptsChar(typed, text, valueOnly_);
    if (watched == resultEdit_) return ResultAcceptsChar(typed);
    return UnitListAcceptsChar(typed);
}

bool MainWindow::filterKey(QObject* watched, QEvent* event) {
    auto* edit = qobject_cast<QLineEdit*>(watched);
    // Watched objects that are not line edits are filtered against an empty text.
    return FilterTypedText(event, edit ? edit->text().toStdString() : std::string(),
                           [this, watched](char32_t typed, const std::string& text) {
                               return acceptsChar(watched, typed, text);
                           });
}

}  // namespace tanikon::ui
