#pragma once
// The main window's proportional layout: every position and size follows
// from the window's size and the design values, so the window looks the
// same at any size. Plain arithmetic, no Qt.

namespace tanikon::ui {

// The design size at which the layout is drawn as designed.
inline constexpr int kMinimumFormWidth = 428;
inline constexpr int kMinimumHeightWithPanel = 360;
inline constexpr int kMinimumHeightWithoutPanel = 298;
// The window's height beyond its layout area at design size.
inline constexpr int kDesignNonClientHeight = 46;
inline constexpr int kDesignFontPoints = 10;

struct Box {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool operator==(const Box&) const = default;
};

// Rounds a / b to the nearest integer, halves to even.
int RoundQuotient(long long a, long long b);
// The same for a value already divided.
int RoundHalfEven(double x);

// B: the smallest height, which depends on the message panel.
int MinimumFormHeight(bool panelVisible);
// L: the height of the layout area at design size.
int DesignLayoutHeight(bool panelVisible);

// The point size shared by all controls.
int LayoutFontPoints(int formWidth, int formHeight, bool panelVisible);

// Positions in the window's client area. Heights of the edit boxes and
// the unit lists follow the font and are not given here (0).
struct FormLayout {
    int fontPoints = 0;
    Box tabs;
    Box conversionBox;
    Box messagePanel;
    // Inside the conversion box.
    Box inputLabel, sourceUnitLabel, resultLabel, targetUnitLabel;
    Box inputEdit, resultEdit;
    Box sourceUnitCombo, targetUnitCombo;
    Box convertButton, swapButton;
};

// The layout for a window of formWidth × formHeight whose client area is
// clientHeight high.
FormLayout ComputeFormLayout(int formWidth, int formHeight, int clientHeight, bool panelVisible);

}  // namespace tanikon::ui
