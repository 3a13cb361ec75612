// The outline of a selection: traced once for each change, and turned into screen lines once for each view. Owned by
// the draw item or shape that shows it; GUI thread only.
#pragma once

#include "base/AffineTransform.h"
#include "datastorage/planes/Vectorizer.h"
#include "gpu/DrawPasses.h"

#include <vector>

namespace Nirax::DataStorage {
class DataPyramid;
class PixelPlane;
} // namespace Nirax::DataStorage

namespace Nirax::GPU {

class cVectorSelection {
public:
    /// A batch of outlines in viewport pixels: one as a polyline, or several as separate segments.
    struct sShape {
        IRect bounds;
        bool strip = false;
        std::vector<FPoint> points;
    };

    /// Traces the source if the outline is out of date. False when that finds nothing selected.
    bool Init(const DataStorage::DataPyramid& pyramid);
    /// The same for a plane, of whose channels any may be the one traced.
    bool Init(const DataStorage::PixelPlane* plane);
    bool Init(const DataStorage::DataChannel* channel);
    void MarkFullDirty();

    /// Makes the shapes for the part of the image that is in view.
    void Transform(const IRect& imageRect, const DAffineTransform& toViewport);
    /// Both say whether they added anything. "Last" is where outlines were that have been thrown away.
    bool AddDirtyBackground(IRegion& region, const IRect& clip);
    bool AddLastDirtyBackground(IRegion& region, const IRect& clip);
    void Paint(DrawPasses& passes, const IRegion& region) const;

    /// In image pixels.
    DRect GroupsBounds() const;
    const std::vector<sShape>& Shapes() const { return m_shapes; }

private:
    using PolyPoint = DataStorage::Vectorizer::sPolyPoint;

    /// One polyline of the point list in use.
    struct sGroup {
        std::span<const PolyPoint> points;
        IRect bounds;
    };

    /// Whether the shapes are those of this view already; if not, it becomes the one they are made for.
    bool ShowsView(const IRect& imageRect, const DAffineTransform& toViewport);
    void FillGroups(const std::vector<PolyPoint>& points);
    void UseSimplified(bool simplified);

    bool m_dirty = true;
    bool m_simplifiedInUse = false;
    std::vector<PolyPoint> m_points;
    std::vector<PolyPoint> m_simplified; ///< Made on first need.
    std::vector<sGroup> m_groups;
    std::vector<sShape> m_shapes;
    IRect m_shownRect;
    DPoint m_shownScale{-1, -1};
    IPoint m_shownOrigin;
    IRegion m_lastDirty;
};

} // namespace Nirax::GPU
