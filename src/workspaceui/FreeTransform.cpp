#include "workspaceui/FreeTransform.h"

#include "base/Rounding.h"
#include "dataview/ImageWindow.h"
#include "dataview/aids/Assistant.h"
#include "gpu/FastViewport.h"
#include "workspaceui/TransformCursors.h"
#include "workspaceui/TransformMath.h"

#include <QTimerEvent>

#include <cmath>
#include <numbers>
#include <span>

namespace Nirax::Document::XFormUtils {

using namespace TransformMath;

namespace {

constexpr double pivotReach = 5.5, handleReach = 5.384615384615384, edgeReach = 3.5;
constexpr int timerInterval = 150;

double distance(const DPoint& a, const DPoint& b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

/// The distance from a point to a segment, the projection clamped to the segment.
double segmentDistance(const DPoint& p, const DPoint& a, const DPoint& b) {
    const double dx = b.x - a.x, dy = b.y - a.y, length = dx * dx + dy * dy;
    const double t = length > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / length, 0.0, 1.0) : 0.0;
    return distance(p, {a.x + t * dx, a.y + t * dy});
}

DPoint unit(const DPoint& from, const DPoint& to) {
    const double length = distance(from, to);
    return length > 0 ? DPoint{(to.x - from.x) / length, (to.y - from.y) / length} : DPoint{};
}

double dot(const DPoint& a, const DPoint& b) {
    return a.x * b.x + a.y * b.y;
}

} // namespace

void XFormUndoItem::undo() {
    tool->ApplyUndoItem(this, true);
}

void XFormUndoItem::redo() {
    tool->ApplyUndoItem(this, true);
}

Transform::Transform(WorkSpace* workspace, shared_ptr<DocumentData>& document, const sXFromLParam& restriction,
                     bool cornerMarks)
    : m_workSpace(workspace), m_document(document), m_restriction(restriction), m_cornerMarks(cornerMarks),
      m_pendingUndo(this), m_defaultCursor(TransformCursors::Get().Move()) {
    buildDecorations();
}

Transform::~Transform() {
    m_updateTimer.stop();
    m_scrollTimer.stop();
}

void Transform::buildDecorations() {
    using DataView::DrawEffect;
    m_frame.BeginConstruct(DrawEffect::Contrast, 1.0f, false, GPU::Decoration::PriorityTool);
    m_frame.DrawArea(0, 0, -1, -1, false, true, -1);
    if (m_cornerMarks) {
        m_frame.DrawPolyline({}, false, -2);
        m_frame.DrawPolyline({}, false, -3);
    }
    m_frame.EndConstruct();
    for (std::size_t i = 0; i < m_handleMarks.size(); ++i) {
        GPU::Decoration& mark = m_handleMarks[i];
        mark.BeginConstruct(DrawEffect::Overlay, 1.0f, false, GPU::Decoration::PriorityTool);
        mark.SetLineColor(Qt::white);
        mark.DrawArea(-2.5, -2.5, 1.5, 1.5, true, true, int(i) + 1);
        mark.SetLineColor(Qt::black);
        mark.DrawArea(-3.5, -3.5, 2.5, 2.5, false, true, 0);
        mark.EndConstruct();
    }
    m_pivotMark.BeginConstruct(DrawEffect::Contrast, 1.0f, false, GPU::Decoration::PriorityTool);
    const DPoint centre{0, 0};
    m_pivotMark.DrawDots(std::span(&centre, 1), true, 1);
    m_pivotMark.DrawPie(centre, 3.5, 1.0, 0, 6.2831854820251465, false, true, 2);
    m_pivotMark.DrawLine(-4.5, 0, -7.5, 0, true, 3);
    m_pivotMark.DrawLine(3.5, 0, 6.5, 0, true, 4);
    m_pivotMark.DrawLine(0, -4.5, 0, -7.5, true, 5);
    m_pivotMark.DrawLine(0, 3.5, 0, 6.5, true, 6);
    m_pivotMark.EndConstruct();
}

void Transform::InitContentViewport(DataView::ImageWindow* window) {
    if (window) {
        m_imageWindow = window;
        m_viewport = window->MasterViewport();
        m_state.viewport = m_viewport;
        window->SetIgnoreKeyEvents(true);
        m_viewport->Connect(&m_frame, GPU::InsertAfter);
        for (GPU::Decoration& mark : m_handleMarks)
            m_viewport->Connect(&mark, GPU::InsertAfter);
        m_viewport->Connect(&m_pivotMark, GPU::InsertAfter);
        m_viewport->setCursor(m_defaultCursor);
        m_cursorId = -1;
        m_viewport->installEventFilter(this);
        return;
    }
    if (!m_viewport)
        return;
    m_viewport->removeEventFilter(this);
    m_scrollTimer.stop();
    m_viewport->Disconnect(&m_frame);
    m_viewport->Disconnect(&m_pivotMark);
    for (GPU::Decoration& mark : m_handleMarks)
        m_viewport->Disconnect(&mark);
    if (m_imageWindow)
        m_imageWindow->SetIgnoreKeyEvents(false);
    m_viewport = nullptr;
    m_imageWindow = nullptr;
}

DAffineTransform Transform::FrameTransform() const {
    const DAffineTransform toScreen = m_viewport ? m_viewport->Image2Viewport() : DAffineTransform();
    return m_state.transform.forward * toScreen;
}

void Transform::UpdateContentRect(const DRect& rect) {
    if (rect == m_contentRect)
        return;
    m_contentRect = rect;
    const DPoint middle{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
    m_handlePoints = {DPoint{rect.left, rect.top}, {middle.x, rect.top},      {rect.right, rect.top},
                      {rect.right, middle.y},      {rect.right, rect.bottom}, {middle.x, rect.bottom},
                      {rect.left, rect.bottom},    {rect.left, middle.y},     {}};
    m_state.transform.ChangePivot({middle.x + m_pivotOffset.x, middle.y + m_pivotOffset.y});
    m_handlePoints[8] = m_state.transform.contentsPivot;
    if (!m_imageWindow)
        return;
    m_frame.BeginUpdate();
    m_frame.UpdateArea(-1, rect.left, rect.top, rect.right - 1, rect.bottom - 1, false);
    if (m_cornerMarks) {
        const double ax = std::min(40.0, (rect.right - rect.left) / 4),
                     ay = std::min(25.0, (rect.bottom - rect.top) / 4);
        if (std::min(ax, ay) < 1) {
            m_frame.UpdatePolyline(-2, {});
            m_frame.UpdatePolyline(-3, {});
        } else {
            const DPoint first[] = {{rect.left, rect.top + ay}, {rect.left, rect.top}, {rect.left + ax, rect.top}};
            const DPoint second[] = {
                {rect.right, rect.bottom - ay}, {rect.right, rect.bottom}, {rect.right - ax, rect.bottom}};
            m_frame.UpdatePolyline(-2, first);
            m_frame.UpdatePolyline(-3, second);
        }
    }
    m_frame.EndUpdate();
    UpdateDecorations();
}

void Transform::ChangeRestrictMode(unsigned mode) {
    if (mode == m_restriction.mode)
        return;
    m_restriction.mode = mode;
    if (m_imageWindow)
        UpdateTransformModeByMouse(m_imageWindow->CurrentMousePosition());
    else
        m_mode = 0;
}

void Transform::UpdateTransformModeByMouse() {
    if (m_imageWindow)
        UpdateTransformModeByMouse(m_imageWindow->CurrentMousePosition());
}

void Transform::UpdateShapeByMouse() {
    if (m_imageWindow)
        UpdateShapeByMouse(m_imageWindow->CurrentMousePosition());
}

void Transform::UpdateTransformModeByMouse(const IPoint& pos) {
    const DPoint p = toPoint(pos);
    const DAffineTransform frame = FrameTransform();
    std::array<DPoint, 9> screen;
    for (std::size_t i = 0; i < screen.size(); ++i)
        screen[i] = frame.map(m_handlePoints[i]);

    // The nearest handle; the pivot wins within its reach even over a nearer handle.
    int candidate = 0;
    double best = std::numeric_limits<double>::infinity();
    for (int i = 0; i < 8; ++i)
        if (const double d = distance(screen[std::size_t(i)], p); d <= best) {
            best = d;
            candidate = i;
        }
    if (m_freeTransform)
        if (const double d = distance(screen[8], p); d <= pivotReach) {
            best = d;
            candidate = 8;
        }

    const unsigned restriction = m_restriction.mode;
    unsigned mode = 0;
    if (best <= handleReach) {
        mode = candidate == 8 ? XFormPivot | XFormMove
                              : (restriction ? restriction | handleBits[std::size_t(candidate)]
                                             : handleBits[std::size_t(candidate)] | XFormScale);
    } else {
        const DPoint &tl = screen[0], &tr = screen[2], &br = screen[4];
        const DPoint u = unit(tl, tr), w = unit(tr, br), c{(tl.x + br.x) / 2, (tl.y + br.y) / 2};
        const DPoint fromCentre{p.x - c.x, p.y - c.y};
        const bool inside = std::abs(dot(fromCentre, u)) <= distance(tr, tl) / 2
                            && std::abs(dot(fromCentre, w)) <= distance(br, tr) / 2;
        int edge = -1;
        double nearest = edgeReach;
        if (m_freeTransform || !inside)
            for (int e = 0; e < 8; e += 2)
                if (const double d = segmentDistance(p, screen[std::size_t(e)], screen[std::size_t((e + 2) % 8)]);
                    d < nearest) {
                    nearest = d;
                    edge = e;
                }
        const unsigned edgeBits = edge >= 0 ? handleBits[std::size_t(edge) + 1] : 0;
        if (!m_freeTransform && inside)
            mode = 0;
        else if (restriction)
            mode = inside ? XFormMove : restriction | (edge >= 0 ? edgeBits : handleBits[std::size_t(candidate)]);
        else if (m_freeTransform)
            mode = edge >= 0 ? edgeBits | XFormShear
                   : inside  ? XFormMove
                             : handleBits[std::size_t(candidate)] | XFormRotate;
        else
            mode = edge >= 0 ? edgeBits | XFormScale : XFormMove;
    }
    if (mode && !(mode & XFormPivot) && CanCutMode(pos))
        mode |= XFormCut;
    m_mode = mode;
    TransformModeCursor(pos);
}

void Transform::setCursor(int id, const QCursor& cursor) {
    if (id == m_cursorId)
        return;
    m_cursorId = id;
    if (m_viewport)
        m_viewport->setCursor(cursor);
}

void Transform::TransformModeCursor(const IPoint& pos) {
    const TransformCursors& cursors = TransformCursors::Get();
    const unsigned operation = m_mode & 0xFF;
    if (operation == 0) {
        setCursor(-1, m_defaultCursor);
        return;
    }
    if (operation == XFormMove) {
        const QCursor& cursor = (m_mode & XFormPivot) ? cursors.MovePivot()
                                : (m_mode & XFormCut) ? cursors.MoveCut()
                                                      : cursors.Move();
        setCursor(int(m_mode), cursor);
        return;
    }
    if (!m_viewport)
        return;
    if (operation == XFormRotate) {
        const DPoint pivot = m_viewport->Image2Viewport(m_state.transform.forward.map(m_handlePoints[8]));
        double angle = std::atan2(pos.y - pivot.y, pos.x - pivot.x) * degreesPerRadian;
        if (angle < 0)
            angle += 360;
        const int sector = roundTo(angle + 22.5) / 45;
        if (sector != m_rotateSector) {
            m_rotateSector = sector;
            m_rotateCursor = cursors.Rotate(sector);
            m_cursorId = -2; // the picture changed: set it even for the same identifier
        }
        setCursor(sector * 16 + 2, m_rotateCursor);
        return;
    }
    const bool middleRow = m_mode & XFormMiddle, scale = operation == XFormScale;
    const bool rightEdge = (scale && !middleRow) || (!scale && middleRow);
    const sDocXForm& transform = m_state.transform;
    const DPoint a = transform.forward.map(m_handlePoints[rightEdge ? 2 : 0]);
    const DPoint b = transform.forward.map(m_handlePoints[rightEdge ? 4 : 2]);
    double angle = std::atan2(b.y - a.y, b.x - a.x) * degreesPerRadian - (rightEdge ? 90 : 0);
    if (angle < 0)
        angle += 360;
    const int u = roundTo(angle + 22.5) / 45;
    const bool sameSigns = (transform.scale.x < 0) == (transform.scale.y < 0);
    int a0 = 0;
    if (scale) {
        const bool corner = (m_mode & (XFormTop | XFormBottom)) && (m_mode & (XFormLeft | XFormRight));
        a0 = middleRow ? 0 : !corner ? 2 : (m_mode & 0xC00) == 0xC00 || (m_mode & 0x2100) == 0x2100 ? 3 : 1;
    } else {
        a0 = (m_mode & (XFormLeft | XFormRight)) && !(m_mode & (XFormTop | XFormBottom)) ? 2 : 0;
    }
    const int sector = ((u + (sameSigns ? a0 : -a0)) % 4 + 8) % 4;
    const auto direction = TransformCursors::eDirection(sector);
    if (scale)
        setCursor(sector * 16 + 4, cursors.Size(direction));
    else
        setCursor(int(unsigned(sector * 16) | operation), cursors.Skew(direction));
}

void Transform::UpdateShape(const DPoint& value) {
    const unsigned operation = m_mode & 0xFF;
    if (operation == 0 || (m_mode & XFormPivot))
        return;
    sDocXForm& transform = m_state.transform;
    switch (operation) {
    case XFormMove: transform.imagePivot = {transform.imagePivot.x + value.x, transform.imagePivot.y + value.y}; break;
    case XFormRotate:
        transform.rotation = float(roundTo(intoHalfTurn(transform.rotation + float(value.x)) * 100.0f)) / 100.0f;
        break;
    case XFormScale:
        if (value.x != 0 && value.y != 0)
            transform.scale = {transform.scale.x * value.x, transform.scale.y * value.y};
        else
            transform.Flip(value.x == -1);
        break;
    case XFormShear: {
        if (std::abs(value.x) <= tolerance && std::abs(value.y) <= tolerance)
            return;
        const DPoint angles = shearAngles(transform);
        transform.shear = transform.AnglesToShear(
            {std::clamp(angles.x + value.x, -89.0, 89.0), std::clamp(angles.y + value.y, -89.0, 89.0)});
        break;
    }
    default: break;
    }
    transform.UpdateMatrices();
    if (m_imageWindow)
        UpdateDecorations();
}

void Transform::RunCommand(const sXFromLParam& command, bool) {
    m_inCommand = true;
    m_mode = command.mode;
    PrepareCommand(false);
    UpdateShape(command.value);
    m_inCommand = false;
    ApplyXForm(true);
    if (!m_imageWindow) {
        m_mode = 0;
        return;
    }
    if (m_pendingUndo.kind != 0)
        pushPending();
    UpdateDecorations();
    UpdateTransformModeByMouse(m_imageWindow->CurrentMousePosition());
}

void Transform::ResetPivot() {
    if (near(m_pivotOffset, {}))
        return;
    m_pendingUndo.kind = XFormUndoItem::PivotMoved;
    m_pendingUndo.points[3] = m_pivotOffset;
    m_pivotOffset = {};
    m_state.transform.ChangePivot(
        {(m_contentRect.left + m_contentRect.right) / 2, (m_contentRect.top + m_contentRect.bottom) / 2});
    m_handlePoints[8] = m_state.transform.contentsPivot;
    if (m_imageWindow)
        UpdatePivotDecorations();
    pushPending();
}

void Transform::pushPending() {
    PushUndoItem(new XFormUndoItem(m_pendingUndo));
    m_pendingUndo.kind = 0;
    emit MenuActionStateChanged(1);
}

void Transform::LocalCommit() {
    if (m_pendingUndo.kind != 0)
        pushPending();
}

void Transform::SetUpdateXFormTimer(bool on) {
    if (on && !m_updateTimer.isActive()) {
        m_updateInterval = timerInterval;
        m_updateTimer.start(timerInterval, this);
    } else if (!on && m_updateTimer.isActive()) {
        m_updateTimer.stop();
    }
}

void Transform::RestartUpdateXFormTimer() {
    if (m_updateTimer.isActive())
        m_updateTimer.start(m_updateInterval, this);
}

void Transform::SetAutoScrollTimer(bool on) {
    if (on && !m_scrollTimer.isActive())
        m_scrollTimer.start(timerInterval, this);
    else if (!on && m_scrollTimer.isActive())
        m_scrollTimer.stop();
}

void Transform::ForceRefreshPressPos() {
    if (!m_viewport)
        return;
    const DPoint image = m_state.transform.forward.map(DPoint{0, 0});
    const IPoint origin = m_viewport->Image2Viewport(IPoint{truncateTo(image.x), truncateTo(image.y)});
    m_pressPos = {m_pressPos.x + origin.x - m_pressOrigin.x, m_pressPos.y + origin.y - m_pressOrigin.y};
    m_pressOrigin = origin;
}

void Transform::HandlesToSnapPoints() {
    std::vector<DPoint> points;
    if (!m_contentRect.isEmpty())
        points = handlesInImage(m_state.transform, {0, 1, 2, 3, 4, 5, 6, 7});
    if (m_imageWindow)
        m_imageWindow->GetAssistantRW()->SetSnapPoints(points);
}

void Transform::timerEvent(QTimerEvent* event) {
    if (event->timerId() == m_updateTimer.timerId()) {
        if (m_state.viewport == m_appliedState.viewport && m_state.transform == m_appliedState.transform)
            return;
        m_appliedState = m_state;
        ApplyXForm(false);
        return;
    }
    if (event->timerId() == m_scrollTimer.timerId()) {
        if (near(m_scrollStep, {}) || !m_imageWindow)
            return;
        const DPoint pivot = m_imageWindow->ImagePivot();
        m_imageWindow->SetImagePivot({pivot.x + m_scrollStep.x, pivot.y + m_scrollStep.y}, true);
        const IPoint anchor = m_imageWindow->Image2Viewport(m_scrollAnchor);
        if (anchor == m_pressPos) {
            m_scrollStep = {};
            m_scrollTimer.stop();
            return;
        }
        m_pressPos = anchor;
        UpdateShapeByMouse(m_lastMouse);
        if (m_mode & XFormRotate)
            TransformModeCursor(m_lastMouse);
        return;
    }
    QObject::timerEvent(event);
}

void Transform::UpdateDecorations() {
    if (!m_viewport)
        return;
    const bool framed = m_showFrame || m_freeTransform;
    const double width = m_contentRect.right - m_contentRect.left, height = m_contentRect.bottom - m_contentRect.top;
    const bool brackets = !framed && m_cornerMarks && std::min({40.0, (width + 2) / 4, 25.0, (height + 2) / 4}) >= 1;
    m_frame.BeginUpdate();
    if (m_frame.IsVisible(-1) != framed)
        m_frame.UpdateVisible(-1, framed);
    if (m_cornerMarks) {
        m_frame.UpdateVisible(-2, brackets);
        m_frame.UpdateVisible(-3, brackets);
    }
    m_frame.EndUpdate();
    const DAffineTransform frame = FrameTransform();
    m_frame.SetTransform(frame);
    m_frame.SetVisible(framed || brackets);
    for (std::size_t i = 0; i < m_handleMarks.size(); ++i) {
        const DPoint at = frame.map(m_handlePoints[i]);
        m_handleMarks[i].SetTransform(DAffineTransform::translation(roundTo(at.x), roundTo(at.y)));
        m_handleMarks[i].SetVisible(framed);
    }
    UpdatePivotDecorations();
}

void Transform::UpdatePivotDecorations() {
    if (!m_viewport)
        return;
    if (!m_freeTransform) {
        m_pivotMark.SetVisible(false);
        return;
    }
    const DPoint at = FrameTransform().map(m_handlePoints[8]);
    m_pivotMark.SetTransform(DAffineTransform::translation(roundTo(at.x), roundTo(at.y)));
    m_pivotMark.SetVisible(true);
}

bool Transform::CanSnap() const {
    return m_imageWindow && m_imageWindow->GetAssistant()->CanSnap(GetSnapMode(), m_viewport);
}

DPoint Transform::SnapToGuides(const DPoint& point) {
    return m_imageWindow ? m_snapping.Snap(*m_imageWindow->GetAssistantRW(), point, GetSnapMode()) : DPoint{};
}

DPoint Transform::SnapToGuides(const DRect& rect) {
    return m_imageWindow ? m_snapping.Snap(*m_imageWindow->GetAssistantRW(), rect, GetSnapMode()) : DPoint{};
}

DPoint Transform::SnapToGuides(const std::vector<DPoint>& points) {
    return m_imageWindow ? m_snapping.Snap(*m_imageWindow->GetAssistantRW(), points, GetSnapMode()) : DPoint{};
}

void Transform::EndSnapping() {
    if (m_imageWindow)
        m_imageWindow->GetAssistantRW()->HideSnapHighlight();
}

void Transform::SetSnapPoints(const std::vector<DPoint>& points) {
    if (m_imageWindow)
        m_imageWindow->GetAssistantRW()->SetSnapPoints(points);
}

} // namespace Nirax::Document::XFormUtils
