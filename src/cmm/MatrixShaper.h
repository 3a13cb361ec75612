// The matrix and tone-curve model of RGB and grey profiles: device to XYZ, XYZ to device, or device to device.
// Built once, then only evaluated, from any thread.
#pragma once

#include "cmm/GammaTable.h"

#include <QFlags>

namespace Nirax::CMM {

class cProfile;

enum eMtxShaper_Flags {
    MtxShaper_Matrix = 0x01,
    MtxShaper_Curves = 0x02,      // the device-side curves; from device to device, those of the output
    MtxShaper_InputCurves = 0x04, // from device to device only
    MtxShaper_DeviceInput = 0x08,
    MtxShaper_DeviceOutput = 0x10,
};
Q_DECLARE_OPERATORS_FOR_FLAGS(QFlags<eMtxShaper_Flags>)

class cMatrixShaper {
public:
    cMatrixShaper() = default;
    /// Each curve argument is three curves or null. An identity matrix and straight curves are left out.
    cMatrixShaper(const mat33real_t& matrix, const cGammaTable* curves, QFlags<eMtxShaper_Flags> sides);
    cMatrixShaper(const mat33real_t& matrix, const cGammaTable* inputCurves, const cGammaTable* outputCurves,
                  QFlags<eMtxShaper_Flags> sides);

    /// A missing tag or a singular matrix gives an invalid shaper.
    static cMatrixShaper& BuildGrayToPCS(const cProfile& profile, cMatrixShaper& out);
    static cMatrixShaper& BuildGrayFromPCS(const cProfile& profile, cMatrixShaper& out);
    static cMatrixShaper& BuildToPCS(const cProfile& profile, cMatrixShaper& out);
    static cMatrixShaper& BuildFromPCS(const cProfile& profile, cMatrixShaper& out);
    static cMatrixShaper& BuildNonePCS(const cProfile& input, const cProfile& output, cMatrixShaper& out);

    void swap(cMatrixShaper& other) { std::swap(*this, other); }

    bool IsValid() const { return m_evaluator; }
    QFlags<eMtxShaper_Flags> Flags() const { return m_flags; }

    /// Three words in and out; for a valid shaper.
    void Eval(const std::uint16_t* in, std::uint16_t* out) const { (this->*m_evaluator)(in, out); }

private:
    using Evaluator = void (cMatrixShaper::*)(const std::uint16_t* in, std::uint16_t* out) const;

    void SetCurves(cCurveSet& set, eMtxShaper_Flags flag, const cGammaTable* curves);
    void CalcEvaluator();
    template <int Flags>
    void EvalStages(const std::uint16_t* in, std::uint16_t* out) const;

    QFlags<eMtxShaper_Flags> m_flags;
    mat33fixed_t m_matrix;
    cCurveSet m_curves;
    cCurveSet m_inputCurves;
    Evaluator m_evaluator = nullptr;
};

} // namespace Nirax::CMM
