// The colour stroke: a band along the outline of the layer's opaque area, from the contour distance field, with
// anti-aliased edges, blurred by the smoothing, in one colour. Its combiner blends the colour at full strength and
// moves the layer's alpha towards the stroke's opacity under the band.
#include "datastorage/blur/TiledBlur.h"
#include "datastorage/tiles/TileGrid.h"
#include "datastorage/transfer/Transfer.h"
#include "document/ContourField.h"
#include "document/LayerEffects.h"

#include <cmath>

namespace Nirax::Document {

using namespace DataStorage;

namespace {

/// The stroke's plain values at one level, in the panels' ranges.
struct StrokeLevel {
    StrokeLevel(const StrokeParams& params, float scale)
        : size(Detail::levelLength(params.size, scale, 1, 200)),
          smooth(Detail::levelLength(params.smooth, scale, 0, 50)), border(std::clamp(params.border, 1, 99)),
          position(params.position),
          radius(position == int(Detail::OutlineSide::Center) ? float(size + 1) * 0.5f : float(size)),
          window(int(radius)), reach(window + smooth), margin(smooth + window + 1) {}

    int size;
    int smooth;
    int border;
    int position;
    float radius; // r
    int window;   // N
    int reach;    // d, how far a change reaches
    int margin;   // b
};

/// The coverage of one element from its squared distance and mask.
float strokeCoverage(float squared, std::uint8_t mask, const StrokeLevel& level) {
    const float r = level.radius;
    const float d = std::sqrt(squared);
    const float k = d > r - 1 ? std::max(0.0f, r - d) : 1.0f;
    const float k1 = d < 1 ? std::max(0.0f, 1 - d) : 1.0f;
    switch (level.position) {
    case int(Detail::OutlineSide::Center): return squared < r * r ? k : 0.0f;
    case int(Detail::OutlineSide::Inner):
    case int(Detail::OutlineSide::Outer):
        if (mask != Detail::OffSide)
            return squared < r * r ? k : 0.0f;
        return squared < 1 ? k1 : 0.0f;
    default: return 0.0f;
    }
}

template <class T>
void DoStroke(const IRegion& dirty, IRect& area, const DataChannel& alpha, PixelPlane& result,
              const StrokeParams& params, const StrokeLevel& level, Detail::StopRef stop, BufferMgr& buffers) {
    const IRect raster = alpha.rect();
    const int b = level.margin;
    area = Detail::grownWithin(area, b, raster);
    if (dirty.isEmpty())
        return;
    const IRegion written = dirty.adjusted(b, b) & area;              // R1
    const IRect work = (written.adjusted(b, b) & raster).BoundsBox(); // B
    const IRegion cleared = (dirty.adjusted(b, b) & raster) ^ written;
    if (work.isEmpty()) {
        // No band reaches the dirty area: what an earlier render left there goes all the same.
        if (!Detail::stopped(stop))
            Detail::clearAll(result, cleared);
        return;
    }
    PixelPlane* scratch = buffers.Get("tmp_pp", alpha.type(), raster.size(), {Channel::Alpha});
    DataChannel* coverage = scratch->channelReadWrite(Channel::Alpha);
    if (!coverage || coverage->type() != alpha.type())
        return;

    const float full = Detail::fullScale<T>();
    const typename Detail::ContourField<T>::Settings settings{level.radius, level.window,
                                                              float(level.border) * 0.01f * full, level.position};
    Detail::ContourField<T> field;
    const bool done = Detail::BlockGrid(work).walk(stop, [&](const IRect& block) {
        const IRect read = Detail::grownWithin(block, b, raster);
        if (!field.compute(alpha, read, settings, stop, buffers))
            return false;
        T* samples = field.samples();
        const float* distances = field.distances();
        const std::uint8_t* mask = field.mask();
        const int width = field.width();
        for (int y = block.top; y < block.bottom; ++y) {
            const std::size_t row = std::size_t(y - read.top) * std::size_t(width) - std::size_t(read.left);
            for (int x = block.left; x < block.right; ++x) {
                if (Detail::stopped(stop))
                    return false;
                const float c = strokeCoverage(distances[row + x], mask[row + x], level);
                samples[row + x] = std::is_floating_point_v<T> ? T(c) : T(c * full);
            }
        }
        const std::size_t first = std::size_t(block.top - read.top) * std::size_t(width) + (block.left - read.left);
        setData(*coverage, block, samples + first, std::ptrdiff_t(width) * std::ptrdiff_t(sizeof(T)));
        return true;
    });
    if (!done)
        return;

    const float sigma = float(level.smooth) / 3.0f;
    if (sigma > 0) {
        // The blur reads beyond the working rectangle, where the scratch plane holds an earlier render.
        const SampleValue zero{};
        for (const IRect& rect : IRegion(Detail::blurFootprint(work, sigma, coverage->rect())) ^ work)
            coverage->fillRect(rect, &zero);
        Bluring_CLT(coverage, coverage, {sigma, sigma}, work, raster, nullptr, true);
    }
    if (Detail::stopped(stop))
        return;
    Detail::clearAll(result, cleared);
    if (Detail::stopped(stop))
        return;
    Detail::fillColour(result, IRegion(written.BoundsBox()), params.color);
    if (Detail::stopped(stop))
        return;
    if (DataChannel* target = result.channelReadWrite(Channel::Alpha))
        copy(*target, *coverage, written, {});
}

/// The layer's alpha moved towards the opacity by the coverage: m * opacity + (1 - m) * a.
template <class T>
T strokeAlpha(T alpha, T coverage, float opacity) {
    if (coverage == T(0))
        return alpha; // exactly as it was, even where the conversion would lose a unit
    constexpr float full = Detail::fullScale<T>();
    const float s = 1.0f / full;
    const float a = float(alpha) * s;
    const float m = float(coverage) * s;
    const float value = m * opacity + (1 - m) * a;
    if constexpr (std::is_floating_point_v<T>)
        return std::clamp(value, 0.0f, 1.0f);
    else
        return T(std::min(value / s, full));
}

} // namespace

void ColorStroke::EvalLayerDirty(const IRect& bounds, const ChannelSet& channels, ChannelsDirty& dirty) const {
    const StrokeLevel level(params, 1.0f);
    const int grow = 2 * level.reach + 2;
    dirty.Include(channels, dirty.TotalDirty().adjusted(grow, grow) & bounds);
}

void ColorStroke::ExpandSourceBounds(const IRect& bounds, const IRect& target, float scale, IRect& source) const {
    const StrokeLevel level(params, scale);
    Detail::joinSource(Detail::grown(target, 4 * level.reach + 4), bounds, source);
}

void ColorStroke::ExpandResultArea(const IRect& bounds, float scale, IRect& area) const {
    area = Detail::grownWithin(area, StrokeLevel(params, scale).margin, bounds);
}

void ColorStroke::Apply(const ChannelsDirty& dirty, const DataChannel& alpha, float scale, PixelPlane& result,
                        IRect& area, const std::atomic<int>& stop, BufferMgr& buffers) const {
    const StrokeLevel level(params, scale);
    const IRegion total = dirty.TotalDirty();
    Detail::withEffectType(alpha.type(),
                           [&]<class T>(T) { DoStroke<T>(total, area, alpha, result, params, level, stop, buffers); });
}

void ColorStroke::StrokeCombiner::Apply(PixelPlane& destination, const IRegion& region, const PixelPlane& source,
                                        const IPoint& offset, const ChannelSet& channels, const DataChannel* coverage,
                                        bool coverageAtOffset) const {
    blend(destination, region, source, offset, channels, coverage, coverageAtOffset, 1.0f);
    DataChannel* alpha =
        destination.hasChannel(Channel::Alpha) ? destination.channelReadWrite(Channel::Alpha) : nullptr;
    if (!alpha || !coverage || alpha->type() != coverage->type())
        return;
    const ChannelType common = destination.channelType(Channel::None);
    if (common != alpha->type())
        return;
    Detail::withEffectType(common, [&]<class T>(T) {
        Detail::combineInPlace<T>(*alpha, *coverage, region & coverage->rect(),
                                  [opacity = OpacityCoeff()](T a, T m) { return strokeAlpha(a, m, opacity); });
    });
}

} // namespace Nirax::Document
