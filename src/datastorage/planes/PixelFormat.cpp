#include "datastorage/planes/PixelFormat.h"

#include <algorithm>

namespace Nirax::DataStorage {

bool ChannelDescriptor::valid() const {
    if (channel == Channel::End)
        return true;
    if (channel == Channel::None || (channel >= Channel::UserType0 && channel <= Channel::UserType7))
        return type != ChannelType::None;
    const bool carriesTones = (isColorChannel(channel) && channel != Channel::Indexed) || channel == Channel::Alpha
                              || channel == Channel::Mask;
    return carriesTones && isPictureType(type);
}

PixelFormat::PixelFormat(const ChannelSet& channels, ChannelType type) {
    for (Channel channel : channels)
        addChannel(channel, type);
}

PixelFormat::PixelFormat(std::initializer_list<Channel> channels, ChannelType type) {
    for (Channel channel : channels)
        addChannel(channel, type);
    buildTables();
}

PixelFormat::PixelFormat(const Channel* list, ChannelType type) {
    for (; list && *list != Channel::End; ++list)
        addChannel(*list, type);
    buildTables();
}

PixelFormat PixelFormat::qrgbaFormat() {
    return {{Channel::Blue, Channel::Green, Channel::Red, Channel::Alpha}, ChannelType::UInt8};
}

void PixelFormat::addChannel(Channel channel, ChannelType type) {
    if (m_count == maxEntries || !isChannelId(channel))
        return;
    m_commonType = m_count == 0 || type == m_commonType ? type : ChannelType::None;
    m_entries[m_count] = {channel, type};
    m_offsets[m_count] = m_pixelSize;
    m_entryNumbers[int(channel)] = std::int8_t(++m_count);
    m_pixelSize += elementSize(type);
}

void PixelFormat::addChannels(const ChannelDescriptor* list) {
    if (!list)
        return;
    for (; list->channel != Channel::End && m_count < maxEntries; ++list)
        addChannel(list->channel, list->type);
    buildTables();
}

void PixelFormat::removeChannel(Channel channel) {
    removeChannel(entryIndex(channel));
}

void PixelFormat::removeChannel(int index) {
    if (index < 0 || index >= m_count)
        return;
    std::shift_left(m_entries.begin() + index, m_entries.begin() + m_count, 1);
    --m_count;
    buildTables();
}

void PixelFormat::removeChannels(const ChannelSet& channels) {
    const auto removed =
        std::ranges::remove_if(m_entries.begin(), m_entries.begin() + m_count,
                               [&](const ChannelDescriptor& entry) { return channels.hasChannel(entry.channel); });
    m_count -= int(removed.size());
    buildTables();
}

PixelFormat PixelFormat::skipped(const ChannelSet& channels) const {
    PixelFormat result;
    for (const auto& [channel, type] : entries())
        result.addChannel(channels.hasChannel(channel) ? Channel::None : channel, type);
    result.buildTables();
    return result;
}

PixelFormat PixelFormat::skippedAllExcept(const ChannelSet& kept) const {
    return skipped(channels() - kept);
}

PixelFormat PixelFormat::withoutSkips() const {
    PixelFormat result = *this;
    result.removeChannels({Channel::None});
    return result;
}

ChannelSet PixelFormat::channels() const {
    ChannelSet set;
    for (const ChannelDescriptor& entry : entries())
        set.add(entry.channel);
    return set;
}

bool PixelFormat::operator==(const PixelFormat& other) const {
    return std::ranges::equal(entries(), other.entries());
}

// A repeated channel names its first entry after this, but its latest after addChannel.
void PixelFormat::buildTables() {
    PixelFormat rebuilt;
    for (const auto& [channel, type] : entries())
        rebuilt.addChannel(channel, type);
    for (int index = m_count - 1; index >= 0; --index)
        rebuilt.m_entryNumbers[int(channel(index))] = std::int8_t(index + 1);
    *this = rebuilt;
}

} // namespace Nirax::DataStorage
