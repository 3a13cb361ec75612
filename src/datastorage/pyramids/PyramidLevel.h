// One level of a DataPyramid, which owns it and whose rules for threads it follows. Unless it is the base level, it
// derives its tiles from its neighbour on the base's side when they are read.
#pragma once

#include "datastorage/planes/PixelPlane.h"

#include <mutex>

namespace Nirax::DataStorage {

class DataPyramid;

class PyramidLevel {
public:
    PyramidLevel() = default;
    /// The copy has channel objects of its own, which share their tiles with the original's.
    PyramidLevel(const PyramidLevel& other);
    PyramidLevel& operator=(PyramidLevel other);
    void swap(PyramidLevel& other) noexcept;

    const DataPyramid* owner() const { return m_owner; }
    int index() const { return m_index; }
    const ISize& size() const { return m_size; }
    int width() const { return m_size.width; }
    int height() const { return m_size.height; }
    IRect rect() const { return IRect(m_size); }
    int tilesAcross() const { return tilesFor(m_size.width); }
    int tilesDown() const { return tilesFor(m_size.height); }

    /// These three are the owner's.
    const PalettePtr& palette() const;
    const ProfilePtr& profile() const;
    int isSmooth() const;

    int channelCount() const { return m_channelIds.count(); }
    bool hasChannel(Channel channel) const { return m_channelIds.hasChannel(channel); }
    /// None for an absent channel. Channel::None asks for the type that all channels have.
    ChannelType channelType(Channel channel = Channel::None) const;
    ChannelType colorChannelType() const;
    ChannelSet channelSet(ChannelFilter filter = ChannelFilter::All) const { return m_channelIds.filter(filter); }
    PixelFormat pixelFormat(ChannelFilter filter = ChannelFilter::All) const { return {channelSet(filter), m_type}; }

    /// Reading brings the area up to date; writing marks it changed and never discards samples. All three are null for
    /// an absent channel. What is written to a derived level is lost at the next read.
    const DataChannel* channelReadOnly(const IRect& area, Channel channel) const;
    DataChannel* channelWriteOnly(const IRect& area, Channel channel);
    DataChannel* channelReadWrite(const IRect& area, Channel channel);

    void ValidateData(const IRect& area, Channel channel) const;
    /// Marks the area changed in this level and stale, for all channels, in the levels derived from it.
    void InvalidateData(const IRect& area, Channel channel);
    /// The tiles that changed and have not been read since.
    IRegion invalidRegion() const;

    /// These two compare tiles by identity and read no samples.
    bool fastIsClone(const PyramidLevel& other) const;
    void fastDifferent(const PyramidLevel& other, IRegion& region) const;

    /// The owner's lock.
    [[nodiscard]] std::unique_lock<std::recursive_mutex> lock() const;

private:
    friend class DataPyramid;
    friend class PixelPlane;

    /// One bit for each channel id.
    using ChannelMask = std::uint32_t;

    void Init(DataPyramid* owner, int index, const ISize& size, const PixelFormat& format);

    bool isBase() const;
    /// The channel objects as they stand, shared without reading anything: what a base level holds is current.
    PixelPlane asItStands() const;
    bool isComparableTo(const PyramidLevel& other) const;
    SmartPtr<DataChannel>& slot(Channel channel) const { return m_channels[int(channel)]; }
    DataChannel* unshared(Channel channel) const;
    SmartPtr<DataChannel> comparedChannel(Channel channel, bool validate) const;
    ChannelMask& validChannels(IPoint tile) const { return m_validChannels[tile.y * tilesAcross() + tile.x]; }
    /// Declares every tile of a derived level up to date for these channels, and for no others.
    void setValidChannels(const ChannelSet& channels);
    void deriveTile(const IRect& tile, Channel channel) const;

    DataPyramid* m_owner = nullptr;
    int m_index = -1;
    ISize m_size;
    ChannelSet m_channelIds;
    ChannelType m_type = ChannelType::None;

    // Reading changes these, under the owner's lock.
    mutable std::array<SmartPtr<DataChannel>, int(Channel::Extra) + 1> m_channels;
    mutable IRegion m_invalid;
    mutable std::vector<ChannelMask> m_validChannels; ///< By tile; empty on the base level.
};

} // namespace Nirax::DataStorage
