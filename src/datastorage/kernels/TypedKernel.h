// What all kernel families share: the sample types that a kernel was made for, its scaled coefficient, and the check
// of the types in the factories.
#pragma once

#include "datastorage/kernels/Kernels.h"
#include "datastorage/kernels/Runs.h"

#include <span>
#include <variant>

namespace Nirax::DataStorage::Kernels {

/// The answer of a hint that the result equals this input, counted from 0.
constexpr int sameAsInput(int index) {
    return index + 1;
}

class TypedKernel : public BaseDataProcessing {
public:
    using Operands = std::span<const Operand>;

    template <std::same_as<ChannelType>... Types>
    TypedKernel(ChannelType result, Types... inputs)
        : m_types{result, inputs...}, m_inputCount(sizeof...(inputs)), m_working(widest({inputs...})) {}

    using BaseDataProcessing::Do;
    using BaseDataProcessing::MonotoneHint;
    ChannelType ArgumentType(int index) const final;
    int MonotoneHint(Inputs values) const final;
    void Do(void* out, Inputs in, const ISize& size, int tile) const override;
    void DoKnowingUniform(void* out, Inputs in, const ISize& size, int tile, unsigned uniformInputs) const override;

protected:
    /// The widest type among the inputs. The result's has no say in it.
    ChannelType workingType() const { return m_working; }

    /// By default: one value if all inputs are uniform, else no shortcut.
    virtual int hint(Operands in) const;
    virtual void compute(const Block& out, Operands in) const = 0;

    /// What Do and DoKnowingUniform do, with `compute` for the block. A kernel that overrides both passes its own
    /// compute, called by name, so that the block takes no virtual call.
    void doWith(auto compute, void* out, Inputs in, const ISize& size, int tile, bool hinted = false,
                unsigned uniformInputs = 0) const {
        if (in.size() == m_inputCount)
            compute(Block{out, m_types[0], size, tile, hinted}, Operands{typed(in, uniformInputs).data(), in.size()});
    }

private:
    std::array<Operand, maxInputs> typed(Inputs inputs, unsigned uniformInputs = 0) const;

    std::array<ChannelType, 1 + maxInputs> m_types;
    std::size_t m_inputCount; // the calls with another number of inputs keep the defaults of the base
    ChannelType m_working;
};

/// A kernel that uses its master coefficient limited to 0..1 and rounded to the working type.
class WeightedKernel : public TypedKernel {
public:
    template <class... Types>
    WeightedKernel(float coeff, Types... types) : TypedKernel(types...) {
        SetMasterCoeff(coeff);
    }

    void SetMasterCoeff(float coeff) final;

protected:
    Operand coefficient() const;

private:
    std::variant<U8, U16, float> m_maskCoeff;
};

/// Logs a refusal, naming the first three types at most.
bool areKernelTypes(std::initializer_list<ChannelType> types);

template <class Family, class... Types>
KernelPtr tGetDataProcessing(Types... types) {
    return areKernelTypes({types...}) ? KernelPtr(makeSmart<Family>(types...)) : KernelPtr();
}

} // namespace Nirax::DataStorage::Kernels
