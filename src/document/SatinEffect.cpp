// The satin: the layer's alpha shifted forward and backward along the angle, both blurred, and the difference of the
// two as the coverage (its complement unless inverted), in one colour over the layer's own pixels.
#include "datastorage/blur/TiledBlur.h"
#include "datastorage/tiles/TileGrid.h"
#include "datastorage/transfer/Transfer.h"
#include "document/EffectRendering.h"
#include "document/LayerEffects.h"

namespace Nirax::Document {

using namespace DataStorage;

namespace {

struct SatinLevel {
    SatinLevel(const SatinParams& params, float scale)
        : offset(Detail::effectOffset(params.angle, Detail::levelLength(params.distance, scale, 0, 300))),
          size(Detail::levelLength(params.size, scale, 0, 300)) {}

    IPoint offset;
    int size;
};

IRegion satinWork(const IRegion& dirty, IPoint d, int size) {
    return (dirty | dirty.translated(-d) | dirty.translated(d)).adjusted(size, size);
}

/// |a - b|, or its complement to the full scale unless inverted; written back over `a`.
template <class T>
T satinValue(T a, T b, bool invert) {
    const T d = a > b ? T(a - b) : T(b - a);
    return invert ? d : T(Detail::fullScale<T>() - d);
}

template <class T>
void mixSatin(DataChannel& a, const DataChannel& b, const IRegion& work, bool invert) {
    std::array<T, tileSide * tileSide> first, second;
    for (const IRect& rect : work)
        for (const TilePiece& piece : TileRange(rect & a.rect())) {
            const int index = a.tileIndex(piece.tile);
            T va{}, vb{};
            if (piece.isWholeTile() && a.isTileMonotone(index, &va) && b.isTileMonotone(index, &vb)) {
                const T value = satinValue(va, vb, invert);
                a.tileFill(index, &value);
                continue;
            }
            const std::ptrdiff_t stride = piece.rect.width() * std::ptrdiff_t(sizeof(T));
            getData(a, piece.rect, first.data(), stride);
            getData(b, piece.rect, second.data(), stride);
            for (std::size_t i = 0, n = std::size_t(piece.rect.area()); i < n; ++i)
                first[i] = satinValue(first[i], second[i], invert);
            setData(a, piece.rect, first.data(), stride);
        }
}

} // namespace

void Satin::EvalLayerDirty(const IRect& bounds, const ChannelSet& channels, ChannelsDirty& dirty) const {
    const SatinLevel level(params, 1.0f);
    dirty.Include(channels.filter(ChannelFilter::Color),
                  satinWork(dirty.TotalDirty(), level.offset, level.size) & bounds);
}

void Satin::Apply(const ChannelsDirty& dirty, const DataChannel& alpha, float scale, PixelPlane& result, IRect& area,
                  const std::atomic<int>& stop, BufferMgr& buffers) const {
    if (dirty.channels().empty())
        return;
    const SatinLevel level(params, scale);
    const IPoint d = level.offset;
    const int s = level.size;
    const IRect raster = alpha.rect();
    const IRegion work = satinWork(dirty.TotalDirty() & area, d, s) & raster;
    if (work.isEmpty())
        return;
    const IRegion forward = work.translated(-d).adjusted(s, s) & raster;
    const IRegion backward = work.translated(d).adjusted(s, s) & raster;

    PixelPlane* scratch = buffers.Get("tmp_pp", alpha.type(), alpha.size(), {Channel::A, Channel::B});
    DataChannel* a = scratch->channelReadWrite(Channel::A);
    DataChannel* b = scratch->channelReadWrite(Channel::B);
    if (!a || !b || a->type() != alpha.type() || b->type() != alpha.type())
        return;
    const SampleValue zero{};
    b->fillRect(raster, &zero);
    copy(*b, alpha, forward, d);
    if (Detail::stopped(stop))
        return;
    a->fillRect(raster, &zero);
    copy(*a, alpha, backward, -d);
    if (Detail::stopped(stop))
        return;

    const bool rendered = Detail::withEffectType(alpha.type(), [&]<class T>(T) {
        const float sigma = float(s) / 3.0f;
        // The plane may be larger than the raster: the blur is told where the raster ends.
        if (s > 0)
            Bluring_CLT(scratch, scratch, {sigma, sigma}, work.BoundsBox(), {Channel::A, Channel::B}, raster, nullptr,
                        true);
        if (!Detail::stopped(stop))
            mixSatin<T>(*a, *b, work, params.invert);
    });
    if (!rendered || Detail::stopped(stop))
        return;
    Detail::fillColour(result, work, params.color);
    if (Detail::stopped(stop))
        return;
    if (DataChannel* target = result.channelReadWrite(Channel::Alpha))
        copy(*target, *a, work, {});
}

} // namespace Nirax::Document
