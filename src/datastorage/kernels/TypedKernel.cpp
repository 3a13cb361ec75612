#include "datastorage/kernels/TypedKernel.h"

#include <QtGlobal>

namespace Nirax::DataStorage::Kernels {

ChannelType TypedKernel::ArgumentType(int index) const {
    return index >= 0 && index < std::ssize(m_types) ? m_types[index] : ChannelType::None;
}

int TypedKernel::MonotoneHint(Inputs values) const {
    if (values.size() != m_inputCount)
        return BaseDataProcessing::MonotoneHint(values);
    return hint({typed(values).data(), values.size()});
}

void TypedKernel::Do(void* out, Inputs in, const ISize& size, int tile) const {
    doWith([this](const Block& block, Operands operands) { compute(block, operands); }, out, in, size, tile);
}

// The driver asks the hint where it was told to or where some input is one value.
void TypedKernel::DoKnowingUniform(void* out, Inputs in, const ISize& size, int tile, unsigned uniformInputs) const {
    doWith([this](const Block& block, Operands operands) { compute(block, operands); }, out, in, size, tile,
           ForceMonotoneHint() || uniformInputs != 0, uniformInputs);
}

int TypedKernel::hint(Operands in) const {
    return std::ranges::all_of(in, &Operand::isUniform) ? Hint::Uniform : Hint::Compute;
}

std::array<Operand, BaseDataProcessing::maxInputs> TypedKernel::typed(Inputs inputs, unsigned uniformInputs) const {
    std::array<Operand, maxInputs> operands;
    for (std::size_t i = 0; i < std::min(inputs.size(), operands.size()); ++i)
        operands[i] = {inputs[i], m_types[i + 1], false, bool(uniformInputs >> i & 1)};
    return operands;
}

void WeightedKernel::SetMasterCoeff(float coeff) {
    BaseDataProcessing::SetMasterCoeff(coeff);
    // Adding zero drops the sign of a negative zero. NaN stays NaN in float, and becomes 0 in the integer types.
    const float limited = std::clamp(coeff, 0.0f, 1.0f) + 0.0f;
    withPictureType(workingType(), [&]<class W>(W) { m_maskCoeff = convert<W>(limited); });
}

Operand WeightedKernel::coefficient() const {
    return std::visit([]<class W>(const W& value) { return Operand{&value, channelTypeOf<W>}; }, m_maskCoeff);
}

bool areKernelTypes(std::initializer_list<ChannelType> types) {
    if (std::ranges::all_of(types, isPictureType))
        return true;

    const auto code = [&](int index) { return int(std::data(types)[index]); };
    if (types.size() == 2)
        qCritical("( %d, %d ) unsupported parameters type\n", code(0), code(1));
    else
        qCritical("( %d, %d, %d ) unsupported parameters type\n", code(0), code(1), code(2));
    return false;
}

} // namespace Nirax::DataStorage::Kernels
