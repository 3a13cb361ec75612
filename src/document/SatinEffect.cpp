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
            Detail::combineInPlace<T>(*a, *b, work,
                                      [invert = params.invert](T x, T y) { return satinValue(x, y, invert); });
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
