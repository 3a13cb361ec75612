#include "cmm/MatrixShaper.h"

#include "cmm/Colorimetry.h"
#include "cmm/Profile.h"

#include <optional>

namespace Nirax::CMM {

namespace {

using Curves = std::array<cGammaTable, 3>;

constexpr int DeviceToDevice = int(MtxShaper_DeviceInput) | int(MtxShaper_DeviceOutput);

// Curves from the device to linear light, then a matrix to XYZ.
struct Model {
    mat33real_t matrix;
    Curves curves;
};

std::optional<Model> RGBModel(const cProfile& profile) {
    const auto* red = profile.Tag<cGammaTable>(icTagSignature::RedCurve);
    const auto* green = profile.Tag<cGammaTable>(icTagSignature::GreenCurve);
    const auto* blue = profile.Tag<cGammaTable>(icTagSignature::BlueCurve);
    sCIEXYZTriple xyz;
    if (!red || !green || !blue || !profile.GetColorants(xyz))
        return std::nullopt;
    return Model{mat33real_t::FromColumns(ToVector(xyz.Red), ToVector(xyz.Green), ToVector(xyz.Blue)),
                 {*red, *green, *blue}};
}

std::optional<Curves> GrayCurves(const cProfile& profile) {
    const auto* gray = profile.Tag<cGammaTable>(icTagSignature::GrayCurve);
    if (!gray)
        return std::nullopt;
    Curves curves{*gray, *gray, *gray};
    if (profile.PCS() == icColorSpaceSignature::Lab)
        gray->FromLstarToXYZ(curves.data());
    return curves;
}

Curves Reversed(Curves curves, int fewestSamples = 0) {
    for (cGammaTable& curve : curves)
        curve = curve.Reverse(std::max(curve.Size(), fewestSamples));
    return curves;
}

std::optional<Model> InverseRGBModel(const cProfile& profile) {
    const auto model = RGBModel(profile);
    mat33real_t inverse;
    if (!model || !model->matrix.InverseTo(inverse))
        return std::nullopt;
    return Model{inverse, Reversed(model->curves)};
}

} // namespace

cMatrixShaper::cMatrixShaper(const mat33real_t& matrix, const cGammaTable* curves, QFlags<eMtxShaper_Flags> sides)
    : cMatrixShaper(matrix, nullptr, curves, sides) {}

cMatrixShaper::cMatrixShaper(const mat33real_t& matrix, const cGammaTable* inputCurves, const cGammaTable* outputCurves,
                             QFlags<eMtxShaper_Flags> sides)
    : m_flags(sides & (MtxShaper_DeviceInput | MtxShaper_DeviceOutput)) {
    if (!matrix.IsIdentity(1e-5f)) {
        m_matrix = matrix;
        m_flags |= MtxShaper_Matrix;
    }
    SetCurves(m_curves, MtxShaper_Curves, outputCurves);
    SetCurves(m_inputCurves, MtxShaper_InputCurves, inputCurves);
    CalcEvaluator();
}

void cMatrixShaper::SetCurves(cCurveSet& set, eMtxShaper_Flags flag, const cGammaTable* curves) {
    if (!curves)
        return;
    cCurveSet given({curves, 3});
    if (given.IsLinear())
        return;
    set = std::move(given);
    m_flags |= flag;
}

template <int Flags>
void cMatrixShaper::EvalStages(const std::uint16_t* in, std::uint16_t* out) const {
    constexpr bool deviceInput = Flags & MtxShaper_DeviceInput;
    constexpr bool toXYZ = (Flags & DeviceToDevice) == MtxShaper_DeviceInput;
    constexpr bool curvesBefore = Flags & (toXYZ ? MtxShaper_Curves : MtxShaper_InputCurves);
    constexpr bool curvesAfter = !toXYZ && Flags & MtxShaper_Curves;

    vec3fixed_t linear;
    for (int k = 0; k < 3; ++k) {
        if constexpr (curvesBefore)
            linear[k].value = (toXYZ ? m_curves : m_inputCurves).Eval(k, in[k]);
        else
            linear[k] = deviceInput ? fixed15_16_t::FromWord(in[k]) : fixed15_16_t::FromXYZWord(in[k]);
    }
    if constexpr (Flags & MtxShaper_Matrix)
        linear = m_matrix * linear;
    for (int k = 0; k < 3; ++k) {
        const std::uint16_t word =
            toXYZ ? fixed15_16_t::ToXYZWord(linear[k].value) : fixed15_16_t::ToWord(linear[k].value);
        out[k] = curvesAfter ? m_curves.Eval(k, word) : word;
    }
}

void cMatrixShaper::CalcEvaluator() {
    static constexpr auto evaluators = []<int... Flags>(std::integer_sequence<int, Flags...>) {
        return std::array{&cMatrixShaper::EvalStages<Flags>...};
    }
    (std::make_integer_sequence<int, 2 * MtxShaper_DeviceOutput>());

    const int flags = m_flags.toInt();
    if (flags & MtxShaper_InputCurves && (flags & DeviceToDevice) != DeviceToDevice)
        qFatal("Unexpected flag combination: %x\n", flags);
    m_evaluator = evaluators[flags];
}

// The grey arrives in all three channels, so each gives a third of the illuminant.
cMatrixShaper& cMatrixShaper::BuildGrayToPCS(const cProfile& profile, cMatrixShaper& out) {
    const auto curves = GrayCurves(profile);
    if (!curves)
        return out = {};
    const sCIEXYZ& white = profile.Illuminant();
    const vec3real_t third{white.X / 3, white.Y / 3, white.Z / 3};
    return out = {mat33real_t::FromColumns(third, third, third), curves->data(), MtxShaper_DeviceInput};
}

// The grey is the relative luminance. The inverse of a power curve is steep at black, and with the 256 samples that
// grey profiles often have it would halve the darkest greys.
cMatrixShaper& cMatrixShaper::BuildGrayFromPCS(const cProfile& profile, cMatrixShaper& out) {
    const auto curves = GrayCurves(profile);
    if (!curves)
        return out = {};
    const vec3real_t luminance{0, 1 / profile.Illuminant().Y, 0};
    return out = {mat33real_t::FromRows(luminance, luminance, luminance), Reversed(*curves, 4096).data(),
                  MtxShaper_DeviceOutput};
}

cMatrixShaper& cMatrixShaper::BuildToPCS(const cProfile& profile, cMatrixShaper& out) {
    if (profile.ColorSpace() == icColorSpaceSignature::Gray)
        return BuildGrayToPCS(profile, out);
    const auto model = RGBModel(profile);
    if (!model)
        return out = {};
    return out = {model->matrix, model->curves.data(), MtxShaper_DeviceInput};
}

cMatrixShaper& cMatrixShaper::BuildFromPCS(const cProfile& profile, cMatrixShaper& out) {
    if (profile.ColorSpace() == icColorSpaceSignature::Gray)
        return BuildGrayFromPCS(profile, out);
    const auto model = InverseRGBModel(profile);
    if (!model)
        return out = {};
    return out = {model->matrix, model->curves.data(), MtxShaper_DeviceOutput};
}

cMatrixShaper& cMatrixShaper::BuildNonePCS(const cProfile& input, const cProfile& output, cMatrixShaper& out) {
    const auto from = RGBModel(input);
    const auto to = InverseRGBModel(output);
    if (!from || !to)
        return out = {};
    return out = {to->matrix * from->matrix, from->curves.data(), to->curves.data(),
                  MtxShaper_DeviceInput | MtxShaper_DeviceOutput};
}

} // namespace Nirax::CMM
