#include "datastorage/pyramids/PlanePyramid.h"

#include "datastorage/pyramids/PyramidPP.h"
#include "datastorage/pyramids/PyramidScaledPP.h"

namespace Nirax::DataStorage {

template <class Level>
PlanePyramid<Level>::PlanePyramid(const PlanePyramid& other)
    : m_levels(other.m_levels), m_minimumLevelSize(other.m_minimumLevelSize) {
    adoptLevels();
}

template <class Level>
PlanePyramid<Level>& PlanePyramid<Level>::operator=(const PlanePyramid& other) {
    PlanePyramid(other).swap(*this);
    return *this;
}

template <class Level>
void PlanePyramid<Level>::swap(PlanePyramid& other) noexcept {
    std::swap(m_levels, other.m_levels);
    std::swap(m_minimumLevelSize, other.m_minimumLevelSize);
    adoptLevels();
    other.adoptLevels();
}

template <class Level>
void PlanePyramid<Level>::Init(const PixelPlane& source, int minimumLevelSize) {
    build(source, ChannelFilter::All, minimumLevelSize);
}

template <class Level>
void PlanePyramid<Level>::Init(const DataPyramid& source, int minimumLevelSize) {
    build(PixelPlane(source), ChannelFilter::ColorAndAuxiliary, minimumLevelSize);
}

template <class Level>
void PlanePyramid<Level>::Init(const PyramidPP& source, int minimumLevelSize) {
    build(source.finestPlane(), ChannelFilter::ColorAndAuxiliary,
          minimumLevelSize < 0 ? source.minimumLevelSize() : minimumLevelSize);
}

template <class Level>
void PlanePyramid<Level>::Init(const PyramidScaledPP& source, int minimumLevelSize) {
    build(source.finestPlane(), ChannelFilter::ColorAndAuxiliary,
          minimumLevelSize < 0 ? source.minimumLevelSize() : minimumLevelSize);
}

template <class Level>
void PlanePyramid<Level>::Init(const ISize& size, const PixelFormat& format, const ProfilePtr& profile,
                               int minimumLevelSize) {
    build(PixelPlane(format, levelSizes(size).front(), profile), ChannelFilter::All, minimumLevelSize);
    level(0).m_dirty.Set(level(0).m_plane.channelSet(ChannelFilter::ColorAndAuxiliary), rect());
}

template <class Level>
void PlanePyramid<Level>::build(const PixelPlane& finest, ChannelFilter filter, int minimumLevelSize) {
    const std::vector<ISize> sizes = levelSizes(finest.size(), minimumLevelSize);
    std::vector<Level> levels(sizes.size());
    for (int index = 0; Level & level : levels) {
        level.m_index = index;
        level.m_plane = index == 0 ? finest : PixelPlane(finest.pixelFormat(filter), sizes[index], finest.profile());
        // Derived levels hold the source's own indices, so they need its palette; and the source needs no deriving.
        if (Level::isDerived)
            level.m_plane.setPalette(finest.palette());
        if (!Level::isDerived || index > 0)
            level.m_dirty.Set(finest.channelSet(ChannelFilter::ColorAndAuxiliary), level.rect());
        ++index;
    }
    m_levels = std::move(levels);
    m_minimumLevelSize = minimumLevelSize;
    adoptLevels();
}

template <class Level>
void PlanePyramid<Level>::adoptLevels() noexcept {
    for (Level& level : m_levels)
        level.m_owner = this;
}

template <class Level>
IRegion PlanePyramid<Level>::onTileGrid(IRegion area) const {
    area.ClipTo(rect().aligned(tileSide)); // Rounding a huge rectangle up could overflow.
    area.AlignTo(tileSide, false);
    area.ClipTo(rect());
    return area;
}

// The last clip leaves the regions of groups outside the set as they are, and so the first cuts all of them.
template <class Level>
ChannelsDirty PlanePyramid<Level>::onTileGrid(ChannelsDirty change) const {
    for (Channel group : ChannelsDirty::groups)
        if (!change[group].isEmpty())
            change.ClipTo(group, rect().aligned(tileSide));
    change.AlignTo(tileSide, false);
    change.ClipTo(rect());
    return change;
}

template <class Level>
bool PlanePyramid<Level>::logCoarser(Level& level, const ChannelSet& channels, const IRegion& tiles) {
    bool grew = false;
    for (const IRect& rect : tiles)
        grew |= level.m_dirty.Include(channels, coarserRect(rect, level.index()));
    return grew;
}

template <class Level>
bool PlanePyramid<Level>::logCoarser(Level& level, const ChannelsDirty& tiles) {
    const ChannelSet colors = tiles.channels() & ChannelsDirty::groupOf(Channel::Red);
    bool grew = !colors.empty() && logCoarser(level, colors, tiles[Channel::Red]);
    for (const Channel channel : {Channel::Alpha, Channel::Mask, Channel::Selection, Channel::Extra})
        if (tiles.channels().hasChannel(channel))
            grew |= logCoarser(level, {channel}, tiles[channel]);
    return grew;
}

template class PlanePyramid<PyramidLevelPP>;
template class PlanePyramid<PyramidLevelScaledPP>;

} // namespace Nirax::DataStorage
