// Unit search and the conversion table: two windows beside the main one
// that the view menu opens.
#include <QAction>
#include <QComboBox>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QTabWidget>
#include <QTimer>

#include "catalogue/unit_search.hpp"
#include "ui/common/screen_bounds.hpp"
#include "ui/common/texts.hpp"
#include "ui/main_window/main_window.hpp"
#include "ui/main_window/unit_chooser.hpp"
#include "ui/widgets/number_edit.hpp"
#include "ui/search/unit_search_box.hpp"
#include "ui/table/conversion_table_window.hpp"

namespace tanikon::ui {

void MainWindow::openUnitSearch() {
    if (!unitSearchBox_) {
        unitSearchBox_ = new UnitSearchBox(this);
        connect(unitSearchBox_, &UnitSearchBox::unitChosen, this,
                [this](const catalogue::UnitHit& hit, UnitRole role) { guarded([&] { goToUnit(hit, role); }); });
    }
    unitSearchBox_->open();
}

void MainWindow::goToUnit(const catalogue::UnitHit& hit, UnitRole role) {
    // As the user would: the tab, then the quantity (each refills both unit
    // lists only when it changes), then the one unit.
    ui_.tabs->setCurrentIndex(hit.page);
    ui_.unitChooser->selectQuantity(hit.page, hit.item);
    QComboBox* list = role == UnitRole::Source ? ui_.sourceUnitCombo : ui_.targetUnitCombo;
    list->setCurrentIndex(ui_.unitChooser->rowOfUnit(hit.unit));
    activateWindow();
    ui_.inputEdit->setFocus();
}

void MainWindow::openConversionTable() {
    if (!conversionTableWindow_) conversionTableWindow_ = new ConversionTableWindow(this);
    conversionTableWindow_->update(currentRequest());
    // Beside this window and wholly on the screen, whatever its scale; once
    // placed, where the user left it.
    if (!conversionTableWindow_->testAttribute(Qt::WA_Moved) ||
        conversionTableWindow_->frameGeometry().intersects(frameGeometry())) {
        PlaceBesideOwner(conversionTableWindow_, this, conversionTableWindow_->size(),
                         conversionTableWindow_->minimumSizeHint());
        QTimer::singleShot(kFrameKnownAfterMs, conversionTableWindow_,
                           [table = conversionTableWindow_] { KeepFrameOnScreen(table); });
    }
    conversionTableWindow_->show();
    conversionTableWindow_->raise();
    conversionTableWindow_->activateWindow();
}

void MainWindow::refreshConversionTable(const ConversionRequest& request) {
    if (conversionTableWindow_ && conversionTableWindow_->isVisible()) conversionTableWindow_->update(request);
}

}  // namespace tanikon::ui
