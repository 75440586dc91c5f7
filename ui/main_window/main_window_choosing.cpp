// What the window does when a unit is picked; the swap; the unit lists' key filter.
#include <QEvent>
#include <QLineEdit>

#include "engine/settings/window_settings.hpp"
#include "ui/main_window/main_window.hpp"
#include "ui/widgets/key_filters.hpp"
#include "ui/widgets/typed_keys.hpp"

namespace tanikon::ui {

void MainWindow::clearStaleResult() {
    // A result or its notes for another quantity or unit would read as the
    // answer for the new one.
    resultEdit_->clear();
    if (panelHoldsNotes_) {
        messagePanel_->clear();
        panelHoldsNotes_ = false;
    }
}

void MainWindow::unitChanged(EscapedErrors escaped) {
    clearStaleResult();
    // Read at every change: the options take effect at once.
    if (!AutoConvertOnUnitChange(session_.settings)) return;
    if (inputEdit_->text().isEmpty()) return;
    runConversion(escaped);
}

void MainWindow::swapValuesAndUnits() {
    unitChooser_->swapUnits();
    const QString input = inputEdit_->text();
    inputEdit_->setTextFromStart(resultEdit_->text());
    resultEdit_->setTextFromStart(input);
}

// Only the unit lists are watched.
bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    bool drop = false;
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::InputMethod)
        guarded([&] { drop = filterKey(event); });
    return drop || QMainWindow::eventFilter(watched, event);
}

bool MainWindow::filterKey(QEvent* event) {
    return FilterTypedText(event, std::string(), [](char32_t typed, const std::string&) {
        return UnitListAcceptsChar(typed);
    });
}

}  // namespace tanikon::ui
