#include "gpu/Decoration.h"

#include "gpu/ClipperItem.h"
#include "gpu/FastViewport.h"
#include "gpu/shapes/ShapeImage.h"

#include <algorithm>

namespace Nirax::GPU {

using DataStorage::DataPyramid;
using DataStorage::PixelPlane;

namespace {

double usableWidth(double width) {
    return width > 0 ? width : 1;
}

} // namespace

Decoration::Decoration() = default;
Decoration::~Decoration() = default;

void Decoration::BeginConstruct(DataView::DrawEffect effect, float opacity, bool visible, ePriority priority) {
    m_connected = m_updating = m_shown = false;
    m_constructing = m_coordinatesStale = true;
    m_visible = visible;
    m_priority = priority;
    m_pen = {effect, opacity};
    m_shapes.clear();
    m_transform = {};
    m_localBounds = m_screenBounds = {};
}

void Decoration::EndConstruct() {
    m_constructing = false;
    CalcActualVisible();
    CalcLocalBounds();
}

void Decoration::BeginUpdate() {
    m_updating = true;
}

void Decoration::EndUpdate() {
    m_updating = false;
    CalcActualVisible();
    CalcLocalBounds();
    if (m_connected)
        emit Repaint(m_lastPainted.isEmpty());
}

void Decoration::CalcActualVisible() {
    m_shown = m_visible && std::ranges::any_of(m_shapes, &cDecoShape::visible);
}

void Decoration::CalcLocalBounds() {
    m_localBounds = {};
    for (const auto& shape : m_shapes) {
        if (shape->visible)
            m_localBounds |= shape->LocalBounds();
    }
    m_screenBounds = ScreenBoundsOf(m_transform, m_localBounds);
}

void Decoration::SetLineWidth(double width) {
    m_pen.width = usableWidth(width);
}

cDecoShape* Decoration::FindShape(eShapeKind kind, int id) const {
    const auto shape = std::ranges::find_if(m_shapes, [&](const auto& each) {
        return each->id == id && (kind == eShapeKind::Any || each->Type() == kind);
    });
    return id != 0 && shape != m_shapes.end() ? shape->get() : nullptr;
}

template <class Shape, class... Geometry>
void Decoration::AddShape(bool visible, int id, const Geometry&... geometry) {
    auto shape = std::make_unique<Shape>();
    shape->id = id;
    shape->visible = visible;
    shape->pen = m_pen;
    shape->Update(geometry...);
    m_shapes.push_back(std::move(shape));
    m_coordinatesStale = true;
}

template <class Shape, class... Geometry>
void Decoration::UpdateShape(int id, const Geometry&... geometry) {
    if (cDecoShape* shape = FindShape(Shape::kind, id)) {
        static_cast<Shape*>(shape)->Update(geometry...);
        m_coordinatesStale = true;
    }
}

template <class Value>
void Decoration::UpdatePen(int id, Value sPen::*field, const Value& value) {
    if (cDecoShape* shape = FindShape(eShapeKind::Any, id))
        shape->pen.*field = value;
}

void Decoration::DrawDots(std::span<const DPoint> points, bool visible, int id) {
    AddShape<cShapeDots>(visible, id, points);
}

void Decoration::DrawLine(double x1, double y1, double x2, double y2, bool visible, int id) {
    AddShape<cShapeLine>(visible, id, std::array<DPoint, 2>{{{x1, y1}, {x2, y2}}});
}

void Decoration::DrawLines(std::span<const DPoint> points, bool visible, int id) {
    AddShape<cShapeLines>(visible, id, points);
}

void Decoration::DrawPolyline(std::span<const DPoint> points, bool visible, int id) {
    AddShape<cShapePolyline>(visible, id, points);
}

void Decoration::DrawArea(double x1, double y1, double x2, double y2, bool filled, bool visible, int id) {
    AddShape<cShapeArea>(visible, id, InclusiveArea(x1, y1, x2, y2), filled);
}

void Decoration::DrawPie(const DPoint& centre, double radius, double aspect, double startAngle, double endAngle,
                         bool filled, bool visible, int id) {
    AddShape<cShapePie>(visible, id, sPie{centre, radius, aspect, startAngle, endAngle}, filled);
}

void Decoration::DrawImage(const PixelPlane& plane, const IRect& rect, const DPoint& origin, bool visible, int id) {
    AddShape<cShapeImage>(visible, id, plane, rect, origin);
}

void Decoration::DrawImage(const DataPyramid& pyramid, const IRect& rect, const DPoint& origin, bool visible, int id) {
    AddShape<cShapeImage>(visible, id, pyramid, rect, origin);
}

void Decoration::DrawImage(const DataPyramid* pyramid, const IRect& rect, const DPoint& origin, bool visible, int id) {
    AddShape<cShapeImage>(visible, id, pyramid, rect, origin);
}

void Decoration::UpdateDots(int id, std::span<const DPoint> points) {
    UpdateShape<cShapeDots>(id, points);
}

void Decoration::UpdateLine(int id, double x1, double y1, double x2, double y2) {
    UpdateShape<cShapeLine>(id, std::array<DPoint, 2>{{{x1, y1}, {x2, y2}}});
}

void Decoration::UpdateLines(int id, std::span<const DPoint> points) {
    UpdateShape<cShapeLines>(id, points);
}

void Decoration::UpdatePolyline(int id, std::span<const DPoint> points) {
    UpdateShape<cShapePolyline>(id, points);
}

void Decoration::UpdateArea(int id, double x1, double y1, double x2, double y2, bool filled) {
    UpdateShape<cShapeArea>(id, InclusiveArea(x1, y1, x2, y2), filled);
}

void Decoration::UpdatePie(int id, const DPoint& centre, double radius, double aspect, double startAngle,
                           double endAngle, bool filled) {
    UpdateShape<cShapePie>(id, sPie{centre, radius, aspect, startAngle, endAngle}, filled);
}

void Decoration::UpdateImage(int id, const PixelPlane& plane, const IRect& rect, const DPoint& origin) {
    UpdateShape<cShapeImage>(id, plane, rect, origin);
}

void Decoration::UpdateImage(int id, const DataPyramid& pyramid, const IRect& rect, const DPoint& origin) {
    UpdateShape<cShapeImage>(id, pyramid, rect, origin);
}

void Decoration::UpdateImage(int id, const DataPyramid* pyramid, const IRect& rect, const DPoint& origin) {
    UpdateShape<cShapeImage>(id, pyramid, rect, origin);
}

void Decoration::UpdateVisible(int id, bool visible) {
    if (cDecoShape* shape = FindShape(eShapeKind::Any, id))
        m_coordinatesStale |= std::exchange(shape->visible, visible) != visible;
}

void Decoration::UpdateDrawEffect(int id, DataView::DrawEffect effect) {
    UpdatePen(id, &sPen::effect, effect);
}

void Decoration::UpdateOpacity(int id, float opacity) {
    UpdatePen(id, &sPen::opacity, opacity);
}

void Decoration::UpdateLineColor(int id, const QColor& color) {
    UpdatePen(id, &sPen::color, color);
}

void Decoration::UpdateLineStyle(int id, DataView::LineStyle style) {
    UpdatePen(id, &sPen::style, style);
}

void Decoration::UpdateLineWidth(int id, double width) {
    UpdatePen(id, &sPen::width, usableWidth(width));
}

bool Decoration::IsVisible(int id) const {
    const cDecoShape* shape = FindShape(eShapeKind::Any, id);
    return shape && shape->visible;
}

sPen Decoration::PenOf(int id) const {
    const cDecoShape* shape = FindShape(eShapeKind::Any, id);
    return shape ? shape->pen : sPen();
}

const DataPyramid* Decoration::internalGetPyramid(int id) const {
    const cDecoShape* shape = FindShape(eShapeKind::Image, id);
    return shape ? static_cast<const cShapeImage*>(shape)->Source() : nullptr;
}

void Decoration::SetVisible(bool visible) {
    if (std::exchange(m_visible, visible) == visible)
        return;
    CalcActualVisible();
    if (m_connected && !m_updating)
        emit Repaint(true);
}

void Decoration::SetTransform(const DAffineTransform& transform) {
    m_transform = transform;
    m_screenBounds = ScreenBoundsOf(m_transform, m_localBounds);
    m_coordinatesStale = true;
    if (m_connected && m_shown && !m_updating)
        emit Repaint(false);
}

void Decoration::SetClipperItem(GPU::ClipperItem* clipper) {
    if (clipper == m_clipper)
        return;
    if (m_clipper)
        m_clipper->disconnect(this);
    m_clipper = clipper;
    if (m_clipper) {
        connect(m_clipper, &QObject::destroyed, this, &Decoration::ClipperDestroyed);
        connect(m_clipper, &GPU::ClipperItem::Invalidate, this, &Decoration::ClipperItemUpdated);
    }
    ClipperItemUpdated();
}

void Decoration::ClipperDestroyed(QObject* /*object*/) {
    qFatal("Clipper Item destroyed before disconnect from decoration\n");
}

void Decoration::ClipperItemUpdated() {
    if (m_connected && !m_constructing && !m_updating)
        emit Repaint(true);
}

DRect Decoration::HittableBounds() const {
    if (!m_clipper || m_clipper->LocalBounds().isEmpty())
        return m_screenBounds;
    if (m_clipper->KeepsInside())
        return m_screenBounds & m_clipper->ScreenBounds();
    return m_clipper->ScreenBounds().contains(m_screenBounds) ? DRect() : m_screenBounds;
}

std::vector<int> Decoration::HitTest(const DPoint& point, eHitTestType type) const {
    const std::optional<DAffineTransform> toLocal = m_transform.inverted();
    if (!m_shown || !toLocal || !HittableBounds().contains(point))
        return {};
    std::vector<int> ids;
    for (const auto& shape : m_shapes) {
        if (shape->visible && shape->id < 0 && shape->HitTest(toLocal->map(point), type))
            ids.push_back(shape->id);
    }
    return ids;
}

bool Decoration::MarkFullDirty() {
    bool marked = false;
    for (const auto& shape : m_shapes)
        marked |= shape->MarkFullDirty();
    m_coordinatesStale |= marked;
    return marked;
}

void Decoration::CalcScreenCoords(FastViewport* viewport, const IRect& viewportRect) {
    // Images hold tiles only for the rectangle that they were last placed in.
    if (std::exchange(m_placedIn, viewportRect) == viewportRect && !m_coordinatesStale)
        return;
    m_coordinatesStale = false;
    for (const auto& shape : m_shapes) {
        if (shape->visible)
            m_coordinatesStale |= shape->CalcScreenCoord(*this, *viewport, viewportRect);
    }
    if (m_coordinatesStale)
        viewport->RepaintSoon();
}

// Every frame repaints where the decoration was and where it is, so translucent shapes never pile up.
bool Decoration::AddDirtyBackgroundGPU(FastViewport* viewport, IRegion& dirty, const IRect& viewportRect, bool,
                                       int& antsCount) {
    IRect now;
    if (m_shown && TouchedPixels(m_screenBounds).intersects(viewportRect)) {
        CalcScreenCoords(viewport, viewportRect);
        now = DirtyPixels(m_screenBounds);
        antsCount += int(std::ranges::count_if(
            m_shapes, [](const auto& shape) { return shape->pen.effect == DataView::DrawEffect::Selection; }));
    }
    const IRect changed = (std::exchange(m_lastPainted, now) | now) & viewportRect;
    dirty.Include(changed);
    return !changed.isEmpty();
}

bool Decoration::CanPaintGPU(const IRegion& region) const {
    return m_shown && !m_lastPainted.isEmpty() && region.intersects(TouchedPixels(m_screenBounds));
}

void Decoration::PaintGPU(FastViewport* viewport, const IRegion& region) {
    for (const auto& shape : m_shapes) {
        if (shape->visible)
            shape->PaintGPU(viewport->Passes(), region);
    }
}

bool Decoration::IsResourcesGPU() const {
    return std::ranges::any_of(m_shapes, &cDecoShape::IsResourcesGPU);
}

void Decoration::CleanupGPU(FastViewport*) {
    for (const auto& shape : m_shapes)
        shape->CleanupGPU();
    m_lastPainted = {};
    m_coordinatesStale = true; // Placing an image is what uploads it again.
}

} // namespace Nirax::GPU
