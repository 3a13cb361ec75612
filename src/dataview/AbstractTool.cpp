#include "dataview/AbstractTool.h"

#include "dataview/ImageWindow.h"
#include "dataview/aids/Assistant.h"
#include "dataview/aids/GuideSnapping.h"
#include "gpu/FastViewport.h"

namespace Nirax::DataView {

AbstractTool::~AbstractTool() {
    LeaveImageWindow();
}

void AbstractTool::OnEnterEvent(const IPoint&) {
    UpdateCursor(CursorRefresh);
}

void AbstractTool::OnLeaveEvent(const IPoint&) {
    UpdateCursor(CursorHide);
}

void AbstractTool::OnMousePress(const IPoint&, Qt::MouseButtons, Qt::KeyboardModifiers, Qt::MouseButton, bool&,
                                unsigned long, const TabletInfo*) {}

void AbstractTool::OnMouseRelease(const IPoint&, Qt::MouseButtons, Qt::KeyboardModifiers, Qt::MouseButton, bool&,
                                  unsigned long, const TabletInfo*) {}

void AbstractTool::OnMouseDblClick(const IPoint&, Qt::MouseButtons, Qt::KeyboardModifiers, Qt::MouseButton, bool&,
                                   unsigned long, const TabletInfo*) {}

void AbstractTool::OnMouseMove(const IPoint&, Qt::MouseButtons, Qt::KeyboardModifiers, bool&, unsigned long,
                               const TabletInfo*) {}

void AbstractTool::OnMouseWheel(const IPoint&, Qt::MouseButtons, Qt::KeyboardModifiers, int, Qt::Orientation, bool&,
                                unsigned long) {}

bool AbstractTool::IsToolCursorVisible() const {
    return GetImageWindow() && GetImageWindow()->IsToolCursorVisible(this);
}

void AbstractTool::ApplyCursor(GPU::FastViewport* viewport, eCursorUpdateMode mode, const QCursor& cursor) const {
    if (viewport && (mode != CursorRefresh || IsToolCursorVisible()))
        viewport->SetCursor(mode == CursorHide ? QCursor(Qt::ArrowCursor) : cursor);
}

bool AbstractTool::CanSnap() const {
    return GetImageWindow() && GetImageWindow()->GetAssistant()->CanSnap(GetSnapMode(), ImageWindowMasterViewport());
}

void AbstractTool::SetSnapPoints(const std::vector<DPoint>& points) {
    if (GetImageWindow())
        GetImageWindow()->GetAssistantRW()->SetSnapPoints(points);
}

void AbstractTool::ResetSnapShift() {
    if (GetImageWindow())
        m_snapping.Reset();
}

void AbstractTool::EndSnapping() {
    if (GetImageWindow())
        GetImageWindow()->GetAssistantRW()->HideSnapHighlight();
}

void AbstractTool::CreateSnapShift(int delta, bool preferX) {
    if (GetImageWindow())
        m_snapping.CreateShift(delta, preferX);
}

template <class Shape>
DPoint AbstractTool::Snap(const Shape& shape) {
    return GetImageWindow() ? m_snapping.Snap(*GetImageWindow()->GetAssistantRW(), shape, GetSnapMode()) : DPoint{};
}

DPoint AbstractTool::SnapToGuides(const DPoint& point) {
    return Snap(point);
}

DPoint AbstractTool::SnapToGuides(const DRect& rect) {
    return Snap(rect);
}

DPoint AbstractTool::SnapToGuides(const std::vector<DPoint>& points) {
    return Snap(points);
}

} // namespace Nirax::DataView
