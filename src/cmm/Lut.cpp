#include "cmm/Lut.h"

#include "cmm/Colorimetry.h"

#include <climits>

namespace Nirax::CMM {

namespace {

constexpr float IdentityTolerance = 1e-4f;

// Calls `choose` with the count as a compile-time constant where it is a common one, else with 0.
template <class Choose>
auto WithChannelCount(int count, Choose choose) {
    switch (count) {
    case 1: return choose(std::integral_constant<int, 1>());
    case 3: return choose(std::integral_constant<int, 3>());
    case 4: return choose(std::integral_constant<int, 4>());
    default: return choose(std::integral_constant<int, 0>());
    }
}

void CopyChannels(const std::uint16_t* in, int inputs, std::uint16_t* out, int outputs) {
    for (int i = 0; i < outputs; ++i)
        out[i] = i < inputs ? in[i] : 0;
}

// A table from inks to Lab as a function of its first three inks, each from 0 to 1.
struct InkSpace {
    const cLUT& table;
    std::uint16_t black;

    WorkingPixel InksAt(const vec3real_t& x) const {
        return {RoundToWord(x[0] * 65535), RoundToWord(x[1] * 65535), RoundToWord(x[2] * 65535), black};
    }

    sCIELab ColorAt(const vec3real_t& x) const {
        WorkingPixel lab{};
        table.Eval(InksAt(x).data(), lab.data());
        return sCIELab().SetFromFixed(lab.data());
    }

    mat33real_t JacobianAt(const vec3real_t& x, const sCIELab& here) const {
        const auto slopeAlong = [&](int axis) {
            const float step = x[axis] < 0.999f ? 0.001f : -0.001f;
            vec3real_t moved = x;
            moved[axis] += step;
            const sCIELab there = ColorAt(moved);
            return vec3real_t{(there.L - here.L) / step, (there.a - here.a) / step, (there.b - here.b) / step};
        };
        return mat33real_t::FromColumns(slopeAlong(0), slopeAlong(1), slopeAlong(2));
    }
};

} // namespace

cLUT::cLUT(int gridPoints, int inputs, int outputs, bool tetrahedral) {
    Set3DGrid(gridPoints, inputs, outputs, tetrahedral);
}

std::int64_t cLUT::GridSize(int gridPoints, int inputs, int outputs) {
    std::int64_t size = outputs;
    for (int i = 0; i < inputs && size <= INT_MAX; ++i)
        size *= gridPoints;
    return size;
}

bool cLUT::IsValidShape(int gridPoints, int inputs, int outputs) {
    if (std::min(inputs, outputs) < 1 || std::max(inputs, outputs) > MaxChannels)
        return false;
    return gridPoints == 0
           || (gridPoints >= 2 && cIpol3D::Serves(inputs) && GridSize(gridPoints, inputs, outputs) <= INT_MAX);
}

cLUT& cLUT::Set3DGrid(int gridPoints, int inputs, int outputs, bool tetrahedral) {
    if (!IsValidShape(gridPoints, inputs, outputs))
        return *this = cLUT();
    m_inputs = inputs;
    m_outputs = outputs;
    m_flags.setFlag(LUT_CLUT, gridPoints != 0);
    m_grid.resize(GridSize(gridPoints, inputs, outputs));
    m_gridInterpolator = cIpol3D(gridPoints, inputs, outputs, tetrahedral);
    CalcEvaluators();
    return *this;
}

eLUT_Flags cLUT::FlagOf(eCurveStage stage) {
    constexpr eLUT_Flags flags[] = {LUT_PreLinearization, LUT_PostLinearization, LUT_InputCurves, LUT_OutputCurves};
    return flags[int(stage) - 1];
}

int cLUT::ChannelsAt(eCurveStage stage) const {
    return stage == eCurveStage::PreLinearization || stage == eCurveStage::InputCurves ? m_inputs : m_outputs;
}

cLUT& cLUT::SetLinearTable(eCurveStage stage, const cGammaTable* curves) {
    m_curves[int(stage) - 1] = cCurveSet({curves, std::size_t(ChannelsAt(stage))});
    SetFlags(m_flags | FlagOf(stage));
    return *this;
}

cLUT::sMatrixStage* cLUT::MatrixStage(eLUT_Flags stage) {
    switch (stage) {
    case LUT_Matrix: return &m_matrix;
    case LUT_InputMatrix: return &m_inputMatrix;
    case LUT_OutputMatrix: return &m_outputMatrix;
    default: return nullptr;
    }
}

// The float forms test their own elements, before any rounding to fixed point.
cLUT& cLUT::SetMatrix(eLUT_Flags stage, const mat33real_t& matrix, const vec3real_t& offset) {
    const bool identity = matrix.IsIdentity(IdentityTolerance) && (stage == LUT_Matrix || offset == vec3real_t{});
    return StoreMatrix(stage, identity, mat33fixed_t(matrix), ToFixed(offset));
}

cLUT& cLUT::SetMatrix(eLUT_Flags stage, const mat33fixed_t& matrix, const vec3fixed_t& offset) {
    const bool identity = matrix.IsEqual({}, IdentityTolerance) && (stage == LUT_Matrix || offset == vec3fixed_t{});
    return StoreMatrix(stage, identity, matrix, offset);
}

// An identity clears the stage, and resets what it stored only while the stage was on.
cLUT& cLUT::StoreMatrix(eLUT_Flags stage, bool identity, const mat33fixed_t& matrix, const vec3fixed_t& offset) {
    if (sMatrixStage* target = MatrixStage(stage)) {
        if (!identity)
            *target = {matrix, stage == LUT_Matrix ? vec3fixed_t{} : offset};
        else if (m_flags.testFlag(stage))
            *target = {};
        m_flags.setFlag(stage, !identity);
    }
    CalcEvaluators();
    return *this;
}

void cLUT::SetFlags(QFlags<eLUT_Flags> flags) {
    m_flags = flags;
    CalcEvaluators();
}

void cLUT::SetTetrahedralCLUT(bool on) {
    m_gridInterpolator.SetTetrahedral(on);
    if (m_flags & LUT_CLUT)
        m_gridEvaluator = m_gridInterpolator.CalcEvaluator();
}

void cLUT::SetEncoding(icTagTypeSignature type, int gridPrecision) {
    m_tagType = type;
    m_gridPrecision = gridPrecision;
}

void cLUT::sMatrixStage::Apply(std::uint16_t* values) const {
    vec3fixed_t vector;
    std::transform(values, values + 3, vector.begin(), &fixed15_16_t::FromWord);
    vector = matrix * vector;
    for (int k = 0; k < 3; ++k)
        values[k] = fixed15_16_t::ToWord(std::int64_t(vector[k].value) + offset[k].value);
}

inline void cLUT::ApplyCurves(eCurveStage stage, std::uint16_t* values, int channels) const {
    if (!(m_flags & FlagOf(stage)))
        return;
    for (int i = 0; i < channels; ++i)
        values[i] = Curves(stage).Eval(i, values[i]);
}

template <int In, int Out>
void cLUT::EvalLUT_Empty(const std::uint16_t* in, std::uint16_t* out) const {
    CopyChannels(in, In ? In : m_inputs, out, Out ? Out : m_outputs);
}

void cLUT::EvalLUT_CLUT(const std::uint16_t* in, std::uint16_t* out) const {
    (m_gridInterpolator.*m_gridEvaluator)(in, out, m_grid.data());
}

template <int In>
void cLUT::EvalLUT_TL1_CLUT(const std::uint16_t* in, std::uint16_t* out) const {
    WorkingPixel shaped;
    for (int i = 0; i < (In ? In : m_inputs); ++i)
        shaped[i] = Curves(eCurveStage::PreLinearization).Eval(i, in[i]);
    (m_gridInterpolator.*m_gridEvaluator)(shaped.data(), out, m_grid.data());
}

template <int In, int Out>
void cLUT::EvalLUT_Full(const std::uint16_t* in, std::uint16_t* out) const {
    const int inputs = In ? In : m_inputs;
    const int outputs = Out ? Out : m_outputs;
    WorkingPixel before{};
    WorkingPixel after{};

    std::copy_n(in, inputs, before.begin());
    if (m_flags & LUT_InputLabV2ToV4)
        std::transform(before.begin(), before.begin() + 3, before.begin(), &LabV2ToV4);
    if (m_flags & LUT_Matrix) {
        if (m_shiftAB) {
            before[1] = ClampToWord(before[1] - 128);
            before[2] = ClampToWord(before[2] - 128);
        }
        m_matrix.Apply(before.data());
    }
    ApplyCurves(eCurveStage::PreLinearization, before.data(), inputs);
    if (m_flags & LUT_InputMatrix)
        m_inputMatrix.Apply(before.data());
    ApplyCurves(eCurveStage::InputCurves, before.data(), inputs);

    if (m_flags & LUT_CLUT)
        EvalLUT_CLUT(before.data(), after.data());
    else
        CopyChannels(before.data(), inputs, after.data(), outputs);

    ApplyCurves(eCurveStage::OutputCurves, after.data(), outputs);
    if (m_flags & LUT_OutputMatrix)
        m_outputMatrix.Apply(after.data());
    ApplyCurves(eCurveStage::PostLinearization, after.data(), outputs);
    if (m_flags & LUT_OutputLabV4ToV2)
        std::transform(after.begin(), after.begin() + 3, after.begin(), &LabV4ToV2);
    std::copy_n(after.begin(), outputs, out);
}

cLUT::Evaluator cLUT::ChooseEvaluator() const {
    if (m_flags == LUT_CLUT)
        return &cLUT::EvalLUT_CLUT;
    return WithChannelCount(m_inputs, [this](auto in) {
        constexpr int In = in;
        if (m_flags == (LUT_PreLinearization | LUT_CLUT))
            return &cLUT::EvalLUT_TL1_CLUT<In>;
        // With no stage between them, the two Lab encodings cancel.
        const bool empty = !(m_flags & ~(LUT_InputLabV2ToV4 | LUT_OutputLabV4ToV2));
        return WithChannelCount(m_outputs, [empty](auto out) -> Evaluator {
            constexpr int Out = out;
            if (empty)
                return &cLUT::EvalLUT_Empty<In, Out>;
            return &cLUT::EvalLUT_Full<In, Out>;
        });
    });
}

// A flag without the data of its stage leaves the table unusable.
void cLUT::CalcEvaluators() {
    const bool gridded = m_flags & LUT_CLUT;
    m_gridEvaluator = gridded && !m_grid.empty() ? m_gridInterpolator.CalcEvaluator() : nullptr;
    bool complete = !gridded || m_gridEvaluator;
    for (const eCurveStage stage : {eCurveStage::PreLinearization, eCurveStage::PostLinearization,
                                    eCurveStage::InputCurves, eCurveStage::OutputCurves})
        if (m_flags & FlagOf(stage) && std::ssize(Curves(stage).Curves()) < ChannelsAt(stage))
            complete = false;
    m_evaluator = complete ? ChooseEvaluator() : nullptr;
}

void cLUT::PatchLUT(const std::uint16_t* at, const std::uint16_t* values, int valueCount, int inputCount) {
    if (m_flags & LUT_PreLinearization)
        return;
    const int index = m_gridInterpolator.PatchLUTIndex(at, inputCount);
    if (index >= 0 && valueCount > 0 && valueCount <= std::ssize(m_grid) - index)
        std::copy_n(values, valueCount, m_grid.begin() + index);
}

QFlags<eSampler_Flags> cLUT::OuterSampling() const {
    return QFlags<eSampler_Flags>::fromInt((m_flags & (LUT_PreLinearization | LUT_PostLinearization)).toInt());
}

bool cLUT::Sample3DGrid(const Sampler& sampler, QFlags<eSampler_Flags> options) {
    const int points = m_gridInterpolator.Points();
    const bool beforeCurves = options & OuterSampling() & Sampler_PreLinearization;
    const bool afterCurves = options & OuterSampling() & Sampler_PostLinearization;

    // The input that each node stands for, axis after axis.
    std::vector<std::uint16_t> axes;
    for (int axis = 0; axis < m_inputs; ++axis)
        for (int node = 0; node < points; ++node) {
            const std::uint16_t value = RampValue(node, points);
            axes.push_back(beforeCurves ? Curves(eCurveStage::PreLinearization).EvalReverse(axis, value) : value);
        }

    std::array<int, MaxChannels> coordinates{};
    WorkingPixel in{};
    WorkingPixel out{};
    for (auto node = m_grid.begin(); node != m_grid.end(); node += m_outputs) {
        for (int axis = 0; axis < m_inputs; ++axis)
            in[axis] = axes[axis * points + coordinates[axis]];
        std::copy_n(node, m_outputs, out.begin());
        if (afterCurves)
            ApplyCurves(eCurveStage::PostLinearization, out.data(), m_outputs);

        if (!sampler(in.data(), out.data()))
            return false;

        if (!(options & Sampler_Inspect))
            for (int i = 0; i < m_outputs; ++i)
                node[i] = afterCurves ? Curves(eCurveStage::PostLinearization).EvalReverse(i, out[i]) : out[i];
        for (int axis = m_inputs - 1; axis >= 0 && ++coordinates[axis] == points; --axis)
            coordinates[axis] = 0;
    }
    return true;
}

// Newton's method, which stops as soon as a step no longer helps.
float cLUT::EvalReverse(const std::uint16_t* target, std::uint16_t* result, const std::uint16_t* hint) const {
    if (!IsValid()) {
        qCritical("cLUT::EvalReverse, LUT is not valid\n");
        return 0;
    }
    const sCIELab goal = sCIELab().SetFromFixed(target);
    const InkSpace space{*this, m_inputs == 4 ? target[3] : std::uint16_t(0)};

    constexpr int mostSteps = 30;
    vec3real_t x{0.3f, 0.3f, 0.3f};
    if (hint[3] != 0)
        x = {hint[0] / 65535.0f, hint[1] / 65535.0f, hint[2] / 65535.0f};
    vec3real_t best{};
    float bestError = 1e20f;
    for (int step = 0; step < mostSteps; ++step) {
        const sCIELab here = space.ColorAt(x);
        const float error = here.DeltaE(goal);
        if (error >= bestError)
            break;
        bestError = error;
        best = x;

        mat33real_t inverseJacobian;
        if (!space.JacobianAt(x, here).InverseTo(inverseJacobian))
            break;
        const vec3real_t excess = inverseJacobian * vec3real_t{here.L - goal.L, here.a - goal.a, here.b - goal.b};
        for (int k = 0; k < 3; ++k)
            x[k] = clampUnit(x[k] - excess[k]);
    }
    std::copy_n(space.InksAt(best).begin(), 4, result);
    return bestError;
}

} // namespace Nirax::CMM
