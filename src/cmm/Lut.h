// The general lookup table: a chain of optional stages that holds any of the ICC table types. Built on one thread,
// then only evaluated, from any.
#pragma once

#include "cmm/ColorSpaces.h"
#include "cmm/GammaTable.h"

#include <QFlags>

#include <functional>
#include <span>

namespace Nirax::CMM {

class cProcessing;
class cProfile;

/// In the order in which the stages run.
enum eLUT_Flags {
    LUT_InputLabV2ToV4 = 0x8000,
    LUT_Matrix = 0x0001,
    LUT_PreLinearization = 0x0002,
    LUT_InputMatrix = 0x0400,
    LUT_InputCurves = 0x0800,
    LUT_CLUT = 0x0004,
    LUT_OutputCurves = 0x2000,
    LUT_OutputMatrix = 0x1000,
    LUT_PostLinearization = 0x0008,
    LUT_OutputLabV4ToV2 = 0x4000,
};
Q_DECLARE_OPERATORS_FOR_FLAGS(QFlags<eLUT_Flags>)

enum class eCurveStage { PreLinearization = 1, PostLinearization = 2, InputCurves = 3, OutputCurves = 4 };

enum eSampler_Flags {
    Sampler_PreLinearization = 0x0002,  // the sampler sees inputs as they are before the first curves
    Sampler_PostLinearization = 0x0008, // it sees and returns outputs as they are after the last curves
    Sampler_Inspect = 0x40000000,       // the grid is only read
};
Q_DECLARE_OPERATORS_FOR_FLAGS(QFlags<eSampler_Flags>)

class cLUT {
public:
    /// Gets the node's inputs and its present outputs; false ends the walk.
    using Sampler = std::function<bool(const std::uint16_t* in, std::uint16_t* out)>;

    cLUT() = default;
    /// A zeroed grid, or none with 0 points. A shape that IsValidShape refuses gives an unusable table.
    cLUT(int gridPoints, int inputs, int outputs, bool tetrahedral);

    static bool IsValidShape(int gridPoints, int inputs, int outputs);
    /// gridPoints^inputs x outputs, saturating above what an int holds.
    static std::int64_t GridSize(int gridPoints, int inputs, int outputs);

    void swap(cLUT& other) { std::swap(*this, other); }

    bool IsValid() const { return m_evaluator && m_inputs > 0 && m_outputs > 0; }
    bool Maps(int inputs, int outputs) const { return IsValid() && m_inputs == inputs && m_outputs == outputs; }
    QFlags<eLUT_Flags> Flags() const { return m_flags; }
    int Inputs() const { return m_inputs; }
    int Outputs() const { return m_outputs; }
    const cIpol3D& GridInterpolator() const { return m_gridInterpolator; }
    std::span<const std::uint16_t> Grid() const { return m_grid; }
    const cCurveSet& Curves(eCurveStage stage) const { return m_curves[int(stage) - 1]; }
    icTagTypeSignature TagType() const { return m_tagType; }
    int GridPrecision() const { return m_gridPrecision; }

    cLUT& Set3DGrid(int gridPoints, int inputs, int outputs, bool tetrahedral);
    /// One curve for each channel of the stage's side.
    cLUT& SetLinearTable(eCurveStage stage, const cGammaTable* curves);
    cLUT& SetMatrix(const mat33real_t& matrix) { return SetMatrix(LUT_Matrix, matrix, {}); }
    cLUT& SetMatrix(const mat33fixed_t& matrix) { return SetMatrix(LUT_Matrix, matrix, {}); }
    cLUT& SetMatrix(eLUT_Flags stage, const mat33real_t& matrix, const vec3real_t& offset);
    cLUT& SetMatrix(eLUT_Flags stage, const mat33fixed_t& matrix, const vec3fixed_t& offset);
    void SetFlags(QFlags<eLUT_Flags> flags);
    void SetTetrahedralCLUT(bool on);
    /// The form in which Save writes the table; the precision, in bytes, is that of a version 4 grid.
    void SetEncoding(icTagTypeSignature type, int gridPrecision = 2);
    void CalcEvaluators();

    /// Overwrites the node that `at` hits exactly, unless curves precede the grid.
    void PatchLUT(const std::uint16_t* at, const std::uint16_t* values, int valueCount, int inputCount);
    bool Sample3DGrid(const Sampler& sampler, QFlags<eSampler_Flags> options = {});
    /// The options with which a sampler sees the inputs and outputs of the whole table.
    QFlags<eSampler_Flags> OuterSampling() const;

    /// For a valid table.
    void Eval(const std::uint16_t* in, std::uint16_t* out) const { (this->*m_evaluator)(in, out); }

    /// For a table from three or four inks to Lab: the inks closest to `target`, whose fourth value fixes the fourth
    /// ink. All arrays hold four values. Returns the colour difference that remains.
    float EvalReverse(const std::uint16_t* target, std::uint16_t* result, const std::uint16_t* hint) const;

    /// Gives a device link input curves that follow the tone response of the chain that its grid will sample.
    void ComputePrelinearizationTables(std::span<const cProcessing* const> chain);
    /// Becomes the table from Lab to Lab as `proof` prints it, or unusable.
    void ComputeSoftProof(const cProfile* proof, icRenderingIntent intent, const cProfile* lab);
    /// Becomes the table from `input` (null: Lab) to the difference by which `gamut` misses a colour, or unusable.
    void ComputeGamutWithInput(const cProfile* input, const cProfile* gamut, icRenderingIntent intent,
                               const cProfile* lab);

    bool Load(const sTagIO& io);
    bool Save(const sTagIO& io) const;

private:
    using Evaluator = void (cLUT::*)(const std::uint16_t* in, std::uint16_t* out) const;

    struct sMatrixStage {
        mat33fixed_t matrix;
        vec3fixed_t offset{};

        void Apply(std::uint16_t* values) const;
    };

    static eLUT_Flags FlagOf(eCurveStage stage);
    int ChannelsAt(eCurveStage stage) const;
    sMatrixStage* MatrixStage(eLUT_Flags stage);
    cLUT& StoreMatrix(eLUT_Flags stage, bool identity, const mat33fixed_t& matrix, const vec3fixed_t& offset);
    void ApplyCurves(eCurveStage stage, std::uint16_t* values, int channels) const;
    Evaluator ChooseEvaluator() const;

    /// A channel count of 0 stands for the table's own, read at run time.
    template <int In, int Out>
    void EvalLUT_Empty(const std::uint16_t* in, std::uint16_t* out) const;
    template <int In>
    void EvalLUT_TL1_CLUT(const std::uint16_t* in, std::uint16_t* out) const;
    template <int In, int Out>
    void EvalLUT_Full(const std::uint16_t* in, std::uint16_t* out) const;
    void EvalLUT_CLUT(const std::uint16_t* in, std::uint16_t* out) const;

    bool Load_V2(const sTagIO& io);
    bool Save_V2(const sTagIO& io) const;
    bool ReadGrid(QDataStream& stream, int gridPoints, int precision);
    bool ReadCurves_V2(QDataStream& stream, eCurveStage stage, int samples, int precision);
    void WriteCurves_V2(QDataStream& stream, eCurveStage stage, int samples, int precision) const;
    void AdaptLab8(const sTagIO& io);
    void ChooseLabShift(icColorSpaceSignature deviceSpace);

    bool Load_V4(const sTagIO& io);
    bool Save_V4(const sTagIO& io) const;
    bool ReadElement_V4(const sTagIO& io, eLUT_Flags element);
    bool WriteElement_V4(const sTagIO& io, eLUT_Flags element) const;
    bool ReadCLUT_V4(QDataStream& stream);
    bool ReadMatrix_V4(QDataStream& stream, eLUT_Flags stage);
    bool ReadCurves_V4(const sTagIO& io, eCurveStage stage);
    void WriteCLUT_V4(QDataStream& stream) const;

    QFlags<eLUT_Flags> m_flags;
    bool m_shiftAB = false; // the first matrix lowers a and b by 128 beforehand
    int m_inputs = 0;
    int m_outputs = 0;
    sMatrixStage m_matrix;
    sMatrixStage m_inputMatrix;
    sMatrixStage m_outputMatrix;
    std::array<cCurveSet, 4> m_curves; // by eCurveStage
    cIpol3D m_gridInterpolator;
    std::vector<std::uint16_t> m_grid;
    cIpol3D::Evaluator m_gridEvaluator = nullptr;
    icTagTypeSignature m_tagType = icTagTypeSignature::Lut16;
    int m_gridPrecision = 2;
    Evaluator m_evaluator = nullptr;
};

} // namespace Nirax::CMM
