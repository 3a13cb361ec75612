// Which channels of an image changed, and where. A plain value, changed by one thread at a time.
#pragma once

#include "base/Region.h"
#include "datastorage/planes/Channels.h"

#include <array>

namespace Nirax::DataStorage {

/// All colour channels form one group with one region; Alpha, Mask, Selection and Extra are a group each. Other ids may
/// be named in the set, but have no area. When a group loses all its area, its channels leave the set.
///
/// The Include forms return true when a region grew, the Exclude forms when one shrank.
class ChannelsDirty {
public:
    /// One channel of each group, to walk the groups with.
    static constexpr std::array groups{Channel::Gray, Channel::Alpha, Channel::Mask, Channel::Selection,
                                       Channel::Extra};

    /// The channels that share a region with this one; none for an id without a region.
    static ChannelSet groupOf(Channel channel);

    const ChannelSet& channels() const { return m_channels; }
    bool isEmpty() const { return m_channels.empty(); }
    /// The region of the channel's group, whether or not the channel is in the set.
    const IRegion& operator[](Channel channel) const;
    /// The union of all five regions, whatever the set says.
    IRegion TotalDirty() const;
    /// The union of the regions of those of `channels` that are in the set.
    IRegion TotalDirty(const ChannelSet& channels) const;

    void swap(ChannelsDirty& other) noexcept;

    /// Replaces the set, and the regions of the groups named. An empty rectangle is clear(channels).
    void Set(const ChannelSet& channels, const IRect& rect);

    bool Include(const ChannelSet& channels, const IRegion& area);
    bool Include(Channel channel, const IRegion& area);
    bool Include(const ChannelsDirty& other);

    /// Only channels in the set (and in the other record's) are touched.
    bool Exclude(Channel channel, const IRegion& area);
    bool Exclude(const ChannelsDirty& other);

    /// Coarsens every region to multiples of `step`, a power of two; with `clip`, not beyond its present bounds.
    void AlignTo(int step, bool clip);
    void AlignTo(Channel channel, int step, bool clip);

    void ClipTo(const IRect& rect);
    void ClipTo(Channel channel, const IRect& rect);
    /// Groups that the other record lacks keep their area, unless it has no channel at all.
    void ClipTo(const ChannelsDirty& other);

    void clear() { *this = {}; }
    /// Removes the channels named, and empties the regions of those that were in the set.
    void clear(const ChannelSet& channels);
    /// Removes the channel's whole group.
    void clear(Channel channel);

private:
    template <class Change>
    bool shrink(Channel channel, Change change);

    ChannelSet m_channels;
    std::array<IRegion, groups.size()> m_regions;
};

} // namespace Nirax::DataStorage
