// An arbitrary area of a raster, as a short list of disjoint rectangles. A plain value: several threads may read one.
#pragma once

#include "base/Geometry.h"

#include <vector>

namespace Nirax {
namespace Detail {

/// Exists for int and double. The list is not canonical: equal areas may be cut differently.
template <class T>
class tRegion {
public:
    using Rect = RectT<T>;

    tRegion() = default;
    tRegion(const Rect& rect) { Include(rect); }

    const std::vector<Rect>& rects() const { return m_rects; }
    auto begin() const { return m_rects.begin(); }
    auto end() const { return m_rects.end(); }
    bool isEmpty() const { return m_rects.empty(); }
    void clear() { m_rects.clear(); }

    Rect BoundsBox() const;
    AreaOf<T> area() const;
    bool intersects(const Rect& rect) const;

    /// Adds the rectangle's area, merging rectangles that share a whole edge. False only if the area did not grow.
    bool Include(const Rect& rect);
    /// Removes the rectangle's area. True when the area shrank.
    bool Exclude(const Rect& cut);
    void ClipTo(const Rect& clip);
    void ClipTo(const tRegion& clip);
    /// Grows every rectangle to multiples of `step`, a power of two; with `clip`, not beyond the present bounds.
    void AlignTo(int step, bool clip) requires std::is_integral_v<T>;

    /// Moves the four sides. Inward moves cut the bounding box, outward moves grow each rectangle. A lone rectangle is
    /// simply moved, and stays in the list even if that inverts it.
    tRegion& adjust(T dLeft, T dTop, T dRight, T dBottom);
    tRegion adjusted(T dx, T dy) const;
    tRegion translated(PointT<T> offset) const;

    tRegion& operator|=(const tRegion& other);
    tRegion operator|(const tRegion& other) const;
    tRegion operator&(const Rect& clip) const;
    tRegion operator&(const tRegion& clip) const;
    /// The difference, this less the other: not the symmetric difference.
    tRegion operator^(const Rect& cut) const;
    tRegion operator^(const tRegion& cut) const;

private:
    bool includeOutside(const Rect& rect, const Rect& held);

    std::vector<Rect> m_rects;
};

} // namespace Detail

using Detail::tRegion;
using IRegion = tRegion<int>;
using DRegion = tRegion<double>;

} // namespace Nirax
