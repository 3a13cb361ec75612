// The outline of a selection: traced once for each change, and turned into screen lines once for each view. Owned by
// the draw item or shape that shows it; GUI thread only.
#pragma once

#include "base/AffineTransform.h"
#include "datastorage/planes/Vectorizer.h"
#include "gpu/DrawPasses.h"

#include <utility>
#include <vector>

namespace Nirax::DataStorage {
class DataPyramid;
class PixelPlane;
} // namespace Nirax::DataStorage

namespace Nirax::GPU {

class cVectorSelection {
public:
    using PolyPoint = DataStorage::Vectorizer::sPolyPoint;

    /// One polyline of the point list in use.
    struct sGroup {
        int first = 0; ///< Index of its first point.
        int count = 0;
        IRect bounds; ///< In image pixels.

        void Swap(sGroup& other) noexcept { std::swap(*this, other); }
    };

    /// A batch of outlines in viewport pixels: one as a polyline, or several as separate segments.
    struct sShape {
        IRect bounds;
        bool strip = false;
        std::vector<FPoint> points;

        void Swap(sShape& other) noexcept {
            std::swap(bounds, other.bounds);
            std::swap(strip, other.strip);
            points.swap(other.points);
        }
    };

    /// Traces the source if the outline is out of date. False when that finds nothing selected.
    bool Init(const DataStorage::DataPyramid& pyramid);
    /// The same for a plane, of whose channels any may be the one traced.
    bool Init(const DataStorage::PixelPlane* plane);
    bool Init(const DataStorage::DataChannel* channel);
    /// Both throw the outline away, to be traced again; neither looks at its arguments.
    void MarkFullDirty(int stamp);
    void MarkPartialDirty(int stamp, const DataStorage::DataPyramid* pyramid);
    /// Forgets the outline without tracing it again. Where its shapes were becomes the last dirty area.
    void ClearPolyGroups();
    /// Makes the groups of the first `count` polylines of a point list, meant to be the one in use (that of the last
    /// trace, or its simplified form); a group beyond the end of that list is never drawn. The shapes go.
    void FillGroups(const std::vector<PolyPoint>& points, int count);

    /// Makes the shapes for the part of the image that is in view.
    void Transform(const IRect& imageRect, const DAffineTransform& toViewport);
    /// Both say whether they added anything. "Last" is where outlines were that have been thrown away.
    bool AddDirtyBackground(IRegion& region, const IRect& clip);
    bool AddLastDirtyBackground(IRegion& region, const IRect& clip);
    void Paint(DrawPasses& passes, const IRegion& region) const;

    /// In image pixels; empty until traced.
    DRect GroupsBounds() const;
    std::vector<sShape>::const_iterator begin() const { return m_shapes.begin(); }
    std::vector<sShape>::const_iterator end() const { return m_shapes.end(); }

private:
    /// Whether the shapes are those of this view already; if not, it becomes the one they are made for.
    bool ShowsView(const IRect& imageRect, const DAffineTransform& toViewport);
    void UseSimplified(bool simplified);

    bool m_dirty = true;
    IRect m_shownRect;
    DPoint m_shownScale{-1, -1};
    IPoint m_shownOrigin;
    std::vector<sGroup> m_groups;
    std::vector<sShape> m_shapes;
    bool m_simplifiedInUse = false;
    int m_polylineCount = 0;
    int m_simplifiedCount = 0; ///< 0 until the simplified points are made on first need.
    std::vector<PolyPoint> m_points;
    std::vector<PolyPoint> m_simplified;
    IRegion m_lastDirty;
};

} // namespace Nirax::GPU
