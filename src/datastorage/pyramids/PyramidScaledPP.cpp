#include "datastorage/pyramids/PyramidScaledPP.h"

#include "datastorage/pyramids/DataPyramid.h"
#include "datastorage/pyramids/PyramidPP.h"
#include "datastorage/pyramids/ScaleData.h"

#include <span>

namespace Nirax::DataStorage {
namespace {

bool isLastOfItsGroup(Channel channel, const ChannelSet& channels) {
    return (channels & ChannelsDirty::groupOf(channel)).last() == channel;
}

} // namespace

void PyramidLevelScaledPP::Init(PyramidScaledPP* owner, int index, const ISize& size, const PixelFormat& format,
                                const ProfilePtr& profile) {
    adopt(owner, index);
    m_plane = PixelPlane(format, size, profile);
    m_dirty.Set(m_plane.channelSet(ChannelFilter::ColorAndAuxiliary), rect());
}

void PyramidLevelScaledPP::Init(PyramidScaledPP* owner, int index, const PixelPlane& plane) {
    adopt(owner, index);
    m_plane = plane;
    if (index == 0)
        m_dirty = ChannelsDirty();
    else
        m_dirty.Set(m_plane.channelSet(ChannelFilter::ColorAndAuxiliary), rect());
}

void PyramidLevelScaledPP::Init(PyramidScaledPP* owner, int index, const DataPyramid& pyramid) {
    Init(owner, index, PixelPlane(pyramid.level(index)));
}

void PyramidLevelScaledPP::Init(PyramidScaledPP* owner, int index, const PyramidPP& pyramid) {
    Init(owner, index, pyramid.level(index).plane());
}

const PixelPlane& PyramidLevelScaledPP::ValidateData(const IRegion& area, Channel channel, bool removeFromLog) const {
    if (index() > 0 && m_plane.hasChannel(channel))
        for (const IRect& part : area)
            if (const IRect inside = part & rect(); m_dirty[channel].intersects(inside))
                for (const TilePiece& piece : TileRange(inside))
                    deriveTile(tileRect(piece.tile) & rect(), channel, removeFromLog);
    if (removeFromLog)
        m_dirty.Exclude(channel, area);
    return m_plane;
}

const PixelPlane& PyramidLevelScaledPP::ValidateData(const IRegion& area, const ChannelSet& channels) const {
    ChannelsDirty areas;
    areas.Include(channels, area);
    return ValidateData(areas);
}

const PixelPlane& PyramidLevelScaledPP::ValidateData(const ChannelsDirty& areas) const {
    const ChannelSet channels = areas.channels();
    for (Channel channel : channels)
        ValidateData(areas[channel], channel, isLastOfItsGroup(channel, channels));
    return m_plane;
}

void PyramidLevelScaledPP::deriveTile(const IRect& tile, Channel channel, bool removeFromLog) const {
    const PyramidLevelScaledPP& finer = owner()->level(index() - 1);
    const IRect sourceRect = finerRect(tile) & finer.rect();
    const PixelPlane& source = finer.ValidateData(sourceRect, channel, removeFromLog);
    if (source.hasChannel(channel))
        scaleData(source.palette() ? ScalingMethod::HalfPick : ScalingMethod::HalfMean,
                  m_plane.channelReadWrite(channel), source.channelReadOnly(channel), tile, sourceRect);
}

PixelPlane PyramidScaledPP::finestPlane() const {
    return isEmpty() ? PixelPlane() : level(0).ValidateData(rect(), level(0).plane().channelSet());
}

void PyramidScaledPP::setPalette(const PalettePtr& palette) {
    for (PyramidLevelScaledPP& level : m_levels)
        level.plane().setPalette(palette);
}

void PyramidScaledPP::setProfile(const ProfilePtr& profile) {
    for (PyramidLevelScaledPP& level : m_levels)
        level.plane().setProfile(profile);
}

void PyramidScaledPP::InvalidateData(const ChannelSet& channels, bool baseIsCurrent) {
    if (channels.empty() || isEmpty())
        return;
    for (PyramidLevelScaledPP& level : m_levels)
        level.dirty().Set(channels, level.rect());
    if (baseIsCurrent)
        level(0).dirty().clear();
}

// What level 0 has logged already, the coarser levels have too. Every id of the set enters the logs' sets.
void PyramidScaledPP::InvalidateData(const IRegion& area, const ChannelSet& channels, bool baseIsCurrent) {
    if (channels.empty() || isEmpty())
        return;
    const IRegion tiles = onTileGrid(area);
    if (tiles.isEmpty())
        return;
    if (baseIsCurrent)
        level(0).dirty().clear();
    else if (!level(0).dirty().Include(channels, tiles))
        return;
    for (PyramidLevelScaledPP& level : std::span(m_levels).subspan(1))
        logCoarser(level, channels, tiles);
}

// Level 0 takes the whole record, also the area of a group outside its set.
void PyramidScaledPP::InvalidateData(const ChannelsDirty& change, bool baseIsCurrent) {
    if (isEmpty() || change.channels().empty())
        return;
    const ChannelsDirty tiles = onTileGrid(change);
    if (tiles.channels().empty())
        return;
    if (baseIsCurrent)
        level(0).dirty().clear();
    else if (!level(0).dirty().Include(tiles))
        return;
    for (PyramidLevelScaledPP& level : std::span(m_levels).subspan(1))
        logCoarser(level, tiles);
}

} // namespace Nirax::DataStorage
