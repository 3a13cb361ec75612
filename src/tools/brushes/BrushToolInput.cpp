// From the pointer and the keys to the nodes of a stroke.
#include "tools/brushes/BrushTool.h"

#include "dataview/ImageWindow.h"
#include "postfx/BasePostFilter.h"
#include "tools/ViewportQueries.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QTimer>

namespace Nirax {
namespace {

/// The pointer must move this many viewport pixels to give a node.
constexpr int smallestMove = 4;

void warnOfChangedScale(QWidget* parent) {
    QMessageBox::warning(
        parent, QCoreApplication::translate("BrushTool", "Warning"),
        QCoreApplication::translate("BrushTool", "Post processing changes the scale, it's not support by tool"));
}

} // namespace

void BrushTool::OnEnterEvent(const IPoint& pos) {
    SetCursorPos(pos);
    UpdateCursor(DataView::CursorShow);
}

void BrushTool::OnLeaveEvent(const IPoint&) {
    UpdateCursor(DataView::CursorHide);
}

void BrushTool::OnMousePress(const IPoint& pos, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers,
                             Qt::MouseButton button, bool& handled, unsigned long, const DataView::TabletInfo*) {
    const GPU::FastViewport* viewport = ImageWindowMasterViewport();
    if (!showsImage(viewport))
        return;
    if (button == Qt::LeftButton) {
        handled = true;
        if (postFilter && postFilter->changesScale)
            warnOfChangedScale(GetImageWindow());
        else
            beginStroke(toImage(pos), modifiers.testFlag(Qt::ShiftModifier) && m_hasLastPoint, modifiers);
    } else if (buttons == Qt::RightButton && !(modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))
               && isOnImage(*viewport, pos)) {
        handled = true;
        queueContextUI();
    }
}

void BrushTool::beginStroke(DPoint point, bool fromLastPoint, Qt::KeyboardModifiers modifiers) {
    // The release of the stroke before may have gone to another window.
    if (std::exchange(m_pressed, true))
        send(NodeInfo::End, m_lastPoint, modifiers);
    send(NodeInfo::Begin, fromLastPoint ? m_lastPoint : point, modifiers);
    if (fromLastPoint)
        send(NodeInfo::Continue, point, modifiers);
    m_anchorPoint = m_lastPoint = point;
}

void BrushTool::OnMouseMove(const IPoint& pos, Qt::MouseButtons, Qt::KeyboardModifiers modifiers, bool& handled,
                            unsigned long, const DataView::TabletInfo*) {
    const IPoint move = pos - m_trackedPoint;
    const bool counts = std::max(std::abs(move.x), std::abs(move.y)) >= smallestMove;
    if (counts)
        m_trackedPoint = pos;
    SetCursorPos(pos);
    if (!m_pressed || !showsImage(ImageWindowMasterViewport()))
        return;
    handled = true;
    if (!counts)
        return;

    m_lastPoint = toImage(pos);
    const bool straight = modifiers.testFlag(Qt::ShiftModifier);
    if (straight && m_axisLock == AxisLock::None) {
        const DPoint way = m_lastPoint - m_anchorPoint;
        m_axisLock = std::abs(way.x) > std::abs(way.y) ? AxisLock::Horizontal : AxisLock::Vertical;
    }
    send(NodeInfo::Continue, straight ? lockedToAxis(m_lastPoint) : m_lastPoint, modifiers);
}

void BrushTool::OnMouseRelease(const IPoint& pos, Qt::MouseButtons, Qt::KeyboardModifiers modifiers,
                               Qt::MouseButton button, bool& handled, unsigned long, const DataView::TabletInfo*) {
    if (button != Qt::LeftButton || !m_pressed || !showsImage(ImageWindowMasterViewport()))
        return;
    handled = true;
    m_lastPoint = modifiers.testFlag(Qt::ShiftModifier) ? lockedToAxis(toImage(pos)) : toImage(pos);
    endStroke(modifiers);
}

void BrushTool::endStroke(Qt::KeyboardModifiers modifiers) {
    m_pressed = false;
    m_hasLastPoint = true;
    m_axisLock = AxisLock::None;
    send(NodeInfo::End, m_lastPoint, modifiers);
}

void BrushTool::finishStroke() {
    if (m_pressed)
        endStroke({});
    WaitEndProcessing();
}

void BrushTool::OnKeyPress(unsigned key, Qt::KeyboardModifiers modifiers, bool, bool& handled, unsigned long) {
    const GPU::FastViewport* viewport = ImageWindowMasterViewport();
    if (isMenuKey(key, modifiers) && showsImage(viewport) && isOnImage(*viewport, pointerIn(*viewport))) {
        handled = true;
        queueContextUI();
    }
}

void BrushTool::OnKeyRelease(unsigned key, Qt::KeyboardModifiers, bool, bool&, unsigned long) {
    const GPU::FastViewport* viewport = ImageWindowMasterViewport();
    if (key != Qt::Key_Shift || !m_pressed || m_axisLock == AxisLock::None || !showsImage(viewport))
        return;
    m_lastPoint = lockedToAxis(toImage(pointerIn(*viewport)));
    m_axisLock = AxisLock::None;
}

void BrushTool::send(NodeInfo::Kind kind, DPoint point, Qt::KeyboardModifiers modifiers) {
    const NodeInfo node{kind, point, modifiers, {}};
    FillJobData(&node);
}

DPoint BrushTool::lockedToAxis(DPoint point) const {
    return {m_axisLock == AxisLock::Vertical ? m_anchorPoint.x : point.x,
            m_axisLock == AxisLock::Horizontal ? m_anchorPoint.y : point.y};
}

DPoint BrushTool::toImage(IPoint pos) const {
    return ImageWindowMasterViewport()->Viewport2Image(pos.as<double>());
}

/// The popup opens after the event that asked for it has been delivered.
void BrushTool::queueContextUI() {
    QTimer::singleShot(0, this, &BrushTool::ExecContextUI);
}

} // namespace Nirax
