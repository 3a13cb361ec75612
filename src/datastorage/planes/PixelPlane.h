// A whole flat image: a size, one DataChannel for each channel id, a palette and a profile. Copies share their
// channels until one asks for write access. Channel access is thread-safe; the owner alone changes size, palette
// and profile.
#pragma once

#include "cmm/Profile.h"
#include "datastorage/planes/DataPalette.h"
#include "datastorage/planes/PixelFormat.h"
#include "datastorage/tiles/DataChannel.h"

namespace Nirax::DataStorage {

class DataPyramid;
class PyramidLevel;

/// Null stands for the default profile of the colour space.
using ProfilePtr = SmartPtr<CMM::cProfile>;

class PixelPlane : public RefCounted<MultiThreadedLocks> {
public:
    PixelPlane() = default;
    /// New channels are zero, Alpha too.
    PixelPlane(const ChannelSet& channels, ChannelType type, const ISize& size, const ProfilePtr& profile = {});
    PixelPlane(const PixelFormat& format, const ISize& size, const ProfilePtr& profile = {});
    PixelPlane(const PalettePtr& palette, const ISize& size, const ProfilePtr& profile = {});
    /// These share the tiles of the channel.
    PixelPlane(const DataChannel& data, Channel channel);
    PixelPlane(const DataChannel& indices, const PalettePtr& palette, const ProfilePtr& profile);
    PixelPlane(const PixelPlane& other);
    PixelPlane& operator=(const PixelPlane& other);
    void swap(PixelPlane& other);

    /// The level, or level 0 of the pyramid, brought up to date and shared. Defined with the pyramids.
    explicit PixelPlane(const PyramidLevel& level);
    explicit PixelPlane(const DataPyramid& pyramid);
    PixelPlane& operator=(const PyramidLevel& level);
    PixelPlane& operator=(const DataPyramid& pyramid);

    const ISize& size() const { return m_size; }
    int width() const { return m_size.width; }
    int height() const { return m_size.height; }
    IRect rect() const { return IRect(m_size); }
    bool isEmpty() const { return rect().isEmpty() || channelCount() == 0; }
    int tilesAcross() const { return tilesFor(m_size.width); }
    int tilesDown() const { return tilesFor(m_size.height); }

    const PalettePtr& palette() const { return m_palette; }
    const ProfilePtr& profile() const { return m_profile; }
    /// Neither touches the samples. A palette of equal content is not taken.
    void setPalette(const PalettePtr& palette);
    void setProfile(const ProfilePtr& profile) { m_profile = profile; }

    int channelCount() const;
    bool hasChannel(Channel channel) const { return channelReadOnly(channel) != nullptr; }
    /// None for an absent channel. Channel::None asks for the common type, which is None when the types may differ.
    ChannelType channelType(Channel channel = Channel::None) const;
    ChannelType colorChannelType() const;
    ChannelSet channelSet(ChannelFilter filter = ChannelFilter::All) const;
    PixelFormat pixelFormat(ChannelFilter filter = ChannelFilter::All) const;

    /// A channel that is there already is converted to the type.
    void addChannel(Channel channel, ChannelType type);
    /// Shares the tiles of `data`. The only channel of a plane gives it its size.
    void addChannel(Channel channel, const DataChannel& data);
    void dropChannel(Channel channel);
    /// Exchanges the slot without any bookkeeping.
    void swapChannel(Channel channel, SmartPtr<DataChannel>& data);

    /// All are null for an absent channel. Write-only access may discard the samples: the caller overwrites them all.
    const DataChannel* channelReadOnly(Channel channel) const;
    DataChannel* channelReadWrite(Channel channel);
    DataChannel* channelWriteOnly(Channel channel);
    /// The same for an area, as pyramids offer them. Samples outside the area are kept.
    const DataChannel* channelReadOnly(const IRect&, Channel channel) const { return channelReadOnly(channel); }
    DataChannel* channelReadWrite(const IRect&, Channel channel) { return channelReadWrite(channel); }
    DataChannel* channelWriteOnly(const IRect& area, Channel channel) {
        return area == rect() ? channelWriteOnly(channel) : channelReadWrite(channel);
    }
    /// The channel object itself, for another store to share.
    SmartPtr<DataChannel> sharedChannel(Channel channel) const;

    /// Converts the channels, or replaces them by zero ones. Raw types stay; false when that defeats a conversion.
    bool setDataType(ChannelType type, bool convert);
    void resize(const ISize& size, bool keep);

    /// Whether the channels agree with the plane's tile grid and count.
    bool check() const;
    /// These two compare profiles and tiles by identity and read no samples.
    bool fastIsClone(const PixelPlane& other) const;
    void fastDifferent(const PixelPlane& other, IRegion& region) const;

private:
    using Slots = std::array<SmartPtr<DataChannel>, channelIdCount>;

    /// The lock is held.
    void setSlot(Channel channel, SmartPtr<DataChannel> data);
    ChannelSet presentChannels(ChannelFilter filter) const;
    ChannelType sharedType(ChannelFilter filter) const;

    DataChannel* unshared(Channel channel, bool keepSamples);

    ISize m_size;
    int m_channelCount = 0;
    ChannelType m_commonType = ChannelType::None;
    PalettePtr m_palette;
    ProfilePtr m_profile;
    Slots m_channels;
    mutable SpinLock m_lock; // guards the slots, their count and the common type
};

} // namespace Nirax::DataStorage
