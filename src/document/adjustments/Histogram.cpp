#include "document/adjustments/Histogram.h"

#include "datastorage/tiles/TileGrid.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <type_traits>

namespace Nirax::DataStorage {

namespace {

/// The bin of a sample; float samples outside 0..1 go to the end bins, NaN to bin 0.
template <class T>
int binOf(T v) {
    if constexpr (std::is_same_v<T, std::uint8_t>) {
        return v;
    } else if constexpr (std::is_same_v<T, std::uint16_t>) {
        return int(unsigned(v) * 2047u / 65535u);
    } else {
        const T x = v * T(2047);
        if (!(x >= 0))
            return 0;
        return x >= T(2047) ? 2047 : int(x);
    }
}

template <class T>
T complementOf(T v) {
    if constexpr (std::is_same_v<T, std::uint8_t>)
        return T(255 - v);
    else if constexpr (std::is_same_v<T, std::uint16_t>)
        return T(65535 - v);
    else
        return T(1) - v;
}

template <class T>
int luminosityBin(T c0, T c1, T c2) {
    if constexpr (std::is_integral_v<T>) {
        const int l = (299 * int(c0) + 587 * int(c1) + 114 * int(c2)) / 1000;
        return std::is_same_v<T, std::uint8_t> ? l : int(unsigned(l) * 2047u / 65535u);
    } else {
        const T l = (T(299) * c0 + T(587) * c1 + T(114) * c2) / T(1000);
        return binOf(l);
    }
}

/// No mask: every pixel counts.
struct NoMask {};

template <class M>
bool maskCounts(M v) {
    if constexpr (std::is_same_v<M, NoMask>)
        return true;
    else
        return !(v == M(0)); // -0.0 excludes, NaN counts
}

enum class MaskState { None, Zero, Full, Varying };

/// What one pass counts: N channels into their bins, with `lum` also the luminosity of the first three. `invert`
/// counts ink channels as their complement.
template <int N>
struct Pass {
    std::array<const DataChannel*, N> channels{};
    std::array<std::vector<int>*, N> bins{};
    std::vector<int>* lum = nullptr;
    const DataChannel* mask = nullptr;
    bool invert = false;
};

/// Adds `delta` (1, or -1 to take back what an earlier count of the same samples added) for every counted pixel of
/// the area, a tile piece at a time.
template <class T, class M, int N>
void countTiles(const Pass<N>& pass, const IRegion& area, int delta, ProgressData* progress) {
    constexpr bool masked = !std::is_same_v<M, NoMask>;
    const DataChannel& first = *pass.channels[0];
    int pieces = 0;
    for (const IRect& rect : area)
        pieces += TileRange(rect & first.rect()).count();
    setEstimate(progress, std::max(1, pieces));
    const auto value = [invert = pass.invert](T v) { return invert ? complementOf(v) : v; };
    const auto countPiece = [&](const TilePiece& piece) {
        const IRect& part = piece.rect;
        const int index = first.tileIndex(piece.tile);
        MaskState state = MaskState::None;
        if constexpr (masked) {
            SampleValue uniform;
            if (pass.mask->isTileMonotone(index, uniform.bytes))
                state = maskCounts(*reinterpret_cast<const M*>(uniform.bytes)) ? MaskState::Full : MaskState::Zero;
            else
                state = MaskState::Varying;
        }
        if (state == MaskState::Zero)
            return;
        std::optional<DataChannel::TileReadOnly> maskTile;
        const M* maskSamples = nullptr;
        int counted = part.width() * part.height();
        if constexpr (masked) {
            if (state == MaskState::Varying) {
                maskTile.emplace(*pass.mask, index);
                maskSamples = maskTile->template samples<M>();
                counted = 0;
                for (int y = part.top; y < part.bottom; ++y)
                    for (int x = part.left; x < part.right; ++x)
                        counted += maskCounts(maskSamples[sampleIndex(x, y)]);
            }
        }
        // Uniform channels add the pixel count at once.
        std::array<T, N> uniform{};
        bool allUniform = true;
        for (int k = 0; k < N; ++k) {
            SampleValue v;
            if (pass.channels[k]->isTileMonotone(index, v.bytes))
                uniform[k] = value(*reinterpret_cast<const T*>(v.bytes));
            else
                allUniform = false;
        }
        if (allUniform) {
            for (int k = 0; k < N; ++k)
                (*pass.bins[k])[binOf(uniform[k])] += delta * counted;
            if constexpr (N >= 3)
                if (pass.lum)
                    (*pass.lum)[luminosityBin(uniform[0], uniform[1], uniform[2])] += delta * counted;
            return;
        }
        std::array<std::optional<DataChannel::TileReadOnly>, N> tiles;
        std::array<const T*, N> samples;
        for (int k = 0; k < N; ++k) {
            tiles[k].emplace(*pass.channels[k], index);
            samples[k] = tiles[k]->template samples<T>();
        }
        const auto countPixel = [&](int i) {
            std::array<T, N> v;
            for (int k = 0; k < N; ++k) {
                v[k] = value(samples[k][i]);
                (*pass.bins[k])[binOf(v[k])] += delta;
            }
            if constexpr (N >= 3)
                if (pass.lum)
                    (*pass.lum)[luminosityBin(v[0], v[1], v[2])] += delta;
        };
        for (int y = part.top; y < part.bottom; ++y) {
            const int row = sampleIndex(part.left, y);
            if (maskSamples) {
                for (int i = row; i < row + part.width(); ++i)
                    if (maskCounts(maskSamples[i]))
                        countPixel(i);
            } else {
                for (int i = row; i < row + part.width(); ++i)
                    countPixel(i);
            }
        }
    };
    for (const IRect& rect : area)
        for (const TilePiece& piece : TileRange(rect & first.rect())) {
            if (!countStep(progress))
                return;
            countPiece(piece);
        }
}

/// Calls work.operator()<T>() for the four sample types that histograms count; nothing for any other.
template <class Work>
void dispatchCounted(ChannelType type, Work&& work) {
    switch (type) {
    case ChannelType::UInt8: work.template operator()<std::uint8_t>(); break;
    case ChannelType::UInt16: work.template operator()<std::uint16_t>(); break;
    case ChannelType::Float: work.template operator()<float>(); break;
    case ChannelType::Double: work.template operator()<double>(); break;
    default: break;
    }
}

template <int N>
void count(const Pass<N>& pass, const IRegion& area, int delta, ProgressData* progress) {
    const DataChannel& first = *pass.channels[0];
    for (const DataChannel* channel : pass.channels)
        if (channel->type() != first.type() || channel->size() != first.size())
            return;
    if (pass.mask && pass.mask->size() != first.size())
        return;
    dispatchCounted(first.type(), [&]<class T>() {
        if (!pass.mask)
            countTiles<T, NoMask, N>(pass, area, delta, progress);
        else
            dispatchCounted(pass.mask->type(), [&]<class M>() { countTiles<T, M, N>(pass, area, delta, progress); });
    });
}

/// Counts the colour channels with their luminosity: three channels, or four of ink.
void countWithLuminosity(const ChannelList& ids, const std::array<const DataChannel*, 4>& channels,
                         const std::array<std::vector<int>*, 4>& bins, std::vector<int>* lum, const DataChannel* mask,
                         const IRegion& area, int delta, ProgressData* progress) {
    if (ids.count() == 3) {
        count<3>({{channels[0], channels[1], channels[2]}, {bins[0], bins[1], bins[2]}, lum, mask, false}, area, delta,
                 progress);
    } else {
        count<4>({channels, bins, lum, mask, true}, area, delta, progress);
    }
}

} // namespace

void HistogramData::Statistic::Reset() {
    std::fill(bins.begin(), bins.end(), 0);
    m_largest = m_mean = m_total = 0;
    m_show = -1;
}

void HistogramData::Statistic::Resize(ChannelType type) {
    bins.assign(type == ChannelType::UInt8 ? 256 : 2048, 0);
    Reset();
}

HistogramData::Statistic::Summaries HistogramData::Statistic::summaries() const {
    if (m_show < 0) {
        m_largest = m_mean = m_total = m_show = 0;
        int nonZero = 0;
        for (int v : bins)
            if (v != 0) {
                m_largest = std::max(m_largest, v);
                m_total += v;
                ++nonZero;
            }
        if (nonZero > 0) {
            m_mean = m_total / nonZero;
            m_show = int(std::min<std::int64_t>(4 * std::int64_t(m_mean), m_largest));
        }
    }
    return {m_largest, m_mean, m_total, m_show};
}

void HistogramData::Statistic::GetResampled(Statistic& out, int count) const {
    const int n = int(bins.size());
    if (n == count) {
        out = *this;
        return;
    }
    count = std::max(count, 1);
    out.id = id;
    out.bins.assign(count, 0);
    out.Reset();
    if (n == 0)
        return;
    if (n < count) {
        out.bins[0] = bins[0];
        const double step = double(n) / count;
        double x = 0;
        for (int j = 1; j < count; ++j) {
            x += step;
            out.bins[j] = bins[std::min(int(x), n - 1)];
        }
    } else {
        const double step = double(count) / n;
        double x = 0;
        for (int i = 0; i < n; ++i) {
            const int lo = int(x);
            x += step;
            const int hi = int(x);
            if (lo == hi || hi >= count) {
                out.bins[std::min(lo, count - 1)] += bins[i];
            } else {
                const double f = (x - hi) / step;
                out.bins[lo] += int((1 - f) * bins[i]);
                out.bins[hi] += int(f * bins[i]);
            }
        }
    }
}

void HistogramData::Init(const ChannelSet& channels) {
    m_channels = channels;
    const ColorSpace space = channels.filter(ChannelFilter::Color).colorSpace();
    if (channels.count() >= 2 && channels.hasChannel(luminosity) && space != ColorSpace::RGB
        && space != ColorSpace::CMYK)
        m_channels.remove(luminosity);
    m_rebuild = true;
    for (StatPtr& stat : m_stats)
        stat.exclusiveData()->dirty.clear();
}

bool HistogramData::IsDirty() const {
    return m_rebuild || std::any_of(m_stats.begin(), m_stats.end(), [](const StatPtr& s) { return s->IsDirty(); });
}

// Dirty tracking

template <class Area, class Test>
void HistogramData::addDirty(const Area& area, Test&& test) {
    for (StatPtr& stat : m_stats)
        if (test(stat->statistic.id)) {
            ChannelStat& own = *stat.exclusiveData();
            if constexpr (std::is_same_v<Area, IRect>)
                own.dirty.Include(area);
            else
                own.dirty |= area;
        }
}

template <class Area>
void HistogramData::invalidateAll(const Area& area) {
    if (!m_rebuild && !area.isEmpty())
        addDirty(area, [](Channel id) { return id != composite; });
}

template <class Area>
void HistogramData::invalidateChannel(const Area& area, Channel id) {
    if (m_rebuild || id == composite || id == luminosity || area.isEmpty())
        return;
    if (id == Channel::Alpha)
        addDirty(area, [](Channel other) { return other != composite; });
    else if (m_channels.hasChannel(id))
        addDirty(area, [id](Channel other) { return other == id; });
}

template <class Area>
void HistogramData::invalidateChannels(const Area& area, const ChannelSet& channels) {
    if (channels.hasChannel(Channel::Alpha))
        invalidateChannel(area, Channel::Alpha);
    else if (!m_rebuild && !area.isEmpty())
        addDirty(area,
                 [&channels](Channel id) { return id != composite && id != luminosity && channels.hasChannel(id); });
}

template <class Area>
void HistogramData::replicateAlpha(const Area& area) {
    if (!area.isEmpty())
        addDirty(area, [](Channel id) { return id != Channel::Alpha && id != composite; });
}

void HistogramData::Invalidate(const IRect& area) {
    invalidateAll(area);
}
void HistogramData::Invalidate(const IRegion& area) {
    invalidateAll(area);
}
void HistogramData::Invalidate(const IRect& area, Channel id) {
    invalidateChannel(area, id);
}
void HistogramData::Invalidate(const IRegion& area, Channel id) {
    invalidateChannel(area, id);
}
void HistogramData::Invalidate(const IRect& area, const ChannelSet& channels) {
    invalidateChannels(area, channels);
}
void HistogramData::Invalidate(const IRegion& area, const ChannelSet& channels) {
    invalidateChannels(area, channels);
}
void HistogramData::ReplicateAlphaDirty(const IRect& area) {
    replicateAlpha(area);
}
void HistogramData::ReplicateAlphaDirty(const IRegion& area) {
    replicateAlpha(area);
}

void HistogramData::RemoveUnused() {
    if (m_rebuild)
        std::erase_if(m_stats, [this](const StatPtr& s) { return !m_channels.hasChannel(s->statistic.id); });
}

// Access

HistogramData::ChannelStat& HistogramData::statistic(Channel id, ChannelType type) {
    StatPtr& found = FindChannelsStat(id);
    ChannelStat* stat = found ? found.exclusiveData() : m_stats.emplace_back(new ChannelStat(id)).exclusiveData();
    stat->statistic.Resize(type);
    return *stat;
}

const HistogramData::Statistic& HistogramData::GetByChannelId(Channel id) const {
    static const Statistic empty;
    const StatPtr& found = FindChannelsStat(id);
    return found ? found->statistic : empty;
}

const HistogramData::StatPtr& HistogramData::FindChannelsStat(Channel id) const {
    static const StatPtr none;
    const auto found =
        std::find_if(m_stats.begin(), m_stats.end(), [id](const StatPtr& s) { return s->statistic.id == id; });
    return found == m_stats.end() ? none : *found;
}

HistogramData::StatPtr& HistogramData::FindChannelsStat(Channel id) {
    static StatPtr none;
    const auto found =
        std::find_if(m_stats.begin(), m_stats.end(), [id](const StatPtr& s) { return s->statistic.id == id; });
    if (found != m_stats.end())
        return *found;
    none.reset(); // a caller may have put something there
    return none;
}

// Validation

/// Which pass counts which of the requested channels of a plane.
struct HistogramData::Layout {
    ChannelSet requested; // the plane's channels that were asked for, without the two pseudo-channels
    ChannelSet colour;
    ChannelSet lumSet;    // counted together with the luminosity
    ChannelSet simpleSet; // counted one by one
    ChannelType colourType = ChannelType::UInt8;
    bool wantsLuminosity = false, wantsComposite = false;
};

/// What validation reads of a plane, a pyramid or a level: the channels of the full-resolution raster.
class HistogramData::Source {
public:
    explicit Source(const PixelPlane& plane) : m_rect(plane.rect()) {
        for (Channel id : plane.channelSet())
            add(id, plane.channelReadOnly(id));
    }
    explicit Source(const PyramidLevel& level) : m_rect(level.size()) {
        for (Channel id : level.channelSet())
            add(id, level.channelReadOnly(m_rect, id));
    }
    /// The finest level; nothing without levels.
    explicit Source(const DataPyramid& pyramid) {
        if (pyramid.levelCount() > 0)
            *this = Source(pyramid.level(0));
    }

    ChannelSet channelSet() const { return m_channels; }
    const DataChannel* channelReadOnly(Channel id) const { return m_data[std::size_t(id)]; }
    ChannelType channelType(Channel id) const {
        const DataChannel* data = channelReadOnly(id);
        return data ? data->type() : ChannelType::None;
    }
    const IRect& rect() const { return m_rect; }

private:
    void add(Channel id, const DataChannel* data) {
        if (!data)
            return;
        m_channels.add(id);
        m_data[std::size_t(id)] = data;
    }

    IRect m_rect;
    ChannelSet m_channels;
    std::array<const DataChannel*, channelIdCount> m_data{};
};

HistogramData::Layout HistogramData::layout(const Source& plane) const {
    Layout parts;
    parts.requested = m_channels;
    parts.requested.remove(composite);
    parts.requested.remove(luminosity);
    parts.requested &= plane.channelSet();
    parts.colour = parts.requested.filter(ChannelFilter::Color);
    parts.colourType = parts.colour.empty() ? ChannelType::UInt8 : plane.channelType(parts.colour.first());
    parts.wantsLuminosity = m_channels.hasChannel(luminosity);
    parts.wantsComposite = m_channels.hasChannel(composite);
    const ColorSpace space = parts.colour.colorSpace();
    if (parts.wantsLuminosity && (space == ColorSpace::RGB || space == ColorSpace::CMYK))
        parts.lumSet = parts.colour;
    parts.simpleSet = parts.requested - parts.lumSet;
    return parts;
}

void HistogramData::Validate(const PixelPlane& plane, ProgressData* progress) {
    validate(Source(plane), progress);
}

void HistogramData::Validate(const DataPyramid& pyramid, ProgressData* progress) {
    validate(Source(pyramid), progress);
}

void HistogramData::Validate(const PyramidLevel& level, ProgressData* progress) {
    validate(Source(level), progress);
}

void HistogramData::validate(const Source& plane, ProgressData* progress) {
    const Layout parts = layout(plane);
    if (m_rebuild) {
        RemoveUnused();
        countAll(plane, parts, progress);
    } else if (IsDirty()) {
        if (canRecount(plane, parts)) {
            recount(plane, parts, progress);
        } else {
            m_rebuild = true;
            countAll(plane, parts, progress);
        }
    }
}

void HistogramData::countAll(const Source& plane, const Layout& parts, ProgressData* progress) {
    for (Channel id : parts.requested)
        statistic(id, plane.channelType(id));
    if (parts.wantsLuminosity)
        statistic(luminosity, parts.colourType);
    if (parts.wantsComposite)
        statistic(composite, parts.colourType);
    const auto binsOf = [this](Channel id) { return &FindChannelsStat(id).exclusiveData()->statistic.bins; };

    const ProgressDataIsolation range(progress);
    const DataChannel* mask = plane.channelReadOnly(Channel::Alpha);
    const IRegion whole(plane.rect());
    const int passes = parts.simpleSet.count() + (parts.lumSet.empty() ? 0 : 1);
    const double share = passes > 0 ? 1.0 / passes : 1.0;
    for (Channel id : parts.simpleSet) {
        nextStep(progress, share);
        count<1>({{plane.channelReadOnly(id)}, {binsOf(id)}, nullptr, id == Channel::Alpha ? nullptr : mask}, whole, 1,
                 progress);
        if (stopRequested(progress))
            return;
    }
    if (!parts.lumSet.empty()) {
        nextStep(progress, share);
        const ChannelList list(parts.lumSet);
        std::array<const DataChannel*, 4> channels{};
        std::array<std::vector<int>*, 4> bins{};
        for (int k = 0; k < list.count() && k < 4; ++k) {
            channels[k] = plane.channelReadOnly(list[k]);
            bins[k] = binsOf(list[k]);
        }
        countWithLuminosity(list, channels, bins, binsOf(luminosity), mask, whole, 1, progress);
        if (stopRequested(progress))
            return;
    }
    // What was counted, for taking back an area's counts when it changes.
    for (Channel id : parts.requested) {
        ChannelStat& stat = *FindChannelsStat(id).exclusiveData();
        stat.counted = *plane.channelReadOnly(id);
    }
    m_maskCounted = mask != nullptr;
    m_countedMask = mask ? *mask : DataChannel();
    sumComposite(parts);
    for (StatPtr& stat : m_stats) {
        ChannelStat& own = *stat.exclusiveData();
        own.dirty.clear();
        own.statistic.Changed();
    }
    m_rebuild = false;
}

/// An area can be recounted when the plane still has the size, the sample types and the mask of the last count.
bool HistogramData::canRecount(const Source& plane, const Layout& parts) const {
    const DataChannel* mask = plane.channelReadOnly(Channel::Alpha);
    if ((mask != nullptr) != m_maskCounted || (mask && mask->size() != m_countedMask.size()))
        return false;
    for (Channel id : parts.requested) {
        const StatPtr& stat = FindChannelsStat(id);
        const DataChannel* data = plane.channelReadOnly(id);
        if (!stat || stat->counted.size() != data->size() || stat->counted.type() != data->type()
            || stat->statistic.bins.size() != (data->type() == ChannelType::UInt8 ? 256u : 2048u))
            return false;
    }
    return (!parts.wantsLuminosity || FindChannelsStat(luminosity))
           && (!parts.wantsComposite || FindChannelsStat(composite));
}

/// Takes back the counts of the dirty areas as they were counted, and counts them as they are now.
void HistogramData::recount(const Source& plane, const Layout& parts, ProgressData* progress) {
    const ProgressDataIsolation range(progress);
    const DataChannel* mask = plane.channelReadOnly(Channel::Alpha);
    const DataChannel* oldMask = m_maskCounted ? &m_countedMask : nullptr;
    const IRect bounds = plane.rect();
    int passes = 0;
    for (Channel id : parts.simpleSet)
        passes += FindChannelsStat(id)->IsDirty();
    IRegion lumArea;
    if (!parts.lumSet.empty()) {
        for (Channel id : parts.lumSet)
            lumArea |= FindChannelsStat(id)->dirty;
        lumArea |= FindChannelsStat(luminosity)->dirty;
        lumArea.ClipTo(bounds);
        passes += 2 * !lumArea.isEmpty();
    }
    const double share = passes > 0 ? 1.0 / (2 * passes) : 1.0;
    const auto stopped = [&] {
        if (!stopRequested(progress))
            return false;
        m_rebuild = true; // the bins are half updated: count from zero next time
        return true;
    };

    for (Channel id : parts.simpleSet) {
        ChannelStat& stat = *FindChannelsStat(id).exclusiveData();
        if (!stat.IsDirty())
            continue;
        IRegion area = stat.dirty;
        area.ClipTo(bounds);
        const bool alpha = id == Channel::Alpha;
        nextStep(progress, share);
        count<1>({{&stat.counted}, {&stat.statistic.bins}, nullptr, alpha ? nullptr : oldMask}, area, -1, progress);
        nextStep(progress, share);
        count<1>({{plane.channelReadOnly(id)}, {&stat.statistic.bins}, nullptr, alpha ? nullptr : mask}, area, 1,
                 progress);
        if (stopped())
            return;
        stat.counted = *plane.channelReadOnly(id);
        stat.dirty.clear();
        stat.statistic.Changed();
    }
    if (!lumArea.isEmpty()) {
        const ChannelList list(parts.lumSet);
        std::array<ChannelStat*, 4> stats{};
        std::array<const DataChannel*, 4> before{}, now{};
        std::array<std::vector<int>*, 4> bins{};
        for (int k = 0; k < list.count() && k < 4; ++k) {
            stats[k] = FindChannelsStat(list[k]).exclusiveData();
            before[k] = &stats[k]->counted;
            now[k] = plane.channelReadOnly(list[k]);
            bins[k] = &stats[k]->statistic.bins;
        }
        ChannelStat& lum = *FindChannelsStat(luminosity).exclusiveData();
        nextStep(progress, share);
        countWithLuminosity(list, before, bins, &lum.statistic.bins, oldMask, lumArea, -1, progress);
        nextStep(progress, share);
        countWithLuminosity(list, now, bins, &lum.statistic.bins, mask, lumArea, 1, progress);
        if (stopped())
            return;
        for (int k = 0; k < list.count() && k < 4; ++k) {
            stats[k]->counted = *now[k];
            stats[k]->dirty.clear();
            stats[k]->statistic.Changed();
        }
        lum.dirty.clear();
        lum.statistic.Changed();
    }
    m_countedMask = mask ? *mask : DataChannel();
    sumComposite(parts);
}

/// The composite is the sum of the colour channels' bins: Alpha has bins, but no part in it.
void HistogramData::sumComposite(const Layout& parts) {
    if (!parts.wantsComposite)
        return;
    ChannelStat& sum = *FindChannelsStat(composite).exclusiveData();
    sum.statistic.Reset();
    std::vector<int>& bins = sum.statistic.bins;
    for (const StatPtr& stat : m_stats)
        if (parts.colour.hasChannel(stat->statistic.id) && stat->statistic.bins.size() == bins.size())
            for (std::size_t i = 0; i < bins.size(); ++i)
                bins[i] += stat->statistic.bins[i];
    sum.dirty.clear();
}

void HistogramData::Validate(const DataChannel& channel, ProgressData* progress) {
    if (m_channels.empty())
        return;
    const Channel id = m_channels.first();
    if (m_rebuild) {
        RemoveUnused();
    } else {
        const StatPtr& held = FindChannelsStat(id);
        if (!held || !held->IsDirty())
            return;
        if (held->counted.size() != channel.size() || held->counted.type() != channel.type())
            m_rebuild = true;
    }
    const ProgressDataIsolation range(progress);
    if (m_rebuild) {
        ChannelStat& stat = statistic(id, channel.type());
        count<1>({{&channel}, {&stat.statistic.bins}}, IRegion(channel.rect()), 1, progress);
        stat.counted = channel;
        stat.dirty.clear();
        stat.statistic.Changed();
    } else {
        ChannelStat& stat = *FindChannelsStat(id).exclusiveData();
        IRegion area = stat.dirty;
        area.ClipTo(channel.rect());
        count<1>({{&stat.counted}, {&stat.statistic.bins}}, area, -1, progress);
        count<1>({{&channel}, {&stat.statistic.bins}}, area, 1, progress);
        stat.counted = channel;
        stat.dirty.clear();
        stat.statistic.Changed();
    }
    m_rebuild = stopRequested(progress);
}

} // namespace Nirax::DataStorage
