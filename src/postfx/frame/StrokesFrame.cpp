#include "base/Rounding.h"
#include "datastorage/transfer/ChannelTransfer.h"
#include "postfx/frame/FrameMakers.h"
#include "postfx/frame/FrameTiles.h"

#include <optional>
#include <span>

namespace Nirax {

using namespace DataStorage;

namespace {

constexpr std::uint32_t covered = fullScale<std::uint16_t>;

/// Presets store the seed, so neither this sequence nor the order of the draws may ever change.
class StrokeRandom {
public:
    explicit StrokeRandom(int seed) : m_state(std::uint32_t(seed)) {}

    /// From 0 to 1, both included.
    float next() {
        m_state = m_state * 214013 + 2531011;
        return float(m_state >> 16 & 0x7fff) / 32767;
    }

private:
    std::uint32_t m_state;
};

/// Strongest in its middle, fading linearly to both ends and to both flanks.
struct Stroke {
    IRect bounds() const {
        return vertical ? IRect(line - flank, start, line + flank + 1, end)
                        : IRect(start, line - flank, end, line + flank + 1);
    }

    std::uint32_t coverageAt(int x, int y) const {
        const auto [along, across] = vertical ? std::pair(y, x) : std::pair(x, y);
        const float profile = 1 - float(std::abs(across - line)) / float(flank);
        const int middle = (start + end) / 2, reach = (end - start) / 2;
        const float taper = 1 - float(std::abs(along - middle)) / float(reach);
        return roundTo(profile * taper * covered);
    }

    bool vertical;
    int line;
    int flank; ///< From the line to where the stroke has faded.
    int start;
    int end; ///< At least two beyond the start.
};

/// Every stroke that is drawn, in order; one shorter than two pixels has none of its own and is left empty.
std::vector<std::optional<Stroke>> scatterStrokes(const s_FrameStrokes& strokes, ISize size, int band) {
    enum Side { Left, Right, Top, Bottom };
    const float third = float(std::min(size.width, size.height)) / 3;
    const int flank = std::max(1, roundTo(float(strokes.strokeWidth) / 1000 * third));

    std::vector<std::optional<Stroke>> scattered;
    StrokeRandom random(strokes.seed);
    for (Side side : {Left, Right, Top, Bottom}) {
        const bool vertical = side == Left || side == Right;
        const auto [length, breadth] = vertical ? size.transposed() : size;
        for (int i = 0; i < strokes.strokeCount; ++i) {
            const int depth = roundTo(random.next() * float(band));
            const int centre = roundTo(random.next() * float(length));
            const int reach = roundTo(random.next() * float(length) * float(strokes.strokeLength) / 100 + float(flank));

            const int line = side == Left || side == Top ? depth : breadth - 1 - depth;
            const int start = std::clamp(centre - reach, 0, length - 1);
            const int end = std::clamp(centre + reach, 0, length - 1);
            scattered.push_back(end - start >= 2 ? std::optional(Stroke{vertical, line, flank, start, end})
                                                 : std::nullopt);
        }
    }
    return scattered;
}

/// Strokes add up like coats of paint, on a buffer of the whole mask's samples.
void paint(const Stroke& stroke, ISize size, std::span<std::uint16_t> painted) {
    const IRect part = stroke.bounds() & IRect(IPoint(), size);
    for (int y = part.top; y < part.bottom; ++y)
        for (int x = part.left; x < part.right; ++x) {
            std::uint16_t& sample = painted[std::size_t(y) * size.width + x];
            const std::uint32_t coverage = stroke.coverageAt(x, y);
            sample = std::uint16_t(coverage + (covered - coverage) * sample / covered);
        }
}

} // namespace

bool Strokes_makeFrame(const s_FrameStrokes& strokes, ISize size, DataChannel& mask, ProgressData* progress) {
    if (size.isEmpty())
        return false;
    mask = DataChannel(size, ChannelType::UInt16);

    const int band = shareOfThird(size, strokes.width);
    if (band == 0)
        return true;
    const ProgressDataIsolation range(progress);
    setEstimate(progress, 4 * strokes.strokeCount);
    std::vector<std::uint16_t> painted;
    try {
        painted.resize(std::size_t(size.area()));
    } catch (const std::bad_alloc&) {
        return false;
    }
    // A stop leaves the mask clear, since it is written only when every stroke is drawn.
    for (const std::optional<Stroke>& stroke : scatterStrokes(strokes, size, band)) {
        if (stopRequested(progress))
            return false;
        if (stroke)
            paint(*stroke, size, painted);
        countStep(progress);
    }
    setData(mask, mask.rect(), painted.data(), std::ptrdiff_t(size.width) * sizeof(std::uint16_t));
    return true;
}

} // namespace Nirax
