/*
 * Fits windows onto the available part of a screen. BoundedToArea clamps a wished rectangle axis
 * by axis through BoundedSpan. BesideInArea picks a spot beside an owner rectangle and passes it
 * through BoundedToArea, and the screen variants supply the available geometry of the screen at a
 * point, falling back to the primary screen. PlaceBesideOwner may first slide the owner sideways
 * to make room, then works in frame coordinates, growing sizes by the owner's frame margins and
 * shrinking them back for resize. ScrollWhenLargerThan moves a too-large window's controls into a
 * scroll area.
 */
#include "ui/common/screen_bounds.hpp"

#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace tanikon::ui {

namespace {

struct Span {
    int start;
    int length;
};

// One axis. Sums are taken in long long: a wish may be anywhere in int.
Span BoundedSpan(int start, int length, int minimum, int freeStart, int freeLength) {
    // The length is capped at the free length but never below the minimum, so the minimum wins
    // when it exceeds the free space. Example: start 900, length 300, minimum 100, free range
    // 0..1000 gives bounded 300 and last 700, so the start is clamped to 700.
    const int bounded = std::max(std::min(length, freeLength), minimum);
    const long long freeEnd = static_cast<long long>(freeStart) + freeLength;
    // When bounded exceeds the free length, last falls back to freeStart. This keeps clamp's range
    // valid, and the span then starts at the free start.
    const long long last = std::max<long long>(freeStart, freeEnd - bounded);
    return {static_cast<int>(std::clamp<long long>(start, freeStart, last)), bounded};
}

const QScreen* ScreenAt(QPoint point) {
    const QScreen* screen = QGuiApplication::screenAt(point);
    return screen != nullptr ? screen : QGuiApplication::primaryScreen();
}

}  // namespace

QRect BoundedToArea(QPoint corner, QSize size, QSize minimum, const QRect& available) {
    const Span x = BoundedSpan(corner.x(), size.width(), minimum.width(), available.left(), available.width());
    const Span y = BoundedSpan(corner.y(), size.height(), minimum.height(), available.top(), available.height());
    return {x.start, y.start, x.length, y.length};
}

QRect BoundedToScreen(QPoint corner, QSize size, QSize minimum) {
    const QScreen* screen = ScreenAt(corner);
    // With no screen at all, the result is the minimum size at the origin.
    if (screen == nullptr) return {QPoint(0, 0), minimum};
    return BoundedToArea(corner, size, minimum, screen->availableGeometry());
}

QRect BesideInArea(const QRect& owner, QSize size, QSize minimum, const QRect& available) {
    // Sizes and room are held in long long so that edges near the int limits cannot overflow. Room
    // may be negative when the owner sticks out of the area.
    const long long width = std::max(size.width(), minimum.width());
    const long long height = std::max(size.height(), minimum.height());
    const long long ownerRight = static_cast<long long>(owner.left()) + owner.width();
    const long long ownerBottom = static_cast<long long>(owner.top()) + owner.height();
    const long long roomRight = static_cast<long long>(available.left()) + available.width() - ownerRight;
    const long long roomLeft = static_cast<long long>(owner.left()) - available.left();
    const long long roomBelow = static_cast<long long>(available.top()) + available.height() - ownerBottom;
    // Narrower or lower is better than over the owner's controls, down to
    // half the wish.
    const auto enough = [](long long room, long long wish, int smallest) {
        // Room counts when it holds the smallest size and at least half the wish. Example: with a
        // wish of 400 and a smallest size of 150, room 200 qualifies and room 199 does not.
        return room >= smallest && 2 * room >= wish;
    };
    const auto clamped = [](long long v) { return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX)); };
    long long left = ownerRight;
    long long top = owner.top();
    // The order of preference is: fully to the right at the owner's top; fully to the left; the
    // roomier side narrowed to its room; below the owner with the height cut to the room; and
    // finally full width on the left if that side is larger, else on the right. BoundedToArea then
    // pulls any overhang back into the area.
    if (roomRight >= width) {
    } else if (roomLeft >= width) {
        left = owner.left() - width;
    } else if (enough(std::max(roomLeft, roomRight), width, minimum.width())) {
        // Narrowed on the left, the window starts at the area's left edge and ends exactly at the
        // owner's left edge.
        const bool leftSide = roomLeft > roomRight;
        size.setWidth(clamped(leftSide ? roomLeft : roomRight));
        left = leftSide ? available.left() : ownerRight;
    } else if (enough(roomBelow, height, minimum.height())) {
        // Below the owner, the window is aligned with the owner's left edge. Only the height is
        // cut; the width keeps the wish.
        left = owner.left();
        top = ownerBottom;
        size.setHeight(clamped(std::min(height, roomBelow)));
    } else if (roomLeft > roomRight) {
        left = owner.left() - width;
    }
    // The clamped lambda keeps each coordinate within int. BoundedToArea may still move or shrink
    // the result.
    return BoundedToArea({clamped(left), clamped(top)}, size, minimum, available);
}

QSize MinimumWithinArea(QSize minimum, const QRect& available, const QMargins& frame) {
    // Example: a minimum of 800x600, an area of 1000x500 and frame margins of 4, 30, 4, 4 give
    // 800x466. The result is never below 1x1.
    return minimum.boundedTo(available.size().shrunkBy(frame)).expandedTo(QSize(1, 1));
}

QSize MinimumOnScreen(const QWidget* window, QSize minimum) {
    const QScreen* screen = window->screen();
    if (screen == nullptr) return minimum;
    return MinimumWithinArea(minimum, screen->availableGeometry(), FrameMargins(window));
}

QMargins FrameMargins(const QWidget* window) {
    const QRect frame = window->frameGeometry();
    const QRect client = window->geometry();
    // Each margin is how far the frame extends past the client geometry on that side.
    return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
            frame.bottom() - client.bottom()};
}

void KeepFrameOnScreen(QWidget* window) {
    const QRect frame = window->frameGeometry();
    if (frame == window->geometry()) return;  // no frame, or not known yet
    const QScreen* screen = window->screen();
    if (screen == nullptr) return;
    const QRect area = screen->availableGeometry();
    // Too large for the screen with its frame: it gives way, below its own
    // smallest size if it must.
    if (frame.width() > area.width() || frame.height() > area.height()) {
        // The minimum is lowered first, because resize does not go below a widget's minimum size.
        // The client size is then capped to the area minus the frame.
        const QMargins margins = FrameMargins(window);
        window->setMinimumSize(MinimumWithinArea(window->minimumSize(), area, margins));
        window->resize(window->size().boundedTo(area.size().shrunkBy(margins)));
    }
    const QRect now = window->frameGeometry();
    // Passing the frame's own size as the minimum stops BoundedToArea from shrinking it, so only
    // the top-left corner can change.
    const QRect place = BoundedToArea(now.topLeft(), now.size(), now.size(), area);
    if (place.topLeft() != now.topLeft()) window->move(place.topLeft());
}

int OwnerLeftMakingRoom(const QRect& owner, int width, const QRect& available) {
    const long long areaLeft = available.left();
    const long long areaRight = areaLeft + available.width();
    const long long ownerRight = static_cast<long long>(owner.left()) + owner.width();
    // The owner stays put when either side already has room for the width, or when the owner and
    // the window cannot fit side by side at all.
    if (owner.left() - areaLeft >= width || areaRight - ownerRight >= width) return owner.left();
    if (static_cast<long long>(owner.width()) + width > available.width()) return owner.left();
    // Otherwise there are two candidate positions for the owner: just right of a window at the
    // area's left, or just left of a window at the area's right. The one nearer the owner's
    // current left wins, with ties going left. Example: area 0..1000, owner at 250 with width 550,
    // window width 300 gives candidates 300 and 150, and 300 is chosen.
    const long long roomOnLeft = areaLeft + width;
    const long long roomOnRight = areaRight - width - owner.width();
    const long long nearer =
        std::llabs(roomOnLeft - owner.left()) <= std::llabs(roomOnRight - owner.left()) ? roomOnLeft : roomOnRight;
    return static_cast<int>(nearer);
}

void PlaceBesideOwner(QWidget* window, QWidget* owner, QSize size, QSize minimum) {
    // The owner's frame margins are used for the new window's frame too. Sizes are grown by them
    // for placing and shrunk back by them for resize.
    const QMargins frame = FrameMargins(owner);
    QRect ownerFrame = owner->frameGeometry();
    if (const QScreen* screen = ScreenAt(ownerFrame.center())) {
        const int left = OwnerLeftMakingRoom(ownerFrame, size.grownBy(frame).width(), screen->availableGeometry());
        if (left != ownerFrame.left()) {
            // The owner is moved before placing, so BesideOnScreen sees its new frame.
            owner->move(left, owner->y());
            ownerFrame.moveLeft(left);
        }
    }
    const QRect place = BesideOnScreen(ownerFrame, size.grownBy(frame), minimum.grownBy(frame));
    window->move(place.topLeft());
    window->resize(place.size().shrunkBy(frame));
}

QRect BesideOnScreen(const QRect& owner, QSize size, QSize minimum) {
    const QScreen* screen = ScreenAt(owner.center());
    if (screen == nullptr) return {QPoint(0, 0), minimum};
    return BesideInArea(owner, size, minimum, screen->availableGeometry());
}

void ScrollWhenLargerThan(QWidget* window, QSize room) {
    const QSize content = window->size();
    if (content.width() <= room.width() && content.height() <= room.height()) return;
    auto* controls = new QWidget;
    // The controls keep their current positions inside a fixed-size page.
    controls->setFixedSize(content);
    // In creation order, which is the keyboard's.
    for (QObject* child : window->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (widget == nullptr || widget->isWindow()) continue;
        // Reparenting hides a widget, so only widgets that were explicitly hidden stay hidden
        // afterwards.
        const bool hidden = widget->testAttribute(Qt::WA_WState_ExplicitShowHide) &&
                            widget->testAttribute(Qt::WA_WState_Hidden);
        widget->setParent(controls);
        widget->setVisible(!hidden);
    }
    auto* scroll = new QScrollArea(window);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(controls);
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);
    // Lifts the size limits so that resize can reach the computed size.
    window->setMinimumSize(0, 0);
    window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // Room for the scroll bars that the cut side needs.
    const int bar = window->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, window);
    // A cut height adds room for a vertical bar and a cut width adds room for a horizontal bar,
    // each still capped by the room. Example: content 500x900, room 800x600 and a bar of 16 give
    // 516x600.
    QSize size = content.boundedTo(room);
    if (content.height() > room.height()) size.setWidth(std::min(room.width(), content.width() + bar));
    if (content.width() > room.width()) size.setHeight(std::min(room.height(), content.height() + bar));
    window->resize(size);
}

void ScrollWhenLargerThanScreen(QWidget* window) {
    const QScreen* screen = window->screen();
    if (screen == nullptr) return;
    // The room is the screen's available area less the owner window's frame margins. Without an
    // owner, no margins are taken.
    const QWidget* owner = window->parentWidget() ? window->parentWidget()->window() : nullptr;
    const QMargins frame = owner ? FrameMargins(owner) : QMargins();
    ScrollWhenLargerThan(window, screen->availableGeometry().size().shrunkBy(frame));
}

}  // namespace tanikon::ui
