#include "base/Samples.h"

#include <QtGlobal>

#include <algorithm>

namespace Nirax {
namespace {

using std::byte;
using std::ptrdiff_t;

/// A distance known at compile time, with which a loop vectorises.
template <ptrdiff_t N>
constexpr std::integral_constant<ptrdiff_t, N> fixed;

/// Calls `function` with the size as a constant if it is a machine word's, and else as it is.
template <class Function>
void withElementSize(int size, Function function) {
    switch (size) {
    case 1: return function(fixed<1>);
    case 2: return function(fixed<2>);
    case 4: return function(fixed<4>);
    case 8: return function(fixed<8>);
    default: return function(ptrdiff_t(size));
    }
}

void copyRun(byte* __restrict to, const byte* __restrict from, auto size, ptrdiff_t count, auto toStep, auto fromStep) {
    for (ptrdiff_t i = 0; i < count; ++i)
        std::memcpy(to + i * toStep, from + i * fromStep, size);
}

template <class To, class From>
void convertRun(byte* __restrict to, const byte* __restrict from, ptrdiff_t count, auto toStep, auto fromStep) {
    for (ptrdiff_t i = 0; i < count; ++i)
        storeUnaligned(to + i * toStep, DataStorage::convertSample<To>(loadUnaligned<From>(from + i * fromStep)));
}

/// A block of samples on its way from one buffer to another.
struct Block {
    byte* to;
    const byte* from;
    ptrdiff_t width, height;
    ptrdiff_t toStep, fromStep;
    ptrdiff_t toStride, fromStride;

    /// Calls `run(to, from, count)` for each row, or once if the rows follow each other on both sides.
    void forEachRun(auto run) const {
        if (width <= 0 || height <= 0)
            return;
        if (toStride == width * toStep && fromStride == width * fromStep)
            return void(run(to, from, width * height));
        for (ptrdiff_t row = 0; row < height; ++row)
            run(to + row * toStride, from + row * fromStride, width);
    }
};

void copyBlock(const Block& block, int elementSize) {
    withElementSize(elementSize, [&](auto size) {
        block.forEachRun([&](byte* to, const byte* from, ptrdiff_t count) {
            if (block.toStep == size && block.fromStep == size)
                std::memcpy(to, from, count * size);
            else if (block.toStep == size && block.fromStep == 0)
                copyRun(to, from, size, count, size, fixed<0>);
            else
                copyRun(to, from, size, count, block.toStep, block.fromStep);
        });
    });
}

template <class To, class From>
void convertBlock(const Block& block) {
    block.forEachRun([&](byte* to, const byte* from, ptrdiff_t count) {
        if (block.toStep == sizeof(To) && block.fromStep == sizeof(From))
            convertRun<To, From>(to, from, count, fixed<sizeof(To)>, fixed<sizeof(From)>);
        else
            convertRun<To, From>(to, from, count, block.toStep, block.fromStep);
    });
}

/// (s - d) w + d. In integers the quotients are truncated towards zero.
template <class T>
void interpolateRun(byte* to, const byte* from, const byte* mask, float weight, int count) {
    using Wide = std::conditional_t<std::is_integral_v<T>, std::int64_t, T>;
    constexpr Wide full = DataStorage::fullScale<T>;
    const Wide fullWeight = DataStorage::convertSample<T>(weight);
    for (ptrdiff_t at = 0; at < count * ptrdiff_t(sizeof(T)); at += sizeof(T)) {
        const Wide d = loadUnaligned<T>(to + at);
        const Wide s = loadUnaligned<T>(from + at);
        const Wide w = mask ? loadUnaligned<T>(mask + at) * fullWeight / full : fullWeight;
        storeUnaligned(to + at, T((s - d) * w / full + d));
    }
}

} // namespace

void fillBySample(void* destination, const void* sample, int elementSize, int count) {
    fillBySample2D(destination, sample, elementSize, count, 1, 0);
}

void fillBySample2D(void* destination, const void* sample, int elementSize, int width, int height,
                    ptrdiff_t rowStride) {
    fillBySample2D(destination, sample, elementSize, width, height, elementSize, rowStride);
}

void fillBySample2D(void* destination, const void* sample, int elementSize, int width, int height, ptrdiff_t pixelStep,
                    ptrdiff_t rowStride) {
    copyBlock(
        {static_cast<byte*>(destination), static_cast<const byte*>(sample), width, height, pixelStep, 0, rowStride, 0},
        elementSize);
}

namespace DataStorage {

bool checkConvertible(ChannelType destinationType, ChannelType sourceType) {
    const bool convertible = isConvertible(destinationType, sourceType);
    if (!convertible)
        qCritical("can't convert memory for src type: %d, dst type: %d\n", int(sourceType), int(destinationType));
    return convertible;
}

bool convertMemory(void* destination, const void* source, ChannelType destinationType, ChannelType sourceType,
                   int count) {
    return convertMemory(destination, source, destinationType, sourceType, count, elementSize(destinationType),
                         elementSize(sourceType));
}

bool convertMemory(void* destination, const void* source, ChannelType destinationType, ChannelType sourceType,
                   int count, ptrdiff_t destinationStep, ptrdiff_t sourceStep) {
    return convertMemory2D(destination, source, destinationType, sourceType, count, 1, destinationStep, sourceStep, 0,
                           0);
}

bool convertMemory2D(void* destination, const void* source, ChannelType destinationType, ChannelType sourceType,
                     int width, int height, ptrdiff_t destinationStep, ptrdiff_t sourceStep,
                     ptrdiff_t destinationStride, ptrdiff_t sourceStride) {
    if (!checkConvertible(destinationType, sourceType))
        return false;
    const Block block{static_cast<byte*>(destination),
                      static_cast<const byte*>(source),
                      width,
                      height,
                      destinationStep,
                      sourceStep,
                      destinationStride,
                      sourceStride};
    if (destinationType == sourceType) {
        copyBlock(block, elementSize(sourceType));
        return true;
    }
    withSampleType(destinationType, [&]<class To>(To) {
        withSampleType(sourceType, [&]<class From>(From) { convertBlock<To, From>(block); });
    });
    return true;
}

bool interpolateMemory(void* destination, const void* source, ChannelType destinationType, ChannelType sourceType,
                       float weight, int count) {
    return interpolateMemory(destination, source, nullptr, destinationType, sourceType, weight, count);
}

bool interpolateMemory(void* destination, const void* source, const void* mask, ChannelType destinationType,
                       ChannelType sourceType, float weight, int count) {
    if (weight <= 0)
        return true;
    return destinationType == sourceType && withSampleType(sourceType, [&]<class T>(T) {
               interpolateRun<T>(static_cast<byte*>(destination), static_cast<const byte*>(source),
                                 static_cast<const byte*>(mask), std::min(weight, 1.0f), count);
               return true;
           });
}

} // namespace DataStorage
} // namespace Nirax
