#include "dataview/ViewTool.h"

#include "base/GeometryRounding.h"
#include "datastorage/color/Cursors.h"
#include "dataview/ImageWindow.h"
#include "settings/ImageScale.h"

namespace Nirax::DataView {

using DataStorage::LoadResourceCursor;

namespace {

QCursor handCursor(const char* name) {
    return LoadResourceCursor(name, -1, -1);
}

QCursor lensCursor(const char* name) {
    return LoadResourceCursor(name, 6, 6);
}

} // namespace

ViewTool::ViewTool()
    : m_handOpen(handCursor("HandOpen.png")), m_handClosed(handCursor("HandClose.png")),
      m_zoomIn(lensCursor("ZoomIn.png")), m_zoomOut(lensCursor("ZoomOut.png")), m_zoomNone(lensCursor("ZoomNone.png")) {
}

void ViewTool::OnConnectImageWindow(ImageWindow* window) {
    AbstractTool::OnConnectImageWindow(window);
    UpdateCursor(CursorRefresh);
}

void ViewTool::UpdateCursor(eCursorUpdateMode mode) {
    if (GetImageWindow())
        ApplyCursor(ImageWindowActiveViewport(), mode, CurrentCursor());
}

const QCursor& ViewTool::CurrentCursor() const {
    if (CurrentAction() == Action::Pan)
        return m_pressed ? m_handClosed : m_handOpen;
    const double zoom = GetImageWindow()->ImageZoom();
    if (CurrentAction() == Action::ZoomIn)
        return zoom < ImageScale::MaxZoomIn() ? m_zoomIn : m_zoomNone;
    return zoom > ImageScale::MaxZoomOut() ? m_zoomOut : m_zoomNone;
}

void ViewTool::OnImageZoom(double) {
    UpdateCursor(CursorRefresh);
}

void ViewTool::OnMouseDblClick(const IPoint& pos, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers,
                               Qt::MouseButton button, bool& handled, unsigned long time, const TabletInfo* tablet) {
    OnMousePress(pos, buttons, modifiers, button, handled, time, tablet);
}

ViewTool::ModeKey ViewTool::HeldModeKey(ModeKey current, Qt::KeyboardModifiers modifiers) {
    const bool control = modifiers.testFlag(Qt::ControlModifier), alt = modifiers.testFlag(Qt::AltModifier);
    if ((current == ModeKey::Control && control) || (current == ModeKey::Alt && alt))
        return current;
    return control ? ModeKey::Control : alt ? ModeKey::Alt : ModeKey::None;
}

bool ViewTool::AcceptPress(Qt::MouseButton button) {
    if (button != Qt::LeftButton || !GetImageWindow() || !GetImageWindow()->BaseImageExist())
        return false;
    m_pressed = true;
    UpdateCursor(CursorRefresh);
    return true;
}

void ViewTool::BeginPan(const IPoint& pos) {
    m_lastPoint = pos;
    m_viewAtPress = truncated(GetImageWindow()->ImageViewRect(true));
}

void ViewTool::Pan(const IPoint& pos) {
    GetImageWindow()->ScrollBy(std::exchange(m_lastPoint, pos) - pos);
}

void ViewTool::EndPan() {
    if (truncated(GetImageWindow()->ImageViewRect(true)) != m_viewAtPress)
        GetImageWindow()->EmitDefferedUpdate(false);
    UpdateCursor(CursorRefresh);
}

void ViewTool::StepZoom(const IPoint& pos, bool zoomIn, bool longDelay) {
    if (!GetImageWindow() || !GetImageWindow()->StepZoomAt(pos, zoomIn))
        return;
    GetImageWindow()->EmitDefferedUpdate(longDelay);
    UpdateCursor(CursorRefresh);
}

} // namespace Nirax::DataView
