// The Normal blend mode: source over background. It has more shortcuts than the other modes, and each keeps its own
// rounding, so one pixel may come out a step apart in two kinds of tile.

#include "datastorage/kernels/Compositing.h"
#include "datastorage/kernels/Interpolation.h"

#include <functional>

namespace Nirax::DataStorage {
namespace {

using namespace Kernels;

/// The general formula, in type G. In float each product and the quotient keep the sign of a zero.
template <class G>
void sourceOver(const Block& out, TypedKernel::Operands in, auto opacity) {
    composite<G, Zero::Signed>(out, in, false, opacity, [](const Layers<G, Zero::Signed>& p) {
        return divide<G, Zero::Signed>(mul<G, Zero::Signed>(p.backPart, full<G> - p.sourceAlpha) + p.sourcePart,
                                       p.alpha);
    });
}

class DataProcessing_blend final : public WeightedKernel {
public:
    DataProcessing_blend(ChannelType result, ChannelType background, ChannelType source, ChannelType sourceAlpha)
        : WeightedKernel(1, result, background, background, source, sourceAlpha) {}

    bool ForceMonotoneHint() const override { return coefficient().isZero() || coefficient().isFull(); }

private:
    struct Case {
        bool opaqueBackground = false; // then the blend is an interpolation, without a division
        Weighting weighting = Weighting::Scaled;
    };

    int hint(Operands in) const override {
        const Operand k = coefficient();
        if (k.isZero())
            return sameAsInput(Background);
        if (in[BackgroundAlpha].isZero() || (in[SourceAlpha].isFull() && k.isFull()))
            return sameAsInput(Source);
        if (in[SourceAlpha].isZero())
            return sameAsInput(Background);
        return TypedKernel::hint(in);
    }

    /// The inputs whose tiles the driver reports as one value choose the case, as they chose the hint.
    Case caseOf(const Block& out, Operands in) const {
        return {in[BackgroundAlpha].asHinted().isFull(),
                weightingFor(in[SourceAlpha].asHinted(), coefficient(), out.hinted)};
    }

    void compute(const Block& out, Operands in) const override {
        const Case next = caseOf(out, in);
        if (next.opaqueBackground)
            interpolate(out, in[Background], in[Source], in[SourceAlpha], coefficient(), next.weighting);
        else if (workingType() == ChannelType::Float)
            computeGeneral<float>(out, in, next.weighting);
        else
            computeGeneral<U16>(out, in, next.weighting);
    }

    template <class G>
    void computeGeneral(const Block& out, Operands in, Weighting weighting) const {
        switch (weighting) {
        case Weighting::Scaled:
            return sourceOver<G>(out, in,
                                 [k = coefficient().first<G>()](G alpha) { return mul<G, Zero::Signed>(alpha, k); });
        case Weighting::Plain: return sourceOver<G>(out, in, std::identity());
        case Weighting::Uniform:
            return sourceOver<G>(
                out, in, [alpha = uniformWeight<G, Zero::Signed>(in[SourceAlpha], coefficient())](G) { return alpha; });
        }
    }
};

} // namespace

KernelPtr GetDataProcessing_blend(ChannelType result, ChannelType background, ChannelType backgroundAlpha,
                                  ChannelType source, ChannelType sourceAlpha) {
    return makeBlendKernel<DataProcessing_blend>(result, background, backgroundAlpha, source, sourceAlpha);
}

} // namespace Nirax::DataStorage
