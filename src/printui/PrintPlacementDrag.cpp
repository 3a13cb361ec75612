// The print placement tool's hit testing and dragging: which part of the grid or page a press takes, and how a drag
// moves the grid, scales it or moves the page's edges.
#include "printui/PrintPlacementTool.h"

#include "dataview/ImageWindow.h"
#include "dataview/aids/Assistant.h"
#include "gpu/FastViewport.h"
#include "printui/PrintPlacementScaling.h"

#include <QCursor>

#include <cmath>

namespace Nirax::DataView {

using namespace DataStorage;
using GPU::FastViewport;

namespace {

/// A scale drag by its edges: the direction each axis grows in, which side drives an aspect-kept scale at first, the
/// cursor, and the new rectangle from the start S and the allowed displacement (K, J).
struct EdgeRow {
    int edges;
    int signX, signY;
    bool byHeight;
    Qt::CursorShape cursor;
    DRect (*resize)(const DRect& s, double k, double j);
};
constexpr EdgeRow edgeTable[8] = {
    {PrintPlacementTool::edLeft, -1, -1, false, Qt::SizeHorCursor,
     [](const DRect& s, double k, double j) { return DRect(s.left + k, s.top + j / 2, s.right, s.bottom - j / 2); }},
    {PrintPlacementTool::edRight, 1, 1, false, Qt::SizeHorCursor,
     [](const DRect& s, double k, double j) { return DRect(s.left, s.top - j / 2, s.right + k, s.bottom + j / 2); }},
    {PrintPlacementTool::edTop, -1, -1, true, Qt::SizeVerCursor,
     [](const DRect& s, double k, double j) { return DRect(s.left + k / 2, s.top + j, s.right - k / 2, s.bottom); }},
    {PrintPlacementTool::edBottom, 1, 1, true, Qt::SizeVerCursor,
     [](const DRect& s, double k, double j) { return DRect(s.left - k / 2, s.top, s.right + k / 2, s.bottom + j); }},
    {PrintPlacementTool::edLeft | PrintPlacementTool::edTop, -1, -1, true, Qt::SizeFDiagCursor,
     [](const DRect& s, double k, double j) { return DRect(s.left + k, s.top + j, s.right, s.bottom); }},
    {PrintPlacementTool::edRight | PrintPlacementTool::edTop, 1, -1, true, Qt::SizeBDiagCursor,
     [](const DRect& s, double k, double j) { return DRect(s.left, s.top + j, s.right + k, s.bottom); }},
    {PrintPlacementTool::edLeft | PrintPlacementTool::edBottom, -1, 1, true, Qt::SizeBDiagCursor,
     [](const DRect& s, double k, double j) { return DRect(s.left + k, s.top, s.right, s.bottom + j); }},
    {PrintPlacementTool::edRight | PrintPlacementTool::edBottom, 1, 1, true, Qt::SizeFDiagCursor,
     [](const DRect& s, double k, double j) { return DRect(s.left, s.top, s.right + k, s.bottom + j); }},
};

const EdgeRow* edgeRow(int edges) {
    for (const EdgeRow& row : edgeTable)
        if (row.edges == (edges & ~PrintPlacementTool::dmKind))
            return &row;
    return nullptr;
}

/// The smallest image of a cell, in preview pixels.
constexpr double smallestCell = 10;
/// How near the mouse must come to a guide, a grid edge or a page edge, in viewport pixels.
constexpr int guideReach = 3;
constexpr int edgeReach = 4;

} // namespace

void setToNearest(const DPoint& snapOffset, const IPoint& snapped, bool& byHeight) {
    if (snapped.x && !snapped.y)
        byHeight = false;
    else if (snapped.y && !snapped.x)
        byHeight = true;
    else if (snapped.x && snapped.y)
        byHeight = snapOffset.x >= snapOffset.y;
}

int PrintPlacementTool::DragEdges(const DRect& rect, const IPoint& point) const {
    const int left = int(rect.left), top = int(rect.top), right = int(rect.right), bottom = int(rect.bottom);
    if (point.x < left - guideReach || point.x >= right + guideReach || point.y < top - guideReach
        || point.y >= bottom + guideReach)
        return -1;
    int edges = 0;
    if (std::abs(point.x - left) < edgeReach)
        edges |= edLeft;
    else if (std::abs(point.x - right) < edgeReach)
        edges |= edRight;
    if (std::abs(point.y - top) <= guideReach)
        edges |= edTop;
    else if (std::abs(point.y - bottom) < edgeReach)
        edges |= edBottom;
    return edges;
}

void PrintPlacementTool::ApplyDragCursor(int mode) {
    FastViewport* viewport = ImageWindowMasterViewport();
    if (!viewport)
        return;
    Qt::CursorShape shape = Qt::ArrowCursor;
    if ((mode & dmKind) == dmMove)
        shape = Qt::SizeAllCursor;
    else if ((mode & dmKind) == dmGuide)
        shape = guideOrientation == Qt::Vertical ? Qt::SplitHCursor : Qt::SplitVCursor;
    else if (const EdgeRow* row = edgeRow(mode))
        shape = row->cursor;
    viewport->SetCursor(QCursor(shape));
}

int PrintPlacementTool::CheckMode(const IPoint& point) {
    FastViewport* viewport = ImageWindowMasterViewport();
    ImageWindow* window = GetImageWindow();
    guideIndex = -1;
    int mode = dmNone;
    if (!window->GetAssistant()->IsGuidelinesLocked()) {
        double nearest = guideReach;
        const std::vector<Guideline>& guides = window->GetAssistant()->GetGuidelines();
        for (std::size_t i = 0; i < guides.size(); ++i) {
            const bool vertical = guides[i].orientation == Qt::Vertical;
            const DPoint at = viewport->Image2Viewport(DPoint{guides[i].position, guides[i].position});
            const double distance = vertical ? std::abs(point.x - at.x) : std::abs(point.y - at.y);
            if (distance < nearest) {
                nearest = distance;
                guideIndex = int(i);
                guideOrientation = guides[i].orientation;
            }
        }
        if (guideIndex >= 0)
            mode = dmGuide;
    }
    if (mode == dmNone && params.printKind == tPrintParams::pmCopies) {
        if (params.placement != tPrintParams::mmFit) {
            const DRect grid = viewport->Image2Viewport(scaled(gridRect, previewDpi.x));
            const int edges = DragEdges(grid, point);
            if (edges >= 0) {
                mode = edges ? dmScale | edges : dmMove;
                startRect = scaled(gridRect, previewDpi.x);
            }
        }
        if (mode == dmNone) {
            const int edges = DragEdges(viewport->Image2Viewport(PageInPreview()), point);
            if (edges > 0) {
                mode = dmPage | edges;
                startRect = PageInPreview();
            }
        }
    }
    ApplyDragCursor(mode);
    return mode;
}

DPoint PrintPlacementTool::ScaleWithAspect(const DRect& start, const DPoint& d, int sx, int sy, bool keepAspect,
                                           bool byHeight) const {
    const bool poster = params.printKind == tPrintParams::pmPoster;
    const double f = params.frameOn ? 2 * params.frameWidth * previewDpi.x : 0.0;
    const int n = poster ? 1 : std::max(1, params.columns);
    const int m = poster ? 1 : std::max(1, params.rows);
    const double gx = previewDpi.x * params.spacing * (n - 1);
    const double gy = previewDpi.x * params.spacing * (m - 1);
    const double w = start.width(), h = start.height();
    const double a = params.imageSize.height > 0 ? params.imageSize.width / params.imageSize.height : 1.0;
    if (keepAspect && byHeight) {
        const double cell = (d.y * sy + h - gy) / m - f;
        const double k = (gx + n * (f + a * std::max(cell, smallestCell)) - w) / sx;
        const double j = cell < smallestCell ? ((smallestCell + f) * m + gy - h) / sy : d.y;
        return {k, j};
    }
    if (keepAspect) {
        const double cell = ((d.x * sx + w - gx) / n - f) / a;
        const double k = cell < smallestCell ? (gx + n * (a * smallestCell + f) - w) / sx : d.x;
        const double j = (gy + m * (f + std::max(cell, smallestCell)) - h) / sy;
        return {k, j};
    }
    const double k = (d.x * sx + w - gx) / n - f < smallestCell ? ((smallestCell + f) * n + gx - w) / sx : d.x;
    const double j = (d.y * sy + h - gy) / m - f < smallestCell ? ((smallestCell + f) * m + gy - h) / sy : d.y;
    return {k, j};
}

DRect PrintPlacementTool::MouseScaleRect(const DPoint& p, bool keepAspect, bool snap) {
    const EdgeRow* row = edgeRow(dragMode);
    if (!row)
        return startRect;
    const DRect& s = startRect;
    DPoint d{p.x - pressPoint.x, p.y - pressPoint.y};
    if (!(dragMode & edVertical))
        d.y = 0;
    if (!(dragMode & edHorizontal))
        d.x = 0;
    bool byHeight = row->byHeight;
    DPoint kj = ScaleWithAspect(s, d, row->signX, row->signY, keepAspect, byHeight);
    if (snap) {
        const DRect moved = row->resize(s, kj.x, kj.y);
        DPoint offset;
        const bool side = !(dragMode & edHorizontal) || !(dragMode & edVertical);
        if (side) {
            std::vector<DPoint> edge;
            if (dragMode & edLeft)
                edge = {moved.topLeft(), {moved.left, moved.bottom}};
            else if (dragMode & edRight)
                edge = {{moved.right, moved.top}, moved.bottomRight()};
            else if (dragMode & edTop)
                edge = {moved.topLeft(), {moved.right, moved.top}};
            else
                edge = {{moved.left, moved.bottom}, moved.bottomRight()};
            offset = SnapToGuides(edge);
        } else {
            offset = SnapToGuides(
                DPoint{dragMode & edLeft ? moved.left : moved.right, dragMode & edTop ? moved.top : moved.bottom});
        }
        d.x += offset.x;
        d.y += offset.y;
        if (keepAspect)
            setToNearest(offset, SnappedAxes(), byHeight);
        kj = ScaleWithAspect(s, d, row->signX, row->signY, keepAspect, byHeight);
    }
    DRect result = row->resize(s, kj.x, kj.y);
    if (result.right == result.left)
        result.right += 0.00001;
    if (result.bottom == result.top)
        result.bottom += 0.00001;
    return result;
}

void PrintPlacementTool::ApplyMode(const IPoint& point, Qt::KeyboardModifiers modifiers) {
    FastViewport* viewport = ImageWindowMasterViewport();
    ImageWindow* window = GetImageWindow();
    const DPoint p = viewport->Viewport2Image(point.as<double>());
    window->GetAssistantRW()->SetSnapLayers({PageInPreview()});
    const bool snap = !(modifiers & Qt::ControlModifier) && CanSnap();
    const double fw = params.frameOn ? params.frameWidth : 0.0;

    switch (dragMode & dmKind) {
    case dmMove: {
        DPoint d{p.x - pressPoint.x, p.y - pressPoint.y};
        if (snap) {
            const DPoint offset = SnapToGuides(startRect.translated(d));
            d.x += offset.x;
            d.y += offset.y;
        }
        gridRect = scaled(startRect.translated(d), 1.0 / previewDpi.x);
        params.userOffset = gridRect.topLeft();
        emit UserMove(params.userOffset);
        break;
    }
    case dmScale: {
        gridRect = scaled(MouseScaleRect(p, true, snap), 1.0 / previewDpi.x);
        const int n = params.printKind == tPrintParams::pmPoster ? 1 : std::max(1, params.columns);
        if (params.imageSize.width > 0)
            params.scale = ((gridRect.width() - params.spacing * (n - 1)) / n - 2 * fw) / params.imageSize.width;
        params.userOffset = gridRect.topLeft();
        emit ScaleChanged(params.scale);
        emit UserMove(params.userOffset);
        break;
    }
    case dmPage: {
        const DRect r = scaled(MouseScaleRect(p, false, snap), params.resolution / previewDpi.x);
        IRect dots(int(r.left), int(r.top), int(r.right), int(r.bottom));
        if (!dots.isEmpty())
            dots &= params.paperRect;
        emit PageChanged(dots);
        break;
    }
    case dmGuide: {
        DPoint at = p;
        if (snap) {
            const DPoint offset = SnapToGuides(at);
            at.x += offset.x;
            at.y += offset.y;
        }
        std::vector<Guideline>& guides = window->GetAssistantRW()->GetGuidelinesRW();
        if (guideIndex >= 0 && guideIndex < int(guides.size())) {
            guides[guideIndex].position = guideOrientation == Qt::Vertical ? at.x : at.y;
            window->GetAssistantRW()->RefreshGuidelines();
        }
        break;
    }
    default: break;
    }
}

SnapModes PrintPlacementTool::GetSnapMode() const {
    const int kind = dragMode & dmKind;
    SnapModes mode = kind == dmPage ? SnapModes(SnapImage | SnapGrid | SnapSelection | SnapGuides)
                                    : SnapModes(SnapImage | SnapGrid | SnapSelection | SnapGuides | SnapLayers);
    if (kind == dmScale || kind == dmPage) {
        if (!(dragMode & edHorizontal))
            mode |= SnapNotX;
        if (!(dragMode & edVertical))
            mode |= SnapNotY;
    }
    if (kind == dmGuide) {
        mode &= ~SnapModes(SnapGuides);
        mode |= SnapPoints;
        mode |= guideOrientation == Qt::Horizontal ? SnapNotX : SnapNotY;
    }
    return mode;
}

void PrintPlacementTool::OnMousePress(const IPoint& pos, Qt::MouseButtons, Qt::KeyboardModifiers modifiers,
                                      Qt::MouseButton button, bool& handled, unsigned long, const TabletInfo*) {
    FastViewport* viewport = ImageWindowMasterViewport();
    if (button != Qt::LeftButton || !viewport)
        return;
    handled = true;
    pressed = true;
    lastPoint = pos;
    pressPoint = viewport->Viewport2Image(pos.as<double>());
    dragMode = CheckMode(pos);
    BeginSnapping();
    if (dragMode != dmNone)
        ApplyMode(pos, modifiers);
}

void PrintPlacementTool::OnMouseMove(const IPoint& pos, Qt::MouseButtons, Qt::KeyboardModifiers modifiers,
                                     bool& handled, unsigned long, const TabletInfo*) {
    if (!ImageWindowMasterViewport())
        return;
    if (!pressed) {
        CheckMode(pos);
        return;
    }
    handled = true;
    lastPoint = pos;
    if (dragMode != dmNone)
        ApplyMode(pos, modifiers);
    Redraw(true, true, false);
}

void PrintPlacementTool::OnMouseRelease(const IPoint& pos, Qt::MouseButtons, Qt::KeyboardModifiers,
                                        Qt::MouseButton button, bool& handled, unsigned long, const TabletInfo*) {
    FastViewport* viewport = ImageWindowMasterViewport();
    if (button != Qt::LeftButton || !pressed || !viewport)
        return;
    handled = true;
    pressed = false;
    if ((dragMode & dmKind) == dmGuide && !viewport->rect().contains(QPoint(pos.x, pos.y))) {
        std::vector<Guideline>& guides = GetImageWindow()->GetAssistantRW()->GetGuidelinesRW();
        if (guideIndex >= 0 && guideIndex < int(guides.size()))
            guides.erase(guides.begin() + guideIndex);
        guideIndex = -1;
        GetImageWindow()->GetAssistantRW()->RefreshGuidelines();
    }
    EndSnapping();
    dragMode = dmNone;
}

void PrintPlacementTool::OnKeyPress(unsigned, Qt::KeyboardModifiers modifiers, bool, bool&, unsigned long) {
    if (!pressed || !ImageWindowMasterViewport())
        return;
    if (dragMode != dmNone)
        ApplyMode(lastPoint, modifiers);
    Redraw(true, true, false);
}

void PrintPlacementTool::OnKeyRelease(unsigned key, Qt::KeyboardModifiers modifiers, bool autoRepeat, bool& handled,
                                      unsigned long time) {
    OnKeyPress(key, modifiers, autoRepeat, handled, time);
}

} // namespace Nirax::DataView
