// The arithmetic of the blend modes but Normal, and their factories.

#include "datastorage/kernels/Combiner.h"

#include <functional>

namespace Nirax::DataStorage {

using namespace Kernels;

template <class Func>
bool BlendCombiner<Func>::ForceMonotoneHint() const {
    return coefficient().isZero();
}

// Under a transparent source the copy is exact, whereas Do rounds the background through its alpha.
template <class Func>
int BlendCombiner<Func>::hint(Operands in) const {
    return coefficient().isZero() || in[SourceAlpha].isZero() ? sameAsInput(Background) : TypedKernel::hint(in);
}

// The block is computed in this class's own loop: nothing in it is called through the table of virtual functions.
template <class Func>
void BlendCombiner<Func>::Do(void* out, Inputs in, const ISize& size, int tile) const {
    doWith([this](const Block& block, Operands operands) { BlendCombiner::compute(block, operands); }, out, in, size,
           tile);
}

template <class Func>
void BlendCombiner<Func>::DoKnowingUniform(void* out, Inputs in, const ISize& size, int tile,
                                           unsigned uniformInputs) const {
    doWith([this](const Block& block, Operands operands) { BlendCombiner::compute(block, operands); }, out, in, size,
           tile, BlendCombiner::ForceMonotoneHint() || uniformInputs != 0, uniformInputs);
}

template <class Func>
void BlendCombiner<Func>::compute(const Block& out, Operands in) const {
    withPictureType(workingType(), [&]<class W>(W) {
        const auto colour = [](const Layers<W>& p) { return limitedQuotient<W>(Func::blend(p), p.alpha); };
        const W k = coefficient().template first<W>();
        if (k == fullScale<W>)
            composite<W>(out, in, invertChannels, std::identity(), colour);
        else
            composite<W>(
                out, in, invertChannels, [k](W alpha) { return mul<W>(alpha, k); }, colour);
    });
}

template class BlendCombiner<internalFuncDarken>;
template class BlendCombiner<internalFuncMultiply>;
template class BlendCombiner<internalFuncColorBurn>;
template class BlendCombiner<internalFuncLighten>;
template class BlendCombiner<internalFuncScreen>;
template class BlendCombiner<internalFuncColorDodge>;
template class BlendCombiner<internalFuncPlus>;
template class BlendCombiner<internalFuncPlusNoclip>;
template class BlendCombiner<internalFuncOverlay>;
template class BlendCombiner<internalFuncSoftLight>;
template class BlendCombiner<internalFuncHardLight>;
template class BlendCombiner<internalFuncDifference>;
template class BlendCombiner<internalFuncExclusion>;
template class BlendCombiner<internalFuncSubtract>;
template class BlendCombiner<internalFuncDivide>;

KernelPtr GetDataProcessing_darken(ChannelType r, ChannelType a1, ChannelType a2, ChannelType a3, ChannelType a4) {
    return makeBlendKernel<BlendCombiner<internalFuncDarken>>(r, a1, a2, a3, a4);
}

KernelPtr GetDataProcessing_multiply(ChannelType r, ChannelType a1, ChannelType a2, ChannelType a3, ChannelType a4) {
    return makeBlendKernel<BlendCombiner<internalFuncMultiply>>(r, a1, a2, a3, a4);
}

KernelPtr GetDataProcessing_color_burn(ChannelType r, ChannelType a1, ChannelType a2, ChannelType a3, ChannelType a4) {
    return makeBlendKernel<BlendCombiner<internalFuncColorBurn>>(r, a1, a2, a3, a4);
}

KernelPtr GetDataProcessing_lighten(ChannelType r, ChannelType a1, ChannelType a2, ChannelType a3, ChannelType a4) {
    return makeBlendKernel<BlendCombiner<internalFuncLighten>>(r, a1, a2, a3, a4);
}

KernelPtr GetDataProcessing_screen(ChannelType r, ChannelType a1, ChannelType a2, ChannelType a3, ChannelType a4) {
    return makeBlendKernel<BlendCombiner<internalFuncScreen>>(r, a1, a2, a3, a4);
}

KernelPtr GetDataProcessing_color_dodge(ChannelType r, ChannelType a1, ChannelType a2, ChannelType a3, ChannelType a4) {
    return makeBlendKernel<BlendCombiner<internalFuncColorDodge>>(r, a1, a2, a3, a4);
}

KernelPtr GetDataProcessing_plus(ChannelType r, ChannelType a1, ChannelType a2, ChannelType a3, ChannelType a4) {
    return makeBlendKernel<BlendCombiner<internalFuncPlus>>(r, a1, a2, a3, a4);
}

KernelPtr GetDataProcessing_plus_noclip(ChannelType r, ChannelType a1, ChannelType a2, ChannelType a3, ChannelType a4) {
    return makeBlendKernel<BlendCombiner<internalFuncPlusNoclip>>(r, a1, a2, a3, a4);
}

KernelPtr GetDataProcessing_overlay(ChannelType r, ChannelType a1, ChannelType a2, ChannelType a3, ChannelType a4) {
    return makeBlendKernel<BlendCombiner<internalFuncOverlay>>(r, a1, a2, a3, a4);
}

KernelPtr GetDataProcessing_soft_light(ChannelType r, ChannelType a1, ChannelType a2, ChannelType a3, ChannelType a4) {
    return makeBlendKernel<BlendCombiner<internalFuncSoftLight>>(r, a1, a2, a3, a4);
}

KernelPtr GetDataProcessing_hard_light(ChannelType r, ChannelType a1, ChannelType a2, ChannelType a3, ChannelType a4) {
    return makeBlendKernel<BlendCombiner<internalFuncHardLight>>(r, a1, a2, a3, a4);
}

KernelPtr GetDataProcessing_difference(ChannelType r, ChannelType a1, ChannelType a2, ChannelType a3, ChannelType a4) {
    return makeBlendKernel<BlendCombiner<internalFuncDifference>>(r, a1, a2, a3, a4);
}

KernelPtr GetDataProcessing_exclusion(ChannelType r, ChannelType a1, ChannelType a2, ChannelType a3, ChannelType a4) {
    return makeBlendKernel<BlendCombiner<internalFuncExclusion>>(r, a1, a2, a3, a4);
}

KernelPtr GetDataProcessing_subtract(ChannelType r, ChannelType a1, ChannelType a2, ChannelType a3, ChannelType a4) {
    return makeBlendKernel<BlendCombiner<internalFuncSubtract>>(r, a1, a2, a3, a4);
}

KernelPtr GetDataProcessing_divide(ChannelType r, ChannelType a1, ChannelType a2, ChannelType a3, ChannelType a4) {
    return makeBlendKernel<BlendCombiner<internalFuncDivide>>(r, a1, a2, a3, a4);
}

} // namespace Nirax::DataStorage
