// What the engine knows of each ICC colour space: its code in a format word, its channels, its white and black.
#pragma once

#include "cmm/IccTypes.h"

#include <array>

namespace Nirax::CMM {

inline constexpr int MaxChannels = 16;

/// One pixel as the engine sees it: colour samples from slot 0, Lab in the ICC version 2 encoding.
using WorkingPixel = std::array<std::uint16_t, MaxChannels>;

enum class eColorSpace : unsigned {
    None = 0,
    GrayAlias = 1,
    RGBAlias = 2,
    XYZ = 3,
    Lab = 4,
    Gray = 5,
    RGB = 6,
    CMY = 7,
    CMYK = 8,
    YCbCr = 9,
    Luv = 10,
    LuvK = 11,
    HSV = 12,
    HLS = 13,
    Yxy = 14,
    SixColors = 15, // and one code for each count, up to
    FifteenColors = 24,
};

icColorSpaceSignature ColorSpace_CMM2ICC(eColorSpace space);
eColorSpace ColorSpace_ICC2CMM(icColorSpaceSignature space);

/// Unknown spaces count as three channels.
int ChannelsOf(icColorSpaceSignature space);

/// Points `white` and `black` (either may be null) at constant working pixels and returns the channel count;
/// returns 0 and touches neither for a space without known end points.
int WhiteAndBlackOf(icColorSpaceSignature space, const std::uint16_t** white, const std::uint16_t** black);

} // namespace Nirax::CMM
