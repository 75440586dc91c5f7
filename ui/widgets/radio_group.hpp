#pragma once
// A titled group of radio buttons whose choice is an item number, -1 when
// nothing is chosen. Items run down the columns.
#include <string_view>
#include <vector>

#include <QGroupBox>

class QButtonGroup;
class QRadioButton;

namespace tanikon::ui {

class RadioGroup : public QGroupBox {
public:
    RadioGroup(std::string_view caption, const std::vector<std::string_view>& items, int columns,
               QWidget* parent = nullptr);

    int checkedItem() const;
    // A number that names no item leaves nothing chosen.
    void setCheckedItem(int item);

    int count() const;
    QRadioButton* item(int index) const;
    QButtonGroup* buttons() const { return buttons_; }

private:
    QButtonGroup* buttons_;
};

}  // namespace tanikon::ui
