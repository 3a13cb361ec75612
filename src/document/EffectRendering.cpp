#include "document/EffectRendering.h"

#include "base/Rounding.h"
#include "datastorage/blur/TiledBlur.h"
#include "datastorage/tiles/TileGrid.h"
#include "datastorage/transfer/Transfer.h"
#include "document/LayerEffects.h"

#include <cmath>
#include <span>

namespace Nirax::Document::Detail {

using namespace DataStorage;

int levelLength(int value, float scale, int low, int high) {
    return scale != 1.0f ? rescaled(value, scale, low, high) : std::clamp(value, low, high);
}

IPoint effectOffset(int angle, int distance) {
    // The angle in single precision is part of the result: it makes 90 degrees give (0, 9).
    const float theta = float(angle) * 3.1415927f / 180.0f;
    const double radians = double(theta);
    return {int(std::cos(radians) * double(distance)), int(std::sin(radians) * double(distance))};
}

IRect grownWithin(const IRect& rect, int by, const IRect& clip) {
    const IRect result = grown(rect, by);
    return result.isEmpty() ? result : result & clip;
}

IRect blurFootprint(const IRect& rect, float sigma, const IRect& plane) {
    if (!(sigma > 0))
        return rect & plane;
    return grown(rect, BlurReach(sigma) + tileSide).aligned(tileSide) & plane;
}

void joinSource(IRect need, const IRect& bounds, IRect& source) {
    if (need.isEmpty())
        return;
    need &= bounds;
    if (!need.isEmpty())
        source = source.isEmpty() ? need : source | need;
}

namespace {

PixelFormat formatOf(const PixelPlane& result, bool withAlpha) {
    PixelFormat format = result.pixelFormat(ChannelFilter::All);
    if (!withAlpha)
        format.removeChannel(Channel::Alpha);
    return format;
}

void fillZero(PixelPlane& result, const IRegion& area, const PixelFormat& format) {
    if (area.isEmpty() || format.count() == 0)
        return;
    alignas(8) std::byte zero[PixelFormat::maxEntries * 8] = {};
    fill(result, area, zero, format);
}

} // namespace

void fillColour(PixelPlane& result, const IRegion& area, const ColorExchange& colour, bool withAlpha) {
    const PixelFormat format = formatOf(result, withAlpha);
    if (area.isEmpty() || format.count() == 0 || format.commonType() == ChannelType::None)
        return;
    alignas(8) std::byte pixel[PixelFormat::maxEntries * 8] = {};
    colour.ConvertTo(format, result.profile(), pixel);
    fill(result, area, pixel, format);
}

void clearAll(PixelPlane& result, const IRegion& area) {
    fillZero(result, area, formatOf(result, true));
}

void clearAlpha(PixelPlane& result, const IRegion& area) {
    if (const ChannelType type = result.channelType(Channel::Alpha); type != ChannelType::None)
        fillZero(result, area, PixelFormat({Channel::Alpha}, type));
}

float choked(float value, float fraction, Choke kind) {
    constexpr float threshold = 0.01f;
    const float v = kind == Choke::Inner ? 1.0f - value : value;
    if (v <= threshold)
        return v;
    if (fraction == 1.0f)
        return 1.0f;
    // The clamp to 0..1 as (2 + F - |F - 2|) / 4 with F = |x| + x, whose roundings belong to the result; where they
    // would carry it past full coverage, it stays at 1.
    const float x = (v - threshold) / (1.0f - fraction) + threshold;
    const float f = std::abs(x) + x;
    return std::min((2 + f - std::abs(f - 2)) * 0.25f, 1.0f);
}

void applyChoke(DataChannel& channel, const IRegion& region, float fraction, Choke kind) {
    std::array<float, tileSide * tileSide> samples;
    for (const IRect& rect : region)
        for (const TilePiece& piece : TileRange(rect & channel.rect())) {
            const int index = channel.tileIndex(piece.tile);
            float value = 0;
            if (piece.isWholeTile() && channel.isTileMonotone(index, &value)) {
                const float mapped = choked(value, fraction, kind);
                channel.tileFill(index, &mapped);
                continue;
            }
            const std::ptrdiff_t stride = piece.rect.width() * std::ptrdiff_t(sizeof(float));
            getData(channel, piece.rect, samples.data(), stride);
            for (float& sample : std::span(samples).first(std::size_t(piece.rect.area())))
                sample = choked(sample, fraction, kind);
            setData(channel, piece.rect, samples.data(), stride);
        }
}

bool SoftMask::render(const DataChannel& alpha, const IRegion& landing, IPoint offset, int size, float fraction,
                      Choke kind, StopRef stop, BufferMgr& buffers) {
    m_buffer = nullptr;
    if (landing.isEmpty())
        return !stopped(stop);
    const IRect raster = alpha.rect();
    const IRegion source = landing.translated(-offset).adjusted(size, size);
    const IRect box = source.BoundsBox();
    PixelPlane* scratch = buffers.Get("tmp_pp", ChannelType::Float, box.size(), {Channel::Alpha});
    m_buffer = scratch->channelReadWrite(Channel::Alpha);
    // The plane may be larger than the box: the blur is told where the box ends.
    const IRect bounds(box.size());
    const IRegion present = source & raster;
    // Beyond the box the blur reads nothing, but it looks at whether the tiles it touches are uniform.
    const IRect footprint = IRect(box.size()).aligned(tileSide) & m_buffer->rect();
    const float zero = 0;
    for (const IRect& rect : IRegion(footprint) ^ present.translated(-box.topLeft()))
        m_buffer->fillRect(rect, &zero);
    if (stopped(stop))
        return false;
    copy(*m_buffer, alpha, present, -box.topLeft());

    m_origin = box.topLeft() + offset;
    m_target = landing.translated(-m_origin);
    if (stopped(stop))
        return false;
    if (size > 0) {
        const float sigma = float(size) / 3.0f;
        Bluring_CLT(m_buffer, m_buffer, {sigma, sigma}, m_target.BoundsBox(), bounds, nullptr, false);
    }
    if (stopped(stop))
        return false;
    applyChoke(*m_buffer, m_target, fraction, kind);
    return !stopped(stop);
}

void SoftMask::writeAlpha(PixelPlane& result) const {
    if (!m_buffer)
        return;
    if (DataChannel* target = result.channelReadWrite(Channel::Alpha))
        copy(*target, *m_buffer, m_target, m_origin);
}

BlockGrid::BlockGrid(const IRect& work) : m_work(work) {
    if (work.isEmpty())
        return;
    const int across = divideRoundingUp(work.width(), maxSide);
    const int down = divideRoundingUp(work.height(), maxSide);
    m_width = divideRoundingUp(work.width(), across);
    m_height = divideRoundingUp(work.height(), down);
}

} // namespace Nirax::Document::Detail
