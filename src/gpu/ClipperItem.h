// Restricts where decorations are drawn: only inside a set of shapes, or only outside them. Its owner detaches it from
// every decoration before destroying it. GUI thread only.
#pragma once

#include "base/AffineTransform.h"
#include "base/Region.h"

#include <QObject>

#include <memory>
#include <vector>

namespace Nirax::GPU {

class cClipShape;
class FastViewport;

class ClipperItem : public QObject {
    Q_OBJECT

public:
    ClipperItem();
    ~ClipperItem() override;

    /// Drops the shapes and the transform. `inside` keeps what lies inside the shapes to come.
    void BeginConstruct(bool inside);
    /// Adds a rectangle. Both corners are inclusive.
    void SetArea(double x1, double y1, double x2, double y2);
    void SetPie(const DPoint& centre, double radius, double aspect, double startAngle, double endAngle);
    void EndConstruct();

    /// From the shapes' coordinates to viewport pixels.
    void SetTransform(const DAffineTransform& transform);
    const DAffineTransform& Transform() const { return m_transform; }

    bool KeepsInside() const { return m_inside; }
    const DRect& LocalBounds() const { return m_localBounds; }
    DRect ScreenBounds() const;

    /// Widens `dirty` by the part of the viewport in which clipped decorations may show.
    void GetDirtyBackground(IRect& dirty, const IRect& viewportRect);
    /// Draws the shapes, inside the viewport's clipper pass.
    void PaintGPU(FastViewport* viewport, const IRegion& region);

signals:
    void Invalidate();

private:
    bool m_inside = false;
    bool m_constructing = false;
    bool m_coordinatesStale = true;
    DRect m_localBounds;
    DAffineTransform m_transform;
    std::vector<std::unique_ptr<cClipShape>> m_shapes;
};

} // namespace Nirax::GPU
