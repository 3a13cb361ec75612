// Waiting for something to happen, with a patience that a busy machine and a sanitizer together do not exhaust.
#pragma once

#include <QCoreApplication>
#include <QGuiApplication>
#include <QList>
#include <QRect>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <functional>

namespace Nirax::Test {

inline constexpr int patienceMs = 120'000;

/// Lets events flow until the condition holds; false when it never does.
[[nodiscard]] inline bool eventually(const std::function<bool()>& condition) {
    return QTest::qWaitFor(condition, patienceMs);
}

/// Makes the window the active one, as a click into it would, and waits until it is. A closed message box gives the
/// activation back in its own time, and on a screen without a window manager now and then not at all.
[[nodiscard]] inline bool becomesActive(QWidget* window) {
    return eventually([window] {
        if (!window->isActiveWindow())
            window->activateWindow();
        return window->isActiveWindow();
    });
}

/// Whether a window is on screen with its layouts done, as it is when a person can first click into it. A modal window
/// is the active modal one from the start of its showing on, before its layouts have given its buttons their size: a
/// click then misses them, and the window stays.
[[nodiscard]] inline bool readyForInput(QWidget* window) {
    if (!window->isVisible() || !window->windowHandle() || !window->windowHandle()->isExposed())
        return false;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    return true;
}

[[nodiscard]] inline bool comesOnScreen(QWidget* widget) {
    return QTest::qWaitForWindowExposed(widget, patienceMs);
}

/// Lets events flow until the window is as a person sees it once it has stopped changing: the window system has
/// answered every request of it, no layout request is left, and neither the window nor any of its widgets has moved,
/// changed its size, appeared or gone over the last turn. A window that grows in steps hears of each step on the
/// window system's own time: until the last answer is in, an earlier size comes back for a moment, and with it an
/// earlier layout. False when the window never comes to rest.
[[nodiscard]] inline bool comesToRest(QWidget* window) {
    const auto shape = [window] {
        QList<QRect> places{window->geometry(), window->windowHandle() ? window->windowHandle()->geometry() : QRect()};
        for (const QWidget* widget : window->findChildren<QWidget*>())
            places.append(widget->isVisible() ? widget->geometry() : QRect());
        return places;
    };
    QList<QRect> last;
    return eventually([&] {
        QGuiApplication::sync();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QList<QRect> now = shape();
        const bool resting = now == last && (!window->windowHandle() || now[0].size() == now[1].size());
        last = std::move(now);
        return resting;
    });
}

} // namespace Nirax::Test
