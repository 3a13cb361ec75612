#include "datastorage/planes/PixelPlane.h"

#include "datastorage/tiles/PairLock.h"

#include <mutex>

namespace Nirax::DataStorage {

PixelPlane::PixelPlane(const ChannelSet& channels, ChannelType type, const ISize& size, const ProfilePtr& profile)
    : m_size(size), m_commonType(type), m_profile(profile) {
    for (Channel channel : channels)
        addChannel(channel, type);
}

PixelPlane::PixelPlane(const PixelFormat& format, const ISize& size, const ProfilePtr& profile)
    : m_size(size), m_profile(profile) {
    for (const auto& [channel, type] : format.entries())
        addChannel(channel, type);
}

PixelPlane::PixelPlane(const PalettePtr& palette, const ISize& size, const ProfilePtr& profile)
    : m_size(size), m_palette(palette), m_profile(profile) {
    addChannel(Channel::Indexed, ChannelType::UInt8);
}

PixelPlane::PixelPlane(const DataChannel& data, Channel channel) {
    addChannel(channel, data);
}

PixelPlane::PixelPlane(const DataChannel& indices, const PalettePtr& palette, const ProfilePtr& profile)
    : m_palette(palette), m_profile(profile) {
    addChannel(Channel::Indexed, indices);
}

PixelPlane::PixelPlane(const PixelPlane& other) : RefCounted(other) {
    const std::lock_guard guard(other.m_lock);
    m_size = other.m_size;
    m_channelCount = other.m_channelCount;
    m_commonType = other.m_commonType;
    m_palette = other.m_palette;
    m_profile = other.m_profile;
    m_channels = other.m_channels;
}

PixelPlane& PixelPlane::operator=(const PixelPlane& other) {
    if (this != &other)
        PixelPlane(other).swap(*this);
    return *this;
}

void PixelPlane::swap(PixelPlane& other) {
    const PairLock guard(m_lock, other.m_lock);
    std::swap(m_size, other.m_size);
    std::swap(m_channelCount, other.m_channelCount);
    std::swap(m_commonType, other.m_commonType);
    std::swap(m_palette, other.m_palette);
    std::swap(m_profile, other.m_profile);
    std::swap(m_channels, other.m_channels);
}

void PixelPlane::setPalette(const PalettePtr& palette) {
    if (!samePalette(m_palette, palette))
        m_palette = palette;
}

int PixelPlane::channelCount() const {
    const std::lock_guard guard(m_lock);
    return m_channelCount;
}

ChannelType PixelPlane::channelType(Channel channel) const {
    const std::lock_guard guard(m_lock);
    if (channel == Channel::None)
        return m_commonType;
    return isChannelId(channel) && m_channels[int(channel)] ? m_channels[int(channel)]->type() : ChannelType::None;
}

ChannelType PixelPlane::colorChannelType() const {
    const std::lock_guard guard(m_lock);
    return m_commonType != ChannelType::None ? m_commonType : sharedType(ChannelFilter::Color);
}

ChannelSet PixelPlane::channelSet(ChannelFilter filter) const {
    const std::lock_guard guard(m_lock);
    return presentChannels(filter);
}

PixelFormat PixelPlane::pixelFormat(ChannelFilter filter) const {
    const std::lock_guard guard(m_lock);
    PixelFormat format;
    for (Channel channel : presentChannels(filter))
        format.addChannel(channel, m_channels[int(channel)]->type());
    return format;
}

void PixelPlane::addChannel(Channel channel, ChannelType type) {
    if (channel == Channel::None || !isChannelId(channel))
        return;
    const std::lock_guard guard(m_lock);
    const DataChannel* present = m_channels[int(channel)].get();
    if (!present)
        setSlot(channel, makeSmart<DataChannel>(m_size, type));
    else if (present->type() != type)
        setSlot(channel, makeSmart<DataChannel>(*present, type));
}

void PixelPlane::addChannel(Channel channel, const DataChannel& data) {
    if (channel == Channel::None || !isChannelId(channel))
        return;
    const std::lock_guard guard(m_lock);
    setSlot(channel, makeSmart<DataChannel>(data));
    if (m_channelCount == 1)
        m_size = m_channels[int(channel)]->size();
}

void PixelPlane::dropChannel(Channel channel) {
    const std::lock_guard guard(m_lock);
    if (isChannelId(channel) && m_channels[int(channel)]) {
        m_channels[int(channel)] = {};
        --m_channelCount;
    }
    if (m_channelCount == 0 || m_commonType == ChannelType::None)
        m_commonType = sharedType(ChannelFilter::All);
}

void PixelPlane::swapChannel(Channel channel, SmartPtr<DataChannel>& data) {
    const std::lock_guard guard(m_lock);
    if (isChannelId(channel))
        std::swap(m_channels[int(channel)], data);
}

const DataChannel* PixelPlane::channelReadOnly(Channel channel) const {
    const std::lock_guard guard(m_lock);
    return isChannelId(channel) ? m_channels[int(channel)].get() : nullptr;
}

DataChannel* PixelPlane::channelReadWrite(Channel channel) {
    return unshared(channel, true);
}

DataChannel* PixelPlane::channelWriteOnly(Channel channel) {
    return unshared(channel, false);
}

SmartPtr<DataChannel> PixelPlane::sharedChannel(Channel channel) const {
    const std::lock_guard guard(m_lock);
    return isChannelId(channel) ? m_channels[int(channel)] : SmartPtr<DataChannel>();
}

bool PixelPlane::setDataType(ChannelType type, bool convert) {
    const std::lock_guard guard(m_lock);
    bool allChanged = true;
    for (SmartPtr<DataChannel>& data : m_channels) {
        if (!data || data->type() == type)
            continue;
        // Standard codes beyond the sample types hold no samples to convert, so they are only ever replaced by zeros;
        // one whose elements a tile cannot hold stays as it is.
        const bool standard = int(data->type()) < 0 && int(type) < 0;
        if (convert && isSampleType(data->type()) && isSampleType(type))
            data = makeSmart<DataChannel>(*data, type);
        else if (!convert && standard && elementSize(type) >= 1 && elementSize(type) <= maxElementSize)
            data = makeSmart<DataChannel>(data->size(), type);
        else
            allChanged = false;
    }
    if (allChanged)
        m_commonType = type;
    return allChanged || !convert;
}

void PixelPlane::resize(const ISize& size, bool keep) {
    PixelPlane resized(*this);
    resized.m_size = size;
    for (Channel channel : resized.channelSet())
        resized.unshared(channel, keep)->resize(size, keep);
    swap(resized);
}

bool PixelPlane::check() const {
    const std::lock_guard guard(m_lock);
    const ChannelSet present = presentChannels(ChannelFilter::All);
    return present.count() == m_channelCount && std::ranges::all_of(present, [this](Channel channel) {
               const DataChannel& data = *m_channels[int(channel)];
               return data.tilesAcross() == tilesAcross() && data.tilesDown() == tilesDown();
           });
}

bool PixelPlane::fastIsClone(const PixelPlane& other) const {
    if (m_profile != other.m_profile)
        return false;
    const PairLock guard(m_lock, other.m_lock);
    return std::ranges::equal(m_channels, other.m_channels, [](const auto& mine, const auto& theirs) {
        return mine && theirs ? mine->fastIsClone(*theirs) : !mine && !theirs;
    });
}

void PixelPlane::fastDifferent(const PixelPlane& other, IRegion& region) const {
    const PairLock guard(m_lock, other.m_lock);
    const ChannelSet present = presentChannels(ChannelFilter::All);
    if (m_profile != other.m_profile || present != other.presentChannels(ChannelFilter::All)) {
        region = IRect{0, 0, tilesAcross() * tileSide, tilesDown() * tileSide};
        return;
    }
    region = IRegion();
    for (Channel channel : present)
        m_channels[int(channel)]->fastAddDifferences(*other.m_channels[int(channel)], region);
}

void PixelPlane::setSlot(Channel channel, SmartPtr<DataChannel> data) {
    SmartPtr<DataChannel>& slot = m_channels[int(channel)];
    if (!slot)
        ++m_channelCount;
    m_commonType = m_channelCount == 1 || m_commonType == data->type() ? data->type() : ChannelType::None;
    slot = std::move(data);
}

ChannelSet PixelPlane::presentChannels(ChannelFilter filter) const {
    ChannelSet present;
    for (int id = 0; id < channelIdCount; ++id)
        if (m_channels[id])
            present.add(Channel(id));
    return present.filter(filter);
}

ChannelType PixelPlane::sharedType(ChannelFilter filter) const {
    const ChannelSet present = presentChannels(filter);
    if (present.empty())
        return ChannelType::None;
    const ChannelType type = m_channels[int(present.first())]->type();
    const bool shared =
        std::ranges::all_of(present, [&](Channel channel) { return m_channels[int(channel)]->type() == type; });
    return shared ? type : ChannelType::None;
}

DataChannel* PixelPlane::unshared(Channel channel, bool keepSamples) {
    if (!isChannelId(channel))
        return nullptr;
    const std::lock_guard guard(m_lock);
    SmartPtr<DataChannel>& data = m_channels[int(channel)];
    if (data && data->refCount() > 1)
        data = keepSamples ? makeSmart<DataChannel>(*data) : makeSmart<DataChannel>(data->size(), data->type());
    return data.get();
}

} // namespace Nirax::DataStorage
