#include "effect/Render.h"

#include "datastorage/transfer/Transfer.h"
#include "effect/Finishing.h"
#include "effect/Stage.h"

namespace Nirax::VirnFilter {
namespace {

using namespace DataStorage;

constexpr float tonePivot = 0.5f;

// Shares of the progress bar, relative to those of the stages. Loading the source and borrowing the whole picture's
// first stage count within the step that follows them.
constexpr double toneWeight = 0.05;
constexpr double colorStepWeight = 0.4;
constexpr double noisePatternShare = 0.6;

template <class T>
RasterView<T> partOf(RasterView<T> raster, const IRect& area) {
    return raster.part(area.left, area.top, area.width(), area.height());
}

void copyAlpha(const PixelPlane& source, const IRect& rect, PixelPlane& target) {
    if (&target == &source || !target.hasChannel(Channel::Alpha))
        return;
    if (const DataChannel* alpha = source.channelReadOnly(Channel::Alpha)) {
        target.channelWriteOnly(Channel::Alpha)->copy(*alpha, rect, {});
    } else {
        fill(target, target.rect(), &fullScale<std::uint8_t>, PixelFormat({Channel::Alpha}, ChannelType::UInt8));
    }
}

/// One call of the effect. Every step returns false after a stop request.
class Run {
public:
    Run(const Crew& crew, VirnCache& cache, const VirnCache* wholeCache, const VirnOption& option, const IRect& rect,
        const PixelPlane& source)
        : m_crew(crew), m_cache(cache), m_wholeCache(wholeCache), m_option(option), m_rect(rect), m_source(source),
          m_stage1(option.stage1(), source.size()), m_stage2(option.stage2(), source.size()),
          m_kept(cache.stagesFor(rect, option)),
          m_borrowed(wholeCache && m_kept == 0 ? wholeCache->stagesFor(source.rect(), option) : 0) {}

    bool render(PixelPlane& target) {
        const ProgressDataIsolation range(m_crew.progress);
        if (!m_cache.valid || m_cache.rect != m_rect) {
            m_cache.allocBuf(m_rect, VirnCache::stageFormat());
            m_cache.valid = true;
        }
        const Finish finish = prepareFinish();
        // Only the steps that run share the bar. Where none of them runs, the run counts nothing.
        const double total = stagesWeight() + noisePatternWeight() + finishWeight(finish);
        m_totalWeight = total > 0 ? total : 1;

        if (stagesAtHand() == 0 && !computeStage1())
            return false;
        if (m_borrowed == 1 && !borrowStage1())
            return false;
        if (stagesAtHand() < 2 && !computeStage2())
            return false;
        return provideNoise() && finishInto(target, finish);
    }

private:
    int stagesAtHand() const { return std::max(m_kept, m_borrowed); }
    NoisePattern::Shape noiseShape() const { return {m_rect.size(), m_option.noiseSmooth, m_option.noiseAngle}; }
    bool needsNoisePattern() const { return m_option.noiseAmount != 0 && !m_cache.noisePattern.has(noiseShape()); }

    double stagesWeight() const {
        return (stagesAtHand() < 1 ? m_stage1.weight() : 0) + (stagesAtHand() < 2 ? m_stage2.weight() : 0);
    }
    double noisePatternWeight() const { return needsNoisePattern() ? noisePatternShare * colorStepWeight : 0; }
    /// A pattern made in this run has taken its share of the noise's weight; a kept one leaves all of it to applying.
    double finishWeight(const Finish& finish) const {
        const double noise = finish.noiseAmount == 0 ? 0 : needsNoisePattern() ? 1 - noisePatternShare : 1;
        const double steps = finish.tint.has_value() + (finish.saturation != 0) + finish.shiftsHue() + noise;
        return (finish.toneTable ? toneWeight : 0) + steps * colorStepWeight;
    }
    void beginStep(double weight) const { m_crew.nextStep(weight / m_totalWeight); }

    ColorView stageInput() { return m_cache.stageInput.take<Color>(m_rect.width(), m_rect.height()); }
    ColorView overwrite(Raster<Color>& plane) const { return plane.resize(m_rect.width(), m_rect.height()); }

    /// Work inside another step, which counts nothing of its own but stops as asked.
    Crew quietCrew() const { return {.progress = nullptr, .threads = m_crew.threads}; }

    bool loadSource(ColorView pixels) const {
        const PixelFormat format({Channel::Red, Channel::Green, Channel::Blue}, ChannelType::Float);
        const TileRange tiles(m_rect);
        quietCrew().forEach(tiles.tiles().height(), [&](int tileRow) {
            for (int column = 0; column < tiles.tiles().width(); ++column) {
                const IRect area = tiles[tileRow * tiles.tiles().width() + column].rect;
                const ColorView part = partOf(pixels, area.translated(-m_rect.topLeft()));
                for (int y = 0; y < part.height; ++y)
                    std::fill_n(part.row(y), part.width, Color{});
                getData(m_source, area, part.first, std::ptrdiff_t(sizeof(Color)) * part.stride, format);
            }
        });
        return !m_crew.stopped();
    }

    bool computeStage1() {
        m_cache.forgetStages();
        const ColorView input = stageInput();
        beginStep(m_stage1.weight());
        if (!loadSource(input))
            return false;
        if (!m_stage1.render(m_crew, m_cache.scratch, input, input, overwrite(m_cache.stage1Plane)))
            return false;
        m_cache.stage1 = m_option.stage1();
        return true;
    }

    bool borrowStage1() {
        m_cache.forgetStages();
        const ConstColorView from = partOf(m_wholeCache->stage1Plane.view(), m_rect);
        const ColorView to = overwrite(m_cache.stage1Plane);
        const auto copyRows = [&](int top, int bottom) {
            for (int y = top; y < bottom; ++y)
                std::copy_n(from.row(y), from.width, to.row(y));
        };
        quietCrew().forEachBand(to.height, plainBandHeight, copyRows);
        if (m_crew.stopped())
            return false;
        m_cache.stage1 = m_option.stage1();
        return true;
    }

    bool computeStage2() {
        m_cache.stage2.reset();
        beginStep(m_stage2.weight());
        const ColorView output = overwrite(m_cache.stage2Plane);
        if (!m_stage2.render(m_crew, m_cache.scratch, m_cache.stage1Plane.view(), stageInput(), output))
            return false;
        m_cache.stage2 = m_option.stage2();
        return true;
    }

    bool provideNoise() {
        if (!needsNoisePattern())
            return true;
        beginStep(noisePatternWeight());
        return m_cache.noisePattern.make(m_crew, m_cache.scratch, noiseShape());
    }

    const float* toneTable() {
        if (m_option.brightness == 0 && m_option.contrast == 0)
            return nullptr;
        s_basicCache& tone = m_cache.tone;
        if (tone.table.empty() || tone.brightness != m_option.brightness || tone.contrast != m_option.contrast) {
            tone.brightness = m_option.brightness;
            tone.contrast = m_option.contrast;
            tone.makeBasicTable(tonePivot);
        }
        return tone.table.data();
    }

    Finish prepareFinish() {
        std::optional<Tint> tint;
        if (const QColor& color = m_option.colorizeColor; m_option.colorizeOn && m_option.colorizeAmount > 0)
            tint.emplace(color.redF(), color.greenF(), color.blueF(), m_option.colorizeAmount);
        return {.toneTable = toneTable(),
                .tint = tint,
                .saturation = m_option.saturation,
                .lightHueShift = m_option.lightHueShift,
                .darkHueShift = m_option.darkHueShift,
                .hueShift = m_option.hueShift,
                .noiseAmount = m_option.noiseAmount};
    }

    bool finishInto(PixelPlane& target, const Finish& finish) {
        const ConstColorView colors =
            m_borrowed == 2 ? partOf(m_wholeCache->stage2Plane.view(), m_rect) : m_cache.stage2Plane.view();
        copyAlpha(m_source, m_rect, target);
        const bool masked = target.hasChannel(Channel::Alpha) && (finish.tint || finish.saturation != 0);
        const PixelFormat maskFormat({Channel::Alpha}, ChannelType::UInt8);
        std::array<DataChannel*, 3> channels;
        std::ranges::transform(colorChannels, channels.begin(),
                               [&](Channel id) { return target.channelWriteOnly(id); });

        // Writing the stages' colours is no step of its own: without a tone or colour step it counts nothing.
        const bool counts = finishWeight(finish) > 0;
        if (counts)
            beginStep(finishWeight(finish));
        const TileRange tiles(target.rect());
        const Crew crew = counts ? m_crew : quietCrew();
        return crew.forEach(tiles.count(), [&](int index) {
            const IRect area = tiles[index].rect;
            std::array<std::uint8_t, tileSamples> mask{};
            if (masked)
                getData(target, area, mask.data(), tileSide, maskFormat);
            const DataChannel::TileReadWrite red(channels[0], index), green(channels[1], index),
                blue(channels[2], index);
            finishTile(
                finish,
                {partOf(colors, area),
                 finish.noiseAmount != 0 ? partOf(m_cache.noisePattern.samples(), area) : RasterView<const float>{},
                 masked ? mask.data() : nullptr,
                 {red.samples<std::uint8_t>(), green.samples<std::uint8_t>(), blue.samples<std::uint8_t>()}});
        }) && !m_crew.stopped();
    }

    const Crew m_crew;
    VirnCache& m_cache;
    const VirnCache* const m_wholeCache;
    const VirnOption& m_option;
    const IRect m_rect;
    const PixelPlane& m_source;
    const Stage m_stage1;
    const Stage m_stage2;
    const int m_kept;     ///< Stages that the run's own cache holds.
    const int m_borrowed; ///< Stages that only the cache of the whole image holds.
    double m_totalWeight = 1;
};

} // namespace

bool render(const Crew& crew, VirnCache& cache, const VirnCache* wholeCache, const VirnOption& option,
            const IRect& rect, const PixelPlane& source, PixelPlane& target) {
    return Run(crew, cache, wholeCache, option, rect, source).render(target);
}

} // namespace Nirax::VirnFilter
