// What the point adjustments share: the sample types they run on, the clamping of float samples into their tables,
// and one walk that maps a channel's samples over a region tile by tile. A uniform source tile is mapped once and
// filled, so flat areas cost one lookup.
#pragma once

#include "base/Progress.h"
#include "base/Region.h"
#include "datastorage/planes/PixelPlane.h"
#include "datastorage/pyramids/ChannelsDirty.h"
#include "datastorage/tiles/TileGrid.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <optional>

namespace Nirax::Document::Detail {

template <class T>
struct SampleOf;
template <>
struct SampleOf<std::uint8_t> {
    static constexpr DataStorage::ChannelType type = DataStorage::ChannelType::UInt8;
    static constexpr int max = 255;
};
template <>
struct SampleOf<std::uint16_t> {
    static constexpr DataStorage::ChannelType type = DataStorage::ChannelType::UInt16;
    static constexpr int max = 65535;
};
template <>
struct SampleOf<float> {
    static constexpr DataStorage::ChannelType type = DataStorage::ChannelType::Float;
    static constexpr int max = 1;
};

/// A float sample inside 0..1; NaN becomes 0.
inline float unitSample(float v) {
    return v >= 0.0f ? (v <= 1.0f ? v : 1.0f) : 0.0f;
}

/// Calls `work.template operator()<T>()` for the three sample types that adjustments run on; false for any other.
template <class Work>
bool dispatchSampleType(DataStorage::ChannelType type, Work&& work) {
    switch (type) {
    case DataStorage::ChannelType::UInt8: work.template operator()<std::uint8_t>(); return true;
    case DataStorage::ChannelType::UInt16: work.template operator()<std::uint16_t>(); return true;
    case DataStorage::ChannelType::Float: work.template operator()<float>(); return true;
    default: return false;
    }
}

/// Maps `source` into `target` over `region` (both of one size and type T; they may be one channel).
/// `rows(const T* in, T* out, int count)` maps one run of samples. False when the progress record asks to stop.
/// A uniform tile is filled from one mapped sample; with `constant` (a rule whose result does not depend on its
/// input) every tile is.
template <class T, class Rows>
bool mapChannel(const DataStorage::DataChannel& source, DataStorage::DataChannel& target, const IRegion& region,
                Rows&& rows, DataStorage::ProgressData* progress = nullptr, bool constant = false) {
    using namespace DataStorage;
    if (source.size() != target.size())
        return true;
    const bool inPlace = &source == &target;
    for (const IRect& rect : region) {
        const IRect clipped = rect & target.rect();
        for (const TilePiece& piece : TileRange(clipped)) {
            const int index = target.tileIndex(piece.tile);
            SampleValue uniform;
            if (constant || source.isTileMonotone(index, uniform.bytes)) {
                T value = *reinterpret_cast<const T*>(uniform.bytes), mapped;
                rows(&value, &mapped, 1);
                if (piece.isWholeTile()) {
                    target.tileFill(index, &mapped);
                } else {
                    const DataChannel::TileReadWrite out(target, index);
                    out.fill(piece.rect, &mapped);
                }
                continue;
            }
            const int width = piece.rect.width(), first = piece.firstSample();
            const DataChannel::TileReadWrite out(target, index);
            T* to = out.samples<T>() + first;
            if (inPlace) {
                for (int y = piece.rect.top; y < piece.rect.bottom; ++y, to += tileSide)
                    rows(to, to, width);
            } else {
                const DataChannel::TileReadOnly in(source, index);
                const T* from = in.samples<T>() + first;
                for (int y = piece.rect.top; y < piece.rect.bottom; ++y, from += tileSide, to += tileSide)
                    rows(from, to, width);
            }
        }
        if (!countStep(progress))
            return false;
    }
    return true;
}

/// The same walk over N channels at once, for rules that read several channels of a pixel: `pixels(in, out, count)`
/// gets one row pointer a channel. A source channel that is its target is read where it is written.
template <class T, std::size_t N, class Pixels>
bool mapPixels(const std::array<const DataStorage::DataChannel*, N>& sources,
               const std::array<DataStorage::DataChannel*, N>& targets, const IRegion& region, Pixels&& pixels,
               DataStorage::ProgressData* progress = nullptr) {
    using namespace DataStorage;
    for (std::size_t k = 0; k < N; ++k)
        if (sources[k]->size() != targets[0]->size() || targets[k]->size() != targets[0]->size())
            return true;
    for (const IRect& rect : region) {
        const IRect clipped = rect & targets[0]->rect();
        for (const TilePiece& piece : TileRange(clipped)) {
            const int index = targets[0]->tileIndex(piece.tile), first = piece.firstSample();
            std::array<std::optional<DataChannel::TileReadOnly>, N> reads;
            std::array<std::optional<DataChannel::TileReadWrite>, N> writes;
            std::array<const T*, N> in;
            std::array<T*, N> out;
            for (std::size_t k = 0; k < N; ++k) {
                out[k] = writes[k].emplace(*targets[k], index).template samples<T>() + first;
                if (sources[k] == targets[k]) {
                    in[k] = out[k];
                } else {
                    in[k] = reads[k].emplace(*sources[k], index).template samples<T>() + first;
                }
            }
            for (int y = piece.rect.top; y < piece.rect.bottom; ++y) {
                pixels(in.data(), out.data(), piece.rect.width());
                for (std::size_t k = 0; k < N; ++k) {
                    in[k] += tileSide;
                    out[k] += tileSide;
                }
            }
        }
        if (!countStep(progress))
            return false;
    }
    return true;
}

/// The share of a region's work that one of its rectangles carries: area(rect) / area(region), 0 for an empty region.
inline double areaShare(const IRect& rect, const IRegion& region) {
    const double whole = double(region.area());
    return whole > 0 ? double(rect.area()) / whole : 0.0;
}

/// Runs `walk(piece, progress)` over the region clipped to `bounds` one tile at a time, in a nested range with a step
/// a tile; the walk counts the step. False when the record asks to stop, which it does after the tile in hand.
template <class Walk>
bool tileByTile(const IRegion& region, const IRect& bounds, DataStorage::ProgressData* progress, Walk&& walk) {
    using namespace DataStorage;
    int tiles = 0;
    for (const IRect& rect : region)
        tiles += TileRange(rect & bounds).count();
    const ProgressDataIsolation range(progress);
    setEstimate(progress, tiles);
    for (const IRect& rect : region)
        for (const TilePiece& piece : TileRange(rect & bounds))
            if (!walk(IRegion(piece.rect), progress))
                return false;
    return true;
}

/// Copies the channels of `channels` from source to destination over their dirty regions; nothing when the two
/// planes are one.
void copyUnprocessed(const DataStorage::PixelPlane& source, DataStorage::PixelPlane& destination,
                     const DataStorage::ChannelsDirty& dirty, const DataStorage::ChannelSet& channels);

/// The channel of the destination, writable without losing the samples outside the region, and its source.
struct ChannelPair {
    const DataStorage::DataChannel* from = nullptr;
    DataStorage::DataChannel* to = nullptr;
    explicit operator bool() const { return from && to; }
};
ChannelPair channelPair(const DataStorage::PixelPlane& source, DataStorage::PixelPlane& destination,
                        DataStorage::Channel channel);

} // namespace Nirax::Document::Detail
