// Histograms of the channels of a picture: one statistic a channel, and two that are not channels of their own, the
// composite (the colour channels' bins added up) and the luminosity. The adjustment panels count them once and draw
// them. The picture's Alpha acts as a mask: pixels without coverage are not counted.
//
// A histogram is used by one thread at a time. Its copies share the channel statistics, which are reference-counted
// and copied on the first write, so a copy may live on another thread. After a change of some pixels, invalidating
// their area and validating again recounts only that area.
#pragma once

#include "base/Progress.h"
#include "base/RefCounted.h"
#include "base/Region.h"
#include "datastorage/planes/PixelPlane.h"
#include "datastorage/pyramids/DataPyramid.h"
#include "datastorage/pyramids/PyramidLevel.h"

#include <utility>
#include <vector>

namespace Nirax::DataStorage {

class HistogramData {
public:
    /// Channel ids of the two statistics that are not channels.
    static constexpr Channel composite = Channel::UserType6;
    static constexpr Channel luminosity = Channel::UserType7;

    /// The bins of one channel and the summaries that drawing needs, cached until the bins change.
    class Statistic {
    public:
        std::vector<int> bins;
        Channel id = Channel::None;

        void SetId(Channel channel) { id = channel; }
        /// All bins 0, their number kept.
        void Reset();
        /// Zero bins, as many as a channel of the type has: 256 for 8-bit, 2048 for the others.
        void Resize(ChannelType type);
        /// After the bins were changed directly.
        void Changed() { m_show = -1; }
        /// Exchanges the bins, the id and the cached summaries.
        void Swap(Statistic& other) noexcept { std::swap(*this, other); }

        int Max() const { return summaries().largest; }
        int MaxShow() const { return summaries().show; }
        int Avg() const { return summaries().mean; }
        int Total() const { return summaries().total; }

        /// This histogram with `count` bins (at least 1), for drawing at that width.
        void GetResampled(Statistic& out, int count) const;

    private:
        struct Summaries {
            int largest, mean, total, show;
        };
        Summaries summaries() const;

        mutable int m_largest = 0, m_mean = 0, m_total = 0;
        mutable int m_show = -1; // the bar scale; -1 while the summaries are not computed
    };

    /// One channel's statistic, the area whose pixels changed since it was counted, and the samples it was counted
    /// from. Those share the source's tiles, so keeping them costs a tile only where the source is later written.
    class ChannelStat : public RefCounted<MultiThreadedLocks> {
    public:
        explicit ChannelStat(Channel id) { statistic.SetId(id); }

        bool IsDirty() const { return !dirty.isEmpty(); }

        IRegion dirty;
        Statistic statistic;
        DataChannel counted; // 0 x 0 until a count; the composite and the luminosity keep none
    };
    using StatPtr = SharedPtr<ChannelStat>;

    /// The channels to count; the luminosity only for RGB and CMYK sets. Recounts at the next validation.
    void Init(const ChannelSet& channels);
    const ChannelSet& Channels() const { return m_channels; }

    /// Counts the requested channels of the plane: all of them after Init, else only the invalidated areas, and
    /// nothing when nothing was invalidated. A stopped count is taken up from zero by the next call.
    void Validate(const PixelPlane& plane, ProgressData* progress = nullptr);
    /// The same for the finest level of a pyramid, and for one level.
    void Validate(const DataPyramid& pyramid, ProgressData* progress = nullptr);
    void Validate(const PyramidLevel& level, ProgressData* progress = nullptr);
    /// Counts one channel as the set's first.
    void Validate(const DataChannel& channel, ProgressData* progress = nullptr);
    /// Whether the next validation has something to count.
    bool IsDirty() const;

    /// The pixels of the area changed in every channel. These and the forms below do nothing before the first
    /// complete validation after Init, which counts everything anyway.
    void Invalidate(const IRect& area);
    void Invalidate(const IRegion& area);
    /// The pixels changed in one channel. A change of Alpha changes what every other channel counts.
    void Invalidate(const IRect& area, Channel id);
    void Invalidate(const IRegion& area, Channel id);
    void Invalidate(const IRect& area, const ChannelSet& channels);
    void Invalidate(const IRegion& area, const ChannelSet& channels);
    /// The mask changed there: every channel but Alpha counts the area again.
    void ReplicateAlphaDirty(const IRect& area);
    void ReplicateAlphaDirty(const IRegion& area);
    /// Before the first validation: forgets the statistics of channels no longer asked for.
    void RemoveUnused();
    /// Exchanges everything: the channels asked for, the statistics and what they were counted with.
    void Swap(HistogramData& other) noexcept {
        std::swap(m_channels, other.m_channels);
        std::swap(m_rebuild, other.m_rebuild);
        m_stats.swap(other.m_stats);
        m_countedMask.swap(other.m_countedMask);
        std::swap(m_maskCounted, other.m_maskCounted);
    }

    int Count() const { return int(m_stats.size()); }
    const Statistic& GetByIndex(int index) const { return m_stats[index]->statistic; }
    /// An empty statistic for a channel that is not counted.
    const Statistic& GetByChannelId(Channel id) const;
    /// The holder of a channel's statistic, or a null holder. Call exclusiveData() before writing through it.
    const StatPtr& FindChannelsStat(Channel id) const;
    StatPtr& FindChannelsStat(Channel id);

private:
    struct Layout;
    class Source;
    void validate(const Source& plane, ProgressData* progress);
    Layout layout(const Source& plane) const;
    ChannelStat& statistic(Channel id, ChannelType type);
    void countAll(const Source& plane, const Layout& parts, ProgressData* progress);
    bool canRecount(const Source& plane, const Layout& parts) const;
    void recount(const Source& plane, const Layout& parts, ProgressData* progress);
    void sumComposite(const Layout& parts);
    /// Adds the area to the dirty region of every statistic whose id passes the test.
    template <class Area, class Test>
    void addDirty(const Area& area, Test&& test);
    template <class Area>
    void invalidateAll(const Area& area);
    template <class Area>
    void invalidateChannel(const Area& area, Channel id);
    template <class Area>
    void invalidateChannels(const Area& area, const ChannelSet& channels);
    template <class Area>
    void replicateAlpha(const Area& area);

    ChannelSet m_channels;
    bool m_rebuild = true;
    std::vector<StatPtr> m_stats; // in the order they were first asked for
    DataChannel m_countedMask;    // the Alpha that the counts used, 0 x 0 without
    bool m_maskCounted = false;
};

} // namespace Nirax::DataStorage
