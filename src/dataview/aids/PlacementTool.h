// The base of the tools that a ruler lends for one drag: they show lines across the master pane at a point that snaps,
// goes in steps of ten pixels with Shift, and is free with Control. GUI thread only.
#pragma once

#include "dataview/AbstractTool.h"
#include "gpu/Decoration.h"

#include <span>

namespace Nirax::DataView {

class PlacementTool : public AbstractTool {
public:
    ~PlacementTool() override;

    void OnConnectImageWindow(ImageWindow* window) override;
    void OnDisconnectImageWindow() override;
    int SupportedViewports() const override { return BothPanes; }
    void UpdateCursor(eCursorUpdateMode) override {}
    void OnMousePress(const IPoint& pos, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers,
                      Qt::MouseButton button, bool& handled, unsigned long time, const TabletInfo* tablet) override;
    void OnMouseRelease(const IPoint& pos, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers,
                        Qt::MouseButton button, bool& handled, unsigned long time, const TabletInfo* tablet) override;
    void OnMouseMove(const IPoint& pos, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, bool& handled,
                     unsigned long time, const TabletInfo* tablet) override;
    void OnMouseWheel(const IPoint& pos, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, int delta,
                      Qt::Orientation orientation, bool& handled, unsigned long time) override;

    /// Gives the input back to the window's current tool.
    void UnsetTool();

protected:
    static constexpr int linesId = 1;

    explicit PlacementTool(DrawEffect effect);

    /// Whether a press or release of the button begins or ends the drag.
    virtual bool TakesButton(Qt::MouseButton button) const { return button == Qt::LeftButton; }
    virtual void OnBegin() {}
    /// Pairs of points that mark a point of the pane.
    virtual std::vector<DPoint> LinesThrough(const DPoint& pos, const DSize& paneSize) const = 0;
    virtual void OnDrop(const DPoint& imagePoint, bool insidePane) = 0;

    /// Moves the lines at once when a key that decides about snapping goes down or up.
    void SnapKeyChanged(bool down, Qt::KeyboardModifiers modifiers);
    bool IsDragging() const { return m_dragging; }
    GPU::Decoration& Lines() { return m_lines; }

private:
    struct Place {
        DPoint image;
        DPoint pane;
    };

    Place PlaceFor(const IPoint& pos, Qt::KeyboardModifiers modifiers);
    void MoveTo(const IPoint& pos, Qt::KeyboardModifiers modifiers);
    void ShowLines(std::span<const DPoint> points);

    GPU::Decoration m_lines;
    IPoint m_lastPoint;
    bool m_dragging = false;
};

} // namespace Nirax::DataView
