// What the window does when a unit is picked; the swap; the unit lists' key filter.
#include <QEvent>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "engine/settings/window_settings.hpp"
#include "ui/main_window/main_window.hpp"
#include "ui/main_window/unit_chooser.hpp"
#include "ui/widgets/key_filters.hpp"
#include "ui/widgets/number_edit.hpp"
#include "ui/widgets/typed_keys.hpp"

namespace tanikon::ui {

void MainWindow::clearStaleResult() {
    // A result or its notes for another quantity or unit would read as the
    // answer for the new one.
    ui_.resultEdit->clear();
    if (panelHoldsNotes_) {
        ui_.messagePanel->clear();
        panelHoldsNotes_ = false;
    }
}

void MainWindow::unitChanged(EscapedErrors escaped) {
    clearStaleResult();
    // Read at every change: the options take effect at once.
    if (!AutoConvertOnUnitChange(session_.settings)) return;
    if (ui_.inputEdit->text().isEmpty()) return;
    runConversion(escaped, true);
}

void MainWindow::swapValuesAndUnits() {
    ui_.unitChooser->swapUnits();
    const QString input = ui_.inputEdit->text();
    ui_.inputEdit->setTextFromStart(ui_.resultEdit->text());
    ui_.resultEdit->setTextFromStart(input);
}

// Only the unit lists are watched.
bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    bool drop = false;
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::InputMethod)
        guarded([&] {
            drop = FilterTypedText(event, std::string(), [](char32_t typed, const std::string&) {
                return UnitListAcceptsChar(typed);
            });
        });
    return drop || QMainWindow::eventFilter(watched, event);
}

}  // namespace tanikon::ui
