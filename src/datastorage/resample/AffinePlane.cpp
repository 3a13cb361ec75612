// Affine resampling of planes. Colours are weighed by their alpha, but never stored premultiplied.
#include "base/Parallel.h"
#include "datastorage/resample/AffineFrame.h"
#include "datastorage/resample/BoxReducer.h"

#include <numeric>
#include <span>

namespace Nirax::DataStorage {
namespace {

using namespace Private;

constexpr int maxColors = int(Channel::Indexed);

/// The samples that one target tile is computed from and written to.
template <class T>
struct TilePixels {
    int colorCount = 0;
    std::array<const T*, maxColors> in{};
    std::array<T*, maxColors> out{};
    std::array<T, maxColors> background{};
    const T* inAlpha = nullptr; ///< Null where the source is opaque.
    T* outAlpha = nullptr;      ///< Null where the target has no alpha, or is known to become opaque.

    void pick(int to, std::ptrdiff_t from) const {
        const T alpha = inAlpha ? inAlpha[from] : fullScale<T>;
        if (alpha == 0)
            return;
        if (outAlpha)
            outAlpha[to] = alpha;
        for (int c = 0; c < colorCount; ++c)
            out[c][to] =
                outAlpha || alpha == fullScale<T> ? in[c][from] : composeOver(background[c], in[c][from], alpha);
    }

    template <class Sampler>
    void interpolateOpaque(int to, const Footprint<Sampler>& taps) const {
        for (int c = 0; c < colorCount; ++c)
            out[c][to] = sampledValue<Sampler, T>(taps.sum(in[c], taps.weights));
    }

    template <class Sampler>
    void interpolate(int to, const Footprint<Sampler>& taps) const {
        // `all` lets edge samples stand in for the taps beyond the source; `present` leaves those out.
        auto all = taps.weights;
        if (inAlpha)
            taps.forEachTap(inAlpha, [&](int number, float alpha) { all[number] *= opacityOf<T>(alpha); });
        auto present = all;
        if (!taps.isInner())
            for (int number = 0; number < std::ssize(present); ++number)
                if (!taps.isInGrid(number))
                    present[number] = 0;

        const auto total = [isSolid = !inAlpha && taps.isInner()](const auto& weights) {
            return isSolid ? 1.0f : std::accumulate(weights.begin(), weights.end(), 0.0f);
        };
        const float coverage = std::min(total(present), 1.0f);
        const float norm = Sampler::repeatsEdges && outAlpha ? total(all) : coverage;
        if (coverage <= negligibleWeight || norm <= negligibleWeight)
            return;

        if (outAlpha)
            outAlpha[to] = sampledValue<Sampler, T>(coverage * float(fullScale<T>));
        for (int c = 0; c < colorCount; ++c)
            out[c][to] = sampledValue<Sampler, T>(
                outAlpha ? (Sampler::repeatsEdges ? taps.sum(in[c], all) : taps.sumInGrid(in[c], present)) / norm
                         : float(background[c]) * (1 - coverage) + taps.sumInGrid(in[c], present));
    }
};

template <class Sampler, class T>
class PlaneResampler {
public:
    PlaneResampler(const PixelPlane& source, PixelPlane& target, const DAffineTransform& map, const void* background)
        : m_source(source), m_frame(Sampler(), map, source.size()), m_inAlpha(m_source.channelReadOnly(Channel::Alpha)),
          m_outAlpha(target.channelReadWrite(Channel::Alpha)) {
        if (T value; m_inAlpha && m_inAlpha->isMonotone(&value) && value == fullScale<T>)
            m_inAlpha = nullptr;
        for (Channel channel : m_source.channelSet(ChannelFilter::Color)) {
            const T behind = background ? static_cast<const T*>(background)[m_colors.size()] : fullScale<T>;
            m_colors.push_back(
                {m_source.channelReadOnly(channel), target.channelReadWrite(channel), m_outAlpha ? T() : behind});
        }
    }

    void clear(const IRect& rect) const {
        if (m_outAlpha)
            return m_outAlpha->fillRect(rect, nullptr);
        for (const Color& color : m_colors)
            color.out->fillRect(rect, &color.background);
    }

    bool run(const IRect& rect, ProgressData* progress) const {
        std::vector<Scratch> scratch(idealThreadCount());
        return m_frame.forEachTile(rect, progress,
                                   [&](const AffineTile& tile, int worker) { return resample(tile, scratch[worker]); });
    }

private:
    struct Color {
        const DataChannel* in;
        DataChannel* out;
        T background;
    };

    struct Scratch {
        std::array<SampleBlock<T>, maxColors> colors;
        SampleBlock<T> alpha;
        BoxReducer<T> reducer;
    };

    /// False when uniform areas have settled the tile without work on its pixels.
    bool resample(const AffineTile& tile, Scratch& scratch) const {
        T alpha = fullScale<T>;
        const bool hasOneAlpha = tile.isInside && (!m_inAlpha || m_inAlpha->isMonotone(tile.area, &alpha));
        if (hasOneAlpha && alpha == 0)
            return false;
        if (hasOneAlpha && m_outAlpha)
            m_outAlpha->fillRect(tile.piece.rect, &alpha);
        const bool isOpaque = hasOneAlpha && alpha == fullScale<T>;
        if (isOpaque && fillUniformColors(tile))
            return false;

        readSource(tile, m_inAlpha && !isOpaque, scratch);
        compute(tile, isOpaque, scratch);
        return true;
    }

    bool fillUniformColors(const AffineTile& tile) const {
        std::array<T, maxColors> values;
        for (std::size_t c = 0; c < m_colors.size(); ++c)
            if (!m_colors[c].in->isMonotone(tile.area, &values[c]))
                return false;
        for (std::size_t c = 0; c < m_colors.size(); ++c)
            m_colors[c].out->fillRect(tile.piece.rect, &values[c]);
        return true;
    }

    void readSource(const AffineTile& tile, bool withAlpha, Scratch& scratch) const {
        const std::span<SampleBlock<T>> colors(scratch.colors.data(), m_colors.size());
        for (std::size_t c = 0; c < colors.size(); ++c)
            colors[c].read(*m_colors[c].in, tile.area);
        if (withAlpha)
            scratch.alpha.read(*m_inAlpha, tile.area);

        if (m_frame.reduces() && withAlpha)
            scratch.reducer.doBoxed(colors, scratch.alpha, m_frame.box());
        else if (m_frame.reduces())
            for (SampleBlock<T>& color : colors)
                scratch.reducer.doBoxed(color, m_frame.box());
    }

    void compute(const AffineTile& tile, bool isOpaque, const Scratch& scratch) const {
        using Writer = DataChannel::TileReadWrite;
        std::array<std::optional<Writer>, maxColors + 1> writers;
        auto open = [&, next = writers.begin()](DataChannel& channel) mutable {
            return next++->emplace(channel, tile.piece).template samples<T>();
        };

        TilePixels<T> pixels{.colorCount = int(m_colors.size())};
        for (int c = 0; c < pixels.colorCount; ++c) {
            pixels.in[c] = scratch.colors[c].row(0);
            pixels.out[c] = open(*m_colors[c].out);
            pixels.background[c] = m_colors[c].background;
        }
        pixels.inAlpha = m_inAlpha && !isOpaque ? scratch.alpha.row(0) : nullptr;
        pixels.outAlpha = m_outAlpha && !isOpaque ? open(*m_outAlpha) : nullptr;

        if constexpr (!Sampler::interpolates)
            m_frame.forEachNearest(tile, [&](int to, std::ptrdiff_t from) { pixels.pick(to, from); });
        else if (isOpaque && tile.piece.rect.width() > 1 && tile.piece.rect.height() > 1)
            m_frame.forEachInnerFootprint<Sampler>(
                tile, [&](int to, const auto& taps) { pixels.interpolateOpaque(to, taps); });
        else
            m_frame.forEachFootprint<Sampler>(tile, [&](int to, const auto& taps) { pixels.interpolate(to, taps); });
    }

    const PixelPlane m_source; ///< A copy, so that it may be the target.
    AffineFrame m_frame;
    const DataChannel* m_inAlpha; ///< Null when it is opaque throughout.
    DataChannel* m_outAlpha;
    std::vector<Color> m_colors;
};

/// The one type of the colours of the source and of the alphas, which the target's colours have too; otherwise None.
ChannelType commonTypeOf(const PixelPlane& source, const PixelPlane& target) {
    const ChannelSet colors = source.channelSet(ChannelFilter::Color);
    const ChannelType type = source.channelType(colors.empty() ? Channel::Alpha : colors.first());
    for (const PixelPlane* plane : {&source, &target})
        for (Channel channel : colors | (plane->channelSet() & ChannelSet{Channel::Alpha}))
            if (plane->channelType(channel) != type)
                return ChannelType::None;
    return type;
}

} // namespace

bool affineTransform(Interpolation method, const PixelPlane& source, PixelPlane& target, const IRect& rect,
                     const DAffineTransform& map, ProgressData* progress, const void* background) {
    const IRect clipped = rect & target.rect();
    if (clipped.isEmpty())
        return true;
    return withSampler(method, commonTypeOf(source, target), [&]<class Sampler, class T>(Sampler, T) {
        const ProgressDataIsolation range(progress);
        const PlaneResampler<Sampler, T> resampler(source, target, map, background);
        resampler.clear(clipped);
        return !transformBounds(clipped, map).intersects(source.rect()) || resampler.run(clipped, progress);
    });
}

} // namespace Nirax::DataStorage
