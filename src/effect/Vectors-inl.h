// The widest vectors of each instruction set for which Highway compiles a kernel file. Arithmetic, comparisons and ?:
// work lane by lane and round as floats do, so every processor computes the same picture.
// Included once for each instruction set, hence the toggling guard.
#if defined(VIRN_EFFECT_VECTORS_INL_H) == defined(HWY_TARGET_TOGGLE)
#ifdef VIRN_EFFECT_VECTORS_INL_H
#undef VIRN_EFFECT_VECTORS_INL_H
#else
#define VIRN_EFFECT_VECTORS_INL_H
#endif

#include "effect/Raster.h"

#include <hwy/highway.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

HWY_BEFORE_NAMESPACE();
namespace Nirax::VirnFilter::HWY_NAMESPACE {

constexpr int vectorBytes = std::clamp<int>(HWY_MAX_BYTES, sizeof(Pixel), 64);
constexpr int lanes = vectorBytes / sizeof(float);
constexpr int pixelsPerVector = vectorBytes / sizeof(Pixel);

using Floats = float __attribute__((vector_size(vectorBytes)));
using Ints = std::int32_t __attribute__((vector_size(vectorBytes)));

template <class V = Floats>
HWY_INLINE V load(const void* from) {
    V value;
    std::memcpy(&value, from, sizeof value);
    return value;
}

template <class V>
HWY_INLINE void store(void* to, V value) {
    std::memcpy(to, &value, sizeof value);
}

template <class V = Floats>
HWY_INLINE V splat(float value) {
    return value - V{};
}

/// 0, 1, 2, ...
HWY_INLINE Floats laneNumbers() {
    Floats numbers{};
    for (int lane = 0; lane < lanes; ++lane)
        numbers[lane] = float(lane);
    return numbers;
}

/// Both give `b` when `a` is NaN.
template <class V>
HWY_INLINE V min(V a, V b) {
    return a < b ? a : b;
}

template <class V>
HWY_INLINE V max(V a, V b) {
    return a > b ? a : b;
}

template <class V>
HWY_INLINE V clamp(V value, float low, float high) {
    return min(max(value, splat<V>(low)), splat<V>(high));
}

HWY_INLINE Ints toInts(Floats values) {
    return __builtin_convertvector(values, Ints);
}

HWY_INLINE Floats toFloats(Ints values) {
    return __builtin_convertvector(values, Floats);
}

} // namespace Nirax::VirnFilter::HWY_NAMESPACE
HWY_AFTER_NAMESPACE();

#endif
