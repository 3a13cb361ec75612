// The relief kinds (emboss, bevel, scarf): the signed sub-pixel distance to the outline, its smoothed gradient, the
// shading of that surface by a light of given angle and altitude, a blur of the highlight and shadow amounts, and the
// mix of the two colours. The kinds differ only in the side of the outline the relief lies on.
#include "base/Rounding.h"
#include "datastorage/blur/TiledBlur.h"
#include "datastorage/tiles/TileGrid.h"
#include "datastorage/transfer/Transfer.h"
#include "document/ContourField.h"
#include "document/LayerEffects.h"

#include <cmath>

namespace Nirax::Document {

using namespace DataStorage;

float gauss(float x, float s) {
    return std::exp(x * x / (-2 * s * s));
}

float meanGauss(float x, float s) {
    const auto g = [s](float y) { return std::exp(-y * y / (2 * s * s)); };
    return (g(x) + g(x + 0.5f) + g(x - 0.5f)) / 3;
}

float dGauss(float x, float s) {
    return -x * gauss(x, s) / (s * s);
}

namespace {

/// The relief's plain values at one level, in the panels' ranges (depth 0 and border 0 would divide by zero).
struct EmbossLevel {
    EmbossLevel(const EmbossParams& params, float scale)
        : size(Detail::levelLength(params.size, scale, 1, 200)),
          smooth(Detail::levelLength(params.smooth, scale, 0, 50)), gradient(std::clamp(smooth, 2, 15)),
          margin(size + smooth + 2 * gradient + 1), position(params.position),
          radius(position == 1 ? float(size + 1) * 0.5f : float(size)), window(roundTo(radius)),
          border(std::clamp(params.border, 1, 99)), depth(std::clamp(params.depth, 1, 150)),
          highlight(float(std::clamp(params.hlOpacity, 0, 100)) * 0.01f),
          shadow(float(std::clamp(params.shOpacity, 0, 100)) * 0.01f) {
        constexpr float pi = 3.1415927f;
        const float a = float(params.angle) * pi / 180;
        const float e = float(90 - std::clamp(params.altitude, 0, 90)) * pi / 180;
        lx = std::cos(a) * std::sin(e);
        ly = std::sin(a) * std::sin(e);
        lz = std::cos(e);
        k = 1 / (float(depth) * 0.1f);
    }

    int size;     // z
    int smooth;   // s
    int gradient; // c
    int margin;   // b
    int position;
    float radius; // r
    int window;   // N
    int border;
    int depth;
    float highlight, shadow;
    float lx = 0, ly = 0, lz = 1, k = 1;
};

/// The gradient of `values` (P's size, row-major) over R, by separable kernels of at most 13 taps; gx and gy are
/// positive where the values grow towards +x and +y. Taps beyond P repeat its edges.
void MakeGradXY(int n, const IRect& p, const float* values, float* gx, float* gy, const IRegion& region,
                BufferMgr& buffers) {
    const float sigma = float(n) / 3.0f;
    std::array<float, 13> t{}, g{};
    int m = 0;
    for (; m < 13; ++m) {
        t[m] = meanGauss(float(m), sigma);
        if (t[m] < 0.00001f)
            break;
        g[m] = dGauss(float(m), sigma);
    }
    float norm = t[0];
    for (int i = 1; i < m; ++i)
        norm += 2 * t[i];
    const int w = p.width(), h = p.height();
    const std::size_t count = std::size_t(w) * std::size_t(h);
    float* smoothX = buffers.Get<float>("Float_buf4", count);
    float* smoothY = buffers.Get<float>("Float_buf5", count);
    if (!smoothX || !smoothY)
        return;
    const auto at = [w](int x, int y) { return std::size_t(y) * std::size_t(w) + std::size_t(x); };
    const auto cx = [w](int x) { return std::clamp(x, 0, w - 1); };
    const auto cy = [h](int y) { return std::clamp(y, 0, h - 1); };
    const IRegion local = region.translated(-p.topLeft());
    for (const IRect& rect : local.adjusted(m, m) & IRect(p.size()))
        for (int y = rect.top; y < rect.bottom; ++y)
            for (int x = rect.left; x < rect.right; ++x) {
                float sx = t[0] * values[at(x, y)], sy = t[0] * values[at(x, y)];
                for (int i = 1; i < m; ++i) {
                    sx += t[i] * (values[at(cx(x + i), y)] + values[at(cx(x - i), y)]);
                    sy += t[i] * (values[at(x, cy(y + i))] + values[at(x, cy(y - i))]);
                }
                smoothX[at(x, y)] = sx / norm;
                smoothY[at(x, y)] = sy / norm;
            }
    for (const IRect& rect : local)
        for (int y = rect.top; y < rect.bottom; ++y)
            for (int x = rect.left; x < rect.right; ++x) {
                float sx = 0, sy = 0;
                for (int i = 1; i < m; ++i) {
                    sx += g[i] * (smoothX[at(cx(x - i), y)] - smoothX[at(cx(x + i), y)]);
                    sy += g[i] * (smoothY[at(x, cy(y - i))] - smoothY[at(x, cy(y + i))]);
                }
                gx[at(x, y)] = sx;
                gy[at(x, y)] = sy;
            }
}

/// The lit and shaded parts of one point's shade, and the weight that fades them at the relief's edge.
struct Shade {
    float light = 0, dark = 0, weight = 0;
};

[[gnu::always_inline]] inline Shade shade(float signedDistance, std::uint8_t mask, float gx, float gy,
                                          const EmbossLevel& level) {
    const float d = std::abs(signedDistance);
    const float r = level.radius;
    float weight = 1;
    if (level.position == 1 || mask != Detail::OffSide) {
        if (!(d < r))
            return {};
        if (d > r - 1)
            weight = std::max(0.0f, r - d);
    } else {
        if (!(d < 1))
            return {};
        weight = std::max(0.0f, 1 - d);
    }
    const float p = gx / float(level.gradient), q = gy / float(level.gradient);
    const float t = p * p + q * q;
    if (t > 1)
        return {}; // too steep for a surface normal
    const float z = std::sqrt(1 - t) * level.k;
    const float sigma = (level.ly * q - level.lx * p + level.lz * z) / std::sqrt(z * z + t);
    return {std::max(sigma, 0.0f), std::max(-sigma, 0.0f), weight};
}

/// A part of the shade as a sample: scaled to the full scale first, then weighted, dropping the fraction.
template <class T>
T amount(float part, float weight) {
    constexpr float full = Detail::fullScale<T>();
    if constexpr (std::is_floating_point_v<T>)
        return std::clamp(part * weight, 0.0f, 1.0f);
    else
        return T(std::clamp(float(int(part * full * weight)), 0.0f, full));
}

/// One block of the relief: the signed distance, the gradient, the shading, the amounts into the scratch plane
/// over the block's share of the work alone.
template <class T>
bool reliefBlock(const DataChannel& alpha, const IRegion& share, const EmbossLevel& level, PixelPlane& scratch,
                 Detail::StopRef stop, BufferMgr& buffers) {
    const IRect read = Detail::grownWithin(share.BoundsBox(), 2 * level.gradient + level.size, alpha.rect());
    const float full = Detail::fullScale<T>();
    Detail::ContourField<T> field;
    if (!field.compute(alpha, read, {level.radius, level.window, float(level.border) * 0.01f * full, level.position},
                       stop, buffers))
        return false;
    const std::size_t count = std::size_t(field.width()) * std::size_t(field.height());
    float* distances = field.distances();
    const std::uint8_t* mask = field.mask();
    for (std::size_t i = 0; i < count; ++i) {
        if (Detail::stopped(stop))
            return false;
        const float d = std::sqrt(distances[i]);
        distances[i] = (d < 1 ? 0.8f * d : d) * (mask[i] != Detail::OffSide ? 1.0f : -1.0f);
    }
    float* gx = buffers.Get<float>("Float_buf2", count);
    float* gy = buffers.Get<float>("Float_buf3", count);
    T* shadows = buffers.Get<T>("Data_buf2", count);
    if (!gx || !gy || !shadows)
        return false;
    MakeGradXY(level.gradient, read, distances, gx, gy, share, buffers);
    T* highlights = field.samples();
    const int width = field.width();
    for (const IRect& rect : share)
        for (int y = rect.top; y < rect.bottom; ++y)
            for (int x = rect.left; x < rect.right; ++x) {
                if (Detail::stopped(stop))
                    return false;
                const std::size_t i = std::size_t(y - read.top) * std::size_t(width) + std::size_t(x - read.left);
                const Shade point = shade(distances[i], mask[i], gx[i], gy[i], level);
                highlights[i] = amount<T>(point.light, point.weight);
                shadows[i] = amount<T>(point.dark, point.weight);
            }
    DataChannel* hlChannel = scratch.channelReadWrite(Channel::A);
    DataChannel* shChannel = scratch.channelReadWrite(Channel::B);
    const std::ptrdiff_t stride = std::ptrdiff_t(width) * std::ptrdiff_t(sizeof(T));
    for (const IRect& rect : share) {
        const std::size_t first = std::size_t(rect.top - read.top) * std::size_t(width) + (rect.left - read.left);
        setData(*hlChannel, rect, highlights + first, stride);
        setData(*shChannel, rect, shadows + first, stride);
    }
    return true;
}

/// The colour of the stronger amount over every colour channel of the area, and their difference times its opacity
/// into the highlight channel; then, unless stopped, that channel as the result's alpha.
template <class T>
void mixReliefAs(PixelPlane& result, PixelPlane& amounts, const IRegion& area, const EmbossParams& params,
                 Detail::StopRef stop, BufferMgr& buffers) {
    const EmbossLevel level(params, 1.0f);
    ChannelSet channels = result.channelSet(ChannelFilter::All);
    channels.remove(Channel::Alpha);
    const PixelFormat colours(channels, Detail::channelTypeOf<T>());
    const int n = colours.count();
    std::array<T, PixelFormat::maxEntries> light{}, dark{};
    if (n > 0) {
        params.hlColor.ConvertTo(colours, result.profile(), light.data());
        params.shColor.ConvertTo(colours, result.profile(), dark.data());
    }
    const auto mix = [&](T h, T d, T* pixel) {
        const bool lit = h > d;
        const T* colour = lit ? light.data() : dark.data();
        std::copy(colour, colour + n, pixel);
        const float difference = lit ? float(h) - float(d) : float(d) - float(h);
        const float value = difference * (lit ? level.highlight : level.shadow);
        return std::is_floating_point_v<T> ? T(value) : T(int(value));
    };
    DataChannel* hl = amounts.channelReadWrite(Channel::A);
    const DataChannel* sh = amounts.channelReadOnly(Channel::B);
    if (!hl || !sh)
        return;
    const std::size_t pixelCount = std::size_t(std::max(n, 1));
    T* pixels = buffers.Get<T>("Mix_buf", std::size_t(tileSamples) * pixelCount);
    if (!pixels)
        return;
    std::array<T, tileSamples> hs, ds;
    const IRect bounds = result.rect() & hl->rect();
    for (const IRect& rect : area)
        for (const TilePiece& piece : TileRange(rect & bounds)) {
            const int index = hl->tileIndex(piece.tile);
            T h{}, d{};
            if (piece.isWholeTile() && hl->isTileMonotone(index, &h) && sh->isTileMonotone(index, &d)) {
                const T alpha = mix(h, d, pixels);
                if (n > 0)
                    fill(result, piece.rect, pixels, colours);
                hl->fillRect(piece.rect, &alpha);
                continue;
            }
            const std::ptrdiff_t stride = piece.rect.width() * std::ptrdiff_t(sizeof(T));
            getData(*hl, piece.rect, hs.data(), stride);
            getData(*sh, piece.rect, ds.data(), stride);
            for (std::size_t i = 0, count = std::size_t(piece.rect.area()); i < count; ++i)
                hs[i] = mix(hs[i], ds[i], pixels + i * pixelCount);
            if (n > 0)
                setData(result, piece.rect, pixels, stride * std::ptrdiff_t(n), colours);
            setData(*hl, piece.rect, hs.data(), stride);
        }
    if (Detail::stopped(stop))
        return;
    if (DataChannel* target = result.channelReadWrite(Channel::Alpha))
        copy(*target, *hl, area, {});
}

template <class T>
void DoBaseEmboss(const IRegion& dirty, IRect& area, const DataChannel& alpha, PixelPlane& result,
                  const EmbossParams& params, const EmbossLevel& level, Detail::StopRef stop, BufferMgr& buffers) {
    const IRect raster = alpha.rect();
    const int b = level.margin;
    area = Detail::grownWithin(area, b, raster);
    if (dirty.isEmpty())
        return;
    const IRegion mixed = dirty.adjusted(b, b) & area;                          // R2
    const IRegion shaded = mixed.adjusted(level.smooth, level.smooth) & raster; // R3
    const IRect box = shaded.BoundsBox();                                       // B3
    const IRegion outside = (dirty.adjusted(b, b) & raster) ^ mixed;
    if (box.isEmpty()) {
        // Nothing to shade, and the whole grown dirty area ends transparent.
        if (!Detail::stopped(stop))
            Detail::clearAll(result, outside);
        return;
    }
    PixelPlane* scratch = buffers.Get("tmp_pp", alpha.type(), raster.size(), {Channel::A, Channel::B});
    if (scratch->channelType(Channel::A) != alpha.type() || scratch->channelType(Channel::B) != alpha.type())
        return;
    // The blur reads beyond R3, where the plane holds an earlier render's amounts.
    const float sigma = float(level.smooth) / 3.0f;
    const IRegion margin = IRegion(Detail::blurFootprint(box, sigma, scratch->rect())) ^ shaded;
    Detail::clearAll(*scratch, margin);

    const bool done = Detail::BlockGrid(box).walk(stop, [&](const IRect& block) {
        const IRegion share = shaded & block; // R4
        return share.isEmpty() || reliefBlock<T>(alpha, share, level, *scratch, stop, buffers);
    });
    if (!done)
        return;
    if (sigma > 0)
        Bluring_CLT(scratch, scratch, {sigma, sigma}, box, {Channel::A, Channel::B}, raster, nullptr, true);
    if (Detail::stopped(stop))
        return;
    Detail::clearAll(result, outside);
    mixReliefAs<T>(result, *scratch, mixed, params, stop, buffers);
}

} // namespace

void Detail::mixRelief(PixelPlane& result, PixelPlane& amounts, const IRegion& area, const EmbossParams& params,
                       StopRef stop, BufferMgr& buffers) {
    withEffectType(result.channelType(),
                   [&]<class T>(T) { mixReliefAs<T>(result, amounts, area, params, stop, buffers); });
}

void BaseEmboss::EvalLayerDirty(const IRect& bounds, const ChannelSet& channels, ChannelsDirty& dirty) const {
    const int b = EmbossLevel(params, 1.0f).margin;
    dirty.Include(channels, dirty.TotalDirty().adjusted(b, b) & bounds);
}

void BaseEmboss::ExpandSourceBounds(const IRect& bounds, const IRect& target, float scale, IRect& source) const {
    Detail::joinSource(Detail::grown(target, EmbossLevel(params, scale).margin), bounds, source);
}

void BaseEmboss::ExpandResultArea(const IRect& bounds, float scale, IRect& area) const {
    area = Detail::grownWithin(area, EmbossLevel(params, scale).margin, bounds);
}

void BaseEmboss::Apply(const ChannelsDirty& dirty, const DataChannel& alpha, float scale, PixelPlane& result,
                       IRect& area, const std::atomic<int>& stop, BufferMgr& buffers) const {
    const EmbossLevel level(params, scale);
    const IRegion total = dirty.TotalDirty();
    Detail::withEffectType(
        alpha.type(), [&]<class T>(T) { DoBaseEmboss<T>(total, area, alpha, result, params, level, stop, buffers); });
}

} // namespace Nirax::Document
