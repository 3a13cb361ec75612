#include "gpu/ClipperItem.h"

#include "gpu/FastViewport.h"
#include "gpu/shapes/ScreenGeometry.h"

namespace Nirax::GPU {

/// A filled shape, whose colour never reaches the screen.
class cClipShape {
public:
    virtual ~cClipShape() = default;
    virtual DRect LocalBounds() const = 0;
    virtual void CalcScreenCoord(const DAffineTransform& transform) = 0;
    virtual void PaintGPU(DrawPasses& passes) const = 0;
};

namespace {

class cClipShapeArea : public cClipShape {
public:
    explicit cClipShapeArea(const DRect& area) : m_area(area) {}

    DRect LocalBounds() const override { return m_area; }
    void CalcScreenCoord(const DAffineTransform& transform) override { m_corners = ToPixels(transform, m_area); }
    void PaintGPU(DrawPasses& passes) const override {
        if (!m_area.isEmpty())
            passes.Draw_RectOverlay(m_corners, Qt::black);
    }

private:
    DRect m_area;
    Quad m_corners;
};

class cClipShapePie : public cClipShape {
public:
    explicit cClipShapePie(const sPie& pie) : m_pie(pie) {}

    DRect LocalBounds() const override { return m_pie.IsEmpty() ? DRect() : m_pie.Bounds(); }
    void CalcScreenCoord(const DAffineTransform& transform) override {
        m_centre = ToPixel(transform, m_pie.centre);
        m_rim = m_pie.Tessellate(transform);
    }
    void PaintGPU(DrawPasses& passes) const override { passes.Draw_PieOverlay(m_centre, m_rim, Qt::black); }

private:
    sPie m_pie;
    FPoint m_centre;
    std::vector<FPoint> m_rim;
};

} // namespace

ClipperItem::ClipperItem() = default;
ClipperItem::~ClipperItem() = default;

void ClipperItem::BeginConstruct(bool inside) {
    m_inside = inside;
    m_constructing = true;
    m_localBounds = {};
    m_transform = {};
    m_shapes.clear();
}

void ClipperItem::SetArea(double x1, double y1, double x2, double y2) {
    m_shapes.push_back(std::make_unique<cClipShapeArea>(InclusiveArea(x1, y1, x2, y2)));
}

void ClipperItem::SetPie(const DPoint& centre, double radius, double aspect, double startAngle, double endAngle) {
    m_shapes.push_back(std::make_unique<cClipShapePie>(sPie{centre, radius, aspect, startAngle, endAngle}));
}

void ClipperItem::EndConstruct() {
    m_localBounds = {};
    for (const auto& shape : m_shapes)
        m_localBounds |= shape->LocalBounds();
    m_constructing = false;
    m_coordinatesStale = true;
    emit Invalidate();
}

void ClipperItem::SetTransform(const DAffineTransform& transform) {
    m_transform = transform;
    m_coordinatesStale = true;
    if (!m_constructing)
        emit Invalidate();
}

DRect ClipperItem::ScreenBounds() const {
    return ScreenBoundsOf(m_transform, m_localBounds);
}

void ClipperItem::GetDirtyBackground(IRect& dirty, const IRect& viewportRect) {
    const DRect bounds = ScreenBounds();
    if (bounds.isEmpty())
        return;
    if (std::exchange(m_coordinatesStale, false)) {
        for (const auto& shape : m_shapes)
            shape->CalcScreenCoord(m_transform);
    }
    dirty |= m_inside ? DirtyPixels(bounds) : viewportRect;
}

void ClipperItem::PaintGPU(FastViewport* viewport, const IRegion&) {
    for (const auto& shape : m_shapes)
        shape->PaintGPU(viewport->Passes());
}

} // namespace Nirax::GPU
