// The drop and inner shadows and the outer and inner glows. All four are one pipeline: the layer's alpha, moved by the
// shadow's offset (none for a glow), blurred and choked (SoftMask), then filled with one colour. They differ in where
// the result lands, what they clear around it and whether the coverage is inverted first.
#include "document/EffectRendering.h"
#include "document/LayerEffects.h"

namespace Nirax::Document {

using namespace DataStorage;
using Detail::Choke;
using Detail::levelLength;

namespace {

/// The spread (choke) as a fraction of the size: 0..100 per cent.
float spreadFraction(int spread) {
    return float(std::clamp(spread, 0, 100)) * 0.01f;
}

/// The shadow's plain values at one level, in the panels' ranges.
struct ShadowLevel {
    ShadowLevel(const ShadowParams& params, float scale)
        : offset(Detail::effectOffset(params.angle, levelLength(params.distance, scale, 0, 300))),
          size(levelLength(params.size, scale, 0, 300)), fraction(spreadFraction(params.spread)) {}

    IPoint offset;
    int size;
    float fraction;
};

/// The glow's size at one level: 1..300 once scaled, 0..300 as stored.
int glowSize(const GlowParams& params, float scale) {
    return scale != 1.0f ? Detail::rescaled(params.size, scale, 1, 300) : std::clamp(params.size, 0, 300);
}

float glowFraction(const GlowParams& params) {
    return spreadFraction(params.spread);
}

/// Fills the landing with the effect's colour, then lays the mask over it as alpha; nothing more once stopped.
void paintMask(const Detail::SoftMask& mask, PixelPlane& result, const IRegion& landing, const ColorExchange& colour,
               const std::atomic<int>& stop) {
    if (Detail::stopped(stop))
        return;
    Detail::fillColour(result, landing, colour);
    if (!Detail::stopped(stop))
        mask.writeAlpha(result);
}

IRegion shadowReach(const ChannelsDirty& dirty, const ShadowLevel& level, const IRect& bounds) {
    return dirty.TotalDirty().translated(level.offset).adjusted(level.size, level.size) & bounds;
}

} // namespace

// ---- drop shadow

void DropShadow::EvalLayerDirty(const IRect& bounds, const ChannelSet& channels, ChannelsDirty& dirty) const {
    const IRegion reach = shadowReach(dirty, ShadowLevel(params, 1.0f), bounds);
    dirty.Include(channels, reach);
}

void DropShadow::ExpandSourceBounds(const IRect& bounds, const IRect& target, float scale, IRect& source) const {
    const ShadowLevel level(params, scale);
    const IPoint d = level.offset;
    const int s = level.size;
    Detail::joinSource(target.adjusted(-d.x - s, -d.y - s, -d.x + s, -d.y + s), bounds, source);
}

void DropShadow::ExpandResultArea(const IRect& bounds, float scale, IRect& area) const {
    const ShadowLevel level(params, scale);
    const IPoint d = level.offset;
    const int s = level.size;
    if (IRect shadow = area.adjusted(d.x - s, d.y - s, d.x + s, d.y + s); !shadow.isEmpty()) {
        shadow &= bounds;
        if (!shadow.isEmpty())
            area = area.isEmpty() ? shadow : area | shadow;
    }
}

void DropShadow::Apply(const ChannelsDirty& dirty, const DataChannel& alpha, float scale, PixelPlane& result,
                       IRect& area, const std::atomic<int>& stop, BufferMgr& buffers) const {
    const ShadowLevel level(params, scale);
    const IPoint d = level.offset;
    const int s = level.size;
    const IRect raster = alpha.rect();
    ExpandResultArea(raster, scale, area);
    const IRegion total = dirty.TotalDirty();
    if (total.isEmpty())
        return;
    const IRegion landing = total.translated(d).adjusted(s, s) & area;
    Detail::SoftMask mask;
    if (!mask.render(alpha, landing, d, s, level.fraction, Choke::Outer, stop, buffers))
        return;
    const bool whole = total.rects().size() == 1 && total.rects().front() == raster;
    Detail::clearAlpha(result, whole ? total : (total.translated(d).adjusted(s, s) & raster) ^ landing);
    paintMask(mask, result, landing, params.color, stop);
}

// ---- inner shadow

void InnerShadow::EvalLayerDirty(const IRect& bounds, const ChannelSet& channels, ChannelsDirty& dirty) const {
    const IRegion reach = shadowReach(dirty, ShadowLevel(params, 1.0f), bounds);
    dirty.Include(channels.filter(ChannelFilter::Color), reach);
}

void InnerShadow::Apply(const ChannelsDirty& dirty, const DataChannel& alpha, float scale, PixelPlane& result,
                        IRect& area, const std::atomic<int>& stop, BufferMgr& buffers) const {
    if (dirty.channels().empty())
        return;
    const ShadowLevel level(params, scale);
    const IPoint d = level.offset;
    const IRegion total = dirty.TotalDirty() & area;
    const IRegion landing = (total.translated(d) | total).adjusted(level.size, level.size) & alpha.rect();
    Detail::SoftMask mask;
    if (!mask.render(alpha, landing, d, level.size, level.fraction, Choke::Inner, stop, buffers))
        return;
    paintMask(mask, result, landing, params.color, stop);
}

// ---- outer glow

void OuterGlow::EvalLayerDirty(const IRect& bounds, const ChannelSet& channels, ChannelsDirty& dirty) const {
    const int s = glowSize(params, 1.0f);
    dirty.Include(channels, dirty.TotalDirty().adjusted(s, s) & bounds);
}

void OuterGlow::ExpandSourceBounds(const IRect& bounds, const IRect& target, float scale, IRect& source) const {
    Detail::joinSource(Detail::grown(target, glowSize(params, scale)), bounds, source);
}

void OuterGlow::ExpandResultArea(const IRect& bounds, float scale, IRect& area) const {
    area = Detail::grownWithin(area, glowSize(params, scale), bounds);
}

void OuterGlow::Apply(const ChannelsDirty& dirty, const DataChannel& alpha, float scale, PixelPlane& result,
                      IRect& area, const std::atomic<int>& stop, BufferMgr& buffers) const {
    const int s = glowSize(params, scale);
    const IRect raster = alpha.rect();
    ExpandResultArea(raster, scale, area);
    if (dirty.channels().empty())
        return;
    const IRegion reach = dirty.TotalDirty().adjusted(s, s);
    const IRegion landing = reach & area;
    Detail::SoftMask mask;
    if (!mask.render(alpha, landing, {}, s, glowFraction(params), Choke::Outer, stop, buffers))
        return;
    Detail::clearAll(result, (reach & raster) ^ landing);
    paintMask(mask, result, landing, params.color, stop);
}

// ---- inner glow

void InnerGlow::EvalLayerDirty(const IRect& bounds, const ChannelSet& channels, ChannelsDirty& dirty) const {
    const int s = glowSize(params, 1.0f);
    dirty.Include(channels.filter(ChannelFilter::Color), dirty.TotalDirty().adjusted(s, s) & bounds);
}

void InnerGlow::Apply(const ChannelsDirty& dirty, const DataChannel& alpha, float scale, PixelPlane& result,
                      IRect& area, const std::atomic<int>& stop, BufferMgr& buffers) const {
    if (dirty.channels().empty())
        return;
    const int s = glowSize(params, scale);
    const IRegion landing = (dirty.TotalDirty() & area).adjusted(s, s) & alpha.rect();
    Detail::SoftMask mask;
    if (!mask.render(alpha, landing, {}, s, glowFraction(params), Choke::Inner, stop, buffers))
        return;
    paintMask(mask, result, landing, params.color, stop);
}

} // namespace Nirax::Document
