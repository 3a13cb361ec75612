// The zoom tool: a click zooms in (out with Alt), a drag zooms to a rubber band, and with Control it pans. GUI thread
// only.
#pragma once

#include "dataview/ViewTool.h"
#include "gpu/Decoration.h"

namespace Nirax::DataView {

class ZoomTool : public ViewTool {
public:
    ZoomTool();
    ~ZoomTool() override;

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
    Action CurrentAction() const override;
    DPoint Snapped(const IPoint& pos);
    void Drag(const IPoint& pos);
    void StretchRubberBand(const DPoint& corner);
    void DisconnectRubberBand();
    void ZoomToRubberBand();
    void Cancel();
    /// As the hand tool's: the key modes follow the modifiers of each mouse event while no button is held.
    void FollowModifiers(Qt::KeyboardModifiers modifiers);

    bool m_zoomOutKey = false;
    bool m_handKey = false;
    bool m_panning = false;
    DPoint m_pressPoint;
    GPU::Decoration m_rubberBand;
    QPointer<GPU::FastViewport> m_rubberBandViewport;
};

} // namespace Nirax::DataView
