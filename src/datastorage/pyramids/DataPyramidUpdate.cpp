// How a pyramid takes new content while its viewers stay connected.
#include "datastorage/pyramids/DataPyramid.h"
#include "datastorage/pyramids/PyramidPP.h"
#include "datastorage/pyramids/PyramidScaledPP.h"

namespace Nirax::DataStorage {
namespace {

/// The size of a pyramid built from a source of that size: one that reaches into no tile stands for one tile.
ISize asBuilt(const ISize& size) {
    return CalcPyramidLevels(size) > 0 ? size : ISize{tileSide, tileSide};
}

} // namespace

DataPyramid::DataPyramid(const PyramidPP& pyramid) : DataPyramid(pyramid.finestPlane()) {}

DataPyramid::DataPyramid(const PyramidScaledPP& pyramid) : DataPyramid(pyramid.finestPlane()) {}

bool DataPyramid::hasLayoutOf(const PixelPlane& source) const {
    return !isEmpty() && size() == asBuilt(source.size()) && channelType() == source.channelType()
           && channelSet() == source.channelSet() && bool(m_palette) == bool(source.palette());
}

DataPyramid& DataPyramid::operator=(const DataPyramid& source) {
    if (this == &source)
        return *this;
    // Equal base levels do not make equal pyramids: 99 and 100 both halve to 50.
    const bool inPlace = !isEmpty() && size() == asBuilt(source.size()) && pixelFormat() == source.pixelFormat()
                         && bool(m_palette) == bool(source.m_palette);
    if (!inPlace)
        return rebuild(source);
    return FastUpdate(source, beginUpdate(source.takenBase(), source.m_baseLevel, source.m_smoothing));
}

DataPyramid& DataPyramid::operator=(const PyramidLevel& source) {
    const PixelPlane plane = takenFrom(source);
    if (!hasLayoutOf(plane))
        return rebuild(DataPyramid(source));
    return FastUpdate(source, beginUpdate(plane, 0, source.owner() ? source.isSmooth() : m_smoothing));
}

DataPyramid& DataPyramid::operator=(const PixelPlane& source) {
    return hasLayoutOf(source) ? FastUpdate(source, beginUpdate(source, 0, m_smoothing)) : rebuild(DataPyramid(source));
}

DataPyramid& DataPyramid::operator=(const PyramidPP& source) {
    return *this = source.finestPlane();
}

DataPyramid& DataPyramid::operator=(const PyramidScaledPP& source) {
    return *this = source.finestPlane();
}

DataPyramid& DataPyramid::operator=(const DataChannel& source) {
    if (channelSet().count() != 1)
        return rebuild(DataPyramid(source, Channel::Alpha));

    const Channel channel = channelSet().first();
    if (source.size() == size() && source.type() == channelType()) {
        PixelPlane plane(source, channel);
        plane.setPalette(m_palette);
        plane.setProfile(m_profile);
        return FastUpdate(plane, beginUpdate(plane, 0, m_smoothing));
    }
    return rebuild(channel == Channel::Indexed ? DataPyramid(source, m_palette, m_profile)
                                               : DataPyramid(source, channel));
}

/// `source` has the layout of the level that is to be the base. Moves the base there, takes the smoothing, and
/// answers where the base level is to take the source's tiles: what it has not shown yet and what differs.
IRegion DataPyramid::beginUpdate(const PixelPlane& source, int baseLevel, int smoothing) {
    const auto guard = lock();
    SetBaseLevel(baseLevel, false);
    IRegion region = m_profile == source.profile() && m_smoothing == smoothing ? base().m_invalid : IRegion(baseRect());
    for (Channel channel : channelSet())
        base().slot(channel)->fastAddDifferences(*source.channelReadOnly(channel), region);
    if (baseLevel == 0)
        m_changedRegion |= region;
    m_smoothing = smoothing;
    return region;
}

/// The channel objects are taken whole, so a derived level is derived whole first. A base level is current as it
/// stands, and is read only where it is taken; the rest stays for its own viewers to be told of.
PixelPlane DataPyramid::takenFrom(const PyramidLevel& level) {
    return level.owner() && level.isBase() ? level.asItStands() : PixelPlane(level);
}

/// The base level as it stands; without levels, only the profile and the palette.
PixelPlane DataPyramid::takenBase() const {
    if (!isEmpty())
        return base().asItStands();
    PixelPlane plane;
    plane.setProfile(m_profile);
    plane.setPalette(m_palette);
    return plane;
}

bool DataPyramid::takeChannel(Channel channel, SmartPtr<DataChannel> data) {
    if (!data || !hasChannel(channel) || data->size() != base().size() || data->type() != channelType())
        return false;
    const auto guard = lock();
    base().slot(channel) = std::move(data);
    return true;
}

/// Invalidating a base tile clears every channel of the tiles derived from it, so one channel's pass serves all.
void DataPyramid::invalidateBase(const IRegion& region, Channel channel) {
    const auto guard = lock();
    for (const IRect& rect : region)
        level(m_baseLevel).InvalidateData(rect, channel);
}

DataPyramid& DataPyramid::FastUpdate(const PixelPlane& source, const IRegion& region) {
    const bool newProfile = m_profile != source.profile();
    const bool newPalette = m_palette && !samePalette(m_palette, source.palette());
    {
        const auto guard = lock();
        const Channel first = channelSet().first();
        for (Channel channel : channelSet()) {
            takeChannel(channel, source.sharedChannel(channel));
            if (channel == first)
                invalidateBase(region, channel);
        }
        if (newProfile || newPalette)
            m_palette = source.palette();
        m_profile = source.profile();
    }
    if (newProfile)
        NotifyProfileChanged();
    else if (newPalette)
        NotifyPaletteChanged();
    else
        NotifyChanges();
    return *this;
}

DataPyramid& DataPyramid::FastUpdate(const DataPyramid& source, const IRegion& region) {
    if (source.isEmpty())
        return FastUpdate(source.takenBase(), region);
    return m_baseLevel < source.levelCount() ? FastUpdate(source.level(m_baseLevel), region) : *this;
}

DataPyramid& DataPyramid::FastUpdate(const PyramidLevel& source, const IRegion& region) {
    if (source.owner() && source.isBase()) {
        const auto guard = source.lock();
        for (Channel channel : channelSet())
            for (const IRect& rect : region)
                source.ValidateData(rect, channel);
    }
    return FastUpdate(takenFrom(source), region);
}

DataPyramid& DataPyramid::FastUpdate(const PyramidPP& source, const IRegion& region) {
    return FastUpdate(source.finestPlane(), region);
}

DataPyramid& DataPyramid::FastUpdate(const PyramidScaledPP& source, const IRegion& region) {
    return FastUpdate(source.finestPlane(), region);
}

DataPyramid& DataPyramid::FastUpdate(Channel channel, const DataChannel& source, const IRegion& region) {
    if (takeChannel(channel, makeSmart<DataChannel>(source)))
        invalidateBase(region, channel);
    NotifyChanges();
    return *this;
}

} // namespace Nirax::DataStorage
