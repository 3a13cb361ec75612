#include "effect/Hsi.h"

#include <algorithm>
#include <cmath>

namespace Nirax::VirnFilter::Hsi {
namespace {

float square(float value) {
    return value * value;
}

/// The leading component at an angle within its sector; the trigonometry in double precision.
float leadAt(float angle, float saturation, float intensity) {
    return float((std::cos(double(angle)) * saturation / std::cos(double(sixthTurn - angle)) + 1) * intensity);
}

} // namespace

float hueOf(float red, float green, float blue) {
    const float colorfulness = 2 * (square(red - green) + square(red - blue) + square(green - blue));
    if (colorfulness == 0)
        return -1;
    const float fromRed = std::acos(std::clamp((2 * red - green - blue) / std::sqrt(colorfulness), -1.0f, 1.0f));
    return blue > green ? sectorStart[3] - fromRed : fromRed;
}

float gamutFactor(float hue) {
    if (hue >= sectorStart[1] && hue < sectorStart[3])
        hue -= hue < sectorStart[2] ? sectorStart[1] : sectorStart[2];
    const float k = std::cos(hue) / std::cos(sixthTurn - hue);
    return k < 0.5f ? 1 - k : k;
}

int sectorOf(float hue) {
    return (hue > sectorStart[1]) + (hue > sectorStart[2]);
}

std::array<float, 3> saturated(const std::array<float, 3>& levels, int amount) {
    const float red = levels[0] / 255, green = levels[1] / 255, blue = levels[2] / 255;
    const float intensity = (red + blue + green) / 3;
    const float low = std::min({red, green, blue});
    const float saturation = low > 0 ? 1 - low / intensity : 1;
    const float hue = hueOf(red, green, blue);
    if (hue < 0 || saturation == 0)
        return levels;
    const float largest = std::min(1.0f, (1 / intensity - 1) / gamutFactor(hue));
    if (amount >= 0 && saturation >= largest)
        return levels;

    const float share = float(amount) * 0.01f;
    const float changed = std::clamp(saturation * (1 + 0.5f * share * (share + 3)), 0.0f, largest);
    const int sector = sectorOf(hue);
    const float lead = leadAt(hue - sectorStart[sector], changed, intensity);
    const float least = (1 - changed) * intensity;
    std::array<float, 3> unit;
    if (sector == 0)
        unit = {lead, 3 * intensity - lead - least, least};
    else if (sector == 1)
        unit = {least, lead, 3 * intensity - least - lead};
    else
        unit = {3 * intensity - least - lead, least, lead};
    return {unit[0] * 255, unit[1] * 255, unit[2] * 255};
}

} // namespace Nirax::VirnFilter::Hsi
