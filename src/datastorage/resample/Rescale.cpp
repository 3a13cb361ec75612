#include "datastorage/resample/Rescale.h"

#include "datastorage/resample/RescaleSteps.h"
#include "datastorage/resample/SampleBlock.h"

#include <tuple>

namespace Nirax::DataStorage {
namespace {

/// The share of the progress that a reduction ahead of the filter gets.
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
/// across, so a strip of the target needs only the source rows behind it.
template <class Filter>
class StripFilter {
public:
    StripFilter(ISize source, ISize target, bool clamp)
        : m_columns(weightTable<Filter>(source.width, target.width)),
          m_rows(weightTable<Filter>(source.height, target.height)), m_clamp(clamp) {}

    /// Every channel of the source into the target's, and a step counted for each strip of a channel, which is a row
    /// of tiles. The strips of all channels share one loop, so that no core waits at the end of each channel.
    bool run(const PixelPlane& source, PixelPlane& target, ProgressData* progress) const {
        struct Channels {
            const DataChannel* from;
            DataChannel* to;
        };
        std::vector<Channels> channels;
        for (const Channel channel : source.channelSet())
            channels.push_back({source.channelReadOnly(channel), target.channelWriteOnly(channel)});
        const int count = std::ssize(channels);
        setEstimate(progress, count * target.tilesDown());
        return Private::runPieces<AnyScratch>(
            count * target.tilesDown(), progress, [&](int piece, AnyScratch& scratch) {
                const auto& [from, to] = channels[std::size_t(piece % count)];
                withPictureType(from->type(), [&]<class T>(T) {
                    filterStrip(*from, *to, piece / count * tileSide, std::get<Scratch<T>>(scratch));
                    return true;
                });
            });
    }

private:
    static constexpr int taps = Filter::taps;
    static constexpr int padding = taps / 2;

    template <class T>
    struct Scratch {
        SampleBlock<T> in, out;
        std::vector<float> line, sums;
    };
    using AnyScratch = std::tuple<Scratch<std::uint8_t>, Scratch<std::uint16_t>, Scratch<float>>;

    template <class T>
    void filterStrip(const DataChannel& source, DataChannel& target, int top, Scratch<T>& scratch) const {
        const int bottom = std::min(top + tileSide, target.height());
        const IRect area = IRect(0, m_rows[top].first, source.width(), m_rows[bottom - 1].first + taps) & source.rect();
        scratch.in.read(source, area);
        scratch.out.resize({target.width(), bottom - top});
        scratch.line.resize(std::size_t(source.width()) + 2 * padding);
        scratch.sums.resize(target.width());

        float* line = scratch.line.data() + padding;
        for (int y = top; y < bottom; ++y) {
            filterDown(scratch.in, m_rows[y].first - area.top, m_rows[y].weight, line);
            filterAcross(line, scratch.sums.data());
            std::ranges::transform(scratch.sums, scratch.out.row(y - top),
                                   [clamp = m_clamp](float sum) { return toSample<T>(sum, clamp); });
        }
        scratch.out.write(target, {0, top});
    }

    template <class T>
    static void filterDown(const SampleBlock<T>& in, int firstRow, std::array<float, taps> weight,
                           float* __restrict line) {
        const auto [width, height] = in.size();
        std::array<const T*, taps> rows;
        for (int tap = 0; tap < taps; ++tap)
            rows[tap] = in.row(std::clamp(firstRow + tap, 0, height - 1));
        for (int x = 0; x < width; ++x) {
            float sum = 0;
            for (int tap = 0; tap < taps; ++tap)
                sum += float(rows[tap][x]) * weight[tap];
            line[x] = sum;
        }
        std::fill_n(line - padding, padding, line[0]);
        std::fill_n(line + width, padding, line[width - 1]);
    }

    void filterAcross(const float* line, float* __restrict sums) const {
        for (const RescaleWeights<Filter>& column : m_columns) {
            float sum = 0;
            for (int tap = 0; tap < taps; ++tap)
                sum += line[column.first + tap] * column.weight[tap];
            *sums++ = sum;
        }
    }

    std::vector<RescaleWeights<Filter>> m_columns;
    std::vector<RescaleWeights<Filter>> m_rows;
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
    nextStep(progress, reductionShare);
    if (!rescaleSumming(source, reduced, progress, clamp))
        return false;
    nextStep(progress, 1 - reductionShare);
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
