// The step between the connection spaces of two profiles: XYZ or Lab, absolute colorimetry, black point
// compensation. Set up once, then only evaluated, from any thread.
#pragma once

#include "cmm/Coordinates.h"
#include "cmm/FixedPoint.h"

namespace Nirax::CMM {

class cConversion {
public:
    enum class eMode { XYZ = 0, Lab = 1 };

    /// What a profile brings to its side of the step.
    struct sSide {
        eMode mode = eMode::XYZ;
        sCIEXYZ black;
        sCIEXYZ white = D50;
        sCIEXYZ illuminant = D50;
        mat33real_t adaptation;
    };

    void swap(cConversion& other) { std::swap(*this, other); }

    /// Absolute colorimetry overrides the compensation.
    void CalcEvaluator(bool absolute, const sSide& in, const sSide& out, bool blackPointCompensation,
                       float adaptationState);

    /// Without an evaluator the words pass on unchanged.
    bool HasEvaluator() const { return m_evaluator; }

    /// Three words in and out, which may be the same.
    void Eval(const std::uint16_t* in, std::uint16_t* out) const { (this->*m_evaluator)(in, out); }

private:
    using Evaluator = void (cConversion::*)(const std::uint16_t* in, std::uint16_t* out) const;

    void XYZ2XYZ(const std::uint16_t* in, std::uint16_t* out) const;
    void Lab2XYZ(const std::uint16_t* in, std::uint16_t* out) const;
    void XYZ2Lab(const std::uint16_t* in, std::uint16_t* out) const;
    void Lab2XYZ2Lab(const std::uint16_t* in, std::uint16_t* out) const;

    Evaluator m_evaluator = nullptr;
    mat33fixed_t m_matrix;
    vec3fixed_t m_offset{};
};

} // namespace Nirax::CMM
