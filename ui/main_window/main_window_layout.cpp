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

}  // namespace

int MainWindow::clientHeight() const {
    return height() - menuBar()->heightForWidth(contentsRect().width());
}

QSize MainWindow::contentSize() const {
    int right = 0;
    int bottom = 0;
    for (const QWidget* w : {static_cast<const QWidget*>(tabs_), static_cast<const QWidget*>(conversionBox_),
                             static_cast<const QWidget*>(messagePanel_)}) {
        if (w->isHidden()) continue;
        right = std::max(right, w->geometry().right() + 1);
        bottom = std::max(bottom, w->geometry().bottom() + 1);
    }
    return {right + FrameWidth(this), bottom + height() - clientHeight()};
}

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

    if (session_.resizeLocked != 0) {
        setAutoSizing(true);
        return;
    }

    const FormLayout f = ComputeFormLayout(width(), height(), clientHeight(), panel);
    QFont font = clientArea_->font();
    font.setPointSize(std::max(1, f.fontPoints));
    clientArea_->setFont(font);
    unitChooser_->widenUnitListPopups();

    Place(tabs_, f.tabs);
    fitPageFont(font);
    Place(conversionBox_, f.conversionBox);
    Place(messagePanel_, f.messagePanel);

    PlaceLabel(inputLabel_, f.inputLabel);
    PlaceLabel(sourceUnitLabel_, f.sourceUnitLabel);
    PlaceLabel(resultLabel_, f.resultLabel);
    PlaceLabel(targetUnitLabel_, f.targetUnitLabel);
    // The edit boxes are as high as the lists, whose height follows the font.
    const int lineHeight = sourceUnitCombo_->sizeHint().height();
    Place(inputEdit_, {f.inputEdit.left, f.inputEdit.top, f.inputEdit.width, lineHeight});
    Place(resultEdit_, {f.resultEdit.left, f.resultEdit.top, f.resultEdit.width, lineHeight});
    Place(sourceUnitCombo_, {f.sourceUnitCombo.left, f.sourceUnitCombo.top, f.sourceUnitCombo.width, lineHeight});
    Place(targetUnitCombo_, {f.targetUnitCombo.left, f.targetUnitCombo.top, f.targetUnitCombo.width, lineHeight});
    Place(convertButton_, f.convertButton);
    Place(swapButton_, f.swapButton);
}

void MainWindow::fitPageFont(QFont font) {
    // Just past a step of the scaled font the pages are barely wider than
    // at the step below: their captions take a point less rather than
    // being clipped.
    tabs_->setFont(font);
    while (font.pointSize() > 1 && tabs_->minimumSizeHint().width() > tabs_->width()) {
        font.setPointSize(font.pointSize() - 1);
        tabs_->setFont(font);
    }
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
    QSize fit = contentSize().expandedTo(QSize(kMinimumFormWidth, MinimumFormHeight(messagePanelVisible())));
    if (fit != size() || minimumSize() != fit || maximumSize() != fit) setFixedSize(fit);
}

}  // namespace tanikon::ui
