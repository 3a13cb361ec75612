// Waiting for something to happen, with a patience that a busy machine and a sanitizer together do not exhaust.
#pragma once

#include <QCoreApplication>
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

} // namespace Nirax::Test
