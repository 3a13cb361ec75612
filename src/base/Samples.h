// The sample types of all rasters: their codes and traits, and the rules by which one becomes another. Storage, kernels
// and codecs share these. Nothing here keeps state, and buffers need not be aligned.
#pragma once

#include "base/Rounding.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace Nirax {

/// Writes `count` copies of a sample of any size.
void fillBySample(void* destination, const void* sample, int elementSize, int count);
/// Fills `width` samples in each of `height` rows. Steps and strides are in bytes.
void fillBySample2D(void* destination, const void* sample, int elementSize, int width, int height,
                    std::ptrdiff_t rowStride);
void fillBySample2D(void* destination, const void* sample, int elementSize, int width, int height,
                    std::ptrdiff_t pixelStep, std::ptrdiff_t rowStride);

/// Maps x linearly from the range a..b to the range c..d.
constexpr float Convert(float x, float a, float b, float c, float d) {
    return (x - a) / (b - a) * (d - c) + c;
}

/// The greatest common divisor of two numbers that are not negative, by Euclid's remainders; 0 for two zeros.
constexpr int gcd(int a, int b) {
    while (a != 0 && b != 0) {
        if (a > b)
            a %= b;
        else
            b %= a;
    }
    return a + b;
}

template <class T>
T loadUnaligned(const void* address) {
    T value;
    std::memcpy(&value, address, sizeof value);
    return value;
}

template <class T>
void storeUnaligned(void* address, T value) {
    std::memcpy(address, &value, sizeof value);
}

namespace DataStorage {

/// A positive code is an element of that many bytes, which is copied but never interpreted.
enum class ChannelType : int { None = 0, UInt8 = -1, UInt16 = -2, Float = -3, Double = -4 };

constexpr ChannelType rawChannelType(int bytes) {
    return ChannelType(bytes);
}

constexpr bool isSampleType(ChannelType type) {
    return ChannelType::Double <= type && type <= ChannelType::UInt8;
}

/// The sample types that pictures are computed in: all but double.
constexpr bool isPictureType(ChannelType type) {
    return isSampleType(type) && type != ChannelType::Double;
}

/// In bytes: a positive code is its own size, a negative code c is 1 << (~c & 31), and 0 is none. So codes below -4
/// name elements of 16, 32, 64 … bytes, copied like raw ones (-32 gives 1 << 31, and from -33 on the sizes repeat).
constexpr int elementSize(ChannelType type) {
    const int code = int(type);
    return code < 0 ? int(1u << (~code & 31)) : code;
}

template <class T>
concept Sample = std::disjunction_v<std::is_same<T, std::uint8_t>, std::is_same<T, std::uint16_t>,
                                    std::is_same<T, float>, std::is_same<T, double>>;

template <Sample T>
constexpr ChannelType channelTypeOf = sizeof(T) == 1   ? ChannelType::UInt8
                                      : sizeof(T) == 2 ? ChannelType::UInt16
                                      : sizeof(T) == 4 ? ChannelType::Float
                                                       : ChannelType::Double;

/// White, or opaque: 255, 65535 or 1.
template <Sample T>
constexpr T fullScale = std::is_integral_v<T> ? std::numeric_limits<T>::max() : T(1);

/// Calls `function(T{})` with the C++ type of a code, and returns its result: write `[&]<class T>(T) { ... }`.
/// For a code that is no sample type nothing is called, and the result is false, zero or null.
template <class Function>
constexpr auto withSampleType(ChannelType type, Function&& function) {
    switch (type) {
    case ChannelType::UInt8: return function(std::uint8_t{});
    case ChannelType::UInt16: return function(std::uint16_t{});
    case ChannelType::Float: return function(float{});
    case ChannelType::Double: return function(double{});
    default: return decltype(function(float{}))();
    }
}

/// The same for the picture types alone.
template <class Function>
constexpr auto withPictureType(ChannelType type, Function&& function) {
    return withSampleType(type, [&]<class T>(T sample) {
        if constexpr (std::is_same_v<T, double>)
            return decltype(function(float{}))();
        else
            return function(sample);
    });
}

/// One sample in another type. On the way to an integer a float is limited to 0..1, and NaN gives 0.
template <Sample To, Sample From>
constexpr To convertSample(From value) {
    if constexpr (std::is_same_v<To, From> || (std::is_floating_point_v<To> && std::is_floating_point_v<From>))
        return To(value);
    else if constexpr (std::is_floating_point_v<To>)
        return To(value) * (To(1) / To(fullScale<From>)); // Dividing would give another last bit.
    else if constexpr (std::is_floating_point_v<From>)
        return To(int(clampUnit(value) * From(fullScale<To>) + From(0.5)));
    else if constexpr (sizeof(To) > sizeof(From))
        return To(value * 257);
    else
        return To((value + 127u) / 257u);
}

/// A sample of some opacity in front of an opaque one. Integers truncate.
template <Sample T>
constexpr T composeOver(T back, T front, T alpha) {
    using Wide = std::conditional_t<std::is_integral_v<T>, std::uint32_t, T>;
    constexpr Wide opaque = fullScale<T>;
    return T((back * (opaque - alpha) + Wide(front) * alpha) / opaque);
}

// These convert between the four sample types, and copy raw elements of equal size. Any other pair is logged and gives
// false. Steps and strides are in bytes; the two sides do not overlap.

/// The same test without the log.
constexpr bool isConvertible(ChannelType destinationType, ChannelType sourceType) {
    return destinationType == sourceType ? elementSize(sourceType) > 0
                                         : isSampleType(destinationType) && isSampleType(sourceType);
}
bool checkConvertible(ChannelType destinationType, ChannelType sourceType);
bool convertMemory(void* destination, const void* source, ChannelType destinationType, ChannelType sourceType,
                   int count);
bool convertMemory(void* destination, const void* source, ChannelType destinationType, ChannelType sourceType,
                   int count, std::ptrdiff_t destinationStep, std::ptrdiff_t sourceStep);
bool convertMemory2D(void* destination, const void* source, ChannelType destinationType, ChannelType sourceType,
                     int width, int height, std::ptrdiff_t destinationStep, std::ptrdiff_t sourceStep,
                     std::ptrdiff_t destinationStride, std::ptrdiff_t sourceStride);

// These move each destination sample towards its source by `weight` (at most 1), times its mask sample where there is a
// mask. All runs have one sample type; otherwise the result is false.

bool interpolateMemory(void* destination, const void* source, ChannelType destinationType, ChannelType sourceType,
                       float weight, int count);
bool interpolateMemory(void* destination, const void* source, const void* mask, ChannelType destinationType,
                       ChannelType sourceType, float weight, int count);

} // namespace DataStorage
} // namespace Nirax
