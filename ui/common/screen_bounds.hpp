#pragma once
// A window's place and size as read from the settings file are only a wish:
// a place from another screen, or a hand-edited one, must neither lose the
// window nor feed the layout sizes it cannot draw.
#include <QPoint>
#include <QRect>
#include <QSize>

namespace tanikon::ui {

// This much of a window stays on the screen, so that it can be grabbed.
inline constexpr int kWindowGrip = 16;

// The place for a window that asks for its corner at `corner` and for
// `size`, on a screen whose free area is `available`.
// - Each side is at most the free area's and at least `minimum`'s; the
//   minimum wins on a screen smaller than it.
// - A window that fits the area and has its corner inside it, with room
//   for the grip, stays where it is, even if it reaches past the area's
//   edge. Any other is brought wholly into the area, as far as it fits.
QRect BoundedToArea(QPoint corner, QSize size, QSize minimum, const QRect& available);

// The same on the free area of the screen that holds the corner, else of
// the primary screen. Without any screen, the smallest window at the origin.
QRect BoundedToScreen(QPoint corner, QSize size, QSize minimum);

}  // namespace tanikon::ui
