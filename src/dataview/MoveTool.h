// The hand tool: a drag pans the view, and a click with Control or Alt zooms in or out. GUI thread only.
#pragma once

#include "dataview/ViewTool.h"

namespace Nirax::DataView {

class MoveTool : public ViewTool {
public:
    void OnDisconnectImageWindow() override;
    void OnMousePress(const IPoint& pos, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers,
                      Qt::MouseButton button, bool& handled, unsigned long time, const TabletInfo* tablet) override;
    void OnMouseRelease(const IPoint& pos, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers,
                        Qt::MouseButton button, bool& handled, unsigned long time, const TabletInfo* tablet) override;
    void OnMouseMove(const IPoint& pos, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, bool& handled,
                     unsigned long time, const TabletInfo* tablet) override;
    void OnMouseWheel(const IPoint& pos, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, int delta,
                      Qt::Orientation orientation, bool& handled, unsigned long time) override;
    void OnKeyPress(unsigned key, Qt::KeyboardModifiers modifiers, bool autoRepeat, bool& handled,
                    unsigned long time) override;
    void OnKeyRelease(unsigned key, Qt::KeyboardModifiers modifiers, bool autoRepeat, bool& handled,
                      unsigned long time) override;

private:
    Action CurrentAction() const override { return m_action; }
    /// The key modes follow the modifiers that a mouse event carries while no button is held.
    void FollowModifiers(Qt::KeyboardModifiers modifiers);

    Action m_action = Action::Pan;
};

} // namespace Nirax::DataView
