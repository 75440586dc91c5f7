#include "ui/widgets/compact_radio_style.hpp"

#include <QApplication>
#include <QProxyStyle>

namespace tanikon::ui {

namespace {

constexpr int kCaptionGap = 2;  // pixels between circle and caption

class Style : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        if (metric == PM_RadioButtonLabelSpacing) return kCaptionGap;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

}  // namespace

QStyle* CompactRadioStyle() {
    // Parented to the application, it outlives every window that uses it.
    static QStyle* style = [] {
        auto* s = new Style;
        s->setParent(qApp);
        return s;
    }();
    return style;
}

}  // namespace tanikon::ui
