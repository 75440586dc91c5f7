/*
 * Scales the main window's design layout to its current size. The font follows the smaller of the
 * width and height ratios to the minimum form size. The page control, group box and memo scale by
 * the client height over the design layout height. The group box's controls scale by the box's own
 * scaled size against its design size.
 */
#include "ui/layout.hpp"

#include <algorithm>
#include <cmath>

namespace tanikon::ui {

namespace {

// Design values: the client area, the frame below the tabs and the
// controls inside it.
constexpr int kPageControlHeight = 140;
constexpr int kGroupBoxHeight = 112;
constexpr int kGroupBoxWidth = 420;
constexpr int kMemoTop = 254;
constexpr int kMemoHeight = 60;
constexpr int kFrameWidth = 8;  // the window's width beyond its client area

}  // namespace

int RoundHalfEven(double x) {
    double whole = std::floor(x);
    double fraction = x - whole;
    // Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4, and -0.5 gives 0.
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(whole, 2.0) != 0.0)) whole += 1.0;
    return static_cast<int>(whole);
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

int LayoutFontPoints(int formWidth, int formHeight, bool panelVisible) {
    // The smaller ratio keeps the font fitting both ways: a form twice the minimum width but of
    // minimum height keeps the design point size.
    double scale = std::min(static_cast<double>(formWidth) / kMinimumFormWidth,
                            static_cast<double>(formHeight) / MinimumFormHeight(panelVisible));
    return RoundHalfEven(scale * kDesignFontPoints);
}

FormLayout ComputeFormLayout(int formWidth, int formHeight, int clientHeight, bool panelVisible) {
    const long long ch = clientHeight;
    const long long l = DesignLayoutHeight(panelVisible);
    FormLayout f;
    f.fontPoints = LayoutFontPoints(formWidth, formHeight, panelVisible);

    const int width = formWidth - kFrameWidth;
    f.pageControl = {0, 0, width, RoundQuotient(ch * kPageControlHeight, l)};
    // The group box starts where the page control's scaled height ends, so the two always meet.
    f.groupBox = {0, RoundQuotient(ch * kPageControlHeight, l), width,
                  RoundQuotient(ch * kGroupBoxHeight, l)};
    f.memo = {0, RoundQuotient(ch * kMemoTop, l), width, RoundQuotient(ch * kMemoHeight, l)};

    const long long gw = f.groupBox.width;
    const long long gh = f.groupBox.height;
    // Inner controls follow the group box: with the box's height doubled to 224, top(13) gives 26.
    auto top = [gh](int design) { return RoundQuotient(gh * design, kGroupBoxHeight); };
    auto left = [gw](int design) { return RoundQuotient(gw * design, kGroupBoxWidth); };

    f.label7 = {left(8), top(13), 0, 0};
    f.label8 = {left(200), top(13), 0, 0};
    f.label9 = {left(8), top(69), 0, 0};
    f.label10 = {left(200), top(69), 0, 0};
    f.edit3 = {left(16), top(29), left(170), 0};
    f.edit4 = {left(16), top(85), left(170), 0};
    f.comboBox1 = {left(208), top(29), left(206), 0};
    f.comboBox2 = {left(208), top(85), left(206), 0};
    f.button3 = {left(104), top(56), left(81), top(25)};
    f.button4 = {left(312), top(56), left(91), top(25)};
    return f;
}

}  // namespace tanikon::ui
