// The kernel of every blend mode but Normal. It keeps no state between calls.

#include "datastorage/kernels/BlendModes.h"

#include <functional>

namespace Nirax::DataStorage {
namespace {

using namespace Kernels;

class Combiner : public WeightedKernel {
public:
    Combiner(ChannelType result, ChannelType background, ChannelType source, ChannelType sourceAlpha)
        : WeightedKernel(1, result, background, background, source, sourceAlpha) {}

    bool ForceMonotoneHint() const final { return coefficient().isZero(); }

private:
    // Under a transparent source the copy is exact, whereas Do rounds the background through its alpha.
    int hint(Operands in) const final {
        return coefficient().isZero() || in[SourceAlpha].isZero() ? sameAsInput(Background) : TypedKernel::hint(in);
    }
};

template <class Func>
class DataProcessing_combiner_fn final : public Combiner {
    using Combiner::Combiner;

    void compute(const Block& out, Operands in) const override {
        withPictureType(workingType(), [&]<class W>(W) {
            const auto colour = [](const Layers<W>& p) { return limitedQuotient<W>(Func::blend(p), p.alpha); };
            const W k = coefficient().template first<W>();
            if (k == fullScale<W>)
                composite<W>(out, in, inverted(), std::identity(), colour);
            else
                composite<W>(
                    out, in, inverted(), [k](W alpha) { return mul<W>(alpha, k); }, colour);
        });
    }
};

} // namespace

KernelPtr GetDataProcessing_darken(ChannelType r, ChannelType a1, ChannelType a2, ChannelType a3, ChannelType a4) {
    return makeBlendKernel<DataProcessing_combiner_fn<internalFuncDarken>>(r, a1, a2, a3, a4);
}

KernelPtr GetDataProcessing_multiply(ChannelType r, ChannelType a1, ChannelType a2, ChannelType a3, ChannelType a4) {
    return makeBlendKernel<DataProcessing_combiner_fn<internalFuncMultiply>>(r, a1, a2, a3, a4);
}

KernelPtr GetDataProcessing_color_burn(ChannelType r, ChannelType a1, ChannelType a2, ChannelType a3, ChannelType a4) {
    return makeBlendKernel<DataProcessing_combiner_fn<internalFuncColorBurn>>(r, a1, a2, a3, a4);
}

KernelPtr GetDataProcessing_lighten(ChannelType r, ChannelType a1, ChannelType a2, ChannelType a3, ChannelType a4) {
    return makeBlendKernel<DataProcessing_combiner_fn<internalFuncLighten>>(r, a1, a2, a3, a4);
}

KernelPtr GetDataProcessing_screen(ChannelType r, ChannelType a1, ChannelType a2, ChannelType a3, ChannelType a4) {
    return makeBlendKernel<DataProcessing_combiner_fn<internalFuncScreen>>(r, a1, a2, a3, a4);
}

KernelPtr GetDataProcessing_color_dodge(ChannelType r, ChannelType a1, ChannelType a2, ChannelType a3, ChannelType a4) {
    return makeBlendKernel<DataProcessing_combiner_fn<internalFuncColorDodge>>(r, a1, a2, a3, a4);
}

KernelPtr GetDataProcessing_plus(ChannelType r, ChannelType a1, ChannelType a2, ChannelType a3, ChannelType a4) {
    return makeBlendKernel<DataProcessing_combiner_fn<internalFuncPlus>>(r, a1, a2, a3, a4);
}

KernelPtr GetDataProcessing_plus_noclip(ChannelType r, ChannelType a1, ChannelType a2, ChannelType a3, ChannelType a4) {
    return makeBlendKernel<DataProcessing_combiner_fn<internalFuncPlusNoclip>>(r, a1, a2, a3, a4);
}

KernelPtr GetDataProcessing_overlay(ChannelType r, ChannelType a1, ChannelType a2, ChannelType a3, ChannelType a4) {
    return makeBlendKernel<DataProcessing_combiner_fn<internalFuncOverlay>>(r, a1, a2, a3, a4);
}

KernelPtr GetDataProcessing_soft_light(ChannelType r, ChannelType a1, ChannelType a2, ChannelType a3, ChannelType a4) {
    return makeBlendKernel<DataProcessing_combiner_fn<internalFuncSoftLight>>(r, a1, a2, a3, a4);
}

KernelPtr GetDataProcessing_hard_light(ChannelType r, ChannelType a1, ChannelType a2, ChannelType a3, ChannelType a4) {
    return makeBlendKernel<DataProcessing_combiner_fn<internalFuncHardLight>>(r, a1, a2, a3, a4);
}

KernelPtr GetDataProcessing_difference(ChannelType r, ChannelType a1, ChannelType a2, ChannelType a3, ChannelType a4) {
    return makeBlendKernel<DataProcessing_combiner_fn<internalFuncDifference>>(r, a1, a2, a3, a4);
}

KernelPtr GetDataProcessing_exclusion(ChannelType r, ChannelType a1, ChannelType a2, ChannelType a3, ChannelType a4) {
    return makeBlendKernel<DataProcessing_combiner_fn<internalFuncExclusion>>(r, a1, a2, a3, a4);
}

KernelPtr GetDataProcessing_subtract(ChannelType r, ChannelType a1, ChannelType a2, ChannelType a3, ChannelType a4) {
    return makeBlendKernel<DataProcessing_combiner_fn<internalFuncSubtract>>(r, a1, a2, a3, a4);
}

KernelPtr GetDataProcessing_divide(ChannelType r, ChannelType a1, ChannelType a2, ChannelType a3, ChannelType a4) {
    return makeBlendKernel<DataProcessing_combiner_fn<internalFuncDivide>>(r, a1, a2, a3, a4);
}

} // namespace Nirax::DataStorage
