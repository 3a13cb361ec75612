#include "dataview/aids/PlacementTool.h"

#include "base/QtGeometry.h"
#include "dataview/ImageWindow.h"
#include "gpu/FastViewport.h"

namespace Nirax::DataView {

namespace {

double coarse(double coordinate) {
    constexpr double step = 10;
    return std::trunc(coordinate / step) * step;
}

} // namespace

PlacementTool::PlacementTool(DrawEffect effect) {
    m_lines.BeginConstruct(effect, 1, true, GPU::Decoration::PriorityTool);
    m_lines.DrawLines({}, true, linesId);
    m_lines.EndConstruct();
}

PlacementTool::~PlacementTool() {
    LeaveImageWindow();
}

void PlacementTool::OnConnectImageWindow(ImageWindow* window) {
    AbstractTool::OnConnectImageWindow(window);
    window->MasterViewport()->Connect(&m_lines);
}

void PlacementTool::OnDisconnectImageWindow() {
    m_dragging = false;
    EndSnapping();
    ShowLines({});
    ImageWindowMasterViewport()->Disconnect(&m_lines);
    AbstractTool::OnDisconnectImageWindow();
}

void PlacementTool::UnsetTool() {
    if (GetImageWindow())
        GetImageWindow()->SetGuideTool(nullptr);
}

PlacementTool::Place PlacementTool::PlaceFor(const IPoint& pos, Qt::KeyboardModifiers modifiers) {
    const GPU::FastViewport& pane = *ImageWindowMasterViewport();
    DPoint point = pane.Viewport2Image(pos.as<double>());
    if (modifiers & Qt::ShiftModifier)
        point = {coarse(point.x), coarse(point.y)};
    else if (!(modifiers & Qt::ControlModifier) && CanSnap())
        point += SnapToGuides(point);
    else
        return {point, pos.as<double>()};
    return {point, pane.Image2Viewport(point)};
}

void PlacementTool::MoveTo(const IPoint& pos, Qt::KeyboardModifiers modifiers) {
    m_lastPoint = pos;
    ShowLines(LinesThrough(PlaceFor(pos, modifiers).pane, fromQt(ImageWindowMasterViewport()->size()).as<double>()));
}

void PlacementTool::ShowLines(std::span<const DPoint> points) {
    m_lines.BeginUpdate();
    m_lines.UpdateLines(linesId, points);
    m_lines.EndUpdate();
}

void PlacementTool::OnMousePress(const IPoint& pos, Qt::MouseButtons, Qt::KeyboardModifiers, Qt::MouseButton button,
                                 bool& handled, unsigned long, const TabletInfo*) {
    if (!TakesButton(button) || !GetImageWindow())
        return;
    handled = m_dragging = true;
    m_lastPoint = pos;
    OnBegin();
    BeginSnapping();
}

void PlacementTool::OnMouseMove(const IPoint& pos, Qt::MouseButtons, Qt::KeyboardModifiers modifiers, bool& handled,
                                unsigned long, const TabletInfo*) {
    if (!m_dragging)
        return;
    handled = true;
    MoveTo(pos, modifiers);
}

void PlacementTool::OnMouseRelease(const IPoint& pos, Qt::MouseButtons, Qt::KeyboardModifiers modifiers,
                                   Qt::MouseButton button, bool& handled, unsigned long, const TabletInfo*) {
    if (!TakesButton(button) || !std::exchange(m_dragging, false))
        return;
    handled = true;
    const Place place = PlaceFor(pos, modifiers);
    OnDrop(place.image, fromQt(ImageWindowMasterViewport()->rect()).as<double>().contains(place.pane));
    UnsetTool();
}

void PlacementTool::OnMouseWheel(const IPoint& pos, Qt::MouseButtons, Qt::KeyboardModifiers modifiers, int delta,
                                 Qt::Orientation, bool& handled, unsigned long) {
    if (!m_dragging || !CanSnap())
        return;
    handled = true;
    CreateSnapShift(delta, modifiers.testFlag(Qt::ShiftModifier));
    MoveTo(pos, modifiers);
}

void PlacementTool::SnapKeyChanged(bool down, Qt::KeyboardModifiers modifiers) {
    if (!m_dragging)
        return;
    if (down)
        EndSnapping();
    else
        BeginSnapping();
    MoveTo(m_lastPoint, modifiers);
}

} // namespace Nirax::DataView
