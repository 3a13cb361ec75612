#include "cmm/Conversion.h"

#include "cmm/Colorimetry.h"

#include <cmath>

namespace Nirax::CMM {

namespace {

using Side = cConversion::sSide;

constexpr float Negligible = 1e-5f;

// An affine map of XYZ.
struct Coefficients {
    mat33real_t matrix;
    vec3real_t offset{};

    bool IsIdentity() const {
        return matrix.IsIdentity(Negligible)
               && std::ranges::all_of(offset, [](float value) { return std::abs(value) <= Negligible; });
    }
};

// An observer is either fully adapted (state 1) or not at all.
Coefficients AbsoluteIntentCoefficients(const Side& in, const Side& out, float adaptationState) {
    const vec3real_t from = in.adaptation * ToVector(in.white);
    const vec3real_t to = out.adaptation * ToVector(out.white);
    const auto scale = mat33real_t::Diagonal({from[0] / to[0], from[1] / to[1], from[2] / to[2]});
    if (adaptationState == 1)
        return {scale};
    mat33real_t undo;
    in.adaptation.InverseTo(undo);
    return {undo * scale * out.adaptation};
}

// Takes the input's black to the output's and keeps the illuminant; the identity where that has no solution.
Coefficients CompensationCoefficients(const Side& in, const Side& out) {
    sCIEXYZ relativeIn, relativeOut;
    if (!AdaptToIlluminant(relativeIn, in.white, in.illuminant, in.black)
        || !AdaptToIlluminant(relativeOut, out.white, out.illuminant, out.black))
        return {};

    const vec3real_t blackIn = ToVector(relativeIn), whiteIn = ToVector(in.illuminant);
    const vec3real_t blackOut = ToVector(relativeOut), whiteOut = ToVector(out.illuminant);
    Coefficients result;
    for (int k = 0; k < 3; ++k) {
        const float range = blackIn[k] - whiteIn[k];
        result.matrix[k][k] = (blackOut[k] - whiteOut[k]) / range;
        result.offset[k] = -(blackOut[k] - blackIn[k]) * whiteOut[k] / range;
        if (!std::isfinite(result.matrix[k][k]) || !std::isfinite(result.offset[k]))
            return {};
    }
    return result;
}

void DecodeLab(const std::uint16_t* lab, std::uint16_t* xyz) {
    sCIEXYZ().Set(sCIELab().SetFromFixed(lab)).ToFixed115(xyz);
}

void EncodeLab(const std::uint16_t* xyz, std::uint16_t* lab) {
    sCIELab().Set(sCIEXYZ().SetFromFixed115(xyz)).ToFixed(lab);
}

} // namespace

void cConversion::CalcEvaluator(bool absolute, const sSide& in, const sSide& out, bool blackPointCompensation,
                                float adaptationState) {
    Coefficients coefficients;
    if (absolute)
        coefficients = AbsoluteIntentCoefficients(in, out, adaptationState);
    else if (blackPointCompensation)
        coefficients = CompensationCoefficients(in, out);
    m_matrix = coefficients.matrix;
    m_offset = ToFixed(coefficients.offset);

    const bool toLab = out.mode == eMode::Lab;
    if (in.mode == out.mode && coefficients.IsIdentity())
        m_evaluator = nullptr;
    else if (in.mode == eMode::XYZ)
        m_evaluator = toLab ? &cConversion::XYZ2Lab : &cConversion::XYZ2XYZ;
    else if (in.mode == eMode::Lab)
        m_evaluator = toLab ? &cConversion::Lab2XYZ2Lab : &cConversion::Lab2XYZ;
    else
        qFatal("(internal) phase error\n");
}

void cConversion::XYZ2XYZ(const std::uint16_t* in, std::uint16_t* out) const {
    vec3fixed_t xyz;
    std::transform(in, in + 3, xyz.begin(), &fixed15_16_t::FromXYZWord);
    xyz = m_matrix * xyz;
    for (int k = 0; k < 3; ++k)
        out[k] = fixed15_16_t::ToXYZWord(std::int64_t(xyz[k].value) + m_offset[k].value);
}

void cConversion::Lab2XYZ(const std::uint16_t* in, std::uint16_t* out) const {
    DecodeLab(in, out);
    XYZ2XYZ(out, out);
}

void cConversion::XYZ2Lab(const std::uint16_t* in, std::uint16_t* out) const {
    XYZ2XYZ(in, out);
    EncodeLab(out, out);
}

void cConversion::Lab2XYZ2Lab(const std::uint16_t* in, std::uint16_t* out) const {
    Lab2XYZ(in, out);
    EncodeLab(out, out);
}

} // namespace Nirax::CMM
