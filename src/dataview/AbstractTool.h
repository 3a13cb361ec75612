// The base of every interactive tool. An image window passes the input of its panes to one tool at a time; attachment,
// view changes and keys are in ViewClient. GUI thread only.
#pragma once

#include "dataview/SnapMode.h"
#include "dataview/TabletInfo.h"
#include "dataview/ViewClient.h"
#include "dataview/aids/GuideSnapping.h"

#include <vector>

namespace Nirax::DataView {

enum eCursorUpdateMode {
    CursorRefresh, ///< Set the tool's cursor if IsToolCursorVisible().
    CursorShow,    ///< Set it in any case: a local tool has ended.
    CursorHide,    ///< Set the arrow: the mouse has left, or a local tool begins.
};

class AbstractTool : public ViewClient {
public:
    ~AbstractTool() override;

    /// Whether Space may bring the hand tool while the left button is held.
    virtual bool CanInternalToolInDragging() const { return false; }
    virtual void UpdateCursor(eCursorUpdateMode mode) = 0;

    // Positions are in pixels of the pane. Setting `handled` consumes the event; `tablet` is null for a mouse.
    virtual void OnEnterEvent(const IPoint& pos);
    virtual void OnLeaveEvent(const IPoint& pos);
    virtual void OnMousePress(const IPoint& pos, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers,
                              Qt::MouseButton button, bool& handled, unsigned long time, const TabletInfo* tablet);
    virtual void OnMouseRelease(const IPoint& pos, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers,
                                Qt::MouseButton button, bool& handled, unsigned long time, const TabletInfo* tablet);
    virtual void OnMouseDblClick(const IPoint& pos, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers,
                                 Qt::MouseButton button, bool& handled, unsigned long time, const TabletInfo* tablet);
    virtual void OnMouseMove(const IPoint& pos, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers,
                             bool& handled, unsigned long time, const TabletInfo* tablet);
    virtual void OnMouseWheel(const IPoint& pos, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, int delta,
                              Qt::Orientation orientation, bool& handled, unsigned long time);

    bool IsToolCursorVisible() const;

    // Snapping, in image pixels: BeginSnapping when a drag starts, SnapToGuides during it, EndSnapping at its end.
    virtual bool CanSnap() const;
    virtual SnapModes GetSnapMode() const { return SnapImage | SnapGrid | SnapSelection | SnapGuides; }
    void SetSnapPoints(const std::vector<DPoint>& points);
    void BeginSnapping() { ResetSnapShift(); }
    void ResetSnapShift();
    void EndSnapping();
    /// Lets the wheel push a snapped object up to five pixels off its target.
    void CreateSnapShift(int delta, bool preferX);
    /// These return the shift to add to what is dragged.
    DPoint SnapToGuides(const DPoint& point);
    DPoint SnapToGuides(const DRect& rect);
    DPoint SnapToGuides(const std::vector<DPoint>& points);
    /// 1 on each axis that the last SnapToGuides found a target on, even one it already touched.
    const IPoint& SnappedAxes() const { return m_snapping.Snapped(); }

protected:
    /// The usual UpdateCursor, for a tool that shows `cursor` on `viewport`, which may be null.
    void ApplyCursor(GPU::FastViewport* viewport, eCursorUpdateMode mode, const QCursor& cursor) const;

private:
    template <class Shape>
    DPoint Snap(const Shape& shape);

    GuideSnapping m_snapping;
};

} // namespace Nirax::DataView
