// Shrinking by any ratio: each source sample is shared out among the at most four target samples that it lies under.
#include "datastorage/pyramids/DataPyramid.h"
#include "datastorage/resample/RescaleSteps.h"

namespace Nirax::DataStorage {
namespace {

/// How the source samples of one direction fall into the target's.
class Coverage {
public:
    struct Share {
        int target;
        float weight; ///< The rest goes to the next target sample.
    };

    Coverage(int sourceLength, int targetLength)
        : m_ratio(float(targetLength) / float(sourceLength)), m_targetLength(targetLength), m_shares(sourceLength) {
        for (int i = 0; i < sourceLength; ++i) {
            const float start = float(i) * m_ratio;
            const int target = truncateTo(start);
            m_shares[i] = {target, std::min(1.0f, (float(target) + 1 - start) / m_ratio)};
        }
    }

    float ratio() const { return m_ratio; }
    const Share& operator[](int source) const { return m_shares[source]; }

    /// The source samples on either side of an edge between target samples, with one to spare.
    int before(int edge) const { return int(edge * std::ssize(m_shares) / m_targetLength) - 1; }
    int after(int edge) const { return int(divideRoundingUp(edge * std::ssize(m_shares), m_targetLength)) + 1; }

private:
    float m_ratio;
    std::ptrdiff_t m_targetLength;
    std::vector<Share> m_shares;
};

/// The sums of one target tile. What belongs to its neighbours lands in a rim, which spares the loop all tests.
class TileSums {
public:
    static constexpr int rim = 2;
    static constexpr int stride = tileSide + 2 * rim;

    void clear() { m_cells.fill(0); }
    /// The place of a column or row, counted from the tile's first, that has another after it.
    static int place(int offset) { return std::clamp(offset, -rim, tileSide) + rim; }
    float* row(int offset) { return m_cells.data() + place(offset) * stride; }

private:
    std::array<float, stride * stride> m_cells;
};

class AreaSumming {
public:
    AreaSumming(ISize source, ISize target, bool clamp)
        : m_columns(source.width, target.width), m_rows(source.height, target.height), m_clamp(clamp) {}

    template <class T>
    void sumTile(const DataChannel& source, DataChannel& target, const TilePiece& piece, TileSums& sums) const {
        const IRect& rect = piece.rect;
        const IRect area(m_columns.before(rect.left), m_rows.before(rect.top), m_columns.after(rect.right),
                         m_rows.after(rect.bottom));
        sums.clear();
        for (const TilePiece& part : TileRange(area & source.rect())) {
            const DataChannel::TileReadOnly tile(source, part);
            shareOut(tile.samples<T>(), part.rect, rect.topLeft(), sums);
        }

        const float norm = m_columns.ratio() * m_rows.ratio();
        const DataChannel::TileReadWrite tile(target, piece);
        for (int y = 0; y < rect.height(); ++y)
            std::transform(sums.row(y) + TileSums::rim, sums.row(y) + TileSums::rim + rect.width(),
                           tile.samples<T>() + y * tileSide,
                           [norm, clamp = m_clamp](float sum) { return toSample<T>(sum * norm, clamp); });
    }

private:
    template <class T>
    void shareOut(const T* tile, const IRect& part, IPoint corner, TileSums& sums) const {
        for (int y = part.top; y < part.bottom; ++y) {
            float* upper = sums.row(m_rows[y].target - corner.y);
            float* lower = upper + TileSums::stride;
            const float toUpper = m_rows[y].weight, toLower = 1 - toUpper;
            for (int x = part.left; x < part.right; ++x) {
                const auto value = float(tile[sampleIndex(x, y)]);
                const float left = value * m_columns[x].weight, right = value * (1 - m_columns[x].weight);
                const int cell = TileSums::place(m_columns[x].target - corner.x);
                upper[cell] += left * toUpper;
                upper[cell + 1] += right * toUpper;
                lower[cell] += left * toLower;
                lower[cell + 1] += right * toLower;
            }
        }
    }

    Coverage m_columns;
    Coverage m_rows;
    bool m_clamp;
};

/// `source` is a copy, so that it may be the target's own plane.
template <class Target>
bool sumAreas(const PixelPlane source, Target& target, ProgressData* progress, bool clamp) {
    if (!Private::canRescale(source, target) || !source.rect().contains(target.rect()))
        return false;
    const ProgressDataIsolation range(progress);
    const ChannelSet channels = Private::fillUniformChannels(source, target);
    if (channels.empty())
        return true;

    const AreaSumming summing(source.size(), target.size(), clamp);
    const TileRange tiles(target.rect());
    setEstimate(progress, tiles.count() * channels.count());
    return std::ranges::all_of(channels, [&](Channel channel) {
        const DataChannel& from = *source.channelReadOnly(channel);
        DataChannel& to = *target.channelReadWrite(channel);
        return withPictureType(from.type(), [&]<class T>(T) {
            return Private::runPieces<TileSums>(
                tiles.count(), progress,
                [&](int number, TileSums& sums) { summing.sumTile<T>(from, to, tiles[number], sums); },
                Private::StopCheck::AfterStep);
        });
    });
}

} // namespace

bool rescaleSumming(const PixelPlane& source, PixelPlane& target, ProgressData* progress, bool clamp) {
    return sumAreas(source, target, progress, clamp);
}

bool rescaleSumming(const DataPyramid& source, PixelPlane& target, ProgressData* progress, bool clamp) {
    return sumAreas(PixelPlane(source), target, progress, clamp);
}

bool rescaleSumming(const DataPyramid& source, DataPyramid& target, ProgressData* progress, bool clamp) {
    const PixelPlane plane(source);
    const auto guard = target.lock();
    return target.baseLevel() == 0 && sumAreas(plane, target, progress, clamp);
}

} // namespace Nirax::DataStorage
