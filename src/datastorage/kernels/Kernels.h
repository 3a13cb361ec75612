// The factories of all pixel kernels. Each takes the sample types of the result and of the inputs (8-bit, 16-bit or
// float; any other is logged and gives null) and returns a new kernel for DataProcessing(), which the caller owns.
// Once configured, a kernel may serve several threads at once. Below, k is its master coefficient and samples are on
// the scale 0..1.
#pragma once

#include "datastorage/planes/BaseDataProcessing.h"

namespace Nirax::DataStorage {

using KernelPtr = SmartPtr<BaseDataProcessing>;

/// 1 - a.
KernelPtr GetDataProcessing_invert(ChannelType result, ChannelType a);
KernelPtr GetDataProcessing_min(ChannelType result, ChannelType a, ChannelType b);
KernelPtr GetDataProcessing_max(ChannelType result, ChannelType a, ChannelType b);
KernelPtr GetDataProcessing_mul(ChannelType result, ChannelType a, ChannelType b);
KernelPtr GetDataProcessing_mul(ChannelType result, ChannelType a, ChannelType b, ChannelType c);
/// a (1 - b).
KernelPtr GetDataProcessing_invert_mul(ChannelType result, ChannelType a, ChannelType b);
/// a + b; integers wrap around.
KernelPtr GetDataProcessing_add(ChannelType result, ChannelType a, ChannelType b);
/// a + k b, limited to 0..1; k starts at 1.
KernelPtr GetDataProcessing_add_sat(ChannelType result, ChannelType a, ChannelType b);
/// a - b; integers wrap around.
KernelPtr GetDataProcessing_sub(ChannelType result, ChannelType a, ChannelType b);
/// a - b, limited to 0..1.
KernelPtr GetDataProcessing_sub_sat(ChannelType result, ChannelType a, ChannelType b);

/// The union of two alphas, a + k b - a k b; k starts at 1.
KernelPtr GetDataProcessing_alpha_blend(ChannelType result, ChannelType a, ChannelType b);
/// 1 with the probability k a, else 0; k starts at 0.
KernelPtr GetDataProcessing_alpha_dissolve(ChannelType result, ChannelType a, int seed);
/// a where b is not 0; elsewhere the result keeps its sample.
KernelPtr GetDataProcessing_copy_not_zero(ChannelType result, ChannelType a, ChannelType b);
/// a where b > k (when inverted, where b <= k), else 0; k starts at 0.
KernelPtr GetDataProcessing_zero_threshold(ChannelType result, ChannelType a, ChannelType b);

/// a + k (b - a); k starts at 0.5.
KernelPtr GetDataProcessing_ipol(ChannelType result, ChannelType a, ChannelType b);
/// a + k weight (b - a); k starts at 1.
KernelPtr GetDataProcessing_ipol3(ChannelType result, ChannelType a, ChannelType b, ChannelType weight);
/// The same for colours with alphas. The inputs are a, its alpha, b, its alpha and the weight; each alpha has the type
/// of its colour. The result is the colour of the mix, not premultiplied.
KernelPtr GetDataProcessing_ipol5(ChannelType result, ChannelType a, ChannelType b, ChannelType weight);

/// A blend mode lays a source over a background at the opacity k, which starts at 1. It writes the colour only: blend
/// every colour channel first, then unite the alphas. The two background types must be equal; anything else is fatal.
using BlendFactory = KernelPtr(ChannelType result, ChannelType background, ChannelType backgroundAlpha,
                               ChannelType source, ChannelType sourceAlpha);

/// The Normal mode, the only one on which invertChannels has no effect.
BlendFactory GetDataProcessing_blend;
BlendFactory GetDataProcessing_darken;
BlendFactory GetDataProcessing_multiply;
BlendFactory GetDataProcessing_color_burn;
BlendFactory GetDataProcessing_lighten;
BlendFactory GetDataProcessing_screen;
BlendFactory GetDataProcessing_color_dodge;
BlendFactory GetDataProcessing_plus;
BlendFactory GetDataProcessing_plus_noclip;
BlendFactory GetDataProcessing_overlay;
BlendFactory GetDataProcessing_soft_light;
BlendFactory GetDataProcessing_hard_light;
BlendFactory GetDataProcessing_difference;
BlendFactory GetDataProcessing_exclusion;
BlendFactory GetDataProcessing_subtract;
BlendFactory GetDataProcessing_divide;

} // namespace Nirax::DataStorage
