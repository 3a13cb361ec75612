#include "datastorage/resample/Rescale.h"

#include "datastorage/resample/FilterLines.h"
#include "datastorage/resample/RescaleSteps.h"
#include "datastorage/transfer/ChannelTransfer.h"

#include "base/Parallel.h"

#include <atomic>
#include <mutex>
#include <span>
#include <tuple>

namespace Nirax::DataStorage {
namespace {

/// The share of the progress that a reduction ahead of the filter gets, where one side shrinks below half.
constexpr double reductionShare = 0.25;

/// The source samples of one target column or row. They may reach beyond the source, whose edges repeat.
template <class Filter>
struct RescaleWeights {
    std::array<float, Filter::taps> weight;
    int first;
};

template <class Filter>
std::vector<RescaleWeights<Filter>> weightTable(int sourceLength, int targetLength) {
    std::vector<RescaleWeights<Filter>> table(targetLength);
    for (int i = 0; i < targetLength; ++i) {
        const float position = std::max(0.0f, (float(i) + 0.5f) * float(sourceLength) / float(targetLength) - 0.5f);
        const int whole = std::min(truncateTo(position), sourceLength - 1);
        table[i] = {Filter::weights(position - float(whole)), whole + firstTap<Filter>};
    }
    return table;
}

/// A separable filter between two sizes. Each target row is filtered down into one line of floats, and that line
/// across, so a strip of the target needs only the source rows behind it. The source is read from its tiles in place;
/// a strip goes into the target once all of its rows are done, so that one cut short by a stop leaves the target as it
/// was.
template <class Filter>
class StripFilter {
public:
    StripFilter(ISize source, ISize target, bool clamp)
        : m_rows(weightTable<Filter>(source.height, target.height)), m_clamp(clamp) {
        const std::vector<RescaleWeights<Filter>> columns = weightTable<Filter>(source.width, target.width);
        m_firstColumns.reserve(columns.size());
        m_columnWeights.resize(columns.size() * taps);
        for (std::size_t i = 0; i < columns.size(); ++i) {
            m_firstColumns.push_back(columns[i].first);
            for (int tap = 0; tap < taps; ++tap)
                m_columnWeights[tap * columns.size() + i] = columns[i].weight[tap];
        }
    }

    /// Every channel of the source into the target's, in strips of a row of tiles on all cores. Each target row counts
    /// a step for each pass, the filtering down and the filtering across, and looks at the stop flag before each.
    bool run(const PixelPlane& source, PixelPlane& target, ProgressData* progress) const {
        // A target channel is taken for writing when its first strip starts, so that one that a stop keeps from being
        // reached keeps its samples even where the plane shares it.
        struct Channels {
            Channel id;
            const DataChannel* from;
            DataChannel* to = nullptr;
            std::once_flag taken;
        };
        const ChannelSet set = source.channelSet();
        std::vector<Channels> channels(std::size_t(set.count()));
        for (auto it = channels.begin(); const Channel channel : set) {
            it->id = channel;
            it++->from = source.channelReadOnly(channel);
        }
        const int count = std::ssize(channels), strips = target.tilesDown();
        setEstimate(progress, passes * target.height() * count);

        // The strips of a channel may start while the last of the channel before still run. Those then pay no heed to
        // a stop, so that a stop leaves every channel ahead of the one it cuts whole.
        std::atomic<int> latest = 0;
        std::vector<Scratch> scratch(idealThreadCount());
        parallelForWorkers(count * strips, [&](int piece, int worker) {
            const int channel = piece / strips;
            for (int seen = latest; seen < channel && !latest.compare_exchange_weak(seen, channel);) {
            }
            const auto cut = [&] { return stopRequested(progress) && latest == channel; };
            if (cut())
                return;
            Channels& pair = channels[std::size_t(channel)];
            std::call_once(pair.taken, [&] { pair.to = target.channelWriteOnly(pair.id); });
            withPictureType(pair.from->type(), [&]<class T>(T) {
                filterStrip<T>(*pair.from, *pair.to, piece % strips * tileSide, scratch[worker], progress, cut);
                return true;
            });
        });
        return !stopRequested(progress);
    }

private:
    static constexpr int taps = Filter::taps;
    static constexpr int padding = taps / 2;
    static constexpr int passes = 2;

    using Reader = DataChannel::TileReadOnly;

    struct Scratch {
        std::vector<Reader> sourceTiles;
        std::tuple<std::vector<const std::uint8_t*>, std::vector<const std::uint16_t*>, std::vector<const float*>> rows;
        std::tuple<std::vector<std::uint8_t>, std::vector<std::uint16_t>, std::vector<float>> strip;
        std::vector<float> line, sums;
    };

    template <class T, class Cut>
    void filterStrip(const DataChannel& source, DataChannel& target, int top, Scratch& scratch, ProgressData* progress,
                     const Cut& cut) const {
        const int bottom = std::min(top + tileSide, target.height());
        const int height = source.height(), across = source.tilesAcross();
        const int firstTileRow = tileOf(std::clamp(m_rows[top].first, 0, height - 1));
        const int lastTileRow = tileOf(std::clamp(m_rows[bottom - 1].first + taps - 1, 0, height - 1));
        openSources(source, firstTileRow, lastTileRow, scratch.sourceTiles);
        std::vector<const T*>& rows = std::get<std::vector<const T*>>(scratch.rows);
        rows.resize(std::size_t(taps) * across);
        std::vector<T>& strip = std::get<std::vector<T>>(scratch.strip);
        strip.resize(std::size_t(tileSide) * target.width());
        scratch.line.resize(std::size_t(source.width()) + 2 * padding);
        scratch.sums.resize(m_firstColumns.size());

        const auto step = [&] {
            if (cut())
                return false;
            countStep(progress);
            return true;
        };
        float* line = scratch.line.data() + padding;
        int y = top;
        for (; y < bottom; ++y) {
            for (int tap = 0; tap < taps; ++tap) {
                const int row = std::clamp(m_rows[y].first + tap, 0, height - 1);
                const Reader* tiles = &scratch.sourceTiles[std::size_t(tileOf(row) - firstTileRow) * across];
                for (int column = 0; column < across; ++column)
                    rows[tap * across + column] = tiles[column].samples<T>() + withinTile(row) * tileSide;
            }
            fetchAhead<T>(scratch.sourceTiles, firstTileRow, across, rowAhead(y, bottom, height));
            filterDown(std::span<const T* const>(rows), m_rows[y].weight, source.width(), line);
            if (!step())
                break;
            std::fill_n(line - padding, padding, line[0]);
            std::fill_n(line + source.width(), padding, line[source.width() - 1]);
            filterAcross(line, m_firstColumns, m_columnWeights.data(), taps, scratch.sums.data());
            store<T>(scratch.sums, strip.data() + std::ptrdiff_t(withinTile(y)) * target.width());
            if (!step())
                break;
        }
        scratch.sourceTiles.clear();
        if (y == bottom)
            setData(target, IRect(0, top, target.width(), bottom), strip.data(),
                    std::ptrdiff_t(target.width()) * std::ptrdiff_t(sizeof(T)));
    }

    // The row of each tile lies a page away from the next, a walk that the processor does not foresee, so the last row
    // that a later target row needs is fetched while this one is filtered.
    int rowAhead(int y, int bottom, int height) const {
        constexpr int distance = 2;
        return std::clamp(m_rows[std::min(y + distance, bottom - 1)].first + taps - 1, 0, height - 1);
    }

    template <class T>
    static void fetchAhead(const std::vector<Reader>& sourceTiles, int firstTileRow, int across, int row) {
        constexpr int cacheLine = 64, forReading = 0, keep = 3;
        const Reader* tiles = &sourceTiles[std::size_t(tileOf(row) - firstTileRow) * across];
        for (int column = 0; column < across; ++column)
            for (std::size_t offset = 0; offset < tileSide * sizeof(T); offset += cacheLine)
                __builtin_prefetch(tiles[column].data(withinTile(row) * tileSide) + offset, forReading, keep);
    }

    static void openSources(const DataChannel& source, int firstTileRow, int lastTileRow, std::vector<Reader>& tiles) {
        for (int index = firstTileRow * source.tilesAcross(); index < (lastTileRow + 1) * source.tilesAcross(); ++index)
            tiles.emplace_back(source, index);
    }

    template <class T>
    void store(std::span<const float> sums, T* samples) const {
        if constexpr (std::is_integral_v<T>)
            storeSums(sums, samples);
        else
            std::ranges::transform(sums, samples, [clamp = m_clamp](float sum) { return toSample<T>(sum, clamp); });
    }

    std::vector<RescaleWeights<Filter>> m_rows;
    std::vector<std::int32_t> m_firstColumns;
    std::vector<float> m_columnWeights; // all columns' weights of tap 0, then those of tap 1, and so on
    bool m_clamp;
};

template <class Filter>
bool filterChannels(const PixelPlane& source, PixelPlane& target, ProgressData* progress, bool clamp) {
    return StripFilter<Filter>(source.size(), target.size(), clamp).run(source, target, progress);
}

/// `source` is a copy, so that it may be the target's own plane.
template <class Filter>
bool rescale(PixelPlane source, PixelPlane& target, ProgressData* progress, bool clamp) {
    if (!Private::canRescale(source, target))
        return false;
    const ProgressDataIsolation range(progress);
    for (Channel filled : source.channelSet() - Private::fillUniformChannels(source, target))
        source.dropChannel(filled);
    if (source.channelCount() == 0)
        return true;

    const ISize from = source.size(), to = target.size();
    const ISize box{std::max(1, from.width / to.width), std::max(1, from.height / to.height)};
    if (box == ISize{1, 1})
        return filterChannels<Filter>(source, target, progress, clamp);

    const ISize reducedSize{divideRoundingUp(from.width, box.width), divideRoundingUp(from.height, box.height)};
    if (reducedSize == to)
        return Private::reduceChannels(source, target, box, progress);
    if (source.rect().contains(target.rect()))
        return rescaleSumming(source, target, progress, clamp);

    // One side shrinks to half or less while the other grows.
    PixelPlane reduced = source;
    reduced.resize(reducedSize, false);
    const bool belowHalf = to.width < from.width / 2 || to.height < from.height / 2;
    const double share = belowHalf ? reductionShare : 0;
    nextStep(progress, share);
    if (!rescaleSumming(source, reduced, progress, clamp))
        return false;
    nextStep(progress, 1 - share);
    return filterChannels<Filter>(reduced, target, progress, clamp);
}

} // namespace

bool rescaleBSpline(const PixelPlane& source, PixelPlane& target, ProgressData* progress, bool clamp) {
    return rescale<CubicFilter>(source, target, progress, clamp);
}

bool rescaleLanczos(const PixelPlane& source, PixelPlane& target, ProgressData* progress, bool clamp) {
    return rescale<LanczosFilter>(source, target, progress, clamp);
}

bool rescaleLanczos(const DataPyramid& source, PixelPlane& target, ProgressData* progress, bool clamp) {
    return rescaleLanczos(PixelPlane(source), target, progress, clamp);
}

} // namespace Nirax::DataStorage
