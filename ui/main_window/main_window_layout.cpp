// The proportional layout and the automatic sizing.
#include <algorithm>

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QTabWidget>

#include "ui/main_window/layout.hpp"
#include "ui/common/screen_bounds.hpp"
#include "ui/main_window/main_window.hpp"
#include "ui/main_window/unit_chooser.hpp"
#include "ui/widgets/number_edit.hpp"

namespace tanikon::ui {

namespace {

void Place(QWidget* widget, const Box& box) { widget->setGeometry(box.left, box.top, box.width, box.height); }

void PlaceLabel(QLabel* label, const Box& box) {
    label->move(box.left, box.top);
    label->adjustSize();
}

// The window's width beyond its client area: the margins standing for the frame.
int FrameWidth(const QWidget* window) {
    const QMargins m = window->contentsMargins();
    return m.left() + m.right();
}

int ClientHeight(const QMainWindow& window) {
    return window.height() - window.menuBar()->heightForWidth(window.contentsRect().width());
}

// The size of the window around its visible controls.
QSize ContentSize(const QMainWindow& window, const MainWindowUi& ui) {
    int right = 0;
    int bottom = 0;
    for (const QWidget* w : {static_cast<const QWidget*>(ui.tabs), static_cast<const QWidget*>(ui.conversionBox),
                             static_cast<const QWidget*>(ui.messagePanel)}) {
        if (w->isHidden()) continue;
        right = std::max(right, w->geometry().right() + 1);
        bottom = std::max(bottom, w->geometry().bottom() + 1);
    }
    return {right + FrameWidth(&window), bottom + window.height() - ClientHeight(window)};
}

// Just past a step of the scaled font the pages are barely wider than at
// the step below: their captions take a point less rather than being
// clipped.
void FitPageFont(QTabWidget* tabs, QFont font) {
    tabs->setFont(font);
    while (font.pointSize() > 1 && tabs->minimumSizeHint().width() > tabs->width()) {
        font.setPointSize(font.pointSize() - 1);
        tabs->setFont(font);
    }
}

}  // namespace

void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    guarded([this] { relayout(); });
}

void MainWindow::relayout() {
    // Setting the size below runs this again; the outer run does the work.
    if (resizing_) return;
    resizing_ = true;
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{resizing_};

    const bool panel = messagePanelVisible();
    // On a small screen or at a large scale the layout shrinks to fit.
    const QSize minimum = MinimumOnScreen(this, {kMinimumFormWidth, MinimumFormHeight(panel)});
    if (!autoSizing_) setMinimumSize(minimum);
    if (height() < minimum.height() || width() < minimum.width()) resize(size().expandedTo(minimum));

    if (session_.options.resizeLocked != 0) {
        setAutoSizing(true);
        return;
    }

    const FormLayout f = ComputeFormLayout(width(), height(), ClientHeight(*this), panel);
    QFont font = ui_.clientArea->font();
    font.setPointSize(std::max(1, f.fontPoints));
    ui_.clientArea->setFont(font);
    ui_.unitChooser->widenUnitListPopups();

    Place(ui_.tabs, f.tabs);
    FitPageFont(ui_.tabs, font);
    Place(ui_.conversionBox, f.conversionBox);
    Place(ui_.messagePanel, f.messagePanel);

    PlaceLabel(ui_.inputLabel, f.inputLabel);
    PlaceLabel(ui_.sourceUnitLabel, f.sourceUnitLabel);
    PlaceLabel(ui_.resultLabel, f.resultLabel);
    PlaceLabel(ui_.targetUnitLabel, f.targetUnitLabel);
    // The edit boxes are as high as the lists, whose height follows the font.
    const int lineHeight = ui_.sourceUnitCombo->sizeHint().height();
    Place(ui_.inputEdit, {f.inputEdit.left, f.inputEdit.top, f.inputEdit.width, lineHeight});
    Place(ui_.resultEdit, {f.resultEdit.left, f.resultEdit.top, f.resultEdit.width, lineHeight});
    Place(ui_.sourceUnitCombo, {f.sourceUnitCombo.left, f.sourceUnitCombo.top, f.sourceUnitCombo.width, lineHeight});
    Place(ui_.targetUnitCombo, {f.targetUnitCombo.left, f.targetUnitCombo.top, f.targetUnitCombo.width, lineHeight});
    Place(ui_.convertButton, f.convertButton);
    Place(ui_.swapButton, f.swapButton);
}

void MainWindow::setAutoSizing(bool on) {
    autoSizing_ = on;
    if (on) {
        fitToContent();
        return;
    }
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    setMinimumSize(MinimumOnScreen(this, {kMinimumFormWidth, MinimumFormHeight(messagePanelVisible())}));
}

void MainWindow::fitToContent() {
    // The window takes the size of its visible controls, never below its
    // smallest size, and keeps it while automatic sizing is on.
    QSize fit = ContentSize(*this, ui_).expandedTo(QSize(kMinimumFormWidth, MinimumFormHeight(messagePanelVisible())));
    if (fit != size() || minimumSize() != fit || maximumSize() != fit) setFixedSize(fit);
}

}  // namespace tanikon::ui
