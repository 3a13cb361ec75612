#include "dataview/MoveTool.h"

#include <utility>

namespace Nirax::DataView {

void MoveTool::OnDisconnectImageWindow() {
    m_pressed = false;
    m_action = Action::Pan;
    ViewTool::OnDisconnectImageWindow();
}

void MoveTool::FollowModifiers(Qt::KeyboardModifiers modifiers) {
    if (m_pressed)
        return;
    const ModeKey held = m_action == Action::ZoomIn    ? ModeKey::Control
                         : m_action == Action::ZoomOut ? ModeKey::Alt
                                                       : ModeKey::None;
    const ModeKey key = HeldModeKey(held, modifiers);
    const Action action = key == ModeKey::Control ? Action::ZoomIn
                          : key == ModeKey::Alt   ? Action::ZoomOut
                                                  : Action::Pan;
    if (std::exchange(m_action, action) != action)
        UpdateCursor(CursorRefresh);
}

void MoveTool::OnMousePress(const IPoint& pos, Qt::MouseButtons, Qt::KeyboardModifiers modifiers,
                            Qt::MouseButton button, bool& handled, unsigned long, const TabletInfo*) {
    FollowModifiers(modifiers);
    if (!AcceptPress(button))
        return;
    handled = true;
    BeginPan(pos);
}

void MoveTool::OnMouseMove(const IPoint& pos, Qt::MouseButtons, Qt::KeyboardModifiers modifiers, bool& handled,
                           unsigned long, const TabletInfo*) {
    FollowModifiers(modifiers);
    if (!m_pressed || m_action != Action::Pan)
        return;
    handled = true;
    Pan(pos);
}

void MoveTool::OnMouseRelease(const IPoint& pos, Qt::MouseButtons, Qt::KeyboardModifiers, Qt::MouseButton button,
                              bool& handled, unsigned long, const TabletInfo*) {
    if (button != Qt::LeftButton || !m_pressed)
        return;
    handled = true;
    m_pressed = false;
    if (m_action == Action::ZoomIn)
        return DoZoomIn(pos, false);
    if (m_action == Action::ZoomOut)
        return DoZoomOut(pos, false);
    Pan(pos);
    EndPan();
}

void MoveTool::OnMouseWheel(const IPoint&, Qt::MouseButtons, Qt::KeyboardModifiers, int, Qt::Orientation, bool& handled,
                            unsigned long) {
    handled |= m_pressed;
}

void MoveTool::OnKeyPress(unsigned key, Qt::KeyboardModifiers, bool autoRepeat, bool& handled, unsigned long) {
    if (autoRepeat)
        return;
    if (key == Qt::Key_Escape) {
        m_action = Action::Pan;
        m_pressed = false;
    } else if ((key == Qt::Key_Control || key == Qt::Key_Alt) && !m_pressed) {
        m_action = key == Qt::Key_Control ? Action::ZoomIn : Action::ZoomOut;
    } else {
        return;
    }
    handled = true;
    UpdateCursor(CursorRefresh);
}

void MoveTool::OnKeyRelease(unsigned key, Qt::KeyboardModifiers, bool autoRepeat, bool& handled, unsigned long) {
    if (autoRepeat)
        return;
    if (key == Qt::Key_Escape) {
        handled = true;
    } else if ((key == Qt::Key_Control || key == Qt::Key_Alt) && m_action != Action::Pan) {
        handled = true;
        m_action = Action::Pan;
        UpdateCursor(CursorRefresh);
    }
}

} // namespace Nirax::DataView
