#include "datastorage/blur/ExtendedBox.h"

#include "base/Samples.h"
#include "datastorage/tiles/TileGrid.h"

#include <algorithm>
#include <array>
#include <cmath>

#if defined(__x86_64__) || defined(__i386__)
#include <cpuid.h>
#endif

namespace Nirax::DataStorage::ns_cltBlur {
namespace {

constexpr int quadSize = 4;
using Quad = float __attribute__((vector_size(quadSize * sizeof(float))));

/// The four rows that enter and leave the box when it moves onto a position.
class BoxStep {
public:
    BoxStep() = default;
    BoxStep(const float* src, int stride, int count, const TB_AlgData& values, int position)
        : m_c1(values.c1), m_alpha(values.alpha) {
        const auto row = [&](int offset) {
            return src + std::ptrdiff_t(std::clamp(position + offset, 0, count - 1)) * stride;
        };
        m_outerIn = row(values.radius);
        m_outerOut = row(-values.radius - 1);
        m_innerIn = row(values.radius - 1);
        m_innerOut = row(-values.radius);
    }

    template <class V>
    V advance(V sum, int lane) const {
        return ((loadUnaligned<V>(m_outerIn + lane) - loadUnaligned<V>(m_outerOut + lane)) * m_c1 + sum)
               + (loadUnaligned<V>(m_innerIn + lane) - loadUnaligned<V>(m_innerOut + lane)) * m_alpha;
    }

private:
    float m_c1 = 0;
    float m_alpha = 0;
    const float* m_outerIn = nullptr;
    const float* m_outerOut = nullptr;
    const float* m_innerIn = nullptr;
    const float* m_innerOut = nullptr;
};

std::array<Quad, quadSize> transpose(const std::array<Quad, quadSize>& rows) {
    const Quad low01 = __builtin_shufflevector(rows[0], rows[1], 0, 4, 1, 5);
    const Quad low23 = __builtin_shufflevector(rows[2], rows[3], 0, 4, 1, 5);
    const Quad high01 = __builtin_shufflevector(rows[0], rows[1], 2, 6, 3, 7);
    const Quad high23 = __builtin_shufflevector(rows[2], rows[3], 2, 6, 3, 7);
    return {__builtin_shufflevector(low01, low23, 0, 1, 4, 5), __builtin_shufflevector(low01, low23, 2, 3, 6, 7),
            __builtin_shufflevector(high01, high23, 0, 1, 4, 5), __builtin_shufflevector(high01, high23, 2, 3, 6, 7)};
}

/// The positions [first, end), one lane at a time.
void processPositions(const float* src, float* dst, float* acc, const TB_AlgData& values, int first, int end, int count,
                      int lanes, int srcStride, std::ptrdiff_t dstStep, bool transposed) {
    for (int position = first; position < end; ++position) {
        const BoxStep step(src, srcStride, count, values, position);
        for (int lane = 0; lane < lanes; ++lane) {
            acc[lane] = step.advance(acc[lane], lane);
            dst[transposed ? lane * dstStep + position : position * dstStep + lane] = acc[lane];
        }
    }
}

} // namespace

TB_AlgData2D::TB_AlgData2D(float sigmaX, float sigmaY, int passes) {
    MakeValues(sigmaX, passes, x);
    MakeValues(sigmaY, passes, y);
}

void TB_AlgData2D::MakeValues(float sigma, int passes, TB_AlgData& values) {
    const int idealWidth = truncateTo(std::sqrt(12 * sigma * sigma / float(passes) + 1));
    const int radius = divideRoundingUp(idealWidth, 2);
    const float innerWidth = 2 * float(radius) - 1;
    const float outerWidth = 2 * float(radius) + 1;
    const auto variance = [](float width) { return (width * width - 1) / 12; };

    values.radius = radius;
    values.passes = passes;
    values.alpha = (sigma * sigma / float(passes) - variance(outerWidth))
                   / ((variance(innerWidth) - variance(outerWidth)) * innerWidth);
    values.c1 = (1 - innerWidth * values.alpha) / outerWidth;
    values.inner = values.c1 + values.alpha;
    values.passTiles = tilesFor(radius);
    values.totalTiles = tilesFor(passes * radius);
}

void cpuid(int* registers, [[maybe_unused]] int leaf) {
    std::fill_n(registers, 4, 0);
#ifdef __cpuid_count
    __cpuid_count(leaf, 0, registers[0], registers[1], registers[2], registers[3]);
#endif
}

bool Check_SSEAvailable() {
    // Asked once: under a hypervisor the instruction costs as much as blurring a tile.
    static const bool available = [] {
        constexpr int eax = 0, edx = 3, sseBit = 1 << 25;
        int registers[4];
        cpuid(registers, 0);
        if (registers[eax] < 1)
            return false;
        cpuid(registers, 1);
        return (registers[edx] & sseBit) != 0;
    }();
    return available;
}

void TB_ProcessTile(const float* src, float* dst, float* acc, const TB_AlgData& values, int tile, int count, int lanes,
                    int srcStride, int dstStep, bool transposed) {
    const int first = tile * tileSide;
    const int end = std::min(count, first + tileSide);
    processPositions(src, dst, acc, values, first, end, count, lanes, srcStride, dstStep, transposed);
}

void TB_ProcessTile_SSE(const float* src, float* dst, float* acc, const TB_AlgData& values, int tile, int count,
                        int lanes, int srcStride, int dstStep, bool transposed) {
    int position = tile * tileSide;
    const int end = std::min(count, position + tileSide);
    for (; position + quadSize <= end; position += quadSize) {
        std::array<BoxStep, quadSize> steps;
        for (int i = 0; i < quadSize; ++i)
            steps[i] = BoxStep(src, srcStride, count, values, position + i);

        for (int lane = 0; lane < lanes; lane += quadSize) {
            std::array<Quad, quadSize> block;
            Quad sum = loadUnaligned<Quad>(acc + lane);
            for (int i = 0; i < quadSize; ++i)
                block[i] = sum = steps[i].advance(sum, lane);
            storeUnaligned(acc + lane, sum);

            if (transposed)
                block = transpose(block);
            const std::ptrdiff_t row = transposed ? lane : position;
            for (int i = 0; i < quadSize; ++i)
                storeUnaligned(dst + (row + i) * dstStep + (transposed ? position : lane), block[i]);
        }
    }
    processPositions(src, dst, acc, values, position, end, count, lanes, srcStride, dstStep, transposed);
}

void ExpandMonotone(std::vector<bool>& out, const std::vector<bool>& in, int count, int n) {
    // `clear` counts down the flags that the nearest gap on one side still reaches.
    for (int k = 0, clear = 0; k < count; ++k) {
        clear = in[k] ? std::max(clear - 1, 0) : n + 1;
        out[k] = clear == 0;
    }
    for (int k = count - 1, clear = 0; k >= 0; --k) {
        clear = in[k] ? std::max(clear - 1, 0) : n + 1;
        if (clear > 0)
            out[k] = false;
    }
}

} // namespace Nirax::DataStorage::ns_cltBlur
