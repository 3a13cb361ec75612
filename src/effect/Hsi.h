// Colours as hue, saturation and intensity, the intensity being the mean of red, green and blue in 0..1. Single
// precision, with the same rounding on every processor. Any thread.
#pragma once

#include <array>

namespace Nirax::VirnFilter::Hsi {

constexpr float sixthTurn = 1.04719758f;
/// The hues at which red, green and blue lead, and the full turn.
constexpr float sectorStart[] = {0, 2.09439516f, 4.18879032f, 6.28318548f};

/// In radians, 0..2π; negative for a grey.
float hueOf(float red, float green, float blue);

/// The largest saturation inside the RGB cube at the hue is (1 / intensity - 1) / gamutFactor(hue).
float gamutFactor(float hue);

/// The first third of the circle that holds the hue: 0 where red leads, 1 for green, 2 for blue.
int sectorOf(float hue);

/// Whole levels 0..255 with the saturation changed by `amount` percent, -100..100: 100 triples it, -100 removes it. The
/// colour stays as it is when it is grey, or when it lies on the surface of the cube already and gains. The result is
/// still to be rounded.
std::array<float, 3> saturated(const std::array<float, 3>& levels, int amount);

} // namespace Nirax::VirnFilter::Hsi
