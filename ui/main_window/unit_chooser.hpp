#pragma once
// The tabs of quantities and the two unit lists: choosing a tab, a quantity
// and two units. Choosing a quantity fills both lists from the catalogue,
// headed by the quantity's recently used units and a separator; the window
// hears through signals that the user picked a unit, and speaks of units by
// their catalogue index, never by a list's row.
#include <array>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <QObject>

#include "ui/main_window/unit_identity.hpp"

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QTabWidget;

namespace tanikon::ui {

class GeneralErrorHandler;
struct Session;

inline constexpr int kQuantityPages = 5;

// The designer name of the quantity group on a page of the tabs.
std::string_view QuantityGroupDesignerName(int page);

class UnitChooser : public QObject {
    Q_OBJECT

public:
    // Fills the tabs with the catalogue's pages.
    UnitChooser(QTabWidget* tabs, GeneralErrorHandler& errors, Session& session, QObject* parent);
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
    // The chosen units' catalogue indexes; -1 for none (or the separator).
    int sourceUnit() const;
    int targetUnit() const;
    // The list row that shows a unit in the whole list, below the recent ones.
    int rowOfUnit(int unit) const;
    // A conversion between the two went through: both become the quantity's
    // most recent units, shown the next time its lists are filled.
    void unitsUsed(int page, int item, int sourceUnit, int targetUnit);
    // The same for a conversion run by picking a unit: held until the user
    // keeps the units (leaves the list, picks another quantity, closes), so
    // arrow keys running down a list do not make every unit passed recent.
    void unitsTried(int page, int item, int sourceUnit, int targetUnit);
    // Writes the lists that changed to the settings file; a refused write
    // throws, as the file's writes do.
    void saveRecentUnits();
    // The chosen units as they are known across a new reading of the
    // user's units.
    struct ChosenUnits {
        UnitIdentity source;
        UnitIdentity target;
    };
    ChosenUnits chosenUnits() const;
    // Fills the unit lists of the chosen quantity anew (the user's units
    // were read again), keeping the units chosen before where they still
    // exist. Whether both did.
    bool refillUnitLists(const ChosenUnits& kept);
    // Exchanges the two lists' units without running either's handler.
    void swapUnits();
    // The open list is as wide as its longest label.
    void widenUnitListPopups();

signals:
    void sourceUnitPicked();
    void targetUnitPicked();

protected:
    // The unit lists losing the focus keeps the units tried last.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct TriedUnits {
        int page, item, sourceUnit, targetUnit;
    };
    void keepTriedUnits();
    void buildPages();
    void clearUnitLists();
    void fillUnitLists();
    void quantityChosen(int page);
    void tabChanged();
    int unitAtRow(int row) const;
    std::vector<std::string>& recentUnits(int page, int item);

    QTabWidget* tabs_;
    QComboBox* sourceList_ = nullptr;
    QComboBox* targetList_ = nullptr;
    GeneralErrorHandler& errors_;
    Session& session_;
    // Each quantity's recent units as last read or written, by key: a new
    // reading of the user's units moves their indexes. And the units the
    // lists show now above their separator.
    std::map<QuantityPlace, std::vector<std::string>> recent_;
    std::set<QuantityPlace> unsaved_;
    std::vector<int> shownRecent_;
    std::optional<TriedUnits> tried_;
    std::array<QGroupBox*, kQuantityPages> quantityGroups_{};
    std::array<QButtonGroup*, kQuantityPages> quantityButtons_{};
    bool changingPage_ = false;  // the program, not the user, switches tabs
};

}  // namespace tanikon::ui
