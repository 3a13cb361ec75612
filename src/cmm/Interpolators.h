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
            // The three outputs side by side in 32-bit integers. Taken corner by corner, the rise is
            // w1 c1 + w2 c2 + w3 c3 - f1 c0 with weights that add up to f1, so t = 65535 c0 + rise + 32767 is the
            // interpolated value times 65535, at least 0 and below 2^32 however its terms wrap. Its quotient q is the
            // node plus the rise divided towards minus infinity; a negative rise with a remainder moves it up by one,
            // towards zero.
            const auto corner = [](const std::uint16_t* at) {
                std::int32_t firstTwo;
                std::memcpy(&firstTwo, at, sizeof firstTwo);
                return _mm_insert_epi16(_mm_cvtsi32_si128(firstTwo), at[2], 2);
            };
            const auto weighted = [](std::int64_t weight, __m128i words) {
                const __m128i w = _mm_set1_epi16(short(weight));
                return _mm_unpacklo_epi16(_mm_mullo_epi16(w, words), _mm_mulhi_epu16(w, words));
            };
            const std::int64_t f1 = fraction(first), f2 = fraction(second), f3 = fraction(third);
            const __m128i c0 = corner(node);
            const __m128i node32 = _mm_unpacklo_epi16(c0, _mm_setzero_si128());
            const __m128i rise = _mm_sub_epi32(
                _mm_add_epi32(_mm_add_epi32(weighted(f1 - f2, corner(corner1)), weighted(f2 - f3, corner(corner2))),
                              weighted(f3, corner(corner3))),
                weighted(f1, c0));
            const __m128i t = _mm_add_epi32(_mm_add_epi32(_mm_sub_epi32(_mm_slli_epi32(node32, 16), node32), rise),
                                            _mm_set1_epi32(32767));
            // Exactly t / 65535 for every t up to 65535^2 + 32767.
            const __m128i q =
                _mm_srli_epi32(_mm_add_epi32(_mm_add_epi32(t, _mm_srli_epi32(t, 16)), _mm_set1_epi32(1)), 16);
            const __m128i remainder = _mm_add_epi32(_mm_sub_epi32(t, _mm_slli_epi32(q, 16)), q);
            const __m128i up =
                _mm_andnot_si128(_mm_cmpeq_epi32(remainder, _mm_setzero_si128()), _mm_cmplt_epi32(q, node32));
            alignas(16) std::int32_t words[4];
            _mm_store_si128(reinterpret_cast<__m128i*>(words), _mm_sub_epi32(q, up));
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
