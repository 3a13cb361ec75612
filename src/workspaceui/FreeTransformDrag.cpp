// The transform tool's drags: each turns the mouse's way from the press into a change of the transform record.
#include "workspaceui/FreeTransform.h"

#include "base/Rounding.h"
#include "gpu/FastViewport.h"
#include "workspaceui/TransformMath.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Nirax::Document::XFormUtils {

using namespace TransformMath;

const GPU::FastViewport* Transform::pressViewport() const {
    return m_pressState.viewport ? m_pressState.viewport : m_viewport;
}

DPoint Transform::fromPivotAtPress(const GPU::FastViewport& view, const IPoint& pos) const {
    const DPoint contents = m_pressState.transform.inverse.map(view.Viewport2Image(toPoint(pos)));
    const DPoint& pivot = m_state.transform.contentsPivot;
    return {contents.x - pivot.x, contents.y - pivot.y};
}

int Transform::draggedHandle() const {
    switch (m_mode & 0x3F00) {
    case 0x900: return 0;
    case 0xA00:
    case 0x800: return 1;
    case 0xC00: return 2;
    case 0x1400:
    case 0x400: return 3;
    case 0x2400: return 4;
    case 0x2200:
    case 0x2000: return 5;
    case 0x2100: return 6;
    case 0x1100:
    case 0x100: return 7;
    default: return 8;
    }
}

std::vector<DPoint> Transform::handlesInImage(const sDocXForm& transform, std::initializer_list<int> indices) const {
    std::vector<DPoint> points;
    for (int index : indices)
        points.push_back(transform.forward.map(m_handlePoints[std::size_t((index + 8) % 8)]));
    return points;
}

void Transform::commitState(const sDocXForm& changed) {
    m_state.transform = changed;
    m_state.transform.UpdateMatrices();
    UpdateDecorations();
}

void Transform::UpdateShapeByMouse(const IPoint& pos) {
    if (m_mode & XFormPivot) {
        dragPivot(pos);
        return;
    }
    switch (m_mode & 0xFF) {
    case XFormNone: return;
    case XFormMove: dragMove(pos); return;
    case XFormRotate: dragRotate(pos); return;
    case XFormScale: dragScale(pos); return;
    case XFormShear: dragShear(pos); return;
    default: UpdateDecorations(); return;
    }
}

void Transform::dragPivot(const IPoint& pos) {
    if (!m_viewport)
        return;
    DPoint mouse = m_viewport->Viewport2Image(toPoint(pos));
    if (CanSnap()) {
        const DPoint shift = SnapToGuides(mouse);
        if (!near(shift, {}))
            mouse = {mouse.x + shift.x, mouse.y + shift.y};
    }
    const DPoint q = m_state.transform.inverse.map(mouse);
    if (!near(q, m_handlePoints[8])) {
        m_handlePoints[8] = q;
        m_pivotOffset = {q.x - (m_contentRect.left + m_contentRect.right) / 2,
                         q.y - (m_contentRect.top + m_contentRect.bottom) / 2};
        m_pendingUndo.kind |= XFormUndoItem::PivotMoved;
    }
    UpdatePivotDecorations();
}

void Transform::dragMove(const IPoint& pos) {
    if (!m_viewport)
        return;
    const DPoint press = m_viewport->Viewport2Image(toPoint(m_pressPos));
    DPoint mouse = m_viewport->Viewport2Image(toPoint(pos));
    const DPoint start = m_pressState.transform.imagePivot;
    DPoint pivot{start.x + mouse.x - press.x, start.y + mouse.y - press.y};
    if (CanSnap()) {
        sDocXForm trial = m_state.transform;
        trial.imagePivot = pivot;
        trial.UpdateMatrices();
        const DPoint shift = SnapToGuides(handlesInImage(trial, {0, 1, 2, 3, 4, 5, 6, 7}));
        if (!near(shift, {})) {
            mouse = {mouse.x + shift.x, mouse.y + shift.y};
            pivot = {start.x + mouse.x - press.x, start.y + mouse.y - press.y};
        }
    }
    if (near(pivot, m_state.transform.imagePivot))
        return;
    sDocXForm changed = m_state.transform;
    changed.imagePivot = pivot;
    commitState(changed);
}

void Transform::dragRotate(const IPoint& pos) {
    const GPU::FastViewport* pressView = pressViewport();
    if (!pressView)
        return;
    const DPoint pivot = pressView->Image2Viewport(m_pressState.transform.forward.map(m_state.transform.contentsPivot));
    const double a0 = std::atan2(m_pressPos.y - pivot.y, m_pressPos.x - pivot.x);
    const double a1 = std::atan2(pos.y - pivot.y, pos.x - pivot.x);
    float rotation = intoHalfTurn(float((a1 - a0) * degreesPerRadian + m_pressState.transform.rotation));
    rotation = m_rotateBySteps ? float(5 * roundTo(rotation / 5.0f)) : float(roundTo(rotation * 100.0f)) / 100.0f;
    if (rotation == m_state.transform.rotation)
        return;
    sDocXForm changed = m_state.transform;
    changed.rotation = rotation;
    commitState(changed);
}

void Transform::dragScale(const IPoint& pos) {
    const GPU::FastViewport* pressView = pressViewport();
    if (!pressView)
        return;
    const int handle = draggedHandle();
    const DPoint r0 = fromPivotAtPress(*pressView, m_pressPos);
    DPoint r = fromPivotAtPress(*pressView, pos);
    const bool middleRow = handle == 3 || handle == 7, centreColumn = handle == 1 || handle == 5;
    const DPoint startScale = m_pressState.transform.scale;

    const auto factorsFor = [&](const DPoint& to, DPoint& factors) {
        // A press on the pivot's line of the scaled axis gives no ratio: the drag is ignored rather than made
        // infinite or undefined.
        const bool xScaled = !centreColumn, yScaled = !middleRow;
        if ((xScaled && std::abs(r0.x) <= tolerance) || (yScaled && std::abs(r0.y) <= tolerance))
            return false;
        double fx = xScaled ? to.x / r0.x : 1, fy = yScaled ? to.y / r0.y : 1;
        if (m_keepProportions) {
            if (middleRow)
                fy = std::abs(fx);
            else if (centreColumn)
                fx = std::abs(fy);
            else
                fx = fy;
        }
        if (std::abs(fx) <= tolerance || std::abs(fy) <= tolerance || !std::isfinite(fx) || !std::isfinite(fy))
            return false;
        factors = {fx, fy};
        return true;
    };
    DPoint factors;
    if (!factorsFor(r, factors))
        return;
    DPoint scale{factors.x * startScale.x, factors.y * startScale.y};
    if (CanSnap()) {
        sDocXForm trial = m_state.transform;
        trial.scale = scale;
        trial.UpdateMatrices();
        // A corner, or the pivot, snaps alone; an edge with the corners at its ends.
        const DPoint shift = handle % 2 == 0 ? SnapToGuides(trial.forward.map(m_handlePoints[std::size_t(handle)]))
                                             : SnapToGuides(handlesInImage(trial, {handle - 1, handle, handle + 1}));
        if (!near(shift, {})) {
            const DAffineTransform& inverse = m_pressState.transform.inverse;
            r = {r.x + inverse.m11 * shift.x + inverse.m21 * shift.y,
                 r.y + inverse.m12 * shift.x + inverse.m22 * shift.y};
            if (!factorsFor(r, factors))
                return;
            scale = {factors.x * startScale.x, factors.y * startScale.y};
        }
    }
    if (near(scale, m_state.transform.scale))
        return;
    sDocXForm changed = m_state.transform;
    changed.scale = scale;
    commitState(changed);
}

void Transform::dragShear(const IPoint& pos) {
    const GPU::FastViewport* pressView = pressViewport();
    if (!pressView)
        return;
    const int handle = draggedHandle();
    const sDocXForm& press = m_pressState.transform;
    const DPoint r0 = fromPivotAtPress(*pressView, m_pressPos);
    DPoint r = fromPivotAtPress(*pressView, pos);
    const int h = int(m_contentRect.bottom - m_contentRect.top), w = int(m_contentRect.right - m_contentRect.left);
    const double w0 = press.contents.right - press.contents.left, h0 = press.contents.bottom - press.contents.top;
    const bool horizontalEdge = m_mode & (XFormTop | XFormBottom);
    const DPoint start = shearAngles(press);

    const auto shearFor = [&](const DPoint& to, DPoint& shear) {
        // A side or a scale of zero leaves no angle to take: the drag is ignored.
        if (h <= 0 || w <= 0 || w0 <= 0 || h0 <= 0 || std::abs(press.scale.x) <= tolerance
            || std::abs(press.scale.y) <= tolerance)
            return false;
        double ax = start.x, ay = start.y;
        if (horizontalEdge) {
            double t = (to.x - r0.x) / (h * press.scale.y / std::abs(press.scale.x));
            if (((m_mode & XFormTop) && press.scale.x > 0) || ((m_mode & XFormBottom) && press.scale.x < 0))
                t = -t;
            ax += std::atan(t) * degreesPerRadian;
        } else {
            double t = (to.y - r0.y) / (w * press.scale.x / std::abs(press.scale.y));
            if (((m_mode & XFormLeft) && press.scale.y > 0) || ((m_mode & XFormRight) && press.scale.y < 0))
                t = -t;
            ay += std::atan(t) * degreesPerRadian;
        }
        ax = std::clamp(ax, -89.0, 89.0);
        ay = std::clamp(ay, -89.0, 89.0);
        const double radians = std::numbers::pi / 180;
        shear = {std::tan(ax * radians) * h0 / std::abs(press.scale.y * h0 / press.scale.x),
                 std::tan(ay * radians) * w0 / std::abs(press.scale.x * w0 / press.scale.y)};
        return std::isfinite(shear.x) && std::isfinite(shear.y);
    };
    DPoint shear;
    if (!shearFor(r, shear))
        return;
    if (CanSnap()) {
        sDocXForm trial = m_state.transform;
        trial.shear = shear;
        trial.UpdateMatrices();
        const DPoint shift = SnapToGuides(handlesInImage(trial, {handle - 1, handle, handle + 1}));
        if (!near(shift, {})) {
            r = {r.x + shift.x, r.y + shift.y};
            if (!shearFor(r, shear))
                return;
        }
    }
    if (near(shear, m_state.transform.shear))
        return;
    sDocXForm changed = m_state.transform;
    changed.shear = shear;
    commitState(changed);
}

} // namespace Nirax::Document::XFormUtils
