// The kernel of every blend mode but Normal. One class for each mode serves all sample types, given when it is made;
// the factories make it. For a caller that names the types, say to build a kernel on the stack for one call, each mode
// also has a class template over the five types (result, background, background alpha, source, source alpha), which
// adds nothing but the constructor. It keeps no state between calls, so one kernel may serve several threads.
#pragma once

#include "datastorage/kernels/BlendModes.h"

namespace Nirax::DataStorage {

/// The kernel of the blend mode Func, for the sample types given.
template <class Func>
class BlendCombiner : public Kernels::WeightedKernel {
public:
    BlendCombiner(ChannelType result, ChannelType background, ChannelType source, ChannelType sourceAlpha)
        : WeightedKernel(1, result, background, background, source, sourceAlpha) {}

    bool ForceMonotoneHint() const final;
    using TypedKernel::Do;
    void Do(void* out, Inputs in, const ISize& size, int tile) const final;
    void DoKnowingUniform(void* out, Inputs in, const ISize& size, int tile, unsigned uniformInputs) const final;

private:
    int hint(Operands in) const final;
    void compute(const Kernels::Block& out, Operands in) const final;
};

/// The kernel of the blend mode Func for the types R, A1 (= A2), A3 and A4.
template <class Func, ChannelType R, ChannelType A1, ChannelType A2, ChannelType A3, ChannelType A4>
class DataProcessing_combiner_fn : public BlendCombiner<Func> {
    static_assert(A1 == A2, "the background alpha has the type of the background colour");
    static_assert(isPictureType(R) && isPictureType(A1) && isPictureType(A3) && isPictureType(A4));

public:
    DataProcessing_combiner_fn() : BlendCombiner<Func>(R, A1, A3, A4) {}
};

template <ChannelType... Types>
class DataProcessing_darken final : public DataProcessing_combiner_fn<Kernels::internalFuncDarken, Types...> {};
template <ChannelType... Types>
class DataProcessing_multiply final : public DataProcessing_combiner_fn<Kernels::internalFuncMultiply, Types...> {};
template <ChannelType... Types>
class DataProcessing_color_burn final : public DataProcessing_combiner_fn<Kernels::internalFuncColorBurn, Types...> {};
template <ChannelType... Types>
class DataProcessing_lighten final : public DataProcessing_combiner_fn<Kernels::internalFuncLighten, Types...> {};
template <ChannelType... Types>
class DataProcessing_screen final : public DataProcessing_combiner_fn<Kernels::internalFuncScreen, Types...> {};
template <ChannelType... Types>
class DataProcessing_color_dodge final : public DataProcessing_combiner_fn<Kernels::internalFuncColorDodge, Types...> {
};
template <ChannelType... Types>
class DataProcessing_plus final : public DataProcessing_combiner_fn<Kernels::internalFuncPlus, Types...> {};
template <ChannelType... Types>
class DataProcessing_plus_noclip final : public DataProcessing_combiner_fn<Kernels::internalFuncPlusNoclip, Types...> {
};
template <ChannelType... Types>
class DataProcessing_overlay final : public DataProcessing_combiner_fn<Kernels::internalFuncOverlay, Types...> {};
template <ChannelType... Types>
class DataProcessing_soft_light final : public DataProcessing_combiner_fn<Kernels::internalFuncSoftLight, Types...> {};
template <ChannelType... Types>
class DataProcessing_hard_light final : public DataProcessing_combiner_fn<Kernels::internalFuncHardLight, Types...> {};
template <ChannelType... Types>
class DataProcessing_difference final : public DataProcessing_combiner_fn<Kernels::internalFuncDifference, Types...> {};
template <ChannelType... Types>
class DataProcessing_exclusion final : public DataProcessing_combiner_fn<Kernels::internalFuncExclusion, Types...> {};
template <ChannelType... Types>
class DataProcessing_subtract final : public DataProcessing_combiner_fn<Kernels::internalFuncSubtract, Types...> {};
template <ChannelType... Types>
class DataProcessing_divide final : public DataProcessing_combiner_fn<Kernels::internalFuncDivide, Types...> {};

} // namespace Nirax::DataStorage
