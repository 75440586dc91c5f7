#pragma once
// The tabs of quantities and the two unit lists: choosing a tab, a quantity
// and two units. Choosing a quantity fills both lists from the catalogue;
// the window hears through signals that the user picked a unit.
#include <array>

#include <QObject>

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QTabWidget;

namespace tanikon::ui {

class GeneralErrorHandler;

inline constexpr int kQuantityPages = 5;

class UnitChooser : public QObject {
    Q_OBJECT

public:
    // Fills the tabs with the catalogue's pages.
    UnitChooser(QTabWidget* tabs, GeneralErrorHandler& errors, QObject* parent);
    // The lists are the window's, made after the pages in keyboard order.
    void attachUnitLists(QComboBox* sourceList, QComboBox* targetList);

    QTabWidget* tabs() const { return tabs_; }
    QGroupBox* quantityGroup(int page) const { return quantityGroups_[page]; }
    QButtonGroup* quantityButtons(int page) const { return quantityButtons_[page]; }
    int selectedItem(int page) const;  // -1 for none

    // Opens a page as the program, not the user: the lists stay as they are.
    void setActivePage(int page);
    // Out of range: nothing selected.
    void selectQuantity(int page, int item);
    void selectUnits(int sourceUnit, int targetUnit);
    // Fills the unit lists of the chosen quantity anew (the user's units
    // were read again), keeping the chosen units where they still exist.
    void refillUnitLists();
    // Exchanges the two lists' units without running either's handler.
    void swapUnits();
    // The open list is as wide as its longest label.
    void widenUnitListPopups();

signals:
    void sourceUnitPicked();
    void targetUnitPicked();

private:
    void buildPages();
    void clearUnitLists();
    void fillUnitLists();
    void quantityChosen(int page);
    void tabChanged();

    QTabWidget* tabs_;
    QComboBox* sourceList_ = nullptr;
    QComboBox* targetList_ = nullptr;
    GeneralErrorHandler& errors_;
    std::array<QGroupBox*, kQuantityPages> quantityGroups_{};
    std::array<QButtonGroup*, kQuantityPages> quantityButtons_{};
    bool changingPage_ = false;  // the program, not the user, switches tabs
};

}  // namespace tanikon::ui
