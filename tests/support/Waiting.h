// Waiting for something to happen, with a patience that a busy machine and a sanitizer together do not exhaust.
#pragma once

#include <QTest>
#include <QWidget>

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

[[nodiscard]] inline bool comesOnScreen(QWidget* widget) {
    return QTest::qWaitForWindowExposed(widget, patienceMs);
}

} // namespace Nirax::Test
