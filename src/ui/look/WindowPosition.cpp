#include "WindowPosition.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace window_position {

namespace {

constexpr int Grip = 100;

// The desktop area of the screen that holds point, else of the primary screen.
QRect available_area(const QPoint &point)
{
    const QScreen *screen = QGuiApplication::screenAt(point);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

int stateCode(const QWidget &window)
{
    if (window.isMinimized())
        return 1;
    if (window.isMaximized())
        return 2;
    return 0;
}

} // namespace

WindowPlace take(QWidget &window)
{
    WindowPlace p;
    p.state = WindowPlace::State(stateCode(window));
    if (p.state != WindowPlace::State::Normal)
        window.setWindowState(window.windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
    const QRect bounds = window.frameGeometry();
    p.left = bounds.left();
    p.top = bounds.top();
    p.width = bounds.width();
    p.height = bounds.height();
    p.enabled = window.isEnabled();
    return p;
}

void restore(QWidget &window, const WindowPlace &place)
{
    const QRect bounds = window.frameGeometry();
    const int left = place.left.value_or(bounds.left());
    const int top = place.top.value_or(bounds.top());
    const int width = place.width.value_or(bounds.width());
    const int height = place.height.value_or(bounds.height());
    // A window restored disabled could not even be closed: place.enabled is
    // kept in the file, never applied.
    const int state = int(place.state);

    // The saved size is the outer size; a fixed-size window keeps its own.
    const QSize frame = bounds.size() - window.size();
    const QRect area = available_area(QPoint(left, top));
    auto clamp = [](qint64 value, qint64 low, qint64 high) { return int(qBound(low, value, qMax(low, high))); };
    const int w = clamp(qint64(width) - frame.width(), window.minimumWidth(), area.width() - frame.width());
    const int h = clamp(qint64(height) - frame.height(), window.minimumHeight(), area.height() - frame.height());
    window.resize(w, h);
    // Within reach: its title bar, and at least Grip pixels of its width, on a
    // screen. A position off every screen would leave the window out of reach.
    const QSize outer = window.size() + frame;
    const int grip = qMin(Grip, outer.width());
    window.move(clamp(left, qint64(area.left()) + grip - outer.width(), qint64(area.right()) + 1 - grip),
                clamp(top, area.top(), qint64(area.bottom()) + 1 - qMax(frame.height(), Grip / 4)));
    window.setEnabled(true);
    if (state != stateCode(window)) {
        Qt::WindowStates s = window.windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized);
        if (state == 1)
            s |= Qt::WindowMinimized;
        else if (state == 2)
            s |= Qt::WindowMaximized;
        window.setWindowState(s);
    }
}

} // namespace window_position
