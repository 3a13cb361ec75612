// What the hand tool and the zoom tool share: panning, zooming about a point, and their cursors. GUI thread only.
#pragma once

#include "dataview/AbstractTool.h"

#include <QCursor>

namespace Nirax::DataView {

class ViewTool : public AbstractTool {
public:
    void OnConnectImageWindow(ImageWindow* window) override;
    int SupportedViewports() const override { return BothPanes; }
    void UpdateCursor(eCursorUpdateMode mode) override;
    void OnImageZoom(double zoom) override;
    void OnMouseDblClick(const IPoint& pos, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers,
                         Qt::MouseButton button, bool& handled, unsigned long time, const TabletInfo* tablet) override;

    /// One step of the zoom ladder about a point of the pane.
    void DoZoomIn(const IPoint& pos, bool longDelay) { StepZoom(pos, true, longDelay); }
    void DoZoomOut(const IPoint& pos, bool longDelay) { StepZoom(pos, false, longDelay); }

protected:
    enum class Action { Pan, ZoomIn, ZoomOut };

    ViewTool();

    /// What the left button does now.
    virtual Action CurrentAction() const = 0;

    /// The key that sets a mode while it is held.
    enum class ModeKey { None, Control, Alt };
    /// The mode key that the modifiers of a mouse event leave: a key still held keeps its mode, so that of two held
    /// keys the one pressed last goes on counting. So a key release that went to another window (a dialog that
    /// Escape closed) leaves no mode behind, and a key pressed elsewhere counts once the mouse moves.
    static ModeKey HeldModeKey(ModeKey current, Qt::KeyboardModifiers modifiers);

    /// Takes a press of the left button on an image.
    bool AcceptPress(Qt::MouseButton button);
    void BeginPan(const IPoint& pos);
    void Pan(const IPoint& pos);
    void EndPan();

    bool m_pressed = false;

private:
    void StepZoom(const IPoint& pos, bool zoomIn, bool longDelay);
    const QCursor& CurrentCursor() const;

    IPoint m_lastPoint;
    IRect m_viewAtPress;
    QCursor m_handOpen;
    QCursor m_handClosed;
    QCursor m_zoomIn;
    QCursor m_zoomOut;
    QCursor m_zoomNone;
};

} // namespace Nirax::DataView
