// Scaling at any ratio, by the nearest sample or by weights over its neighbours. Positions are single precision.
#include "datastorage/pyramids/ScaleMethods.h"
#include "datastorage/resample/Filters.h"
#include "datastorage/resample/SampleBlock.h"

namespace Nirax::DataStorage::Private {
namespace {

/// How the coordinates of one direction go from the target rectangle to the source rectangle.
struct Axis {
    int targetStart, targetLength;
    int sourceStart, sourceLength;

    /// Where the centre of a target sample lies, in samples from the start of the source rectangle.
    float position(int target) const {
        return (float(target - targetStart) + 0.5f) * (float(sourceLength) / float(targetLength)) - 0.5f;
    }
    int nearest(int target) const { return sourceStart + roundTo(position(target)); }

    /// The source samples behind the edge between two target samples, rounded down or up.
    int before(int edge) const { return sourceStart + int(scaled(edge) / targetLength); }
    int after(int edge) const { return sourceStart + int(divideRoundingUp<std::int64_t>(scaled(edge), targetLength)); }
    std::int64_t scaled(int edge) const { return std::int64_t(edge - targetStart) * sourceLength; }
};

Axis columnsOf(const ScaleJob& job) {
    return {job.targetRect.left, job.targetRect.width(), job.sourceRect.left, job.sourceRect.width()};
}

Axis rowsOf(const ScaleJob& job) {
    return {job.targetRect.top, job.targetRect.height(), job.sourceRect.top, job.sourceRect.height()};
}

/// Fills the pieces of the target whose source area holds one value, and has the others computed.
template <class T, class Compute>
void forEachPiece(const ScaleJob& job, Compute compute) {
    const Axis columns = columnsOf(job), rows = rowsOf(job);
    for (const TilePiece& piece : TileRange(job.targetRect & job.target.rect())) {
        const IRect area(columns.before(piece.rect.left), rows.before(piece.rect.top), columns.after(piece.rect.right),
                         rows.after(piece.rect.bottom));
        if (!area.intersects(job.source.rect()))
            continue;
        if (T value; job.source.rect().contains(area) && job.source.isMonotone(area, &value))
            job.target.fillRect(piece.rect, &value);
        else
            compute(piece, area);
    }
}

template <class T>
void pickNearest(const ScaleJob& job) {
    const Axis columns = columnsOf(job), rows = rowsOf(job);
    const IRect readable = job.sourceRect & job.source.rect();
    DataChannel::TileReadOnly in(&job.source);
    forEachPiece<T>(job, [&](const TilePiece& piece, const IRect&) {
        std::array<int, tileSide> sourceColumns;
        for (int x = piece.rect.left; x < piece.rect.right; ++x)
            sourceColumns[withinTile(x)] = columns.nearest(x);

        const DataChannel::TileReadWrite out(job.target, piece,
                                             DataChannel::TileReadWrite::MonotoneStrategy::FullCheck);
        for (int y = piece.rect.top; y < piece.rect.bottom; ++y) {
            const int sourceRow = rows.nearest(y);
            for (int x = piece.rect.left; x < piece.rect.right; ++x) {
                const IPoint from{sourceColumns[withinTile(x)], sourceRow};
                if (!readable.contains(from))
                    continue;
                if (const int index = job.source.tileIndex({tileOf(from.x), tileOf(from.y)}); index != in.index())
                    in.switchTo(index);
                out.samples<T>()[sampleIndex(x, y)] = in.samples<T>()[sampleIndex(from.x, from.y)];
            }
        }
    });
}

/// The source samples of one target column or row.
template <class Filter>
struct RescaleWeights {
    int index;                             ///< The sample at or before the position, in the source channel.
    std::array<int, Filter::taps> inBlock; ///< The taps in the block that was read, whose edges repeat.
    std::array<float, Filter::taps> weight;

    static RescaleWeights at(const Axis& axis, int target, int blockStart, int blockLength) {
        const float position = std::max(0.0f, axis.position(target));
        const int whole = truncateTo(position);
        RescaleWeights entry{axis.sourceStart + whole, {}, Filter::weights(position - float(whole))};
        for (int tap = 0; tap < Filter::taps; ++tap)
            entry.inBlock[tap] = std::clamp(entry.index + firstTap<Filter> + tap - blockStart, 0, blockLength - 1);
        return entry;
    }
};

/// The order and precision of these sums fix the last bit of the result.
template <class Filter, class T>
T interpolate(const SampleBlock<T>& block, const RescaleWeights<Filter>& column, const RescaleWeights<Filter>& row) {
    using Real = std::conditional_t<std::is_same_v<T, double>, double, float>;
    Real sum = 0;
    for (int j = 0; j < Filter::taps; ++j) {
        for (int i = 0; i < Filter::taps; ++i) {
            const Real sample = block.row(row.inBlock[j])[column.inBlock[i]];
            if constexpr (std::is_same_v<Filter, LinearFilter>)
                sum += sample * (column.weight[i] * row.weight[j]);
            else
                sum = float(sum + sample * column.weight[i] * row.weight[j]);
        }
    }
    if constexpr (std::is_integral_v<T>)
        return toSample<T>(sum);
    else
        return clampUnitBranchFree(T(float(sum)));
}

template <class Filter, class T>
void weighNeighbours(const ScaleJob& job) {
    using Weights = RescaleWeights<Filter>;
    const IRect readable = job.sourceRect & job.source.rect();
    SampleBlock<T> block;
    forEachPiece<T>(job, [&](const TilePiece& piece, const IRect& area) {
        const IRect reach = area.adjusted(Filter::taps / 2, Filter::taps / 2) & job.source.rect();
        block.read(job.source, reach);
        std::array<Weights, tileSide> columns;
        for (int x = piece.rect.left; x < piece.rect.right; ++x)
            columns[withinTile(x)] = Weights::at(columnsOf(job), x, reach.left, reach.width());

        const DataChannel::TileReadWrite out(job.target, piece);
        for (int y = piece.rect.top; y < piece.rect.bottom; ++y) {
            const Weights row = Weights::at(rowsOf(job), y, reach.top, reach.height());
            for (int x = piece.rect.left; x < piece.rect.right; ++x)
                if (const Weights& column = columns[withinTile(x)]; readable.contains(IPoint{column.index, row.index}))
                    out.samples<T>()[sampleIndex(x, y)] = interpolate(block, column, row);
        }
    });
}

} // namespace

void scaleNearest(const ScaleJob& job) {
    withSampleType(job.source.type(), [&]<class T>(T) { pickNearest<T>(job); });
}

void scaleBilinear(const ScaleJob& job) {
    withSampleType(job.source.type(), [&]<class T>(T) { weighNeighbours<LinearFilter, T>(job); });
}

void scaleBicubic(const ScaleJob& job) {
    withSampleType(job.source.type(), [&]<class T>(T) { weighNeighbours<CubicFilter, T>(job); });
}

} // namespace Nirax::DataStorage::Private
