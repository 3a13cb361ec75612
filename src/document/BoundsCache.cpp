#include "document/BoundsCache.h"

#include "datastorage/planes/OpacityBounds.h"
#include "datastorage/tiles/DataChannel.h"

namespace Nirax::Document {

namespace {

bool usable(const DataStorage::DataChannel* raster) {
    return raster && raster->width() > 0 && raster->height() > 0;
}

bool strictlyInside(const IRect& r, const IRect& b) {
    return b.left < r.left && r.right < b.right && b.top < r.top && r.bottom < b.bottom;
}

bool overlap(const IRect& r, const IRect& b) {
    return r.left < b.right && b.left < r.right && r.top < b.bottom && b.top < r.bottom;
}

IRect hull(const IRect& a, const IRect& b) {
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

} // namespace

void BoundsCache::setMissing(unsigned& flags, Bits bits) {
    if (flags & bits.unknown)
        return;
    m_bounds = {};
    flags = (flags & ~bits.dirty) | bits.unknown;
}

void BoundsCache::refresh(const DataStorage::DataChannel* raster, unsigned& flags, Bits bits) {
    if (isValid(flags, bits))
        return;
    if (!usable(raster))
        return setMissing(flags, bits);
    m_bounds = DataStorage::opacityBounds(*raster, raster->rect());
    flags &= ~(bits.unknown | bits.dirty);
}

void BoundsCache::update(const DataStorage::DataChannel* raster, const IRect* changed, unsigned& flags, Bits bits) {
    if (!usable(raster))
        return setMissing(flags, bits);
    const unsigned both = bits.unknown | bits.dirty;
    if (!changed || changed->isEmpty() || (flags & bits.unknown)) {
        m_bounds = DataStorage::opacityBounds(*raster, raster->rect());
        flags &= ~both;
        return;
    }
    const IRect& r = *changed;
    if (m_bounds.isEmpty()) {
        m_bounds = DataStorage::opacityBounds(*raster, r);
        flags &= ~both;
    } else if (strictlyInside(r, m_bounds)) {
        flags &= ~bits.dirty;
    } else if (overlap(r, m_bounds)) {
        m_bounds = DataStorage::opacityBounds(*raster, hull(r, m_bounds));
        flags &= ~both;
    } else if (const IRect found = DataStorage::opacityBounds(*raster, r); !found.isEmpty()) {
        m_bounds = hull(found, m_bounds);
        flags &= ~both;
    }
}

} // namespace Nirax::Document
