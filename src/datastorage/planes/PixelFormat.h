// The layout of one interleaved pixel, as files, Qt images and colour transforms exchange it. A plain value.
#pragma once

#include "base/Samples.h"
#include "datastorage/planes/Channels.h"

#include <span>

namespace Nirax::DataStorage {

struct ChannelDescriptor {
    Channel channel = Channel::End;
    ChannelType type = ChannelType::None;

    bool valid() const;
    bool operator==(const ChannelDescriptor&) const = default;
};

/// Up to 16 entries in memory order, packed without padding. An entry of Channel::None is a gap: its bytes belong
/// to the pixel but are neither read nor written. Entries beyond the 16th, and ids out of range, are not added.
class PixelFormat {
public:
    static constexpr int maxEntries = 16;

    PixelFormat() = default;
    /// In ascending order of id.
    PixelFormat(const ChannelSet& channels, ChannelType type);
    /// In the order given: PixelFormat({Channel::Blue, Channel::Green, Channel::Red}, type).
    PixelFormat(std::initializer_list<Channel> channels, ChannelType type);
    /// Lists end with Channel::End and may be null.
    PixelFormat(const Channel* list, ChannelType type);

    /// Blue, Green, Red, Alpha in 8 bits: a QRgb as it lies in memory.
    static PixelFormat qrgbaFormat();

    void addChannel(Channel channel, ChannelType type);
    void addChannels(const ChannelDescriptor* list);
    void removeChannel(Channel channel);
    void removeChannel(int index);
    void removeChannels(const ChannelSet& channels);
    void clear() { *this = {}; }

    /// The same layout with these channels, or all others, turned into gaps.
    PixelFormat skipped(const ChannelSet& channels) const;
    PixelFormat skippedAllExcept(const ChannelSet& channels) const;
    PixelFormat withoutSkips() const;

    int count() const { return m_count; }
    int pixelSize() const { return m_pixelSize; }
    /// None when the entries differ in type, or there is none.
    ChannelType commonType() const { return m_commonType; }
    /// Holds Channel::None when the format has gaps.
    ChannelSet channels() const;
    bool hasChannel(Channel channel) const { return entryIndex(channel) >= 0; }
    /// -1 when the format lacks the channel.
    int entryIndex(Channel channel) const { return isChannelId(channel) ? m_entryNumbers[int(channel)] - 1 : -1; }

    std::span<const ChannelDescriptor> entries() const { return {m_entries.data(), std::size_t(m_count)}; }
    Channel channel(int index) const { return m_entries[index].channel; }
    ChannelType type(int index) const { return m_entries[index].type; }
    int offset(int index) const { return m_offsets[index]; }
    /// False for a gap, and for an entry whose channel entryIndex() finds elsewhere.
    bool carriesChannel(int index) const {
        return channel(index) != Channel::None && entryIndex(channel(index)) == index;
    }

    bool operator==(const PixelFormat& other) const;

private:
    void buildTables();

    std::array<ChannelDescriptor, maxEntries> m_entries{};
    std::array<int, maxEntries> m_offsets{};
    std::array<std::int8_t, channelIdCount> m_entryNumbers{}; // entry index + 1
    int m_count = 0;
    int m_pixelSize = 0;
    ChannelType m_commonType = ChannelType::None;
};

inline PixelFormat qrgbaFormat() {
    return PixelFormat::qrgbaFormat();
}

} // namespace Nirax::DataStorage
