#include "effect/Stage.h"

#include "effect/MotionFilter.h"
#include "effect/Sharpen.h"

#include <span>

namespace Nirax::VirnFilter {
namespace {

/// Cuts half of `level` off the dark end, or inverted off the light end, and stretches the rest over 0..1.
void stretchLevels(const Crew& crew, ColorView plane, float level, bool invert) {
    const float cut = level / 2;
    const float gain = 1 / (1 - cut);
    const auto stretch = [=](float value) -> float {
        if (invert)
            return value >= 1 - cut ? 1 : value * gain;
        return value <= cut ? 0 : (value - cut) * gain;
    };
    crew.forEachBand(plane.height, plainBandHeight, [&](int top, int bottom) {
        for (int y = top; y < bottom; ++y)
            for (Color& color : std::span(plane.row(y), std::size_t(plane.width)))
                color = {{stretch(color[0]), stretch(color[1]), stretch(color[2])}};
    });
}

} // namespace

Stage::Stage(const VirnStageOption& option, ISize wholeImage) {
    const float diagonal = diagonalOf(wholeImage.width, wholeImage.height);
    m_invert = option.invert;
    m_sharpSigma = float(option.sigma) / 100 * diagonal / 300;
    m_sharpAmount = float(option.amount) / 100 * 10;
    m_radius = float(option.radius) / 100 * diagonal / 10;
    m_darkLevel = float(option.level) / 100;
    m_fineDetail = float(option.detail) / 100 * 5;
}

bool Stage::render(const Crew& crew, RasterMemory& scratch, ConstColorView input, ColorView work,
                   ColorView output) const {
    const DataStorage::ProgressDataIsolation range(crew.progress);
    // The scratch memory holds a raster's worth of colours for the sharpenings and the part of the turned square for
    // the directional filter. It is taken at the larger of the two at once, since each new page costs the system a
    // clearing, which takes longer than the work that fills it.
    const ISize square = squareSize(output.width, output.height);
    if (std::size_t(square.width) * std::size_t(square.height) > std::size_t(output.width) * std::size_t(output.height))
        scratch.take<Color>(square.width, square.height);
    const auto scratchColors = [&] { return scratch.take<Color>(output.width, output.height); };
    if (sharpens()) {
        crew.nextStep(sharpenWeight() / weight());
        // The output is written only after the sharpening.
        if (!sharpenRect(crew, input, work, {output, scratchColors()}, m_sharpSigma, m_sharpAmount))
            return false;
        input = work;
    }

    // The stretch belongs to the directional filter's step and counts nothing of its own.
    crew.nextStep(linesWeight / weight());
    if (!motionFilter(crew, scratch, input, output, m_invert, m_radius))
        return false;
    if (m_darkLevel > 0)
        stretchLevels({.progress = nullptr, .threads = crew.threads}, output, m_darkLevel, m_invert);
    if (crew.stopped())
        return false;

    crew.nextStep(detailWeight() / weight());
    // After the directional filter neither the input nor the work raster is read again.
    return m_fineDetail <= 0 || sharpenFineDetail(crew, output, {scratchColors(), work}, m_fineDetail);
}

} // namespace Nirax::VirnFilter
