// The cached rectangle of a raster's non-zero samples, shared by layer contents, layer masks and selections. The
// cache lives outside copy-on-write: const operations of its owner refresh it, so they are not safe from two threads.
#pragma once

#include "base/Geometry.h"

namespace Nirax::DataStorage {
class DataChannel;
}

namespace Nirax::Document {

class BoundsCache {
public:
    /// The two marks: the rectangle holds nothing usable (scan everything), or the raster changed since the scan.
    struct Bits {
        unsigned unknown;
        unsigned dirty;
    };

    BoundsCache() = default;
    BoundsCache(const IRect& bounds) : m_bounds(bounds) {}

    const IRect& bounds() const { return m_bounds; }
    void store(const IRect& bounds) { m_bounds = bounds; }

    static bool isValid(unsigned flags, Bits bits) { return (flags & (bits.unknown | bits.dirty)) == 0; }

    /// Whole refresh: scans the whole raster when either mark is set. A missing raster gives the empty rectangle.
    void refresh(const DataStorage::DataChannel* raster, unsigned& flags, Bits bits);

    /// Incremental refresh after the samples inside `changed` (raster coordinates; null = not known) were written.
    /// A change strictly inside the rectangle scans nothing; one that overlaps it scans the union; one apart scans
    /// itself only, and leaves everything as it was when it holds nothing.
    void update(const DataStorage::DataChannel* raster, const IRect* changed, unsigned& flags, Bits bits);

private:
    void setMissing(unsigned& flags, Bits bits);

    IRect m_bounds;
};

} // namespace Nirax::Document
