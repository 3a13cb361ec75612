// The coverage of a whole stroke: the union of its dabs, which lie evenly spaced along it. A masking brush owns one,
// and stamps on its worker.
#pragma once

#include "datastorage/tiles/DataChannel.h"
#include "tools/brushes/MaskBuild.h"

#include <functional>

namespace Nirax {

class StrokeMask {
public:
    using Point = PointT<float>;
    /// Asked before each dab of a segment.
    using KeepGoing = std::function<bool()>;

    explicit StrokeMask(const Document::Tool::s_MaskBuild& dab) : m_dab(dab) {}

    /// Makes the mask blank, for an image of that size. An empty size frees it.
    void reset(const ISize& size);

    /// The first dab of a stroke. Both forms return whether they reached a pixel that was not yet fully covered.
    bool step1_makeMaskTrack(Point centre);
    /// The dabs from `a` to `b`, which continue the spacing of the segment before.
    bool step1_makeMaskTrack(Point a, Point b, float spacing, const KeepGoing& keepGoing);

    /// 16 bits deep.
    const DataStorage::DataChannel& coverage() const { return m_strokeMask; }
    /// The tiles reached since the last call.
    IRegion takeChanges() { return std::exchange(m_strokeRegion, {}); }

private:
    IRect segmentBounds(Point a, Point b) const;
    bool isMostlyEmpty(const IRect& bounds) const;
    void load(const IRect& rect);
    void store();
    bool stamp(Point centre);

    const Document::Tool::s_MaskBuild& m_dab;
    DataStorage::DataChannel m_strokeMask;
    IRegion m_strokeRegion;
    float m_spacingRemainder = 0; ///< The way gone since the last dab.
    std::vector<std::uint16_t> m_maskScratch;
    IRect m_scratchRect;
};

} // namespace Nirax
