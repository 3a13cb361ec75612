#include "dataview/ZoomTool.h"

#include "base/GeometryRounding.h"
#include "dataview/Axes.h"
#include "dataview/ImageWindow.h"
#include "gpu/FastViewport.h"

namespace Nirax::DataView {

namespace {

constexpr int bandId = 1;
/// A shorter drag is a click.
constexpr double leastDrag = 20;

} // namespace

ZoomTool::ZoomTool() {
    m_rubberBand.BeginConstruct(DrawEffect::Selection, 1, false, GPU::Decoration::PriorityTool);
    m_rubberBand.SetLineColor(Qt::white);
    m_rubberBand.DrawArea(0, 0, -1, -1, false, true, bandId);
    m_rubberBand.EndConstruct();
}

ZoomTool::~ZoomTool() {
    LeaveImageWindow();
}

void ZoomTool::OnDisconnectImageWindow() {
    Cancel();
    DisconnectRubberBand();
    ViewTool::OnDisconnectImageWindow();
}

ZoomTool::Action ZoomTool::CurrentAction() const {
    if (m_panning || m_handKey)
        return Action::Pan;
    return m_zoomOutKey ? Action::ZoomOut : Action::ZoomIn;
}

DPoint ZoomTool::Snapped(const IPoint& pos) {
    if (!CanSnap())
        return pos.as<double>();
    const DPoint point = GetImageWindow()->Viewport2Image(pos.as<double>());
    // As a shift, so that a point that does not snap stays exactly where it is.
    return pos.as<double>() + multiplied(SnapToGuides(point), GetImageWindow()->ImageScale());
}

void ZoomTool::FollowModifiers(Qt::KeyboardModifiers modifiers) {
    if (m_pressed)
        return;
    const ModeKey key = HeldModeKey(m_handKey      ? ModeKey::Control
                                    : m_zoomOutKey ? ModeKey::Alt
                                                   : ModeKey::None,
                                    modifiers);
    const bool hand = key == ModeKey::Control, out = key == ModeKey::Alt;
    if (hand == m_handKey && out == m_zoomOutKey)
        return;
    m_handKey = m_panning = hand;
    m_zoomOutKey = out;
    UpdateCursor(CursorRefresh);
}

void ZoomTool::OnMousePress(const IPoint& pos, Qt::MouseButtons, Qt::KeyboardModifiers modifiers,
                            Qt::MouseButton button, bool& handled, unsigned long, const TabletInfo*) {
    FollowModifiers(modifiers);
    if (!AcceptPress(button))
        return;
    handled = true;
    m_panning |= m_handKey;
    if (m_panning)
        return BeginPan(pos);
    BeginSnapping();
    m_pressPoint = truncated(Snapped(pos)).as<double>();
}

void ZoomTool::OnMouseMove(const IPoint& pos, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, bool& handled,
                           unsigned long, const TabletInfo*) {
    FollowModifiers(modifiers);
    if (buttons != Qt::LeftButton || !m_pressed || m_zoomOutKey)
        return;
    handled = true;
    Drag(pos);
}

void ZoomTool::Drag(const IPoint& pos) {
    if (m_panning)
        Pan(pos);
    else if (!m_zoomOutKey)
        StretchRubberBand(Snapped(pos));
}

void ZoomTool::StretchRubberBand(const DPoint& corner) {
    const auto [left, right] = std::minmax(corner.x, m_pressPoint.x);
    const auto [top, bottom] = std::minmax(corner.y, m_pressPoint.y);
    if (!m_rubberBand.IsVisible() && right - left < leastDrag && bottom - top < leastDrag)
        return;
    if (m_rubberBandViewport != ImageWindowActiveViewport()) {
        DisconnectRubberBand();
        m_rubberBandViewport = ImageWindowActiveViewport();
        m_rubberBandViewport->Connect(&m_rubberBand);
    }
    m_rubberBand.BeginUpdate();
    m_rubberBand.UpdateArea(bandId, left, top, right - 1, bottom - 1, false);
    m_rubberBand.SetVisible(true);
    m_rubberBand.EndUpdate();
}

void ZoomTool::DisconnectRubberBand() {
    if (m_rubberBandViewport)
        m_rubberBandViewport->Disconnect(&m_rubberBand);
    m_rubberBandViewport = nullptr;
}

void ZoomTool::OnMouseRelease(const IPoint& pos, Qt::MouseButtons, Qt::KeyboardModifiers, Qt::MouseButton button,
                              bool& handled, unsigned long, const TabletInfo*) {
    if (button != Qt::LeftButton || !m_pressed)
        return;
    handled = true;
    Drag(pos);
    m_pressed = false;
    EndSnapping();
    if (std::exchange(m_panning, false))
        EndPan();
    else if (m_rubberBand.IsVisible())
        ZoomToRubberBand();
    else if (m_zoomOutKey)
        DoZoomOut(pos, false);
    else
        DoZoomIn(pos, false);
}

void ZoomTool::ZoomToRubberBand() {
    ImageWindow& window = *GetImageWindow();
    const DRect band = m_rubberBand.ScreenBounds() & window.Image2Viewport(window.BaseImageRect()).as<double>();
    m_rubberBand.SetVisible(false);
    if (band.isEmpty())
        return;
    window.FitRect2Viewport(window.Viewport2Image(enclosing(band)), true);
    window.EmitDefferedUpdate(false);
}

void ZoomTool::OnMouseWheel(const IPoint& pos, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, int delta,
                            Qt::Orientation, bool& handled, unsigned long time) {
    if (!m_pressed || m_panning || !CanSnap())
        return;
    CreateSnapShift(delta, modifiers.testFlag(Qt::ShiftModifier));
    OnMouseMove(pos, buttons, modifiers, handled, time, nullptr);
    handled = true;
}

void ZoomTool::Cancel() {
    EndSnapping();
    m_rubberBand.SetVisible(false);
    m_pressed = m_zoomOutKey = m_handKey = m_panning = false;
}

void ZoomTool::OnKeyPress(unsigned key, Qt::KeyboardModifiers, bool autoRepeat, bool& handled, unsigned long) {
    if (autoRepeat)
        return;
    if (m_pressed && key == Qt::Key_Escape)
        Cancel();
    else if (!m_pressed && key == Qt::Key_Control && !m_zoomOutKey)
        m_handKey = m_panning = true;
    else if (!m_pressed && key == Qt::Key_Alt && CurrentAction() != Action::Pan)
        m_zoomOutKey = true;
    else
        return;
    handled = true;
    UpdateCursor(CursorRefresh);
}

void ZoomTool::OnKeyRelease(unsigned key, Qt::KeyboardModifiers, bool autoRepeat, bool& handled, unsigned long) {
    if (autoRepeat)
        return;
    if (key == Qt::Key_Alt && m_zoomOutKey) {
        m_zoomOutKey = false;
    } else if (key == Qt::Key_Control && CurrentAction() == Action::Pan) {
        m_handKey = false;
        m_panning &= m_pressed; // A pan in progress finishes.
    } else {
        return;
    }
    handled = true;
    UpdateCursor(CursorRefresh);
}

} // namespace Nirax::DataView
