#include "base/Rounding.h"
#include "postfx/frame/FrameMakers.h"
#include "postfx/frame/FrameTiles.h"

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

std::vector<Stroke> scatterStrokes(const s_FrameStrokes& strokes, ISize size, int band) {
    enum Side { Left, Right, Top, Bottom };
    const float third = float(std::min(size.width, size.height)) / 3;
    const int flank = std::max(1, roundTo(float(strokes.strokeWidth) / 1000 * third));

    std::vector<Stroke> scattered;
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
            if (end - start >= 2)
                scattered.push_back({vertical, line, flank, start, end});
        }
    }
    return scattered;
}

/// Strokes add up like coats of paint.
void paintPiece(const std::vector<Stroke>& strokes, const TilePiece& piece, DataChannel& mask) {
    for (const Stroke stroke : strokes) {
        const IRect part = stroke.bounds() & piece.rect;
        if (part.isEmpty())
            continue;
        editSamples<std::uint16_t>(mask, {piece.tile, part}, [stroke](int x, int y, std::uint16_t& painted) {
            const std::uint32_t coverage = stroke.coverageAt(x, y);
            painted = std::uint16_t(coverage + (covered - coverage) * painted / covered);
        });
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
    const std::vector<Stroke> scattered = scatterStrokes(strokes, size, band);
    return forEachTilePiece(mask.rect(), progress, [&](const TilePiece& piece) { paintPiece(scattered, piece, mask); });
}

} // namespace Nirax
