// Everything that follows the two stages: tone curve, conversion to 8 bits, colourising, saturation, hue shifts and
// noise, applied to a tile in one go. Tiles may be finished side by side.
#pragma once

#include "effect/Raster.h"

#include <array>
#include <cstdint>
#include <optional>

namespace Nirax::VirnFilter {

/// A colour's hue and saturation in the HSI model, prepared for giving them to pixels of any intensity.
struct Tint {
    /// The components lie in 0..1, `amount` is in percent.
    Tint(float red, float green, float blue, int amount);

    float strength;
    float saturation = 0; ///< 0 for a grey.
    int sector = 0;       ///< The channel at whose hue the colour's third of the circle begins.
    double cosine = 1;    ///< Of the hue within the sector.
    double coCosine = 1;  ///< Of 60 degrees minus that.
    float gamutFactor = 1;
};

/// The steps to apply; each is off when null or zero.
struct Finish {
    const float* toneTable = nullptr; ///< The table of an s_basicCache.
    std::optional<Tint> tint;
    int saturation = 0;
    int lightHueShift = 0;
    int darkHueShift = 0;
    int hueShift = 0;
    int noiseAmount = 0;

    bool shiftsHue() const { return lightHueShift != 0 || darkHueShift != 0 || hueShift != 0; }
};

/// The byte rows are those of a tile: tileSide samples apart.
struct FinishTile {
    ConstColorView colors;
    RasterView<const float> noise;
    const std::uint8_t* mask; ///< Where it is 0, colourising and saturation leave the pixel alone. May be null.
    std::array<std::uint8_t*, 3> target;
};

void finishTile(const Finish& finish, const FinishTile& tile);

} // namespace Nirax::VirnFilter
