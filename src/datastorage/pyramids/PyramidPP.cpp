#include "datastorage/pyramids/PyramidPP.h"

#include "datastorage/pyramids/DataPyramid.h"
#include "datastorage/pyramids/PyramidScaledPP.h"

#include <span>

namespace Nirax::DataStorage {
namespace {

constexpr std::size_t maxLoggedRects = 99;
constexpr int maxGridStep = 1 << 29;

} // namespace

void PyramidLevelPP::Init(PyramidPP* owner, int index, const ISize& size, const PixelFormat& format,
                          const ProfilePtr& profile) {
    Init(owner, index, PixelPlane(format, size, profile));
}

void PyramidLevelPP::Init(PyramidPP* owner, int index, const PixelPlane& plane) {
    adopt(owner, index);
    m_plane = plane;
    markWhole(m_plane.channelSet(ChannelFilter::ColorAndAuxiliary));
    m_gridSteps.fill(tileSide);
}

void PyramidLevelPP::Init(PyramidPP* owner, int index, const DataPyramid& pyramid) {
    Init(owner, index, PixelPlane(pyramid.level(index)));
}

void PyramidLevelPP::Init(PyramidPP* owner, int index, const PyramidScaledPP& pyramid) {
    const PyramidLevelScaledPP& level = pyramid.level(index);
    Init(owner, index,
         level.ValidateData(IRegion(level.rect()), level.plane().channelSet(ChannelFilter::ColorAndAuxiliary)));
}

void PyramidLevelPP::PackDirty() {
    for (std::size_t group = 0; group < m_gridSteps.size(); ++group) {
        const Channel channel = ChannelsDirty::groups[group];
        int& step = m_gridSteps[group];
        if (m_dirty[channel].rects().size() > maxLoggedRects) {
            step = std::min(2 * step, maxGridStep);
            m_dirty.AlignTo(channel, step, true);
        } else {
            step = std::max(step / 2, tileSide);
        }
    }
}

int PyramidLevelPP::gridStep(Channel channel) const {
    for (std::size_t group = 0; group < m_gridSteps.size(); ++group)
        if (ChannelsDirty::groupOf(ChannelsDirty::groups[group]).hasChannel(channel))
            return m_gridSteps[group];
    return tileSide;
}

void PyramidLevelPP::markWhole(const ChannelSet& channels) {
    m_dirty.Set(channels, rect());
    for (std::size_t group = 0; group < m_gridSteps.size(); ++group)
        if (!(channels & ChannelsDirty::groupOf(ChannelsDirty::groups[group])).empty())
            m_gridSteps[group] = tileSide;
}

PixelPlane PyramidPP::finestPlane() const {
    return isEmpty() ? PixelPlane() : level(0).plane();
}

void PyramidPP::setPalette(const PalettePtr& palette) {
    for (PyramidLevelPP& level : m_levels)
        level.plane().setPalette(palette);
    startAfresh();
}

void PyramidPP::setProfile(const ProfilePtr& profile) {
    for (PyramidLevelPP& level : m_levels)
        level.plane().setProfile(profile);
    startAfresh();
}

// Every pixel is to be drawn again, so no log has pieces left that called for a coarser grid.
void PyramidPP::startAfresh() {
    const ChannelSet channels = finestPlane().channelSet(ChannelFilter::ColorAndAuxiliary);
    for (PyramidLevelPP& level : m_levels) {
        level.m_dirty.Set(channels, level.rect());
        level.m_gridSteps.fill(tileSide);
    }
}

void PyramidPP::InvalidateData(const ChannelSet& channels) {
    if (!channels.empty())
        for (PyramidLevelPP& level : m_levels)
            level.markWhole(channels);
}

// Each level whose log grew packs it. Every id of the set enters the logs' sets, user ids too.
void PyramidPP::InvalidateData(const IRegion& area, const ChannelSet& channels) {
    if (channels.empty() || isEmpty())
        return;
    const IRegion tiles = onTileGrid(area);
    if (tiles.isEmpty())
        return;
    if (level(0).m_dirty.Include(channels, tiles))
        level(0).PackDirty();
    for (PyramidLevelPP& level : std::span(m_levels).subspan(1))
        if (logCoarser(level, channels, tiles))
            level.PackDirty();
}

// Level 0 takes the whole record. A record packs level 0 when its log grew, and every coarser level once when any
// of their logs grew.
void PyramidPP::InvalidateData(const ChannelsDirty& change) {
    if (isEmpty() || change.channels().empty())
        return;
    const ChannelsDirty tiles = onTileGrid(change);
    if (tiles.channels().empty())
        return;
    if (level(0).m_dirty.Include(tiles))
        level(0).PackDirty();
    bool coarserGrew = false;
    for (PyramidLevelPP& level : std::span(m_levels).subspan(1))
        coarserGrew |= logCoarser(level, tiles);
    if (coarserGrew)
        for (PyramidLevelPP& level : std::span(m_levels).subspan(1))
            level.PackDirty();
}

void PyramidPP::InvalidateData(const PyramidPP& other) {
    for (int index = 0; index < std::min(levelCount(), other.levelCount()); ++index)
        if (level(index).dirty().Include(other.level(index).dirty()))
            level(index).PackDirty();
}

void PyramidPP::ClearDirty() {
    for (PyramidLevelPP& level : m_levels)
        level.dirty().clear();
}

} // namespace Nirax::DataStorage
