#include "effect/NoisePattern.h"

#include "datastorage/blur/FastBlur.h"
#include "effect/MotionFilter.h"

#include <cmath>
#include <cstdint>
#include <numbers>
#include <utility>
#include <vector>

namespace Nirax::VirnFilter {
namespace {

/// A linear congruential sequence that starts at 0, and can be entered anywhere.
class WhiteNoise {
public:
    explicit WhiteNoise(std::uint64_t position) {
        // A step applied twice is again a step, so the position is reached bit by bit.
        for (std::uint32_t a = multiplier, c = increment; position != 0; position >>= 1, c += a * c, a *= a)
            if (position & 1)
                m_state = m_state * a + c;
    }

    /// In -1..1.
    float next() {
        m_state = m_state * multiplier + increment;
        return 2 * float(m_state >> 16 & largest) / largest - 1;
    }

private:
    static constexpr std::uint32_t multiplier = 214013;
    static constexpr std::uint32_t increment = 2531011;
    static constexpr std::uint32_t largest = 0x7FFF;

    std::uint32_t m_state = 0;
};

/// Smoothing along the rows alone turns specks into streaks.
void fillWithStreaks(RasterView<float> square, int smoothness, int top, int bottom) {
    WhiteNoise noise(std::uint64_t(top) * square.width);
    std::generate(square.row(top), square.row(bottom), [&] { return noise.next(); });
    DataStorage::Bluring_fast<float>(square.width, bottom - top, square.row(top), square.stride, square.row(top),
                                     square.stride, nullptr, float(smoothness) / 100 * 8 * 2, 0, nullptr, false);
}

/// Fills `area` of the pattern from the turned square, and returns the largest magnitude there.
float turnStreaks(RasterView<const float> square, int degrees, RasterView<float> pattern, const IRect& area) {
    const float angle = float((degrees + 90) * std::numbers::pi / 180);
    const float cos = std::cos(angle);
    const float sin = std::sin(angle);
    const float middle = float(square.width - 1) * 0.5f;

    float peak = 0;
    for (int y = area.top; y < area.bottom; ++y) {
        const float dy = float(y) - float(pattern.height) * 0.5f;
        for (int x = area.left; x < area.right; ++x) {
            const float dx = float(x) - float(pattern.width) * 0.5f;
            const float u = cos * dx + sin * dy + middle;
            const float v = -sin * dx + cos * dy + middle;
            const int column = std::min(int(u), square.width - 2);
            const int row = std::min(int(v), square.height - 2);
            const float right = u - float(column);
            const float down = v - float(row);
            const float* const upper = square.row(row) + column;
            const float* const lower = upper + square.stride;
            const float value = (1 - right) * (1 - down) * upper[0] + right * (1 - down) * upper[1]
                                + (1 - right) * down * lower[0] + right * down * lower[1];
            pattern.row(y)[x] = value;
            peak = std::max(peak, std::abs(value));
        }
    }
    return peak;
}

} // namespace

bool NoisePattern::make(const Crew& crew, RasterMemory& scratch, const Shape& shape) {
    const int side = spanOfDiagonal(shape.size.width, shape.size.height) + 1;
    const RasterView<float> square = scratch.take<float>(side, side);
    // The new pattern grows beside the kept one, which a stopped run leaves as it was.
    const RasterView<float> pattern = m_making.resize(shape.size.width, shape.size.height);
    const DataStorage::ProgressDataIsolation range(crew.progress);

    crew.nextStep(0.7);
    crew.forEachBand(side, plainBandHeight,
                     [&](int top, int bottom) { fillWithStreaks(square, shape.smoothness, top, bottom); });

    // Turning takes the rest of the range, a count a row; bringing the peak to 1 counts for nothing.
    crew.nextStep(0.3);
    std::vector<float> peaks(std::max(1, pattern.height));
    crew.forEachRow(pattern.height, [&](int y) {
        peaks[y] = turnStreaks(square, shape.angle, pattern, IRect(0, y, pattern.width, y + 1));
    });

    const float gain = 1 / std::ranges::max(peaks);
    const auto normalise = [&](int top, int bottom) {
        std::for_each(pattern.row(top), pattern.row(bottom), [gain](float& value) { value *= gain; });
    };
    Crew{.threads = crew.threads}.forEachBand(pattern.height, plainBandHeight, normalise);
    if (crew.stopped())
        return false;
    std::swap(m_samples, m_making);
    m_shape = shape;
    return true;
}

} // namespace Nirax::VirnFilter
