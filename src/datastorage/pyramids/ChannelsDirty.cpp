#include "datastorage/pyramids/ChannelsDirty.h"

namespace Nirax::DataStorage {
namespace {

bool hasRegion(Channel channel) {
    return Channel::Gray <= channel && channel <= Channel::Extra;
}

int regionIndex(Channel channel) {
    return isColorChannel(channel) ? 0 : 1 + int(channel) - int(Channel::Alpha);
}

bool namesGroup(const ChannelSet& channels, Channel group) {
    return !(channels & ChannelsDirty::groupOf(group)).empty();
}

bool unite(IRegion& region, const IRegion& area) {
    if (&region == &area || area.isEmpty())
        return false;
    if (region.isEmpty()) {
        region = area;
        return true;
    }
    bool grew = false;
    for (const IRect& rect : area)
        grew |= region.Include(rect);
    return grew;
}

} // namespace

ChannelSet ChannelsDirty::groupOf(Channel channel) {
    using enum Channel;
    if (isColorChannel(channel))
        return {Gray, Red, Green, Blue, Cyan, Magenta, Yellow, Black, L, A, B, Indexed};
    return hasRegion(channel) ? ChannelSet{channel} : ChannelSet();
}

/// Applies a change that may empty the channel's region, and keeps the set in step.
template <class Change>
bool ChannelsDirty::shrink(Channel channel, Change change) {
    if (!hasRegion(channel))
        return false;
    IRegion& region = m_regions[regionIndex(channel)];
    const auto areaBefore = region.area();
    change(region);
    if (region.isEmpty())
        m_channels -= groupOf(channel);
    return region.area() != areaBefore;
}

const IRegion& ChannelsDirty::operator[](Channel channel) const {
    static const IRegion nothing;
    return hasRegion(channel) ? m_regions[regionIndex(channel)] : nothing;
}

IRegion ChannelsDirty::TotalDirty() const {
    IRegion total;
    for (const IRegion& region : m_regions)
        unite(total, region);
    return total;
}

IRegion ChannelsDirty::TotalDirty(const ChannelSet& channels) const {
    IRegion total;
    for (Channel group : groups)
        if (namesGroup(m_channels & channels, group))
            unite(total, (*this)[group]);
    return total;
}

void ChannelsDirty::swap(ChannelsDirty& other) noexcept {
    std::swap(m_channels, other.m_channels);
    std::swap(m_regions, other.m_regions);
}

void ChannelsDirty::Set(const ChannelSet& channels, const IRect& rect) {
    if (rect.isEmpty())
        return clear(channels);
    m_channels = channels;
    for (Channel group : groups)
        if (namesGroup(channels, group))
            m_regions[regionIndex(group)] = rect;
}

bool ChannelsDirty::Include(const ChannelSet& channels, const IRegion& area) {
    if (area.isEmpty())
        return false;
    m_channels |= channels;
    bool grew = false;
    for (Channel group : groups)
        if (namesGroup(channels, group))
            grew |= unite(m_regions[regionIndex(group)], area);
    return grew;
}

bool ChannelsDirty::Include(Channel channel, const IRegion& area) {
    return hasRegion(channel) && Include(ChannelSet{channel}, area);
}

bool ChannelsDirty::Include(const ChannelsDirty& other) {
    m_channels |= other.m_channels;
    bool grew = false;
    for (Channel group : groups)
        grew |= unite(m_regions[regionIndex(group)], other[group]);
    return grew;
}

bool ChannelsDirty::Exclude(Channel channel, const IRegion& area) {
    return !area.isEmpty() && m_channels.hasChannel(channel)
           && shrink(channel, [&](IRegion& region) { region = region ^ area; });
}

bool ChannelsDirty::Exclude(const ChannelsDirty& other) {
    const ChannelSet common = m_channels & other.m_channels;
    bool shrank = false;
    for (Channel group : groups)
        if (namesGroup(common, group))
            shrank |= shrink(group, [&](IRegion& region) { region = region ^ other[group]; });
    return shrank;
}

void ChannelsDirty::AlignTo(int step, bool clip) {
    for (IRegion& region : m_regions)
        region.AlignTo(step, clip);
}

void ChannelsDirty::AlignTo(Channel channel, int step, bool clip) {
    if (hasRegion(channel))
        m_regions[regionIndex(channel)].AlignTo(step, clip);
}

void ChannelsDirty::ClipTo(const IRect& rect) {
    if (rect.isEmpty())
        return clear();
    for (Channel group : groups)
        if (isColorChannel(group) ? !(*this)[group].isEmpty() : m_channels.hasChannel(group))
            ClipTo(group, rect);
}

void ChannelsDirty::ClipTo(Channel channel, const IRect& rect) {
    shrink(channel, [&](IRegion& region) { region.ClipTo(rect); });
}

void ChannelsDirty::ClipTo(const ChannelsDirty& other) {
    if (other.isEmpty())
        return clear();
    const ChannelSet common = m_channels & other.m_channels;
    for (Channel group : groups)
        if (namesGroup(common, group))
            shrink(group, [&](IRegion& region) { region = region & other[group]; });
}

void ChannelsDirty::clear(const ChannelSet& channels) {
    const ChannelSet common = (m_channels & channels).filter(ChannelFilter::ColorAndAuxiliary);
    m_channels -= common;
    for (Channel channel : common)
        m_regions[regionIndex(channel)].clear();
}

void ChannelsDirty::clear(Channel channel) {
    shrink(channel, [](IRegion& region) { region.clear(); });
}

} // namespace Nirax::DataStorage
