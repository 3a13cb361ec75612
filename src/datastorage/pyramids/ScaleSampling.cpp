// Scaling at any ratio, by the nearest sample or by weights over its neighbours. Positions are single precision.
#include "datastorage/pyramids/ScaleMethods.h"
#include "datastorage/resample/Filters.h"
#include "datastorage/resample/SampleBlock.h"

#include <new>
#include <vector>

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

/// Copies one row of a piece from a source row. Where the row's samples all lie in one source tile, that tile is looked
/// up once; otherwise each sample is tested and the tile switched where it changes.
template <class T>
class NearestRow {
public:
    NearestRow(const ScaleJob& job, const TilePiece& piece, const Axis& columns)
        : m_readable(job.sourceRect & job.source.rect()), m_piece(piece.rect) {
        for (int x = m_piece.left; x < m_piece.right; ++x)
            m_columns[withinTile(x)] = columns.nearest(x);
        const int first = m_columns[withinTile(m_piece.left)], last = m_columns[withinTile(m_piece.right - 1)];
        m_oneTile = m_readable.left <= first && last < m_readable.right && tileOf(first) == tileOf(last);
    }

    bool reads(int sourceRow) const { return m_readable.top <= sourceRow && sourceRow < m_readable.bottom; }

    void copy(T* out, int sourceRow, DataChannel::TileReadOnly& in) const {
        const DataChannel& source = *in.channel();
        if (m_oneTile) {
            switchTo(in, source.tileIndex({tileOf(m_columns[withinTile(m_piece.left)]), tileOf(sourceRow)}));
            const T* from = in.samples<T>() + sampleIndex(0, sourceRow);
            for (int x = m_piece.left; x < m_piece.right; ++x)
                out[withinTile(x)] = from[withinTile(m_columns[withinTile(x)])];
            return;
        }
        for (int x = m_piece.left; x < m_piece.right; ++x) {
            const int column = m_columns[withinTile(x)];
            if (column < m_readable.left || column >= m_readable.right)
                continue;
            switchTo(in, source.tileIndex({tileOf(column), tileOf(sourceRow)}));
            out[withinTile(x)] = in.samples<T>()[sampleIndex(column, sourceRow)];
        }
    }

private:
    static void switchTo(DataChannel::TileReadOnly& in, int index) {
        if (index != in.index())
            in.switchTo(index);
    }

    IRect m_readable;
    IRect m_piece;
    std::array<int, tileSide> m_columns;
    bool m_oneTile;
};

template <class T>
void pickNearest(const ScaleJob& job) {
    const Axis columns = columnsOf(job), rows = rowsOf(job);
    DataChannel::TileReadOnly in(&job.source);
    forEachPiece<T>(job, [&](const TilePiece& piece, const IRect&) {
        const NearestRow<T> row(job, piece, columns);
        const DataChannel::TileReadWrite out(job.target, piece,
                                             DataChannel::TileReadWrite::MonotoneStrategy::FullCheck);
        for (int y = piece.rect.top; y < piece.rect.bottom; ++y)
            if (const int sourceRow = rows.nearest(y); row.reads(sourceRow))
                row.copy(out.samples<T>() + sampleIndex(0, y), sourceRow, in);
    });
}

/// Where a target column or row lies in the source: the sample at or before it and the weights of its taps.
template <class Filter>
struct RescaleWeights {
    int index; ///< In the source channel.
    std::array<float, Filter::taps> weight;
};

/// The weights of one direction, for the target samples that lie inside the target channel, built once per call.
template <class Filter>
class WeightTable {
public:
    WeightTable(const Axis& axis, int first, int last) : m_first(first) {
        m_entries.reserve(std::size_t(last - first));
        for (int target = first; target < last; ++target) {
            const float position = std::max(0.0f, axis.position(target));
            const int whole = truncateTo(position);
            m_entries.push_back({axis.sourceStart + whole, Filter::weights(position - float(whole))});
        }
    }

    const RescaleWeights<Filter>& operator[](int target) const { return m_entries[std::size_t(target - m_first)]; }

private:
    int m_first;
    std::vector<RescaleWeights<Filter>> m_entries;
};

/// The taps of one entry in the block that was read, whose edges repeat.
template <class Filter>
struct BlockTaps {
    std::array<int, Filter::taps> offset;
    std::array<float, Filter::taps> weight;

    static BlockTaps in(const RescaleWeights<Filter>& entry, int blockStart, int blockLength) {
        BlockTaps taps{{}, entry.weight};
        for (int tap = 0; tap < Filter::taps; ++tap)
            taps.offset[tap] = std::clamp(entry.index + firstTap<Filter> + tap - blockStart, 0, blockLength - 1);
        return taps;
    }
};

/// The order and precision of these sums fix the last bit of the result.
template <class Filter, class T>
T interpolate(const SampleBlock<T>& block, const BlockTaps<Filter>& column, const BlockTaps<Filter>& row) {
    using Real = std::conditional_t<std::is_same_v<T, double>, double, float>;
    Real sum = 0;
    for (int j = 0; j < Filter::taps; ++j) {
        const T* samples = block.row(row.offset[j]);
        for (int i = 0; i < Filter::taps; ++i) {
            const Real sample = samples[column.offset[i]];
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
    // Weight tables for a target rectangle of negative width or height cannot be allocated.
    if (job.targetRect.width() < 0 || job.targetRect.height() < 0)
        throw std::bad_array_new_length();
    const IRect written = job.targetRect & job.target.rect();
    if (written.isEmpty())
        return;
    const IRect readable = job.sourceRect & job.source.rect();
    const WeightTable<Filter> columnWeights(columnsOf(job), written.left, written.right);
    const WeightTable<Filter> rowWeights(rowsOf(job), written.top, written.bottom);
    SampleBlock<T> block;
    forEachPiece<T>(job, [&](const TilePiece& piece, const IRect& area) {
        const IRect reach = area.adjusted(Filter::taps / 2, Filter::taps / 2) & job.source.rect();
        block.read(job.source, reach);
        // The source indices grow with the target's, so the columns that are computed are one run.
        int left = piece.rect.left, right = piece.rect.right;
        const auto reads = [&](int x) {
            return readable.left <= columnWeights[x].index && columnWeights[x].index < readable.right;
        };
        while (left < right && !reads(left))
            ++left;
        while (right > left && !reads(right - 1))
            --right;
        std::array<BlockTaps<Filter>, tileSide> columns;
        for (int x = left; x < right; ++x)
            columns[withinTile(x)] = BlockTaps<Filter>::in(columnWeights[x], reach.left, reach.width());

        const DataChannel::TileReadWrite out(job.target, piece);
        for (int y = piece.rect.top; y < piece.rect.bottom; ++y) {
            const RescaleWeights<Filter>& entry = rowWeights[y];
            if (entry.index < readable.top || entry.index >= readable.bottom)
                continue;
            const BlockTaps<Filter> row = BlockTaps<Filter>::in(entry, reach.top, reach.height());
            T* samples = out.samples<T>() + sampleIndex(0, y);
            for (int x = left; x < right; ++x)
                samples[withinTile(x)] = interpolate(block, columns[withinTile(x)], row);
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
