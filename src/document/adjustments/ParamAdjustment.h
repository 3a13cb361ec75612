// The parameter record that an adjustment keeps beside its common state.
#pragma once

#include "document/Adjustment.h"

#include <utility>

namespace Nirax::Document::Detail {

/// Holds the record: a copy of the adjustment copies it, a swap swaps it, and two adjustments of one kind have equal
/// parameters when their records compare equal.
template <class Record>
class ParamAdjustment : public Adjustment {
public:
    bool IsEqualParameters(const Adjustment* other) const override {
        return m_params == static_cast<const ParamAdjustment*>(other)->m_params;
    }

    const Record& Params() const { return m_params; }
    void SetParams(const Record& params) { m_params = params; }

protected:
    ParamAdjustment() = default;
    ParamAdjustment(const ParamAdjustment& other) : Adjustment(other), m_params(other.m_params) {}

    void swapParams(ParamAdjustment& other) {
        Adjustment::swap(other);
        std::swap(m_params, other.m_params);
    }

    Record m_params;
};

} // namespace Nirax::Document::Detail
