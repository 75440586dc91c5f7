#pragma once
// The quantity buttons' style: the application's own, with a narrow gap
// between the circle and the caption, so the long captions of the
// four-column tabs have room at the window's smallest size.
class QStyle;

namespace tanikon::ui {

// One instance for the whole program, owned by the application.
QStyle* CompactRadioStyle();

}  // namespace tanikon::ui
