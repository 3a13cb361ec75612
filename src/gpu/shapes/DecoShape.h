// The drawable pieces of a decoration, which alone makes and owns them. Each keeps its geometry in the decoration's
// coordinates, and its screen points from one CalcScreenCoord to the next.
#pragma once

#include "gpu/Decoration.h"
#include "gpu/shapes/ScreenGeometry.h"

#include <span>

namespace Nirax::GPU {

/// The decoration asks only visible shapes for bounds, hits, coordinates and paint.
class cDecoShape {
public:
    virtual ~cDecoShape() = default;

    virtual eShapeKind Type() const = 0;
    virtual DRect LocalBounds() const = 0;
    /// Point and tolerances are in local units.
    virtual bool HitTest(const DPoint& point, Decoration::eHitTestType type) const = 0;
    /// True when work is left for another frame.
    virtual bool CalcScreenCoord(const Decoration& owner, FastViewport& viewport, const IRect& viewportRect) = 0;
    virtual void PaintGPU(DrawPasses& passes, const IRegion& region) = 0;

    // Only images hold textures.
    virtual bool MarkFullDirty() { return false; }
    virtual bool IsResourcesGPU() const { return false; }
    virtual void CleanupGPU() {}

    int id = 0;
    bool visible = true;
    sPen pen;
};

/// A shape that is drawn from a list of screen points.
class cVectorShape : public cDecoShape {
protected:
    bool IsOverlay() const;
    QColor OverlayColor() const;
    /// Draws the screen points as lines, in the pen's effect.
    void Stroke(DrawPasses& passes, bool strip, double width) const;

    std::vector<FPoint> m_screen;
};

class cShapePoints : public cVectorShape {
public:
    void Update(std::span<const DPoint> points) { m_points.assign(points.begin(), points.end()); }

    DRect LocalBounds() const override;
    bool HitTest(const DPoint& point, Decoration::eHitTestType type) const override;
    bool CalcScreenCoord(const Decoration& owner, FastViewport&, const IRect&) override;
    void PaintGPU(DrawPasses& passes, const IRegion&) override;

private:
    std::vector<DPoint> m_points;
};

template <eShapeKind Kind>
class tShapePoints final : public cShapePoints {
public:
    static constexpr eShapeKind kind = Kind;
    eShapeKind Type() const override { return kind; }
};

using cShapeDots = tShapePoints<eShapeKind::Dots>;
using cShapeLine = tShapePoints<eShapeKind::Line>;
using cShapeLines = tShapePoints<eShapeKind::Lines>;
using cShapePolyline = tShapePoints<eShapeKind::Polyline>;

class cShapeArea final : public cVectorShape {
public:
    static constexpr eShapeKind kind = eShapeKind::Area;

    void Update(const DRect& area, bool filled);

    eShapeKind Type() const override { return kind; }
    DRect LocalBounds() const override { return m_area; }
    bool HitTest(const DPoint& point, Decoration::eHitTestType type) const override;
    bool CalcScreenCoord(const Decoration& owner, FastViewport&, const IRect&) override;
    void PaintGPU(DrawPasses& passes, const IRegion&) override;

private:
    DRect m_area;
    bool m_filled = false;
};

class cShapePie final : public cVectorShape {
public:
    static constexpr eShapeKind kind = eShapeKind::Pie;

    void Update(const sPie& pie, bool filled);

    eShapeKind Type() const override { return kind; }
    DRect LocalBounds() const override { return m_pie.Bounds(); }
    bool HitTest(const DPoint& point, Decoration::eHitTestType type) const override;
    bool CalcScreenCoord(const Decoration& owner, FastViewport&, const IRect&) override;
    void PaintGPU(DrawPasses& passes, const IRegion&) override;

private:
    sPie m_pie{};
    bool m_filled = false;
    FPoint m_screenCentre;
};

} // namespace Nirax::GPU
