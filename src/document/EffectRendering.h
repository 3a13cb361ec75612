// What the layer-effect renderers share: the shift of the shadows and the satin, the level mapping of the shadows and
// glows, the soft silhouette they all build from a layer's alpha, the colour fills and the walk over blocks of at most
// 1024 x 1024 pixels. Everything runs on the compositing thread, on its arguments and the pass's scratch buffers.
#pragma once

#include "datastorage/color/ColorExchange.h"
#include "datastorage/planes/PixelPlane.h"
#include "datastorage/tiles/TileGrid.h"
#include "datastorage/transfer/Transfer.h"
#include "document/BufferMgr.h"

#include <array>
#include <atomic>

namespace Nirax::Document {
struct EmbossParams;
}

namespace Nirax::Document::Detail {

using StopRef = const std::atomic<int>&;

inline bool stopped(StopRef stop) {
    return stop.load(std::memory_order_relaxed) != 0;
}

/// A length of the stored record at a level of `scale`: rounded half away from zero when the scale is not 1, and in
/// either case kept in the range the panels offer, so that no stored value can overflow a buffer or a region.
int levelLength(int value, float scale, int low, int high);

/// The offset of a shadow or satin: the angle turned to radians in single precision, the products truncated. Rows
/// count downward, so 45 degrees and 10 pixels give (7, 7), and 90 degrees (0, 9).
IPoint effectOffset(int angle, int distance);

/// Every rectangle grown by `by` on each side.
inline IRect grown(const IRect& rect, int by) {
    return rect.adjusted(-by, -by, by, by);
}

/// Grown by `by`, then clipped to `clip` when the grown rectangle is not empty.
IRect grownWithin(const IRect& rect, int by, const IRect& clip);

/// What a blur of `sigma` over `rect` reads, on whole tiles (whose uniformity it also looks at), within `plane`: the
/// whole scratch plane, which may be larger than the raster the blur is bounded by.
IRect blurFootprint(const IRect& rect, float sigma, const IRect& plane);

/// Joins `need` (clipped to `bounds`) to `source`, as ExpandSourceBounds does.
void joinSource(IRect need, const IRect& bounds, IRect& source);

/// The colour converted to one pixel of the result's colour channels (Alpha left out unless `withAlpha`), filled over
/// the area.
void fillColour(DataStorage::PixelPlane& result, const IRegion& area, const DataStorage::ColorExchange& colour,
                bool withAlpha = false);
/// Every channel of the result set to 0 over the area.
void clearAll(DataStorage::PixelPlane& result, const IRegion& area);
/// Only the result's Alpha set to 0 over the area.
void clearAlpha(DataStorage::PixelPlane& result, const IRegion& area);

/// The relief's mix over the area, from the blurred highlight (A) and shadow (B) amounts of `amounts`: the colours of
/// the stronger one written into the result's colour channels everywhere, the alpha amounts into A, and then, when not
/// stopped, A copied into the result's Alpha.
void mixRelief(DataStorage::PixelPlane& result, DataStorage::PixelPlane& amounts, const IRegion& area,
               const EmbossParams& params, StopRef stop, BufferMgr& buffers);

/// The level mapping of the shadows and glows, on float coverage: above the threshold 0.01 the value is pushed towards
/// 1 by `fraction`; the inner form first turns the value into 1 - value.
enum class Choke { Outer, Inner };
float choked(float value, float fraction, Choke kind);
/// Maps a float channel in place over the region; uniform whole tiles are mapped once.
void applyChoke(DataStorage::DataChannel& channel, const IRegion& region, float fraction, Choke kind);

/// The soft silhouette of the shadows and glows: the layer's alpha as float coverage in the scratch plane "tmp_pp",
/// moved by `offset`, blurred with sigma size / 3 and choked, for the landing area. The plane may be larger than asked
/// and hold an earlier render's samples: every sample that the blur reads is written first.
class SoftMask {
public:
    /// False when stopped. `landing` is in the result's coordinates.
    bool render(const DataStorage::DataChannel& alpha, const IRegion& landing, IPoint offset, int size, float fraction,
                Choke kind, StopRef stop, BufferMgr& buffers);
    /// Writes the coverage into the result's Alpha over the landing area.
    void writeAlpha(DataStorage::PixelPlane& result) const;

private:
    DataStorage::DataChannel* m_buffer = nullptr;
    IRegion m_target; // the landing area in the buffer's coordinates
    IPoint m_origin;  // where the buffer's origin lands in the result
};

/// The blocks of a working rectangle: nearly equal, at most `maxSide` on a side, row by row.
struct BlockGrid {
    static constexpr int maxSide = 1024;

    explicit BlockGrid(const IRect& work);
    /// Calls visit(block) for each; false when stopped (polled before each block) or when `visit` returns false.
    template <class Visit>
    bool walk(StopRef stop, Visit visit) const {
        if (m_work.isEmpty())
            return true;
        for (int y = m_work.top; y < m_work.bottom; y += m_height)
            for (int x = m_work.left; x < m_work.right; x += m_width) {
                if (stopped(stop))
                    return false;
                if (!visit(IRect(x, y, std::min(x + m_width, m_work.right), std::min(y + m_height, m_work.bottom))))
                    return false;
            }
        return true;
    }

    int blockWidth() const { return m_width; }
    int blockHeight() const { return m_height; }

private:
    IRect m_work;
    int m_width = 1024;
    int m_height = 1024;
};

/// The full scale of a sample type: 255, 65535 or 1.
template <class T>
constexpr float fullScale() {
    if constexpr (std::is_same_v<T, unsigned char>)
        return 255.0f;
    else if constexpr (std::is_same_v<T, unsigned short>)
        return 65535.0f;
    else
        return 1.0f;
}

template <class T>
constexpr DataStorage::ChannelType channelTypeOf() {
    if constexpr (std::is_same_v<T, unsigned char>)
        return DataStorage::ChannelType::UInt8;
    else if constexpr (std::is_same_v<T, unsigned short>)
        return DataStorage::ChannelType::UInt16;
    else
        return DataStorage::ChannelType::Float;
}

/// Calls render(T()) for the three sample types that effects render; false for any other.
template <class Render>
bool withEffectType(DataStorage::ChannelType type, Render render) {
    switch (type) {
    case DataStorage::ChannelType::UInt8: render((unsigned char)0); return true;
    case DataStorage::ChannelType::UInt16: render((unsigned short)0); return true;
    case DataStorage::ChannelType::Float: render(0.0f); return true;
    default: return false;
    }
}

/// Writes combine(a, b) over `a` for every sample of `region` inside `a`, `b` lying on the same tile grid; a whole
/// tile that is one value in both channels is filled at once.
template <class T, class Combine>
void combineInPlace(DataStorage::DataChannel& a, const DataStorage::DataChannel& b, const IRegion& region,
                    Combine combine) {
    using namespace DataStorage;
    std::array<T, tileSamples> first, second;
    for (const IRect& rect : region)
        for (const TilePiece& piece : TileRange(rect & a.rect())) {
            const int index = a.tileIndex(piece.tile);
            T va{}, vb{};
            if (piece.isWholeTile() && a.isTileMonotone(index, &va) && b.isTileMonotone(index, &vb)) {
                const T value = combine(va, vb);
                a.tileFill(index, &value);
                continue;
            }
            const std::ptrdiff_t stride = piece.rect.width() * std::ptrdiff_t(sizeof(T));
            getData(a, piece.rect, first.data(), stride);
            getData(b, piece.rect, second.data(), stride);
            for (std::size_t i = 0, n = std::size_t(piece.rect.area()); i < n; ++i)
                first[i] = combine(first[i], second[i]);
            setData(a, piece.rect, first.data(), stride);
        }
}

} // namespace Nirax::Document::Detail
