/*
 * Builds one tab per catalogue page, each holding a group of quantity radio buttons, and keeps the
 * window's two unit lists filled for the quantity checked on the current tab. Checking a quantity,
 * by the user or the program, runs quantityChosen, which fills the source list with that
 * quantity's recent units, a separator and then all its labels, and copies those rows into the
 * target list. Rows and catalogue indexes are converted only through unitAtRow and rowOfUnit,
 * which both read shownRecent_. Recent units are kept by key in recent_, read lazily from the
 * settings, marked in unsaved_ when changed, and written by saveRecentUnits. Program edits to the
 * lists go through ProgramChange, so only the user's picks emit sourceUnitPicked or
 * targetUnitPicked.
 */
#include "ui/main_window/unit_chooser.hpp"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QButtonGroup>
#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

#include "catalogue/catalogue.hpp"
#include "engine/settings/recent_units.hpp"
#include "ui/common/designer_names.hpp"
#include "ui/common/general_error_handler.hpp"
#include "ui/common/session.hpp"
#include "ui/common/qt_text.hpp"
#include "ui/widgets/compact_radio_style.hpp"

namespace tanikon::ui {

namespace {

// A label longer than its closed list is shown whole as the list's tip.
void ShowWholeLabel(QComboBox* list) { list->setToolTip(list->currentText()); }

// Changes the program makes to the unit lists are not the user's picks:
// they fire no change handler. The tips follow all the same.
class ProgramChange {
public:
    // The blockers are declared after the pointers, so they are built last and destroyed first;
    // the destructor body therefore refreshes the tips while both lists are still blocked.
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

// The design numbered the groups in the order they were drawn, not in
// the order of the tabs.
constexpr std::array<std::string_view, kQuantityPages> kQuantityGroupNames = {
    "RadioGroup2", "RadioGroup1", "RadioGroup3", "RadioGroup4", "RadioGroup5",
};

}  // namespace

// at() throws std::out_of_range for a page outside 0 to kQuantityPages - 1.
std::string_view QuantityGroupDesignerName(int page) { return kQuantityGroupNames.at(static_cast<size_t>(page)); }

UnitChooser::UnitChooser(QTabWidget* tabs, GeneralErrorHandler& errors, Session& session, QObject* parent)
    : QObject(parent), tabs_(tabs), errors_(errors), session_(session) {
    buildPages();
    // setActivePage raises changingPage_ around its tab switch, so a program switch leaves the
    // lists as they are.
    connect(tabs_, &QTabWidget::currentChanged, this, [this] {
        if (!changingPage_) errors_.Run([this] { tabChanged(); });
    });
}

void UnitChooser::attachUnitLists(QComboBox* sourceList, QComboBox* targetList) {
    sourceList_ = sourceList;
    targetList_ = targetList;
    connect(sourceList_, &QComboBox::currentIndexChanged, this, [this] {
        ShowWholeLabel(sourceList_);
        emit sourceUnitPicked();
    });
    connect(targetList_, &QComboBox::currentIndexChanged, this, [this] {
        ShowWholeLabel(targetList_);
        emit targetUnitPicked();
    });
    // Both lists feed eventFilter, so leaving either list keeps the units tried last.
    for (QComboBox* list : {sourceList_, targetList_}) list->installEventFilter(this);
}

bool UnitChooser::eventFilter(QObject* watched, QEvent* event) {
    // Opening a list's popup takes its focus without leaving it.
    if (event->type() == QEvent::FocusOut && static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
        errors_.Run([this] { keepTriedUnits(); });
    // Always lets the event through; the filter only observes focus changes.
    return QObject::eventFilter(watched, event);
}

void UnitChooser::buildPages() {
    for (const catalogue::Page& page : catalogue::Pages()) {
        auto* tab = new QWidget;
        auto* tabLayout = new QVBoxLayout(tab);
        tabLayout->setContentsMargins(0, 0, 0, 0);

        auto* group = new QGroupBox(ToQString(page.groupCaption), tab);
        SetDesignerName(group, QuantityGroupDesignerName(page.index));
        tabLayout->addWidget(group);
        // Groups and button groups are stored by the page's own index, not by the order in which
        // Pages() lists them.
        quantityGroups_[page.index] = group;

        // Items run down the columns, as many rows as the longest column needs.
        auto* grid = new QGridLayout(group);
        grid->setContentsMargins(4, 2, 4, 2);
        grid->setHorizontalSpacing(4);
        grid->setVerticalSpacing(0);
        auto* buttons = new QButtonGroup(group);
        quantityButtons_[page.index] = buttons;
        const int count = static_cast<int>(page.items.size());
        // Rows are rounded up: 7 items in 3 columns give 3 rows, with items 0–2 in column 0, 3–5
        // in column 1 and 6 in column 2.
        const int rows = (count + page.columns - 1) / page.columns;
        for (int i = 0; i < count; ++i) {
            auto* radio = new QRadioButton(ToQString(page.items[i]), group);
            radio->setStyle(CompactRadioStyle());
            // The button id is the item's index, so checkedId() gives the item directly, or -1
            // when nothing is checked.
            buttons->addButton(radio, i);
            grid->addWidget(radio, i % rows, i / rows);
        }

        // Choosing runs when an item becomes selected, by the user or by
        // the program.
        connect(buttons, &QButtonGroup::idToggled, this, [this, index = page.index](int, bool checked) {
            // idToggled fires for the button that loses the check as well as the one that gains
            // it; only the gaining one refills the lists.
            if (checked) errors_.Run([this, index] { quantityChosen(index); });
        });
        tabs_->addTab(tab, ToQString(page.caption));

        // Each column's share of the width follows its widest caption in the
        // window's font, so every column has room in the same measure.
        std::vector<int> columnWidths(static_cast<size_t>(page.columns), 0);
        for (int i = 0; i < count; ++i) {
            int& widest = columnWidths[static_cast<size_t>(i / rows)];
            widest = std::max(widest, buttons->button(i)->sizeHint().width());
        }
        // Columns share the group's width in proportion to their widest captions: widths of 80 and
        // 120 split it 2:3.
        for (int c = 0; c < page.columns; ++c) grid->setColumnStretch(c, columnWidths[static_cast<size_t>(c)]);
    }
}

int UnitChooser::selectedItem(int page) const {
    // A page outside the array yields -1, the same as a page with nothing checked.
    if (page < 0 || static_cast<size_t>(page) >= quantityButtons_.size()) return -1;
    return quantityButtons_[page]->checkedId();
}

void UnitChooser::clearUnitLists() {
    ProgramChange change(sourceList_, targetList_);
    sourceList_->setCurrentIndex(-1);
    targetList_->setCurrentIndex(-1);
    sourceList_->clear();
    targetList_->clear();
    // With no recent rows shown, rowOfUnit and unitAtRow map rows one to one until the next fill.
    shownRecent_.clear();
}

void UnitChooser::fillUnitLists() {
    ProgramChange change(sourceList_, targetList_);
    // Example: with shownRecent_ {4, 1}, rows 0 and 1 are recent, row 2 is the separator and unit
    // 0 sits at row 3. The copy loop inserts a separator at that same row in the target list, so a
    // row means the same unit in both lists.
    sourceList_->setCurrentIndex(rowOfUnit(0));
    targetList_->clear();
    for (int i = 0; i < sourceList_->count(); ++i) {
        if (i == static_cast<int>(shownRecent_.size()) && !shownRecent_.empty())
            targetList_->insertSeparator(i);
        else
            targetList_->addItem(sourceList_->itemText(i));
    }
    targetList_->setCurrentIndex(rowOfUnit(0));
}

void UnitChooser::quantityChosen(int page) {
    // Pending tried units are kept before recent_ is read below, so refilling the same quantity
    // already shows them among its recent units.
    keepTriedUnits();
    clearUnitLists();
    {
        ProgramChange change(sourceList_, targetList_);
        const int item = selectedItem(page);
        QStringList labels;
        if (item >= 0)
            for (std::string_view label : catalogue::UnitLabels(page, item))
                labels << QString::fromUtf8(label.data(), static_cast<qsizetype>(label.size()));
        if (item >= 0 && session_.options.showRecentUnits) {
            const UnitConverter& converter = *catalogue::FindConverter(page, item);
            for (int unit : UnitsWithKeys(recentUnits(page, item), converter))
                if (unit < labels.size() && !converter.isHeading(unit)) shownRecent_.push_back(unit);
        }
        // The source list is built here; fillUnitLists then copies it row by row into the target
        // list.
        for (int unit : shownRecent_) sourceList_->addItem(labels[unit]);
        if (!shownRecent_.empty()) sourceList_->insertSeparator(sourceList_->count());
        sourceList_->addItems(labels);
    }
    fillUnitLists();
    // Runs after filling, because the width is measured from the labels now in the list.
    widenUnitListPopups();
}

namespace {
// A quantity's stored recent units, found by its key.
RecentUnitsOf StoredRecent(QuantityPlace place) {
    return {catalogue::QuantityKey(place), place, *catalogue::FindConverter(place.page, place.item)};
}
}  // namespace

// Each quantity is read from the settings only once. Later calls return the cached vector by
// reference, and unitsUsed changes that vector in place.
std::vector<std::string>& UnitChooser::recentUnits(int page, int item) {
    const QuantityPlace place{page, item};
    auto found = recent_.find(place);
    if (found == recent_.end()) {
        const RecentUnitsOf stored = StoredRecent(place);
        found = recent_.emplace(place, RecentUnitKeys(ReadRecentUnits(session_.settings, stored), stored.units)).first;
    }
    return found->second;
}

void UnitChooser::unitsTried(int page, int item, int sourceUnit, int targetUnit) {
    // Only the latest try is held; an earlier one not yet kept is dropped.
    tried_ = TriedUnits{page, item, sourceUnit, targetUnit};
}

void UnitChooser::keepTriedUnits() {
    if (!tried_) return;
    const TriedUnits kept = *tried_;
    unitsUsed(kept.page, kept.item, kept.sourceUnit, kept.targetUnit);
}

void UnitChooser::unitsUsed(int page, int item, int sourceUnit, int targetUnit) {
    // Every call, including a direct one after a conversion, drops any pending try, even when
    // recent units are switched off.
    tried_.reset();
    if (!session_.options.showRecentUnits || item < 0) return;
    std::vector<std::string>& recent = recentUnits(page, item);
    std::vector<std::string> updated = recent;
    const UnitConverter& converter = *catalogue::FindConverter(page, item);
    // The source ends up first: it is the one typed into.
    for (int unit : {targetUnit, sourceUnit})
        if (const std::string_view key = unit >= 0 ? converter.unitKey(unit) : ""; !key.empty())
            updated = WithRecentUnit(std::move(updated), std::string(key));
    // An unchanged list is not marked, so saveRecentUnits does not rewrite it.
    if (updated == recent) return;
    recent = std::move(updated);
    // Written at close: a write syncs the disk, too slow for every pick.
    unsaved_.insert({page, item});
}

void UnitChooser::saveRecentUnits() {
    keepTriedUnits();
    // An entry is erased only after its write returns. If a write throws, that quantity and the
    // ones after it stay in unsaved_ for a later call.
    for (auto it = unsaved_.begin(); it != unsaved_.end(); it = unsaved_.erase(it)) {
        const RecentUnitsOf stored = StoredRecent(*it);
        WriteRecentUnits(session_.settings, stored, UnitsWithKeys(recent_.at(*it), stored.units));
    }
}

int UnitChooser::unitAtRow(int row) const {
    const int recent = static_cast<int>(shownRecent_.size());
    if (row < 0) return -1;
    if (recent == 0) return row;
    if (row < recent) return shownRecent_[static_cast<size_t>(row)];
    // Example with shownRecent_ {4, 1}: row 1 gives unit 1, row 2 (the separator) gives -1, and
    // row 5 gives unit 2. This is the reverse of rowOfUnit(2) = 2 + 2 + 1.
    return row == recent ? -1 : row - recent - 1;
}

int UnitChooser::rowOfUnit(int unit) const {
    if (unit < 0) return -1;
    return shownRecent_.empty() ? unit : unit + static_cast<int>(shownRecent_.size()) + 1;
}

int UnitChooser::sourceUnit() const { return unitAtRow(sourceList_->currentIndex()); }
int UnitChooser::targetUnit() const { return unitAtRow(targetList_->currentIndex()); }

void UnitChooser::widenUnitListPopups() {
    // The open list is as wide as its longest label, with room for a scroll bar.
    for (QComboBox* list : {sourceList_, targetList_}) {
        QAbstractItemView* view = list->view();
        // Adds the frame on both sides and one scroll bar's width to the widest label.
        view->setMinimumWidth(view->sizeHintForColumn(0) + 2 * view->frameWidth() +
                              view->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view));
    }
}

void UnitChooser::tabChanged() {
    clearUnitLists();
    quantityChosen(tabs_->currentIndex());
}

void UnitChooser::setActivePage(int page) {
    // currentChanged is delivered during setCurrentIndex, so the flag is already up when the
    // handler checks it.
    changingPage_ = true;
    tabs_->setCurrentIndex(page);
    changingPage_ = false;
}

void UnitChooser::selectQuantity(int page, int item) {
    QButtonGroup* buttons = quantityButtons_[page];
    const int count = static_cast<int>(buttons->buttons().size());
    // Below -1 becomes -1 and above the range becomes the last item: 9 on a 5-item group selects
    // item 4.
    item = std::clamp(item, -1, count - 1);
    // The quantity is already in this state, so the lists are not refilled.
    if (item == buttons->checkedId()) return;
    if (item >= 0) {
        buttons->button(item)->setChecked(true);  // runs quantityChosen
        return;
    }
    // Nothing selected: an exclusive group cannot uncheck its last button.
    QAbstractButton* checked = buttons->checkedButton();
    // Because checkedId() differed from -1 here, a checked button exists. Its unchecking fires
    // idToggled with false, so the lists keep their old contents.
    buttons->setExclusive(false);
    checked->setChecked(false);
    buttons->setExclusive(true);
}

UnitChooser::ChosenUnits UnitChooser::chosenUnits() const {
    const int page = tabs_->currentIndex();
    const int item = selectedItem(page);
    // Identities, not indexes, so the units can still be found after the user's units are read
    // again.
    return {IdentityOfUnit(page, item, sourceUnit()), IdentityOfUnit(page, item, targetUnit())};
}

bool UnitChooser::refillUnitLists(const ChosenUnits& kept) {
    const int page = tabs_->currentIndex();
    const int item = selectedItem(page);
    // quantityChosen rebuilds the lists from the current catalogue; UnitWithIdentity then returns
    // -1 for a unit that no longer exists.
    quantityChosen(page);
    const int source = UnitWithIdentity(page, item, kept.source);
    const int target = UnitWithIdentity(page, item, kept.target);
    selectUnits(source, target);
    return source >= 0 && target >= 0;
}

void UnitChooser::selectUnits(int sourceUnit, int targetUnit) {
    ProgramChange change(sourceList_, targetList_);
    const int sourceRow = rowOfUnit(sourceUnit);
    const int targetRow = rowOfUnit(targetUnit);
    // A row outside the list leaves that list with no current unit.
    sourceList_->setCurrentIndex(sourceRow >= 0 && sourceRow < sourceList_->count() ? sourceRow : -1);
    targetList_->setCurrentIndex(targetRow >= 0 && targetRow < targetList_->count() ? targetRow : -1);
}

void UnitChooser::swapUnits() {
    ProgramChange change(sourceList_, targetList_);
    // Swapping by row is enough, because fillUnitLists gives both lists the same rows.
    const int source = sourceList_->currentIndex();
    sourceList_->setCurrentIndex(targetList_->currentIndex());
    targetList_->setCurrentIndex(source);
}

}  // namespace tanikon::ui
