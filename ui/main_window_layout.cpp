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

#include "ui/main_window.hpp"
#include "ui/layout.hpp"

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

int TForm1::ClientHeight() const {
    return height() - menuBar()->heightForWidth(contentsRect().width());
}

QSize TForm1::ContentSize() const {
    int right = 0;
    int bottom = 0;
    for (const QWidget* w : {static_cast<const QWidget*>(PageControl1), static_cast<const QWidget*>(GroupBox1),
                             static_cast<const QWidget*>(Memo1)}) {
        if (w->isHidden()) continue;
        right = std::max(right, w->geometry().right() + 1);
        bottom = std::max(bottom, w->geometry().bottom() + 1);
    }
    return {right + FrameWidth(this), bottom + height() - ClientHeight()};
}

void TForm1::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    Guarded([this] { FormResize(); });
}

void TForm1::FormResize() {
    // Setting the size below runs this again; the outer run does the work.
    if (resizing_) return;
    resizing_ = true;
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{resizing_};

    const bool panel = MessagePanelVisible();
    const int minimumHeight = MinimumFormHeight(panel);
    if (!autoSizing_) setMinimumSize(kMinimumFormWidth, minimumHeight);
    if (height() < minimumHeight || width() < kMinimumFormWidth)
        resize(std::max(width(), kMinimumFormWidth), std::max(height(), minimumHeight));

    if (resizeLocked_ != 0) {
        SetAutoSizing(true);
        return;
    }

    const FormLayout f = ComputeFormLayout(width(), height(), ClientHeight(), panel);
    QFont font = ClientArea->font();
    font.setPointSize(std::max(1, f.fontPoints));
    ClientArea->setFont(font);

    Place(PageControl1, f.pageControl);
    Place(GroupBox1, f.groupBox);
    Place(Memo1, f.memo);

    PlaceLabel(Label7, f.label7);
    PlaceLabel(Label8, f.label8);
    PlaceLabel(Label9, f.label9);
    PlaceLabel(Label10, f.label10);
    // The edit boxes are as high as the lists, whose height follows the font.
    const int lineHeight = ComboBox1->sizeHint().height();
    Place(Edit3, {f.edit3.left, f.edit3.top, f.edit3.width, lineHeight});
    Place(Edit4, {f.edit4.left, f.edit4.top, f.edit4.width, lineHeight});
    Place(ComboBox1, {f.comboBox1.left, f.comboBox1.top, f.comboBox1.width, lineHeight});
    Place(ComboBox2, {f.comboBox2.left, f.comboBox2.top, f.comboBox2.width, lineHeight});
    Place(Button3, f.button3);
    Place(Button4, f.button4);
}

void TForm1::SetAutoSizing(bool on) {
    autoSizing_ = on;
    if (on) {
        FitToContent();
        return;
    }
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    setMinimumSize(kMinimumFormWidth, MinimumFormHeight(MessagePanelVisible()));
}

void TForm1::FitToContent() {
    // The window takes the size of its visible controls, never below its
    // smallest size, and keeps it while automatic sizing is on.
    QSize fit = ContentSize().expandedTo(QSize(kMinimumFormWidth, MinimumFormHeight(MessagePanelVisible())));
    if (fit != size() || minimumSize() != fit || maximumSize() != fit) setFixedSize(fit);
}

}  // namespace tanikon::ui
