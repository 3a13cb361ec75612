#include "dataview/window/PaneInput.h"

#include "base/QtGeometry.h"
#include "dataview/ImageWindow.h"
#include "dataview/Navigator.h"
#include "dataview/aids/Assistant.h"
#include "dataview/window/DeferredUpdate.h"
#include "dataview/window/ImageWindowLayout.h"
#include "dataview/window/ToolHost.h"
#include "gpu/FastViewport.h"
#include "platform/MouseGrabber.h"

#include <QApplication>
#include <QMenu>
#include <QMouseEvent>

namespace Nirax::DataView {

namespace {

constexpr int wheelScrollPixels = 20;

IPoint positionOf(const QSinglePointEvent* event) {
    return fromQt(event->position().toPoint());
}

Qt::KeyboardModifier modifierOf(int key) {
    switch (key) {
    case Qt::Key_Shift: return Qt::ShiftModifier;
    case Qt::Key_Control: return Qt::ControlModifier;
    case Qt::Key_Meta: return Qt::MetaModifier;
    case Qt::Key_Alt: return Qt::AltModifier;
    case Qt::Key_NumLock: return Qt::KeypadModifier;
    default: return Qt::NoModifier;
    }
}

} // namespace

PaneInput::PaneInput(ImageWindow& window) : m_window(window), m_tools(*window.m_tools) {}

bool PaneInput::Filter(QObject* watched, QEvent* event) {
    if (!watched->isWidgetType())
        return false;
    const auto* widget = static_cast<QWidget*>(watched);
    if (const eSplitIndex pane = m_window.m_view.FindIndexByObject(widget); pane != SplitIndexNone)
        return PaneEvent(pane, event);
    if (widget == m_window.m_layout->SplitterLine())
        return m_window.m_layout->SplitterCanDrag() && DividerEvent(event);

    if (widget == m_tools.GetNavigator()) {
        if (event->type() == QEvent::Show)
            m_tools.ConnectNavigator();
        else if (event->type() == QEvent::Hide)
            m_tools.DisconnectNavigator();
    } else if ((widget->windowType() == Qt::Popup || widget->windowType() == Qt::Tool) && !m_window.isHidden()) {
        PopupEvent(event);
    }
    return false;
}

bool PaneInput::DividerEvent(QEvent* event) {
    ImageWindowLayout& layout = *m_window.m_layout;
    const auto mouse = [event] { return static_cast<QMouseEvent*>(event); };
    const auto inWindow = [&] { return positionOf(mouse()) + fromQt(layout.SplitterLine()->pos()); };
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (mouse()->buttons() == Qt::RightButton)
            ShowDividerMenu(mouse()->globalPosition().toPoint());
        else if (mouse()->buttons() == Qt::LeftButton)
            layout.StartDragSplitter(positionOf(mouse()));
        return true;
    case QEvent::MouseMove: layout.DragSplitter(inWindow()); return true;
    case QEvent::MouseButtonRelease: layout.StopDragSplitter(inWindow()); return true;
    case QEvent::MouseButtonDblClick: layout.SetDivideFactor(0.5); return true;
    default: return false;
    }
}

void PaneInput::ShowDividerMenu(const QPoint& global) {
    auto* menu = new QMenu(&m_window);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (int percent : {25, 33, 50, 66, 75})
        menu->addAction(QStringLiteral("%1%").arg(percent))->setData(percent);
    QObject::connect(menu, &QMenu::triggered, &m_window, &ImageWindow::OnMenuSplitDivider);
    menu->popup(global);
}

// A popup grabs the mouse, but a tool that draws its own cursor must go on following it.
void PaneInput::PopupEvent(QEvent* event) {
    if (event->type() == QEvent::Show) {
        ++m_popups;
    } else if (event->type() == QEvent::Hide) {
        m_popups = std::max(m_popups - 1, 0);
    } else if (event->type() == QEvent::MouseMove && m_popups > 0) {
        const auto* move = static_cast<QMouseEvent*>(event);
        ForwardMove(m_tools.Receiver(), move,
                    m_window.ActiveViewport()->mapFromGlobal(move->globalPosition().toPoint()));
    }
}

bool PaneInput::PaneEvent(eSplitIndex pane, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress: return MousePress(pane, static_cast<QMouseEvent*>(event));
    case QEvent::MouseButtonRelease: return MouseRelease(static_cast<QMouseEvent*>(event));
    case QEvent::MouseButtonDblClick: return MouseDoubleClick(static_cast<QMouseEvent*>(event));
    case QEvent::MouseMove: return MouseMove(static_cast<QMouseEvent*>(event));
    case QEvent::Wheel: return Wheel(static_cast<QWheelEvent*>(event));
    case QEvent::KeyPress:
    case QEvent::KeyRelease: return !m_window.IgnoreKeyEvents() && Key(static_cast<QKeyEvent*>(event));
    case QEvent::Enter:
        m_window.m_view.SetActiveIndex(pane);
        m_window.ActiveViewport()->setFocus(Qt::MouseFocusReason);
        m_tools.Enter(pane);
        return false;
    case QEvent::Leave:
        m_window.GetAssistantRW()->SetMouse({});
        m_tools.Leave();
        return false;
    case QEvent::Resize:
        m_window.m_deferred->PaneResized();
        m_window.m_layout->RefreshProgressPosition();
        return false;
    case QEvent::TabletMove:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
        if (!m_tools.LocalTool() && m_tools.ServingReceiver())
            m_tablet.Record(static_cast<QTabletEvent*>(event), EventTime());
        return false; // Left unaccepted, it comes back as a mouse event.
    default: return false;
    }
}

bool PaneInput::MousePress(eSplitIndex pane, const QMouseEvent* event) {
    const unsigned long time = EventTime();
    const bool mayPeek = CanPeek() && event->buttons() == Qt::LeftButton;
    // A peek replaces the widget under the mouse, so the toolkit cannot tell a double click.
    const bool isDoubleClick = mayPeek && time <= m_peekTime + QApplication::doubleClickInterval();
    if (isDoubleClick)
        m_peekTime = 0;

    if (m_window.IsCompativeActiveForTool()) {
        m_tools.EnterByPress(pane, positionOf(event));
        const TabletInfo* tablet = m_tablet.Find(event, time);
        if (m_tools.Swallows(event->button(), true))
            return false;
        if (AbstractTool* tool = m_tools.Receiver()) {
            bool handled = false;
            const auto handler = isDoubleClick ? &AbstractTool::OnMouseDblClick : &AbstractTool::OnMousePress;
            (tool->*handler)(positionOf(event), m_tools.Seen(event->buttons()), m_tools.Seen(event->modifiers()),
                             event->button(), handled, time, tablet);
            if (handled || isDoubleClick)
                return true;
        }
    }
    return mayPeek && BeginPeek();
}

bool PaneInput::MouseRelease(const QMouseEvent* event) {
    if (m_peeking) {
        if (event->button() == Qt::LeftButton)
            EndPeek();
        return true;
    }
    if (!m_window.IsCompativeActiveForTool() || m_tools.Swallows(event->button(), false) || !m_tools.Receiver())
        return false;
    const unsigned long time = EventTime();
    bool handled = false;
    m_tools.Receiver()->OnMouseRelease(positionOf(event), m_tools.Seen(event->buttons()),
                                       m_tools.Seen(event->modifiers()), event->button(), handled, time,
                                       m_tablet.Find(event, time));
    return handled;
}

bool PaneInput::MouseDoubleClick(const QMouseEvent* event) {
    bool handled = false;
    if (AbstractTool* tool = m_tools.ServingReceiver()) {
        const unsigned long time = EventTime();
        tool->OnMouseDblClick(positionOf(event), event->buttons(), event->modifiers(), event->button(), handled, time,
                              m_tablet.Find(event, time));
    }
    if (handled)
        m_peekTime = 0;
    return handled || (!m_peeking && CanPeek() && BeginPeek());
}

bool PaneInput::MouseMove(const QMouseEvent* event) {
    m_window.ActiveViewport()->setFocus(Qt::MouseFocusReason);
    m_window.GetAssistantRW()->SetMouse(fromQt(event->globalPosition().toPoint()));
    return ForwardMove(m_tools.ServingReceiver(), event, event->position().toPoint());
}

bool PaneInput::ForwardMove(AbstractTool* tool, const QMouseEvent* event, const QPoint& pos) {
    const unsigned long time = EventTime();
    const TabletInfo* tablet = m_tablet.Find(event, time);
    bool handled = false;
    if (tool)
        tool->OnMouseMove(fromQt(pos), m_tools.Seen(event->buttons()), m_tools.Seen(event->modifiers()), handled, time,
                          tablet);
    return handled;
}

bool PaneInput::Wheel(const QWheelEvent* event) {
    // X11 reports the wheel as horizontal while Alt is held.
    const QPoint angle = event->angleDelta();
    const int delta = angle.y() != 0 ? angle.y() : angle.x();
    const bool isVertical = angle.y() != 0 || event->modifiers().testFlag(Qt::AltModifier);
    if (m_peeking || delta == 0)
        return m_peeking;

    const Qt::KeyboardModifiers modifiers =
        m_window.IsCompativeActiveForTool() ? m_tools.Seen(event->modifiers()) : event->modifiers();
    bool handled = false;
    if (AbstractTool* tool = m_tools.ServingReceiver())
        tool->OnMouseWheel(positionOf(event), m_tools.Seen(event->buttons()), modifiers, delta,
                           isVertical ? Qt::Vertical : Qt::Horizontal, handled, EventTime());
    if (handled || m_window.ActiveViewport()->BaseImageSize().isEmpty())
        return true;

    // Control zooms about the cursor, as in other image programs on Linux, and so does Alt, where the window manager
    // leaves it to the program. Shift, or a wheel turned sideways, scrolls across.
    const int step = delta > 0 ? -wheelScrollPixels : wheelScrollPixels;
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier)) {
        if (!m_window.StepZoomAt(positionOf(event), delta > 0))
            return false;
    } else {
        const bool across = modifiers.testFlag(Qt::ShiftModifier) || !isVertical;
        m_window.ScrollBy(across ? IPoint{step, 0} : IPoint{0, step});
    }
    m_window.EmitDefferedUpdate(true);
    return false;
}

bool PaneInput::Key(const QKeyEvent* event) {
    const bool pressed = event->type() == QEvent::KeyPress;
    if (event->key() == Qt::Key_Space)
        return pressed ? SpacePress(event) : SpaceRelease(event);
    if (m_tools.Swallows(modifierOf(event->key()), pressed))
        return false;

    const auto handler = pressed ? &ViewClient::OnKeyPress : &ViewClient::OnKeyRelease;
    const Qt::KeyboardModifiers modifiers = m_tools.Seen(event->modifiers());
    const auto offer = [&, time = EventTime()](ViewClient* client) {
        bool handled = false;
        if (m_tools.Serves(client))
            (client->*handler)(event->key(), modifiers, event->isAutoRepeat(), handled, time);
        return handled;
    };
    if (m_tools.LocalTool())
        return offer(m_tools.LocalTool());
    return offer(m_tools.Tool()) || offer(m_tools.Filter());
}

bool PaneInput::SpacePress(const QKeyEvent* event) {
    const AbstractTool* tool = m_tools.Tool();
    const bool isBusy = tool && !tool->CanInternalToolInDragging() && (QApplication::mouseButtons() & Qt::LeftButton);
    if (m_tools.LocalTool() || isBusy)
        return m_tools.IsHandLocal() && event->isAutoRepeat();
    if (!event->isAutoRepeat()) {
        m_tools.StartHand();
        m_tools.HandOverDrag();
    }
    return true;
}

bool PaneInput::SpaceRelease(const QKeyEvent* event) {
    if (!m_tools.IsHandLocal())
        return false;
    if (!event->isAutoRepeat())
        m_tools.EndLocalTool(false);
    return true;
}

bool PaneInput::CanPeek() const {
    return m_window.SplitMode() == SplitTabbed && m_window.IsMouseAutoSwitchTabs();
}

bool PaneInput::BeginPeek() {
    m_peeking = true;
    m_peekTime = EventTime();
    FlipTab();
    // The pressed pane is hidden now, so the release may go to any widget.
    catch_mouse_release(&m_window, [this] { EndPeek(); });
    return true;
}

void PaneInput::EndPeek() {
    catch_mouse_release(&m_window, std::function<void()>());
    FlipTab();
    m_peeking = false;
}

void PaneInput::FlipTab() {
    m_window.SetSplitTabbedIndex(OtherPane(m_window.SplitTabbedIndex()), true);
}

} // namespace Nirax::DataView
