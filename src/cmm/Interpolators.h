// Fixed-point interpolation in 16-bit curves and grids. An interpolator describes a table that it does not own,
// allocates nothing and may serve any number of threads.
#pragma once

#include "cmm/FixedPoint.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Nirax::CMM {

/// Where a 16-bit input falls on an axis of `domain` + 1 nodes. 65535 lands exactly on the last node.
struct sAxisPosition {
    constexpr sAxisPosition(std::uint16_t input, int domain) : step(input != MaxWord) {
        std::uint32_t position = input * std::uint32_t(domain);
        position += (position + 32767) / 65535;
        cell = int(position >> 16);
        fraction = int(position & 0xFFFF);
    }

    constexpr std::uint16_t Blend(std::uint16_t lower, std::uint16_t upper) const {
        return std::uint16_t(lower + ((std::int64_t(upper - lower) * fraction + 0x8000) >> 16));
    }

    int cell = 0;
    int fraction = 0;
    int step; // from the cell to its upper neighbour: 1, or 0 at the last node
};

/// For tables of 2 to 65536 samples.
class cLinearIpol1D {
public:
    /// The inputs between which a table rises: its flat runs at 0 and 65535 left out.
    struct sRisingRange {
        int low = 1;
        int high = 0x10000;
        bool hasFlatRun = false;
    };

    constexpr explicit cLinearIpol1D(int samples = 0) : m_samples(samples), m_domain(std::max(samples - 1, 0)) {}

    constexpr int Samples() const { return m_samples; }

    std::uint16_t Eval016(std::uint16_t input, const std::uint16_t* table) const {
        const sAxisPosition at(input, m_domain);
        return at.Blend(table[at.cell], table[at.cell + at.step]);
    }

    fixed15_16_t Eval016To1516(std::uint16_t input, const std::uint16_t* table) const {
        return {Eval016(input, table)};
    }

    /// The input at which a non-decreasing table reaches `output`. Callers with many values find the range once.
    std::uint16_t EvalReverse016(std::uint16_t output, const std::uint16_t* table) const;
    std::uint16_t EvalReverse016(std::uint16_t output, const std::uint16_t* table, sRisingRange range) const;
    sRisingRange RisingRange(const std::uint16_t* table) const;

private:
    std::uint16_t InterpolateReverse(std::uint16_t output, const std::uint16_t* table, int near) const;

    int m_samples;
    int m_domain;
};

/// For grids of one or three to eight inputs. The first input varies slowest; the outputs of a node are adjacent.
class cIpol3D {
public:
    static constexpr int MaxInputs = 8;

    using Evaluator = void (cIpol3D::*)(const std::uint16_t* in, std::uint16_t* out, const std::uint16_t* grid) const;

    cIpol3D() = default;
    cIpol3D(int points, int inputs, int outputs, bool tetrahedral);

    static constexpr bool Serves(int inputs) { return inputs == 1 || (inputs >= 3 && inputs <= MaxInputs); }

    void swap(cIpol3D& other) { std::swap(*this, other); }

    int Points() const { return m_points; }
    bool IsTetrahedral() const { return m_tetrahedral; }
    void SetTetrahedral(bool on) { m_tetrahedral = on; }

    /// Null for an input count that is not served.
    Evaluator CalcEvaluator() const;

    /// Where the node that `in` hits exactly starts in the grid, or -1.
    int PatchLUTIndex(const std::uint16_t* in, int inputs) const;

    void Eval1Input(const std::uint16_t* in, std::uint16_t* out, const std::uint16_t* grid) const;
    void Eval3Inputs(const std::uint16_t* in, std::uint16_t* out, const std::uint16_t* grid) const;
    void EvalTetrahedral16(const std::uint16_t* in, std::uint16_t* out, const std::uint16_t* grid) const;

    int Outputs() const { return m_outputs; }

    /// One input's part in a tetrahedral evaluation: how far into the grid its cell lies, and its fraction above its
    /// step to the upper neighbour, so that the axes sort together. Depends on the input's value alone, so a loop over
    /// samples of few values may look it up.
    struct sAxisShare {
        std::ptrdiff_t offset;
        std::int64_t axis;
    };

    /// For input number `input`, 0 to 2, of a grid of three inputs.
    sAxisShare AxisShare(int input, std::uint16_t value) const {
        const sAxisPosition at(value, m_domain);
        const std::ptrdiff_t stride = m_strides[2 - input];
        return {at.cell * stride, std::int64_t(at.fraction) << 32 | at.step * stride};
    }

    /// The same for a grid of `Outputs` outputs, or of any number with 0, for a loop over pixels to inline.
    template <int Outputs>
    void EvalTetrahedral(const std::uint16_t* in, std::uint16_t* out, const std::uint16_t* grid) const {
        EvalTetrahedral<Outputs>({AxisShare(0, in[0]), AxisShare(1, in[1]), AxisShare(2, in[2])}, out, grid);
    }

    /// The tetrahedron around a point is the path through its cell that follows the axes by falling fraction. Equal
    /// fractions give the same sum in either order, so the path is found without a branch: photographs are full of
    /// near-neutral colours, on which a branch could not be predicted.
    template <int Outputs>
    void EvalTetrahedral(const std::array<sAxisShare, 3>& shares, std::uint16_t* out, const std::uint16_t* grid) const {
        const std::uint16_t* node = grid + shares[0].offset + shares[1].offset + shares[2].offset;
        const std::int64_t sum = shares[0].axis + shares[1].axis + shares[2].axis;
        const std::int64_t first = std::max(shares[0].axis, std::max(shares[1].axis, shares[2].axis));
        const std::int64_t third = std::min(shares[0].axis, std::min(shares[1].axis, shares[2].axis));
        const std::int64_t second = sum - first - third;

        const auto fraction = [](std::int64_t axis) { return axis >> 32; };
        const auto step = [](std::int64_t axis) { return std::uint32_t(axis); };
        const std::uint16_t* corner1 = node + step(first);
        const std::uint16_t* corner2 = corner1 + step(second);
        const std::uint16_t* corner3 = corner2 + step(third);
#if defined(__SSE2__)
        if constexpr (Outputs == 3) {
            // The three outputs side by side, in doubles, which hold every product and sum here exactly: the
            // division then rounds to the same quotient as the integer one.
            const auto corner = [](const std::uint16_t* at) {
                std::int32_t firstTwo;
                std::memcpy(&firstTwo, at, sizeof firstTwo);
                return _mm_unpacklo_epi16(_mm_insert_epi16(_mm_cvtsi32_si128(firstTwo), at[2], 2), _mm_setzero_si128());
            };
            const __m128i c0 = corner(node), c1 = corner(corner1), c2 = corner(corner2), c3 = corner(corner3);
            const __m128i d1 = _mm_sub_epi32(c1, c0), d2 = _mm_sub_epi32(c2, c1), d3 = _mm_sub_epi32(c3, c2);
            const __m128d f1 = _mm_set1_pd(double(fraction(first)));
            const __m128d f2 = _mm_set1_pd(double(fraction(second)));
            const __m128d f3 = _mm_set1_pd(double(fraction(third)));
            const __m128d half = _mm_set1_pd(32767.0), whole = _mm_set1_pd(65535.0);
            const auto quotient = [&](__m128i a, __m128i b, __m128i c) {
                const __m128d rise =
                    _mm_add_pd(_mm_add_pd(_mm_mul_pd(f1, _mm_cvtepi32_pd(a)), _mm_mul_pd(f2, _mm_cvtepi32_pd(b))),
                               _mm_mul_pd(f3, _mm_cvtepi32_pd(c)));
                return _mm_cvttpd_epi32(_mm_div_pd(_mm_add_pd(rise, half), whole));
            };
            const auto high = [](__m128i v) { return _mm_shuffle_epi32(v, 0xEE); };
            const __m128i sums =
                _mm_add_epi32(c0, _mm_unpacklo_epi64(quotient(d1, d2, d3), quotient(high(d1), high(d2), high(d3))));
            alignas(16) std::int32_t words[4];
            _mm_store_si128(reinterpret_cast<__m128i*>(words), sums);
            for (int i = 0; i < 3; ++i)
                out[i] = std::uint16_t(words[i]);
            return;
        }
#endif
        const int outputs = Outputs ? Outputs : m_outputs;
        for (int i = 0; i < outputs; ++i) {
            const std::int64_t rise = fraction(first) * (corner1[i] - node[i])
                                      + fraction(second) * (corner2[i] - corner1[i])
                                      + fraction(third) * (corner3[i] - corner2[i]);
            out[i] = std::uint16_t(node[i] + (rise + 32767) / 65535);
        }
    }

private:
    template <int Inputs>
    void EvalInputs(const std::uint16_t* in, std::uint16_t* out, const std::uint16_t* grid) const;

    int m_points = 0;
    int m_inputs = 0;
    int m_outputs = 0;
    int m_domain = 0;
    std::array<std::ptrdiff_t, MaxInputs> m_strides{}; // of the last input first
    bool m_tetrahedral = false;
};

} // namespace Nirax::CMM
