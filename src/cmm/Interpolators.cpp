#include "cmm/Interpolators.h"

#include "cmm/ColorSpaces.h"

#include <QtGlobal>

#include <cmath>

namespace Nirax::CMM {

cLinearIpol1D::sRisingRange cLinearIpol1D::RisingRange(const std::uint16_t* table) const {
    std::int64_t zeros = 0;
    while (zeros < m_domain && table[zeros] == 0)
        ++zeros;
    std::int64_t poles = 0;
    while (poles < m_domain && table[m_domain - poles] == MaxWord)
        ++poles;

    sRisingRange range;
    if (zeros > 1)
        range.low = int((zeros - 1) * MaxWord / m_domain - 1);
    if (poles > 1)
        range.high = int((m_domain - poles) * MaxWord / m_domain + 1);
    range.hasFlatRun = zeros > 1 || poles > 1;
    return range;
}

std::uint16_t cLinearIpol1D::EvalReverse016(std::uint16_t output, const std::uint16_t* table) const {
    return EvalReverse016(output, table, RisingRange(table));
}

std::uint16_t cLinearIpol1D::EvalReverse016(std::uint16_t output, const std::uint16_t* table,
                                            sRisingRange range) const {
    if (output == 0 && (table[0] != 0 || range.hasFlatRun))
        return 0;

    int middle = 0;
    while (range.high > range.low) {
        middle = (range.low + range.high) / 2;
        const std::uint16_t input = ClampToWord(middle - 1);
        const std::uint16_t value = Eval016(input, table);
        if (value == output)
            return input;
        if (value > output)
            range.high = middle - 1;
        else
            range.low = middle + 1;
    }
    return InterpolateReverse(output, table, std::max(middle, 1));
}

// Solves the line through the two samples around the input `near`, unless it is almost flat.
std::uint16_t cLinearIpol1D::InterpolateReverse(std::uint16_t output, const std::uint16_t* table, int near) const {
    const float domain = float(m_domain);
    const float position = std::min(float(near - 1) * WordToUnit * domain, domain);
    const int lower = floorTo(position);
    const int upper = ceilTo(position);
    if (lower == upper)
        return ClampToWord(near);

    const float x0 = float(lower) * 65535.0f / domain;
    const float x1 = float(upper) * 65535.0f / domain;
    const float y0 = table[lower];
    const float slope = (table[upper] - y0) / (x1 - x0);
    if (std::abs(slope) < 0.01f)
        return ClampToWord(near);
    return RoundToWord((output - (y0 - x0 * slope)) / slope);
}

cIpol3D::cIpol3D(int points, int inputs, int outputs, bool tetrahedral)
    : m_points(points), m_inputs(inputs), m_outputs(outputs), m_domain(std::max(points - 1, 0)),
      m_tetrahedral(tetrahedral) {
    m_strides[0] = outputs;
    for (int i = 1; i < std::min(inputs, MaxInputs); ++i)
        m_strides[i] = m_strides[i - 1] * points;
}

// In single precision, where 65535 lands exactly on the last node; in double it would miss.
int cIpol3D::PatchLUTIndex(const std::uint16_t* in, int inputs) const {
    if (inputs != 1 && inputs != 3 && inputs != 4) {
        qCritical("(internal) %d Channels are not supported on PatchLUT\n", inputs);
        return -1;
    }
    const float scale = float(m_domain) * WordToUnit;
    std::ptrdiff_t index = 0;
    for (int i = 0; i < inputs; ++i) {
        const float position = in[i] * scale;
        if (position != std::trunc(position))
            return -1;
        index += int(position) * m_strides[inputs - 1 - i];
    }
    return int(index);
}

void cIpol3D::Eval1Input(const std::uint16_t* in, std::uint16_t* out, const std::uint16_t* grid) const {
    const sAxisPosition at(in[0], m_domain);
    const std::uint16_t* lower = grid + at.cell * m_strides[0];
    const std::uint16_t* upper = lower + at.step * m_strides[0];
    for (int i = 0; i < m_outputs; ++i)
        out[i] = at.Blend(lower[i], upper[i]);
}

void cIpol3D::Eval3Inputs(const std::uint16_t* in, std::uint16_t* out, const std::uint16_t* grid) const {
    const sAxisPosition x(in[0], m_domain), y(in[1], m_domain), z(in[2], m_domain);
    const std::ptrdiff_t dx = x.step * m_strides[2], dy = y.step * m_strides[1], dz = z.step * m_strides[0];
    const std::uint16_t* node = grid + x.cell * m_strides[2] + y.cell * m_strides[1] + z.cell * m_strides[0];

    const auto edge = [&](const std::uint16_t* from) { return x.Blend(from[0], from[dx]); };
    const auto face = [&](const std::uint16_t* from) { return y.Blend(edge(from), edge(from + dy)); };
    for (int i = 0; i < m_outputs; ++i)
        out[i] = z.Blend(face(node + i), face(node + i + dz));
}

void cIpol3D::EvalTetrahedral16(const std::uint16_t* in, std::uint16_t* out, const std::uint16_t* grid) const {
    EvalTetrahedral<0>(in, out, grid);
}

// Blends along the first input between two grids of one input less.
template <int Inputs>
void cIpol3D::EvalInputs(const std::uint16_t* in, std::uint16_t* out, const std::uint16_t* grid) const {
    if constexpr (Inputs == 3) {
        EvalTetrahedral16(in, out, grid);
    } else {
        const sAxisPosition at(in[0], m_domain);
        const std::ptrdiff_t stride = m_strides[Inputs - 1];
        WorkingPixel lower, upper;
        EvalInputs<Inputs - 1>(in + 1, lower.data(), grid + at.cell * stride);
        EvalInputs<Inputs - 1>(in + 1, upper.data(), grid + (at.cell + at.step) * stride);
        for (int i = 0; i < m_outputs; ++i)
            out[i] = at.Blend(lower[i], upper[i]);
    }
}

cIpol3D::Evaluator cIpol3D::CalcEvaluator() const {
    switch (m_inputs) {
    case 1: return &cIpol3D::Eval1Input;
    case 3: return m_tetrahedral ? &cIpol3D::EvalTetrahedral16 : &cIpol3D::Eval3Inputs;
    case 4: return &cIpol3D::EvalInputs<4>;
    case 5: return &cIpol3D::EvalInputs<5>;
    case 6: return &cIpol3D::EvalInputs<6>;
    case 7: return &cIpol3D::EvalInputs<7>;
    case 8: return &cIpol3D::EvalInputs<8>;
    }
    qCritical("Unsupported restoration (%d channels)\n", m_inputs);
    return nullptr;
}

} // namespace Nirax::CMM
