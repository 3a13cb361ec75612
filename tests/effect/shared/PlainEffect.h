// The effect written down formula by formula, on one thread and one channel at a time: the twin against which the fast
// kernels are tested, and the yardstick of their speed.
#pragma once

#include "base/Geometry.h"
#include "effect/VirnOption.h"

#include <array>
#include <cstdint>
#include <vector>

namespace Nirax::Plain {

template <class T>
struct Image {
    Image(ISize imageSize = {}) : size(imageSize) { channels.fill(std::vector<T>(size.area())); }
    bool operator==(const Image&) const = default;

    ISize size;
    std::array<std::vector<T>, 3> channels;
};

using ByteImage = Image<std::uint8_t>;
using FloatImage = Image<float>;
using Samples = std::vector<float>;

Samples motionFilter(ISize size, const Samples& source, bool minimum, float sigma);
void sharpen(FloatImage& image, int radius, float eps, float amount);

/// Colourising, saturation, hue shifts and noise. `mask` is empty or holds a byte for each pixel.
void adjustColors(ByteImage& image, const VirnOption& option, const std::vector<std::uint8_t>& mask = {});

ByteImage render(const VirnOption& option, const ByteImage& source, const IRect& rect);

} // namespace Nirax::Plain
