#pragma once
// A window's place and size as read from the settings file are only a wish:
// a place from another screen, or a hand-edited one, must neither lose the
// window nor feed the layout sizes it cannot draw.
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace tanikon::ui {

// The place for a window that asks for its corner at `corner` and for
// `size`, on a screen whose free area is `available`.
// - Each side is at most the free area's and at least `minimum`'s; the
//   minimum wins on a screen smaller than it.
// - The window is moved wholly into the area, as far as it fits: a small
//   screen or a large scale factor must not leave it half out of reach.
QRect BoundedToArea(QPoint corner, QSize size, QSize minimum, const QRect& available);

// The same on the free area of the screen that holds the corner, else of
// the primary screen. Without any screen, the smallest window at the origin.
QRect BoundedToScreen(QPoint corner, QSize size, QSize minimum);

// The place for a window of `size` that opens beside `owner` (a frame),
// top edges level: right of it when the area has room there, else left of
// it, else narrower on the side with more room (down to half its width),
// else below it (down to half its height), else on the side with more
// room; then bounded to the area as above.
QRect BesideInArea(const QRect& owner, QSize size, QSize minimum, const QRect& available);

// The same on the free area of the screen that holds the owner's centre.
QRect BesideOnScreen(const QRect& owner, QSize size, QSize minimum);

// What the window manager adds around a shown window; nothing before it is
// shown.
QMargins FrameMargins(const QWidget* window);

// A window's smallest size, made small enough that the window and its
// frame fit the free area: on a small screen or at a large scale the
// layout shrinks rather than leaving part of the window out of reach.
QSize MinimumWithinArea(QSize minimum, const QRect& available, const QMargins& frame);
// The same on the window's screen.
QSize MinimumOnScreen(const QWidget* window, QSize minimum);

// A window laid out by hand at a fixed size (a dialog) that is larger than
// `room` puts its controls in a scroll area and takes the room: at a large
// scale every control stays within reach.
void ScrollWhenLargerThan(QWidget* window, QSize room);
// The same with the free area of its screen, less a frame like its owner's.
void ScrollWhenLargerThanScreen(QWidget* window);

// How long after showing a window its frame is known to Qt.
inline constexpr int kFrameKnownAfterMs = 200;

// Once a shown window's frame is known: moves it so that the frame too is
// wholly on its screen, where it fits.
void KeepFrameOnScreen(QWidget* window);

// Where the owner (a frame) goes so that a window `width` wide fits beside
// it on the area: where it is when either side has the room or when the two
// cannot stand side by side at all, else the nearer place that leaves the
// room on one side.
int OwnerLeftMakingRoom(const QRect& owner, int width, const QRect& available);

// Places a window of client `size` beside its owner, frame and all: a
// window not yet shown is taken to get its owner's frame. Where neither
// side has the room but the screen is wide enough for both, the owner
// moves aside first, so neither covers the other.
void PlaceBesideOwner(QWidget* window, QWidget* owner, QSize size, QSize minimum);

}  // namespace tanikon::ui
