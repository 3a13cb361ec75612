#include "gpu/shapes/DecoShape.h"

#include "base/Rounding.h"

#include <cmath>
#include <numbers>

namespace Nirax::GPU {

using Effect = DataView::DrawEffect;

namespace {

/// How near a point must come to a thin line to hit it.
constexpr double reach = 2.5;

double distance(DPoint a, DPoint b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

/// A segment without length is near nothing.
bool isNearSegment(DPoint point, DPoint a, DPoint b, double tolerance) {
    if (a == b)
        return false;
    const DPoint along = b - a;
    const DPoint offset = point - a;
    const double t = (offset.x * along.x + offset.y * along.y) / (along.x * along.x + along.y * along.y);
    return distance(point, a + along * clampUnit(t)) <= tolerance;
}

/// `step` is 1 for a polyline and 2 for separate segments.
bool isNearLines(DPoint point, std::span<const DPoint> points, std::size_t step, double tolerance) {
    for (std::size_t i = 0; i + 1 < points.size(); i += step) {
        if (isNearSegment(point, points[i], points[i + 1], tolerance))
            return true;
    }
    return false;
}

/// Moves an outline onto the last row and column of pixels inside its rectangle, however that is turned.
void pullInside(Quad& corners) {
    const FPoint firstEdge = corners[1] - corners[0];
    const int degrees = roundTo(std::atan2(firstEdge.y, firstEdge.x) * 180 / std::numbers::pi);
    const int topRight = ((degrees + 360) / 90 + 1) % 4;
    corners[topRight].x -= 1;
    corners[(topRight + 1) % 4] -= {1, 1};
    corners[(topRight + 2) % 4].y -= 1;
}

} // namespace

bool cVectorShape::IsOverlay() const {
    return pen.effect == Effect::Overlay || pen.effect == Effect::OverlayTop;
}

QColor cVectorShape::OverlayColor() const {
    QColor color = pen.color;
    color.setAlphaF(clampUnit(color.alphaF() * pen.opacity));
    return color;
}

void cVectorShape::Stroke(DrawPasses& passes, bool strip, double width) const {
    if (m_screen.empty())
        return;
    if (IsOverlay())
        passes.Draw_LineOverlay(m_screen, strip, OverlayColor(), pen.style, float(width));
    else if (pen.effect == Effect::Selection)
        passes.Draw_LineAnts(m_screen, strip, pen.color);
    else if (pen.effect == Effect::Contrast)
        passes.Draw_LineContrast(m_screen, strip, pen.style, float(width));
}

DRect cShapePoints::LocalBounds() const {
    DRect bounds;
    for (const DPoint point : m_points)
        bounds |= DRect(point, {1, 1});
    return bounds.isEmpty() ? bounds : bounds.adjusted(pen.width / 2, pen.width / 2);
}

bool cShapePoints::HitTest(const DPoint& point, Decoration::eHitTestType) const {
    if (Type() == eShapeKind::Dots)
        return std::ranges::any_of(m_points, [&](DPoint dot) { return distance(point, dot) <= pen.width / 2 + reach; });
    return isNearLines(point, m_points, Type() == eShapeKind::Lines ? 2 : 1, std::max((pen.width + reach) / 2, reach));
}

bool cShapePoints::CalcScreenCoord(const Decoration& owner, FastViewport&, const IRect&) {
    m_screen.resize(m_points.size());
    std::ranges::transform(m_points, m_screen.begin(), [&](DPoint point) { return ToPixel(owner.Transform(), point); });
    return false;
}

void cShapePoints::PaintGPU(DrawPasses& passes, const IRegion&) {
    if (Type() != eShapeKind::Dots)
        Stroke(passes, Type() != eShapeKind::Lines, pen.width);
    else if (IsOverlay())
        passes.Draw_DotsOverlay(m_screen, OverlayColor());
    else if (pen.effect == Effect::Contrast)
        passes.Draw_DotsContrast(m_screen);
}

void cShapeArea::Update(const DRect& area, bool filled) {
    m_area = area;
    m_filled = filled;
}

bool cShapeArea::HitTest(const DPoint& point, Decoration::eHitTestType type) const {
    if (m_area.isEmpty())
        return false;
    if (type == Decoration::HitInside)
        return m_area.contains(point);
    const auto [left, top, right, bottom] = m_area.adjusted(0, 0, -1, -1);
    const DPoint outline[] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}, {left, top}};
    return isNearLines(point, outline, 1, reach);
}

bool cShapeArea::CalcScreenCoord(const Decoration& owner, FastViewport&, const IRect&) {
    m_screen.clear();
    if (m_area.isEmpty())
        return false;
    Quad corners = ToPixels(owner.Transform(), m_area);
    if (!m_filled)
        pullInside(corners);
    m_screen = {corners[0], corners[1], corners[2], corners[3], corners[0]};
    return false;
}

void cShapeArea::PaintGPU(DrawPasses& passes, const IRegion&) {
    if (m_filled && IsOverlay() && !m_screen.empty())
        passes.Draw_RectOverlay(std::span(m_screen).first<4>(), OverlayColor());
    else
        Stroke(passes, true, 1);
}

void cShapePie::Update(const sPie& pie, bool filled) {
    m_pie = pie;
    m_filled = filled;
}

bool cShapePie::HitTest(const DPoint& point, Decoration::eHitTestType type) const {
    if (m_pie.IsEmpty())
        return false;
    const double fromCentre = std::hypot(point.x - m_pie.centre.x, (point.y - m_pie.centre.y) / m_pie.aspect);
    if (type != Decoration::HitInside)
        return std::abs(fromCentre - m_pie.radius) <= reach;
    if (!(fromCentre <= m_pie.radius))
        return false;

    constexpr double nearlyFullTurn = 2 * std::numbers::pi - 0.05;
    if (m_pie.endAngle - m_pie.startAngle >= nearlyFullTurn)
        return true;
    const DPoint a = m_pie.At(m_pie.startAngle);
    const DPoint b = m_pie.At(m_pie.endAngle);
    const auto sideOfChord = [&](DPoint p) { return p.x * (a.y - b.y) + (p.y - a.y) * b.x + (b.y - p.y) * a.x < 0; };
    return sideOfChord(point) == sideOfChord(m_pie.At((m_pie.startAngle + m_pie.endAngle) / 2));
}

bool cShapePie::CalcScreenCoord(const Decoration& owner, FastViewport&, const IRect&) {
    m_screen = m_pie.Tessellate(owner.Transform());
    m_screenCentre = ToPixel(owner.Transform(), m_pie.centre);
    return false;
}

void cShapePie::PaintGPU(DrawPasses& passes, const IRegion&) {
    if (m_filled && IsOverlay())
        passes.Draw_PieOverlay(m_screenCentre, m_screen, OverlayColor());
    else
        Stroke(passes, true, 1);
}

} // namespace Nirax::GPU
