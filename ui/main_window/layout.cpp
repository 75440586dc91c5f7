/*
 * Turns the window's current size into pixel positions and a font size by scaling the design
 * values. The tabs, the conversion box and the message panel scale with the client height over L.
 * The controls inside the box scale with the box's own width and height over 420 × 112. All
 * rounding goes through RoundHalfEven.
 */
#include "ui/main_window/layout.hpp"

#include <algorithm>
#include <climits>
#include <cmath>

namespace tanikon::ui {

namespace {

// Design values: the client area, the frame below the tabs and the
// controls inside it.
constexpr int kTabsHeight = 140;
constexpr int kConversionBoxHeight = 112;
constexpr int kConversionBoxWidth = 420;
constexpr int kMessagePanelTop = 254;
constexpr int kMessagePanelHeight = 60;
constexpr int kFrameWidth = 8;  // the window's width beyond its client area

}  // namespace

int RoundHalfEven(double x) {
    double whole = std::floor(x);
    double fraction = x - whole;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(whole, 2.0) != 0.0)) whole += 1.0;
    // Past int's range the conversion is undefined: saturate instead.
    return static_cast<int>(std::clamp(whole, double{INT_MIN}, double{INT_MAX}));
}

int RoundQuotient(long long a, long long b) {
    return RoundHalfEven(static_cast<double>(a) / static_cast<double>(b));
}

int MinimumFormHeight(bool panelVisible) {
    return panelVisible ? kMinimumHeightWithPanel : kMinimumHeightWithoutPanel;
}

int DesignLayoutHeight(bool panelVisible) {
    return MinimumFormHeight(panelVisible) - kDesignNonClientHeight;
}

// Scales by the tighter of the two ratios, so the text fits both ways. At 856 × 720 with the
// panel, the scale is min(856/428, 720/360) = 2, which gives 20 points.
int LayoutFontPoints(int formWidth, int formHeight, bool panelVisible) {
    double scale = std::min(static_cast<double>(formWidth) / kMinimumFormWidth,
                            static_cast<double>(formHeight) / MinimumFormHeight(panelVisible));
    return RoundHalfEven(scale * kDesignFontPoints);
}

// With the panel, L is 360 - 46 = 314. Without it, L is 298 - 46 = 252. When ch equals L with the
// panel, the tabs are 140 high, the box runs from 140 to 252, and the panel sits at 254 and is 60
// high. Without the panel, the tabs and the box fill all 252.
FormLayout ComputeFormLayout(int formWidth, int formHeight, int clientHeight, bool panelVisible) {
    const long long ch = clientHeight;
    const long long l = DesignLayoutHeight(panelVisible);
    FormLayout f;
    f.fontPoints = LayoutFontPoints(formWidth, formHeight, panelVisible);

    // The frame is subtracted in long long, so a width near INT_MIN cannot overflow before it is
    // clamped.
    const int width = static_cast<int>(std::max<long long>(INT_MIN, static_cast<long long>(formWidth) - kFrameWidth));
    f.tabs = {0, 0, width, RoundQuotient(ch * kTabsHeight, l)};
    f.conversionBox = {0, RoundQuotient(ch * kTabsHeight, l), width,
                  RoundQuotient(ch * kConversionBoxHeight, l)};
    f.messagePanel = {0, RoundQuotient(ch * kMessagePanelTop, l), width, RoundQuotient(ch * kMessagePanelHeight, l)};

    // Inner controls follow the box's real size rather than the window's. With a box 840 wide,
    // left(200) gives 400. Only the two buttons get a height here.
    const long long gw = f.conversionBox.width;
    const long long gh = f.conversionBox.height;
    auto top = [gh](int design) { return RoundQuotient(gh * design, kConversionBoxHeight); };
    auto left = [gw](int design) { return RoundQuotient(gw * design, kConversionBoxWidth); };

    f.inputLabel = {left(8), top(13), 0, 0};
    f.sourceUnitLabel = {left(200), top(13), 0, 0};
    f.resultLabel = {left(8), top(69), 0, 0};
    f.targetUnitLabel = {left(200), top(69), 0, 0};
    f.inputEdit = {left(16), top(29), left(170), 0};
    f.resultEdit = {left(16), top(85), left(170), 0};
    f.sourceUnitCombo = {left(208), top(29), left(206), 0};
    f.targetUnitCombo = {left(208), top(85), left(206), 0};
    f.convertButton = {left(104), top(56), left(81), top(25)};
    f.swapButton = {left(312), top(56), left(91), top(25)};
    return f;
}

}  // namespace tanikon::ui
