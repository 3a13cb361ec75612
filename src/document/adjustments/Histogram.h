// Histograms of the channels of a picture: one statistic a channel, and two that are not channels of their own, the
// composite (the colour channels' bins added up) and the luminosity. The adjustment panels count them once and draw
// them. The picture's Alpha acts as a mask: pixels without coverage are not counted.
#pragma once

#include "base/Progress.h"
#include "datastorage/planes/PixelPlane.h"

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

    /// The channels to count; the luminosity only for RGB and CMYK sets. Recounts at the next validation.
    void Init(const ChannelSet& channels);
    const ChannelSet& Channels() const { return m_channels; }

    /// Counts the requested channels of the plane; nothing when they were counted already. A stopped count is
    /// taken up from zero by the next call.
    void Validate(const PixelPlane& plane, ProgressData* progress = nullptr);
    /// Counts one channel as the set's first.
    void Validate(const DataChannel& channel, ProgressData* progress = nullptr);
    bool IsDirty() const { return m_rebuild; }
    /// Whatever changed, the next validation counts again.
    void Invalidate() { m_rebuild = true; }

    int Count() const { return int(m_stats.size()); }
    const Statistic& GetByIndex(int index) const { return m_stats[index]; }
    /// An empty statistic for a channel that is not counted.
    const Statistic& GetByChannelId(Channel id) const;

private:
    Statistic& statistic(Channel id, ChannelType type);

    ChannelSet m_channels;
    bool m_rebuild = true;
    std::vector<Statistic> m_stats; // in the order they were first asked for
};

} // namespace Nirax::DataStorage
