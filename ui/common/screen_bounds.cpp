#include "ui/common/screen_bounds.hpp"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace tanikon::ui {

namespace {

struct Span {
    int start;
    int length;
};

// One axis. Sums are taken in long long: a wish may be anywhere in int.
Span BoundedSpan(int start, int length, int minimum, int freeStart, int freeLength) {
    const int bounded = std::max(std::min(length, freeLength), minimum);
    const long long freeEnd = static_cast<long long>(freeStart) + freeLength;
    const long long grip = std::min(bounded, kWindowGrip);
    const bool fits = length <= freeLength && bounded <= freeLength;
    if (fits && start >= freeStart && start <= freeEnd - grip) return {start, bounded};
    const long long last = std::max<long long>(freeStart, freeEnd - bounded);
    return {static_cast<int>(std::clamp<long long>(start, freeStart, last)), bounded};
}

}  // namespace

QRect BoundedToArea(QPoint corner, QSize size, QSize minimum, const QRect& available) {
    const Span x = BoundedSpan(corner.x(), size.width(), minimum.width(), available.left(), available.width());
    const Span y = BoundedSpan(corner.y(), size.height(), minimum.height(), available.top(), available.height());
    return {x.start, y.start, x.length, y.length};
}

QRect BoundedToScreen(QPoint corner, QSize size, QSize minimum) {
    const QScreen* screen = QGuiApplication::screenAt(corner);
    if (screen == nullptr) screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) return {QPoint(0, 0), minimum};
    return BoundedToArea(corner, size, minimum, screen->availableGeometry());
}

}  // namespace tanikon::ui
