// One routine blurs columns of tiles and writes them as rows: applied twice, through a float channel, it has blurred
// both directions and turned the picture back.
#include "datastorage/blur/TiledBlur.h"

#include "base/Parallel.h"
#include "datastorage/blur/ExtendedBox.h"
#include "datastorage/resample/Filters.h"

#include <mutex>
#include <optional>

namespace Nirax::DataStorage {
namespace ns_cltBlur {
namespace {

constexpr int passCount = 3;
/// Beyond this, single precision no longer tells the widths of the boxes apart.
constexpr float largestSigma = 1.0e5f;

/// The two buffers between which the passes alternate. Each holds a column of whole tiles, in rows of 64 floats.
struct TB_IOData {
    std::vector<float> input;
    std::vector<float> output;
};

/// What is known of the tiles of a column without reading them.
struct TB_AuxData {
    std::vector<bool> uniform; ///< Holds one value, which is that of the tile above if that is uniform too.
    std::vector<bool> settled; ///< Uniform as far as all passes reach: the result is its value.
    std::vector<bool> deep;    ///< Settled as far as one pass reaches: nobody reads it.
    std::vector<float> values;
};

struct TB_Cache {
    TB_IOData io;
    TB_AuxData tiles;
    std::array<float, tileSide> sums;
};

/// What a blur keeps between calls on one thread: the caches of the column passes and the transposed work channel.
/// Every sample that a call reads from them it has written first, so a used scratch gives the result of a fresh one.
struct TB_Scratch {
    std::vector<TB_Cache> caches;
    DataChannel work;
    bool inUse = false;
};

/// This thread's scratch, or a fresh one while a blur further up this thread's stack holds it (a thread that waits
/// for its pieces may run another caller's).
class TB_ScratchLease {
public:
    TB_ScratchLease() : m_scratch(held().inUse ? m_own : held()) { m_scratch.inUse = true; }
    ~TB_ScratchLease() { m_scratch.inUse = false; }
    TB_ScratchLease(const TB_ScratchLease&) = delete;
    TB_ScratchLease& operator=(const TB_ScratchLease&) = delete;

    std::vector<TB_Cache>& caches() { return m_scratch.caches; }
    /// A float channel of the size. Outside its rectangle, its edge tiles stay zero as in a new one.
    DataChannel& work(const ISize& size) {
        if (m_scratch.work.size() != size)
            m_scratch.work = DataChannel(size, ChannelType::Float);
        return m_scratch.work;
    }

private:
    static TB_Scratch& held() {
        thread_local TB_Scratch scratch;
        return scratch;
    }

    TB_Scratch m_own;
    TB_Scratch& m_scratch;
};

/// Lets a stop leave the columns of a pass finished from the first on, and none beyond one that was not, while they
/// run and are written on all cores. A column written while one before it is unfinished keeps what it overwrote,
/// shared tile by tile, so that it can be put back.
class TB_ColumnOrder {
public:
    explicit TB_ColumnOrder(int columns) : m_finished(std::size_t(columns)), m_overwritten(std::size_t(columns)) {}

    /// Column `number` is finished. True when every column before it is too: a stop can no longer undo it.
    bool finished(int number) {
        const std::lock_guard lock(m_mutex);
        m_finished[std::size_t(number)] = true;
        while (m_ready < int(m_finished.size()) && m_finished[std::size_t(m_ready)])
            ++m_ready;
        return number < m_ready;
    }

    /// Keeps what a column that a stop may still undo is about to overwrite in `rect` of the target.
    void keep(int number, const DataChannel& target, const IRect& rect) {
        Overwritten& kept =
            m_overwritten[std::size_t(number)].emplace(DataChannel(rect.size(), target.type()), rect.topLeft());
        kept.samples.copy(target, rect, {});
    }

    /// Once every column has ended: puts back what the columns beyond the first unfinished one overwrote.
    void putBackBeyondTheFinished(DataChannel& target) const {
        for (int number = m_ready + 1; number < int(m_overwritten.size()); ++number)
            if (const std::optional<Overwritten>& kept = m_overwritten[std::size_t(number)])
                target.copy(kept->samples, kept->samples.rect(), kept->at);
    }

private:
    struct Overwritten {
        DataChannel samples;
        IPoint at;
    };

    std::mutex m_mutex;
    std::vector<bool> m_finished;
    int m_ready = 0; ///< The first column not finished.
    std::vector<std::optional<Overwritten>> m_overwritten;
};

template <class T>
void TB_ActuallyGetData(const DataChannel& channel, const TilePiece& piece, float* rows) {
    const DataChannel::TileReadOnly tile(channel, piece);
    std::copy_n(tile.samples<T>(), piece.rect.height() * tileSide, rows);
}

template <class T>
T resultOf(float value, bool clamp) {
    return toSample<T>(std::is_floating_point_v<T> && clamp ? clampUnit(value) : value);
}

template <class T>
void TB_ActuallySetData(DataChannel& channel, const TilePiece& piece, const float* rows, std::ptrdiff_t stride,
                        bool clamp) {
    const DataChannel::TileReadWrite tile(channel, piece);
    T* out = tile.samples<T>() + piece.firstSample();
    for (int y = 0; y < piece.rect.height(); ++y, rows += stride, out += tileSide)
        std::transform(rows, rows + piece.rect.width(), out,
                       [clamp](float value) { return resultOf<T>(value, clamp); });
}

/// Blurs the columns of `area` and writes them as rows, the area's corner at `origin`, where they lie inside `clip`.
/// The area and the origin start on tiles.
template <class In, class Out>
struct TB_VPass {
    const DataChannel& source;
    DataChannel& target;
    std::vector<TB_Cache>& caches;
    const TB_AlgData& box;
    IRect area;
    IPoint origin;
    IRect clip;
    bool clamp;
    bool keepsFinishedRun = false;

    /// Three steps for each tile of the area, one after each tile row of each pass. Every column is worked through,
    /// also one whose result lies outside the clip, so that the steps follow the work. The columns run and are written
    /// on all cores; with `keepsFinishedRun` a stop leaves only those finished from the first on.
    bool run(ProgressData* progress) const {
        const ProgressDataIsolation range(progress);
        const int columns = tilesFor(area.width());
        setEstimate(progress, columns * passCount * tileCount());
        if (stopRequested(progress))
            return false;
        if (int(caches.size()) < idealThreadCount())
            caches.resize(std::size_t(idealThreadCount()));
        TB_ColumnOrder order(columns);
        parallelForWorkers(columns, [&](int number, int worker) {
            TB_Cache& cache = caches[std::size_t(worker)];
            const IRect column = columnAt(number);
            if (stopRequested(progress) || !blurColumn(column, cache, progress))
                return;
            const IRect band = bandOf(column);
            const bool safe = order.finished(number);
            if (const IRect written = band & clip; keepsFinishedRun && !safe && !written.isEmpty())
                order.keep(number, target, written.aligned(tileSide) & target.rect());
            TB_SetData(band, cache);
        });
        if (!stopRequested(progress))
            return true;
        if (keepsFinishedRun)
            order.putBackBeyondTheFinished(target);
        return false;
    }

    IRect columnAt(int number) const {
        const int offset = number * tileSide;
        return IRect(area.left + offset, area.top, area.left + offset + tileSide, area.bottom) & area;
    }

    /// False when a stop was asked: the column's result is then incomplete.
    bool blurColumn(const IRect& column, TB_Cache& cache, ProgressData* progress) const {
        TB_GetData(column, cache);
        for (int pass = 0; pass < passCount; ++pass) {
            if (pass > 0)
                std::swap(cache.io.input, cache.io.output);
            if (!runPass(column.width(), pass == passCount - 1, cache, progress))
                return false;
        }
        return true;
    }

    int tileCount() const { return tilesFor(area.height()); }
    int transposedStride() const { return tileCount() * tileSide; }
    static float* rowsOf(std::vector<float>& buffer, int tile) {
        return buffer.data() + std::ptrdiff_t(tile) * tileSamples;
    }

    void classify(const TileRange& column, TB_AuxData& tiles) const {
        const int count = tileCount();
        for (std::vector<bool>* flags : {&tiles.uniform, &tiles.settled, &tiles.deep})
            flags->resize(count);
        tiles.values.resize(count);
        for (int tile = 0; tile < count; ++tile) {
            In value{};
            const bool holdsOneValue = source.isTileMonotone(column[tile], &value);
            tiles.values[tile] = float(value);
            tiles.uniform[tile] =
                holdsOneValue && (tile == 0 || !tiles.uniform[tile - 1] || tiles.values[tile - 1] == float(value));
        }
        ExpandMonotone(tiles.settled, tiles.uniform, count, box.totalTiles);
        // The running sum lets go of the sample just beyond its radius, so it reads one more than it weighs.
        ExpandMonotone(tiles.deep, tiles.settled, count, tilesFor(box.radius + 1));
    }

    void TB_GetData(const IRect& rect, TB_Cache& cache) const {
        const TileRange column(rect);
        classify(column, cache.tiles);
        cache.io.input.resize(std::size_t(tileCount()) * tileSamples);
        cache.io.output.resize(cache.io.input.size());
        for (int tile = 0; tile < tileCount(); ++tile) {
            if (!cache.tiles.uniform[tile])
                TB_ActuallyGetData<In>(source, column[tile], rowsOf(cache.io.input, tile));
            else if (!cache.tiles.deep[tile])
                std::fill_n(rowsOf(cache.io.input, tile), tileSamples, cache.tiles.values[tile]);
        }
    }

    /// The sums of the row above the first, with that first row repeated upward and the last downward.
    void startSums(TB_Cache& cache) const {
        const int lastRow = area.height() - 1;
        const auto add = [&](int row, float weight) {
            const float* samples = cache.io.input.data() + std::ptrdiff_t(std::min(row, lastRow)) * tileSide;
            for (int lane = 0; lane < tileSide; ++lane)
                cache.sums[lane] += samples[lane] * weight;
        };
        cache.sums.fill(0);
        add(0, float(box.radius) * box.inner + box.c1);
        const int innerRows = std::min(box.radius - 1, area.height());
        for (int row = 0; row < innerRows; ++row)
            add(row, box.inner);
        add(box.radius - 1, float(box.radius - 1 - innerRows) * box.inner + box.c1);
    }

    /// False when a stop was asked.
    bool runPass(int lanes, bool isLast, TB_Cache& cache, ProgressData* progress) const {
        const auto processTile = Check_SSEAvailable() ? TB_ProcessTile_SSE : TB_ProcessTile;
        const TB_AuxData& tiles = cache.tiles;
        if (!tiles.settled[0])
            startSums(cache);
        for (int tile = 0; tile < tileCount(); ++tile) {
            if (!tiles.settled[tile]) {
                processTile(cache.io.input.data(), cache.io.output.data(), cache.sums.data(), box, tile, area.height(),
                            lanes, tileSide, isLast ? transposedStride() : tileSide, isLast);
            } else {
                cache.sums.fill(tiles.values[tile]);
                if (!tiles.deep[tile] && !isLast)
                    std::fill_n(rowsOf(cache.io.output, tile), tileSamples, tiles.values[tile]);
            }
            if (stopRequested(progress))
                return false;
            countStep(progress);
        }
        return true;
    }

    /// Where a column's result goes: rows of the target from the origin on, of which those inside the clip are written.
    IRect bandOf(const IRect& column) const {
        return IRect({origin.x, origin.y + column.left - area.left}, column.size().transposed());
    }

    void TB_SetData(const IRect& band, const TB_Cache& cache) const {
        for (const TilePiece& piece : TileRange(band & clip)) {
            const IPoint inBand = piece.rect.topLeft() - band.topLeft();
            if (const int tile = tileOf(inBand.x); cache.tiles.settled[tile]) {
                const Out value = resultOf<Out>(cache.tiles.values[tile], clamp);
                target.fillRect(piece.rect, &value);
            } else {
                const float* rows = cache.io.output.data() + std::ptrdiff_t(inBand.y) * transposedStride() + inBand.x;
                TB_ActuallySetData<Out>(target, piece, rows, transposedStride(), clamp);
            }
        }
    }
};

/// `rect` lies inside `bounds`, which start on a tile, and both lie inside their channels.
template <class T>
bool blur(const DataChannel& source, DataChannel& target, const TB_AlgData2D& boxes, const IRect& rect,
          const IRect& bounds, ProgressData* progress, bool clamp) {
    const IRect reach = rect.adjusted(passCount * boxes.x.radius, passCount * boxes.y.radius);
    const IRect area = reach.aligned(tileSide) & bounds;
    TB_ScratchLease scratch;
    DataChannel& turned = scratch.work(area.size().transposed());
    std::vector<TB_Cache>& caches = scratch.caches();

    const ProgressDataIsolation range(progress);
    if (stopRequested(progress))
        return false;
    nextStep(progress, 0.5);
    if (!TB_VPass<T, float>{source, turned, caches, boxes.y, area, {}, turned.rect(), false}.run(progress))
        return false;
    nextStep(progress, 0.5);
    // A stop leaves the bands of rows finished from the top of the area down.
    return TB_VPass<float, T>{turned, target, caches, boxes.x, turned.rect(), area.topLeft(), rect, clamp, true}.run(
        progress);
}

float usableSigma(float sigma) {
    return std::isnan(sigma) ? 0 : std::min(std::abs(sigma), largestSigma);
}

/// Moves bounds that start inside a tile to the origin, and the result back.
bool blurOffTheGrid(const DataChannel& source, DataChannel& target, PointT<float> sigma, const IRect& rect,
                    const IRect& bounds, ProgressData* progress, bool clamp) {
    DataChannel moved(bounds.size(), source.type());
    moved.copy(source, bounds, {});
    const IRect movedRect = rect.translated(-bounds.topLeft());
    if (!Bluring_CLT(&moved, &moved, sigma, movedRect, moved.rect(), progress, clamp))
        return false;
    target.copy(moved, movedRect, rect.topLeft());
    return true;
}

} // namespace
} // namespace ns_cltBlur

bool Bluring_CLT(const DataChannel* source, DataChannel* target, PointT<float> sigma, const IRect& rect,
                 const IRect& bounds, ProgressData* progress, bool clamp) {
    using namespace ns_cltBlur;
    if (!isPictureType(source->type()) || target->type() != source->type())
        return false;
    if (sigma.x <= 0 && sigma.y <= 0) {
        if (source != target)
            target->copy(*source, rect, rect.topLeft());
        return true;
    }

    const IRect readable = bounds & source->rect();
    const IRect written = rect & readable & target->rect();
    if (written.isEmpty())
        return true;
    if (sampleIndex(readable.left, readable.top) != 0)
        return blurOffTheGrid(*source, *target, sigma, written, readable, progress, clamp);

    const TB_AlgData2D boxes(usableSigma(sigma.x), usableSigma(sigma.y), passCount);
    return withPictureType(source->type(), [&]<class T>(T) {
        return blur<T>(*source, *target, boxes, written, readable, progress, clamp);
    });
}

bool Bluring_CLT(const PixelPlane* source, PixelPlane* target, PointT<float> sigma, const IRect& rect,
                 const ChannelSet& channels, const IRect& bounds, ProgressData* progress, bool clamp) {
    const ChannelSet common = channels & source->channelSet() & target->channelSet();
    for (Channel channel : common)
        if (!isPictureType(source->channelType(channel))
            || target->channelType(channel) != source->channelType(channel))
            return false;

    const ProgressDataIsolation range(progress);
    return std::ranges::all_of(common, [&](Channel channel) {
        nextStep(progress, 1.0 / common.count());
        DataChannel* written = target->channelReadWrite(channel);
        return Bluring_CLT(source->channelReadOnly(channel), written, sigma, rect, bounds, progress, clamp);
    });
}

int BlurReach(float sigma) {
    using namespace ns_cltBlur;
    const float usable = usableSigma(sigma);
    if (!(sigma > 0))
        return 0;
    TB_AlgData box;
    TB_AlgData2D::MakeValues(usable, passCount, box);
    // The running sum reads one sample beyond each radius.
    return passCount * (box.radius + 1);
}

} // namespace Nirax::DataStorage
