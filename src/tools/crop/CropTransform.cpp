#include "tools/crop/CropTransform.h"

#include "base/GeometryRounding.h"
#include "dataview/ImageWindow.h"
#include "tools/ViewportQueries.h"

#include <QGuiApplication>

namespace Nirax {
namespace {

constexpr std::chrono::milliseconds scrollPeriod{15};
// In viewport pixels.
constexpr double scrollDistance = 6;
constexpr double smallestBand = 5;

/// -1 or 1 where the point lies beyond the visible part and more of the image lies there; otherwise 0.
int scrollDirection(int point, int first, int last, int length) {
    return point > last && last < length ? 1 : point < first && first > 0 ? -1 : 0;
}

} // namespace

CropTransform::CropTransform(QObject* parent) : QObject(parent) {
    m_overlay.setShading(m_shading);
    m_scrollTimer.setInterval(scrollPeriod);
    connect(&m_scrollTimer, &QTimer::timeout, this, &CropTransform::checkBorder);
}

CropTransform::~CropTransform() {
    LeaveImageWindow();
    m_shading.save();
}

void CropTransform::setTransform(const ISize& imageSize, DPoint centre, double angle, DPoint zoom) {
    endDrag();
    m_frame = CropFrame(imageSize, {centre, angle, zoom});
    m_overlay.setImageSize(imageSize);
    updateOverlay();
    announceZoom();
}

void CropTransform::getTransform(DPoint& centre, double& angle, DPoint& zoom) {
    // A drag holds its own pivot, the handle that stays in place; taken away, the held edge would slide.
    if (!m_drag)
        m_frame.changeTransPivot(m_frame.handlePoint({}));
    const s_CropOption option = m_frame.option();
    centre = option.center;
    angle = option.angle;
    zoom = option.size;
}

void CropTransform::setAspectFixed(double ratio) {
    m_fixedRatio = std::max(ratio, 0.);
    m_shiftHeld = QGuiApplication::keyboardModifiers().testFlag(Qt::ShiftModifier);
    if (m_fixedRatio > 0 && m_frame.setAspect(m_fixedRatio)) {
        updateOverlay();
        announceZoom();
    }
}

void CropTransform::setOuterEnable(bool enable) {
    m_shading.outerEnable = enable;
    m_overlay.setShading(m_shading);
}

void CropTransform::setOuterColor(const QColor& color) {
    m_shading.outerColor = color;
    m_overlay.setShading(m_shading);
}

void CropTransform::setOuterOpacity(double opacity) {
    m_shading.outerOpacity = opacity;
    m_overlay.setShading(m_shading);
}

void CropTransform::OnConnectImageWindow(DataView::ImageWindow* window) {
    AbstractTool::OnConnectImageWindow(window);
    m_overlay.setViewport(ImageWindowMasterViewport());
    m_overlay.place(m_frame);
    UpdateCursor(DataView::CursorRefresh);
}

void CropTransform::OnDisconnectImageWindow() {
    endDrag();
    m_leftDown = m_shiftHeld = false;
    turnCropMode(false);
    m_overlay.setViewport(nullptr);
    AbstractTool::OnDisconnectImageWindow();
}

void CropTransform::OnConnectNavigator(DataView::Navigator* navigator) {
    AbstractTool::OnConnectNavigator(navigator);
    m_overlay.setNavigatorViewport(NavigatorViewport());
    m_overlay.placeInNavigator(m_frame);
}

void CropTransform::OnDisconnectNavigator() {
    m_overlay.setNavigatorViewport(nullptr);
    AbstractTool::OnDisconnectNavigator();
}

void CropTransform::UpdateCursor(DataView::eCursorUpdateMode mode) {
    GPU::FastViewport* viewport = ImageWindowMasterViewport();
    if (!viewport || m_drag || (mode == DataView::CursorRefresh && !IsToolCursorVisible()))
        return;
    if (m_cropMode)
        viewport->SetCursor(m_cursors.drawing());
    else if (mode == DataView::CursorHide || !showsImage(viewport))
        viewport->SetCursor(Qt::ArrowCursor);
    else
        checkMode(pointerIn(*viewport));
}

void CropTransform::OnMousePress(const IPoint& pos, Qt::MouseButtons, Qt::KeyboardModifiers modifiers,
                                 Qt::MouseButton button, bool& handled, unsigned long, const DataView::TabletInfo*) {
    if (button != Qt::LeftButton)
        return;
    m_leftDown = true;
    if (!showsImage(ImageWindowMasterViewport()) || m_frame.imageSize.isEmpty())
        return;
    handled = true;
    if (m_cropMode) {
        m_drawPressPoint = pos.as<double>();
    } else {
        checkMode(pos);
        beginDrag(heldPoint(pos), modifiers);
    }
}

void CropTransform::OnMouseMove(const IPoint& pos, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers,
                                bool& handled, unsigned long, const DataView::TabletInfo*) {
    if (!showsImage(ImageWindowMasterViewport()))
        return;
    // A key may have changed while another window had the keyboard.
    m_shiftHeld = modifiers.testFlag(Qt::ShiftModifier);
    if (!buttons && !modifiers.testFlag(Qt::ControlModifier))
        turnCropMode(false);

    if (m_drag) {
        handled = true;
        applyMode(pos, modifiers);
        steerScrolling(pos, modifiers);
    } else if (!m_cropMode) {
        checkMode(pos);
    } else if (m_leftDown && buttons == Qt::LeftButton) {
        handled = true;
        stretchBand(pos);
    }
}

void CropTransform::OnMouseRelease(const IPoint&, Qt::MouseButtons, Qt::KeyboardModifiers, Qt::MouseButton button,
                                   bool& handled, unsigned long, const DataView::TabletInfo*) {
    if (button != Qt::LeftButton || !std::exchange(m_leftDown, false) || !showsImage(ImageWindowMasterViewport()))
        return;
    handled = true;
    if (m_cropMode)
        takeBand();
    else
        endDrag();
}

void CropTransform::OnKeyPress(unsigned key, Qt::KeyboardModifiers modifiers, bool autoRepeat, bool& handled,
                               unsigned long) {
    if (!autoRepeat && modifierKey(key, true, modifiers))
        handled = true;
}

void CropTransform::OnKeyRelease(unsigned key, Qt::KeyboardModifiers modifiers, bool autoRepeat, bool& handled,
                                 unsigned long) {
    if (!autoRepeat && modifierKey(key, false, modifiers))
        handled = true;
}

bool CropTransform::modifierKey(unsigned key, bool down, Qt::KeyboardModifiers modifiers) {
    const GPU::FastViewport* viewport = ImageWindowMasterViewport();
    if (!showsImage(viewport))
        return false;
    switch (key) {
    case Qt::Key_Shift:
        m_shiftHeld = down;
        if (m_drag)
            applyMode(pointerIn(*viewport), modifiers);
        return true;
    case Qt::Key_Alt:
        // The pivot changes, so the drag starts afresh from where the frame is.
        if (m_drag && m_zone.action == CropZone::Action::Resize)
            beginDrag(m_frame.nearestPoint(heldPoint(pointerIn(*viewport))), modifiers.setFlag(Qt::AltModifier, down));
        return true;
    case Qt::Key_Control:
        if (!m_leftDown && !QGuiApplication::mouseButtons())
            turnCropMode(down);
        return true;
    default: return false;
    }
}

DPoint CropTransform::toImage(DPoint viewportPoint) const {
    return ImageWindowMasterViewport()->Viewport2Image(viewportPoint);
}

void CropTransform::checkMode(IPoint pos) {
    GPU::FastViewport* viewport = ImageWindowMasterViewport();
    const DPoint point = toImage(pos.as<double>());
    m_zone = cropZoneAt(m_frame, point, viewport->ImageZoom());
    if (const QCursor& cursor = m_cursors.forZone(m_frame, m_zone, point); cursor != viewport->cursor())
        viewport->SetCursor(cursor);
}

void CropTransform::beginDrag(DPoint from, Qt::KeyboardModifiers modifiers) {
    if (m_zone.action != CropZone::Action::Move) {
        const bool aboutCentre = m_zone.action == CropZone::Action::Rotate || modifiers.testFlag(Qt::AltModifier);
        m_frame.changeTransPivot(m_frame.handlePoint(aboutCentre ? CropHandle() : -m_zone.handle));
    }
    m_drag = {m_frame, from, from};
}

void CropTransform::applyMode(IPoint pos, Qt::KeyboardModifiers modifiers) {
    if (!m_drag)
        return;
    const DPoint zoomBefore = m_frame.zoom;
    m_drag->to = heldPoint(pos);
    switch (m_zone.action) {
    case CropZone::Action::Move: m_frame.move(*m_drag); break;
    case CropZone::Action::Rotate: m_frame.rotate(*m_drag, modifiers.testFlag(Qt::AltModifier)); break;
    case CropZone::Action::Resize: m_frame.resize(*m_drag, m_zone.handle, isAspectLocked()); break;
    }
    updateOverlay();
    if (m_frame.zoom != zoomBefore)
        announceZoom();
}

void CropTransform::endDrag() {
    m_drag.reset();
    m_scrollTimer.stop();
}

void CropTransform::steerScrolling(IPoint pos, Qt::KeyboardModifiers modifiers) {
    const GPU::FastViewport* viewport = ImageWindowMasterViewport();
    const IPoint point = viewport->Viewport2Image(pos);
    const IRect visible = truncated(viewport->ImageViewRect());
    const IPoint direction{scrollDirection(point.x, visible.left, visible.right, m_frame.imageSize.width),
                           scrollDirection(point.y, visible.top, visible.bottom, m_frame.imageSize.height)};
    m_scrollStep = (direction * roundTo(scrollDistance / viewport->ImageZoom())).as<double>();
    m_lastMovePoint = pos;
    m_scrollModifiers = modifiers;
    if (m_scrollStep == DPoint())
        m_scrollTimer.stop();
    else if (!m_scrollTimer.isActive())
        m_scrollTimer.start();
}

void CropTransform::checkBorder() {
    const DPoint cornerBefore = toImage({});
    GetImageWindow()->SetImagePivot(GetImageWindow()->ImagePivot() + m_scrollStep, true);
    if (toImage({}) == cornerBefore)
        m_scrollTimer.stop();
    else
        applyMode(m_lastMovePoint, m_scrollModifiers);
}

void CropTransform::turnCropMode(bool on) {
    if (std::exchange(m_cropMode, on) == on)
        return;
    m_band = {};
    m_overlay.setDrawing(on);
    UpdateCursor(DataView::CursorShow);
    emit modeChanged(on);
}

void CropTransform::stretchBand(IPoint pos) {
    constexpr double hairline = 1e-5;
    const DPoint way = pos.as<double>() - m_drawPressPoint;
    DSize size{std::max(std::abs(way.x), hairline), std::max(std::abs(way.y), hairline)};
    if (m_fixedRatio > 0)
        size = {std::min(size.width, size.height * m_fixedRatio), std::min(size.height, size.width / m_fixedRatio)};
    if (m_band.isEmpty() && std::max(size.width, size.height) < smallestBand)
        return;
    m_band = {m_drawPressPoint - DPoint{way.x < 0 ? size.width : 0, way.y < 0 ? size.height : 0}, size};
    m_overlay.setBand(m_band);
}

void CropTransform::takeBand() {
    const DRect band = std::exchange(m_band, {});
    m_overlay.setBand({});
    const ISize image = m_frame.imageSize;
    const DRect rect = (enclosing(ImageWindowMasterViewport()->Viewport2Image(band)) & IRect(image)).as<double>();
    if (band.isEmpty() || rect.isEmpty())
        return;
    setTransform(image, {rect.center().x / image.width, rect.center().y / image.height}, 0,
                 {rect.width() / image.width, rect.height() / image.height});
    turnCropMode(false);
}

void CropTransform::updateOverlay() {
    m_overlay.place(m_frame);
    m_overlay.placeInNavigator(m_frame);
}

void CropTransform::announceZoom() {
    emit zoomChanged(toQt(m_frame.zoom.as<float>().as<double>()));
}

} // namespace Nirax
