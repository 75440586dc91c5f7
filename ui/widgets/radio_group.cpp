/*
 * Lays radio buttons out in a grid that fills column by column. A QButtonGroup owned by the box
 * maps each button to its item index, used as the button's id. checkedItem and setCheckedItem both
 * work through that group.
 */
#include "ui/widgets/radio_group.hpp"

#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>

#include "ui/common/qt_text.hpp"

namespace tanikon::ui {

RadioGroup::RadioGroup(std::string_view caption, const std::vector<std::string_view>& items, int columns,
                       QWidget* parent)
    : QGroupBox(ToQString(caption), parent), buttons_(new QButtonGroup(this)) {
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(8, 0, 4, 2);
    grid->setVerticalSpacing(0);
    grid->setHorizontalSpacing(4);
    const int count = static_cast<int>(items.size());
    // Rows round up: 5 items in 2 columns give 3 rows, so items 0 to 2 fill column 0 and items 3
    // and 4 fill column 1.
    const int rows = (count + columns - 1) / columns;
    for (int i = 0; i < count; ++i) {
        auto* radio = new QRadioButton(ToQString(items[i]), this);
        buttons_->addButton(radio, i);
        grid->addWidget(radio, i % rows, i / rows);
    }
}

int RadioGroup::checkedItem() const { return buttons_->checkedId(); }

void RadioGroup::setCheckedItem(int item) {
    if (QAbstractButton* button = buttons_->button(item)) {
        button->setChecked(true);
        return;
    }
    // An exclusive group keeps one button checked; let go of it first.
    buttons_->setExclusive(false);
    for (QAbstractButton* button : buttons_->buttons()) button->setChecked(false);
    buttons_->setExclusive(true);
}

int RadioGroup::count() const { return static_cast<int>(buttons_->buttons().size()); }

QRadioButton* RadioGroup::item(int index) const {
    // Returns null for an index with no button. The cast holds because only QRadioButtons are
    // added to the group.
    return static_cast<QRadioButton*>(buttons_->button(index));
}

}  // namespace tanikon::ui
