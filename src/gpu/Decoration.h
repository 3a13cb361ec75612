// An overlay of shapes that a viewport draws over its images: frames, rings, guides, previews. Its owner builds it,
// connects it to one viewport, and disconnects it before rebuilding or destroying it. GUI thread only.
#pragma once

#include "base/AffineTransform.h"
#include "gpu/DrawItem.h"

#include <QObject>

#include <memory>
#include <span>
#include <vector>

namespace Nirax::DataStorage {
class DataPyramid;
class PixelPlane;
} // namespace Nirax::DataStorage

namespace Nirax::GPU {

class cDecoShape;

/// How a shape is drawn. Each shape takes a copy of its decoration's pen when it is added.
struct sPen {
    DataView::DrawEffect effect = DataView::DrawEffect::Overlay;
    float opacity = 1;
    QColor color = Qt::black;
    DataView::LineStyle style = DataView::LineStyle::Solid;
    double width = 1;
};

enum class eShapeKind { Any, Dots, Line, Lines, Polyline, Area, Pie, Image };

/// Shapes are addressed by the caller's ids. Id 0 addresses nothing, an unknown id is ignored, the first of equal ids
/// counts, and only negative ids can be hit.
class Decoration : public QObject, public DrawItemGPU {
    Q_OBJECT

public:
    /// Higher levels are drawn above lower ones.
    enum ePriority { PriorityShield, PriorityTitle, PriorityGuides, PriorityContrast, PriorityTool };
    /// What counts as a hit of an area or a pie.
    enum eHitTestType { HitInside, HitOutline };

    Decoration();
    ~Decoration() override;

    // Building. BeginConstruct drops the shapes, the pen and the transform.
    void BeginConstruct(DataView::DrawEffect effect, float opacity, bool visible, ePriority priority);
    void EndConstruct();

    // The pen, for shapes added afterwards.
    void SetDrawEffect(DataView::DrawEffect effect) { m_pen.effect = effect; }
    void SetOpacity(float opacity) { m_pen.opacity = opacity; }
    void SetLineColor(const QColor& color) { m_pen.color = color; }
    void SetLineStyle(DataView::LineStyle style) { m_pen.style = style; }
    void SetLineWidth(double width);

    void DrawDots(std::span<const DPoint> points, bool visible, int id);
    void DrawLine(double x1, double y1, double x2, double y2, bool visible, int id);
    /// Separate segments, from consecutive pairs of points.
    void DrawLines(std::span<const DPoint> points, bool visible, int id);
    void DrawPolyline(std::span<const DPoint> points, bool visible, int id);
    /// Both corners are inclusive.
    void DrawArea(double x1, double y1, double x2, double y2, bool filled, bool visible, int id);
    /// The vertical radius is radius * aspect. Angles are radians, counter-clockwise on screen.
    void DrawPie(const DPoint& centre, double radius, double aspect, double startAngle, double endAngle, bool filled,
                 bool visible, int id);
    /// A private copy of a part of the source, whose top-left pixel lands at -origin.
    void DrawImage(const DataStorage::PixelPlane& plane, const IRect& rect, const DPoint& origin, bool visible, int id);
    void DrawImage(const DataStorage::DataPyramid& pyramid, const IRect& rect, const DPoint& origin, bool visible,
                   int id);
    /// A part of the caller's pyramid, which must outlive the shape. Its pixel (0, 0) lands at -origin.
    void DrawImage(const DataStorage::DataPyramid* pyramid, const IRect& rect, const DPoint& origin, bool visible,
                   int id);

    // Changing. The Update operations go between these two; EndUpdate asks for one repaint.
    void BeginUpdate();
    void EndUpdate();

    void UpdateVisible(int id, bool visible);
    void UpdateDrawEffect(int id, DataView::DrawEffect effect);
    void UpdateOpacity(int id, float opacity);
    void UpdateLineColor(int id, const QColor& color);
    void UpdateLineStyle(int id, DataView::LineStyle style);
    void UpdateLineWidth(int id, double width);

    void UpdateDots(int id, std::span<const DPoint> points);
    void UpdateLine(int id, double x1, double y1, double x2, double y2);
    void UpdateLines(int id, std::span<const DPoint> points);
    void UpdatePolyline(int id, std::span<const DPoint> points);
    void UpdateArea(int id, double x1, double y1, double x2, double y2, bool filled);
    void UpdatePie(int id, const DPoint& centre, double radius, double aspect, double startAngle, double endAngle,
                   bool filled);
    void UpdateImage(int id, const DataStorage::PixelPlane& plane, const IRect& rect, const DPoint& origin);
    void UpdateImage(int id, const DataStorage::DataPyramid& pyramid, const IRect& rect, const DPoint& origin);
    void UpdateImage(int id, const DataStorage::DataPyramid* pyramid, const IRect& rect, const DPoint& origin);

    // One shape.
    bool IsVisible(int id) const;
    DataView::DrawEffect DrawEffect(int id) const { return PenOf(id).effect; }
    float Opacity(int id) const { return PenOf(id).opacity; }
    QColor LineColor(int id) const { return PenOf(id).color; }
    DataView::LineStyle LineStyle(int id) const { return PenOf(id).style; }
    double LineWidth(int id) const { return PenOf(id).width; }
    cDecoShape* FindShape(eShapeKind kind, int id) const;
    /// The pyramid that an image shape shows.
    const DataStorage::DataPyramid* internalGetPyramid(int id) const;

    // The whole decoration. These setters ask for their own repaint.
    void SetVisible(bool visible);
    bool IsVisible() const { return m_visible; }
    /// Visible, with at least one visible shape.
    bool IsShown() const { return m_shown; }
    ePriority Priority() const { return m_priority; }
    const DAffineTransform& Transform() const { return m_transform; }
    const DRect& LocalBounds() const { return m_localBounds; }
    const DRect& ScreenBounds() const { return m_screenBounds; }
    /// The clipper is not owned, and must be detached before it is destroyed.
    void SetClipperItem(GPU::ClipperItem* clipper);
    GPU::ClipperItem* ClipperItem() const override { return m_clipper; }
    void SetMagnificationFiltering(bool smooth) { m_magnificationFiltering = smooth; }
    bool IsMagnificationFiltering() const { return m_magnificationFiltering; }
    /// The ids of the shapes at a point of the viewport.
    std::vector<int> HitTest(const DPoint& point, eHitTestType type) const;

    // For the viewport.
    void SetConnected(bool connected) { m_connected = connected; }
    bool IsConnected() const { return m_connected; }
    /// Outdates the textures that depend on the monitor profile, and says whether there are any.
    bool MarkFullDirty();
    bool AddDirtyBackgroundGPU(FastViewport* viewport, IRegion& dirty, const IRect& viewportRect, bool animationTick,
                               int& antsCount) override;
    bool CanPaintGPU(const IRegion& region) const override;
    void PaintGPU(FastViewport* viewport, const IRegion& region) override;
    bool IsResourcesGPU() const override;
    void CleanupGPU(FastViewport* viewport) override;

public slots:
    /// From the shapes' coordinates to viewport pixels.
    void SetTransform(const Nirax::DAffineTransform& transform);
    /// The attached clipper must be detached before it goes: its end while attached stops the program.
    void ClipperDestroyed(QObject* object);
    void ClipperItemUpdated();

signals:
    void Repaint(bool full);

private:
    template <class Shape, class... Geometry>
    void AddShape(bool visible, int id, const Geometry&... geometry);
    template <class Shape, class... Geometry>
    void UpdateShape(int id, const Geometry&... geometry);
    template <class Value>
    void UpdatePen(int id, Value sPen::*field, const Value& value);
    sPen PenOf(int id) const;

    void CalcActualVisible();
    void CalcLocalBounds();
    void CalcScreenCoords(FastViewport* viewport, const IRect& viewportRect);
    DRect HittableBounds() const;

    bool m_connected = false;
    bool m_constructing = false;
    bool m_updating = false;
    bool m_visible = true;
    bool m_shown = false;
    bool m_coordinatesStale = true;
    bool m_magnificationFiltering = false;
    ePriority m_priority = PriorityShield;
    DRect m_localBounds;
    DRect m_screenBounds;
    DAffineTransform m_transform;
    std::vector<std::unique_ptr<cDecoShape>> m_shapes;
    sPen m_pen;
    IRect m_placedIn; ///< The viewport rectangle for which the screen coordinates were computed.
    IRect m_lastPainted;
    GPU::ClipperItem* m_clipper = nullptr;
};

} // namespace Nirax::GPU
