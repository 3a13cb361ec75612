// Drives a shown widget, such as an image window's pane, as a user would: the events enter through its window, so that
// grabs, focus and the application's button state all take part.
#pragma once

#include "Waiting.h"
#include "base/QtGeometry.h"

#include <QApplication>
#include <QTest>
#include <QWheelEvent>
#include <QWidget>
#include <gtest/gtest.h>

namespace Nirax::Test {

/// Positions are in the widget's pixels, and may lie outside it.
class MouseDriver {
public:
    explicit MouseDriver(QWidget* widget, Qt::KeyboardModifiers modifiers = {})
        : m_widget(widget), m_modifiers(modifiers) {}

    /// The same, with modifiers held during the mouse events.
    MouseDriver with(Qt::KeyboardModifiers modifiers) const { return MouseDriver(m_widget, modifiers); }

    void move(IPoint pos) const { send(QTest::MouseMove, pos, Qt::NoButton); }
    void press(IPoint pos, Qt::MouseButton button = Qt::LeftButton) const { send(QTest::MousePress, pos, button); }
    void release(IPoint pos, Qt::MouseButton button = Qt::LeftButton) const { send(QTest::MouseRelease, pos, button); }
    void click(IPoint pos, Qt::MouseButton button = Qt::LeftButton) const { send(QTest::MouseClick, pos, button); }
    void doubleClick(IPoint pos) const { send(QTest::MouseDClick, pos, Qt::LeftButton); }

    /// For a widget that stays where it is.
    void drag(IPoint from, IPoint to, int steps = 4) const {
        press(from);
        for (int step = 1; step <= steps; ++step)
            move(from + (to - from) * step / steps);
        release(to);
    }

    /// One notch is 120.
    void wheel(IPoint pos, QPoint angle) const {
        QWheelEvent event(toQt(pos), m_widget->mapToGlobal(toQt(pos)), {}, angle, QApplication::mouseButtons(),
                          m_modifiers, Qt::NoScrollPhase, false);
        QApplication::sendEvent(m_widget, &event);
    }

    void keyDown(Qt::Key key) const { QTest::keyPress(m_widget, key); }
    void keyUp(Qt::Key key) const { QTest::keyRelease(m_widget, key); }

    /// Puts the display's own pointer there, for code that asks QCursor::pos(). Not while a button is down.
    ///
    /// The display answers a warp with a motion event of its own. It is awaited here: arriving later, in the midst of
    /// a drag, it would move the pointer back to this place, and a release with it. A pointer that enters a window
    /// is first reported by a crossing event at the same place, so that one is not enough.
    void warp(IPoint pos) const {
        const QPoint target = m_widget->mapToGlobal(toQt(pos));
        if (QCursor::pos() == target)
            return;
        ArrivalWatch watch(target);
        QCursor::setPos(target);
        QGuiApplication::sync();
        if (!eventually([&] { return watch.arrived; }))
            ADD_FAILURE() << "The display never reported the pointer's move";
    }

private:
    /// Sees the display's own report of the pointer's move to a place.
    struct ArrivalWatch : QObject {
        explicit ArrivalWatch(QPoint target) : target(target) { qApp->installEventFilter(this); }
        bool eventFilter(QObject* /*receiver*/, QEvent* event) override {
            const auto* pointed = dynamic_cast<const QSinglePointEvent*>(event);
            if (pointed && event->spontaneous() && event->type() == QEvent::MouseMove)
                arrived = arrived || pointed->globalPosition().toPoint() == target;
            return false;
        }

        QPoint target;
        bool arrived = false;
    };

    void send(QTest::MouseAction action, IPoint pos, Qt::MouseButton button) const {
        QWidget* window = m_widget->window();
        QTest::mouseEvent(action, window->windowHandle(), button, m_modifiers, m_widget->mapTo(window, toQt(pos)));
        QApplication::sendPostedEvents();
    }

    QWidget* m_widget;
    Qt::KeyboardModifiers m_modifiers;
};

} // namespace Nirax::Test
