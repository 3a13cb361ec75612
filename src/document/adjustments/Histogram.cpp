#include "document/adjustments/Histogram.h"

#include "datastorage/tiles/TileGrid.h"

#include <algorithm>
#include <array>
#include <cstdint>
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

/// One pass over the tiles of N channels, adding to their statistics and, with `lum`, to the luminosity of the
/// first three. `invert` counts ink channels as their complement.
template <class T, class M, int N>
void countTiles(const std::array<const DataChannel*, N>& channels, const std::array<std::vector<int>*, N>& bins,
                std::vector<int>* lum, const DataChannel* mask, bool invert, ProgressData* progress) {
    constexpr bool masked = !std::is_same_v<M, NoMask>;
    const DataChannel& first = *channels[0];
    const int across = std::max(1, first.tilesAcross()), down = std::max(1, first.tilesDown());
    setEstimate(progress, across * down);
    const auto value = [invert](T v) { return invert ? complementOf(v) : v; };
    for (int ty = 0; ty < down; ++ty)
        for (int tx = 0; tx < across; ++tx) {
            if (!countStep(progress))
                return;
            const IRect part = tileRect({tx, ty}) & first.rect();
            if (part.isEmpty())
                continue;
            const int index = first.tileIndex({tx, ty}), n = part.width() * part.height();
            MaskState state = MaskState::None;
            if constexpr (masked) {
                SampleValue uniform;
                if (mask->isTileMonotone(index, uniform.bytes))
                    state = maskCounts(*reinterpret_cast<const M*>(uniform.bytes)) ? MaskState::Full : MaskState::Zero;
                else
                    state = MaskState::Varying;
            }
            if (state == MaskState::Zero)
                continue;
            std::optional<DataChannel::TileReadOnly> maskTile;
            const M* maskSamples = nullptr;
            int counted = n;
            if constexpr (masked) {
                if (state == MaskState::Varying) {
                    maskTile.emplace(*mask, index);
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
                if (channels[k]->isTileMonotone(index, v.bytes)) {
                    uniform[k] = value(*reinterpret_cast<const T*>(v.bytes));
                } else {
                    allUniform = false;
                }
            }
            if (allUniform) {
                for (int k = 0; k < N; ++k)
                    (*bins[k])[binOf(uniform[k])] += counted;
                if constexpr (N >= 3)
                    if (lum)
                        (*lum)[luminosityBin(uniform[0], uniform[1], uniform[2])] += counted;
                continue;
            }
            std::array<std::optional<DataChannel::TileReadOnly>, N> tiles;
            std::array<const T*, N> samples;
            for (int k = 0; k < N; ++k) {
                tiles[k].emplace(*channels[k], index);
                samples[k] = tiles[k]->template samples<T>();
            }
            const auto countPixel = [&](int i) {
                std::array<T, N> v;
                for (int k = 0; k < N; ++k) {
                    v[k] = value(samples[k][i]);
                    ++(*bins[k])[binOf(v[k])];
                }
                if constexpr (N >= 3)
                    if (lum)
                        ++(*lum)[luminosityBin(v[0], v[1], v[2])];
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
void count(const std::array<const DataChannel*, N>& channels, const std::array<std::vector<int>*, N>& bins,
           std::vector<int>* lum, const DataChannel* mask, bool invert, ProgressData* progress) {
    const ChannelType type = channels[0]->type();
    for (const DataChannel* channel : channels)
        if (channel->type() != type || channel->size() != channels[0]->size())
            return;
    if (mask && mask->size() != channels[0]->size())
        return;
    dispatchCounted(type, [&]<class T>() {
        if (!mask)
            countTiles<T, NoMask, N>(channels, bins, lum, mask, invert, progress);
        else
            dispatchCounted(mask->type(),
                            [&]<class M>() { countTiles<T, M, N>(channels, bins, lum, mask, invert, progress); });
    });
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
}

HistogramData::Statistic& HistogramData::statistic(Channel id, ChannelType type) {
    auto found = std::find_if(m_stats.begin(), m_stats.end(), [id](const Statistic& s) { return s.id == id; });
    if (found == m_stats.end()) {
        m_stats.emplace_back().SetId(id);
        found = m_stats.end() - 1;
    }
    found->Resize(type);
    return *found;
}

const HistogramData::Statistic& HistogramData::GetByChannelId(Channel id) const {
    static const Statistic empty;
    const auto found = std::find_if(m_stats.begin(), m_stats.end(), [id](const Statistic& s) { return s.id == id; });
    return found == m_stats.end() ? empty : *found;
}

void HistogramData::Validate(const PixelPlane& plane, ProgressData* progress) {
    if (!m_rebuild)
        return;
    std::erase_if(m_stats, [this](const Statistic& s) { return !m_channels.hasChannel(s.id); });
    ChannelSet requested = m_channels;
    requested.remove(composite);
    requested.remove(luminosity);
    requested &= plane.channelSet();
    for (Channel id : requested)
        statistic(id, plane.channelType(id));
    const ChannelSet colour = requested.filter(ChannelFilter::Color);
    const ChannelType colourType = colour.empty() ? ChannelType::UInt8 : plane.channelType(colour.first());
    const bool wantsLuminosity = m_channels.hasChannel(luminosity), wantsComposite = m_channels.hasChannel(composite);
    if (wantsLuminosity)
        statistic(luminosity, colourType);
    if (wantsComposite)
        statistic(composite, colourType);
    const ColorSpace space = colour.colorSpace();
    const ChannelSet lumSet =
        wantsLuminosity && (space == ColorSpace::RGB || space == ColorSpace::CMYK) ? colour : ChannelSet();
    const ChannelSet simpleSet = requested - lumSet;

    const ProgressDataIsolation range(progress);
    const DataChannel* mask = plane.channelReadOnly(Channel::Alpha);
    const int passes = simpleSet.count() + (lumSet.empty() ? 0 : 1);
    const double share = passes > 0 ? 1.0 / passes : 1.0;
    const auto binsOf = [this](Channel id) {
        return &std::find_if(m_stats.begin(), m_stats.end(), [id](const Statistic& s) { return s.id == id; })->bins;
    };
    for (Channel id : simpleSet) {
        nextStep(progress, share);
        count<1>({plane.channelReadOnly(id)}, {binsOf(id)}, nullptr, id == Channel::Alpha ? nullptr : mask, false,
                 progress);
        if (stopRequested(progress))
            return;
    }
    if (!lumSet.empty()) {
        nextStep(progress, share);
        const ChannelList list(lumSet);
        std::vector<int>* lum = binsOf(luminosity);
        if (lumSet.count() == 3)
            count<3>({plane.channelReadOnly(list[0]), plane.channelReadOnly(list[1]), plane.channelReadOnly(list[2])},
                     {binsOf(list[0]), binsOf(list[1]), binsOf(list[2])}, lum, mask, false, progress);
        else
            count<4>({plane.channelReadOnly(list[0]), plane.channelReadOnly(list[1]), plane.channelReadOnly(list[2]),
                      plane.channelReadOnly(list[3])},
                     {binsOf(list[0]), binsOf(list[1]), binsOf(list[2]), binsOf(list[3])}, lum, mask,
                     space == ColorSpace::CMYK, progress);
        if (stopRequested(progress))
            return;
    }
    if (wantsComposite) {
        // The sum of the colour channels only: Alpha has bins, but no part in the composite.
        std::vector<int>& sum = *binsOf(composite);
        for (const Statistic& stat : m_stats)
            if (colour.hasChannel(stat.id) && stat.bins.size() == sum.size())
                for (std::size_t i = 0; i < sum.size(); ++i)
                    sum[i] += stat.bins[i];
    }
    for (Statistic& stat : m_stats)
        stat.Changed();
    m_rebuild = false;
}

void HistogramData::Validate(const DataChannel& channel, ProgressData* progress) {
    if (!m_rebuild || m_channels.empty())
        return;
    const Channel id = m_channels.first();
    Statistic& stat = statistic(id, channel.type());
    const ProgressDataIsolation range(progress);
    count<1>({&channel}, {&stat.bins}, nullptr, nullptr, false, progress);
    stat.Changed();
    if (!stopRequested(progress))
        m_rebuild = false;
}

} // namespace Nirax::DataStorage
