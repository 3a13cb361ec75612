// The signatures and enumerations of the ICC profile format (ICC.1, versions 2 and 4).
#pragma once

#include <cstdint>

namespace Nirax::CMM {

/// Four ASCII characters as one number, the first in the highest byte.
constexpr std::uint32_t Signature(const char (&text)[5]) {
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i)
        value = value << 8 | static_cast<unsigned char>(text[i]);
    return value;
}

inline constexpr std::uint32_t NoSignature = 0xFFFFFFFF;
inline constexpr std::uint32_t ProfileVersion2_3 = 0x02300000;
inline constexpr std::uint32_t ProfileVersion4 = 0x04000000;

/// The n-colour spaces ("2CLR" to "FCLR", "MCH5" to "MCHF") are values too, but have no names here.
enum class icColorSpaceSignature : std::uint32_t {
    None = NoSignature,
    XYZ = Signature("XYZ "),
    Lab = Signature("Lab "),
    Gray = Signature("GRAY"),
    RGB = Signature("RGB "),
    CMY = Signature("CMY "),
    CMYK = Signature("CMYK"),
    YCbCr = Signature("YCbr"),
    Luv = Signature("Luv "),
    LuvK = Signature("LuvK"),
    HSV = Signature("HSV "),
    HLS = Signature("HLS "),
    Yxy = Signature("Yxy "),
};

enum class icProfileClassSignature : std::uint32_t {
    None = NoSignature,
    Input = Signature("scnr"),
    Display = Signature("mntr"),
    Output = Signature("prtr"),
    Link = Signature("link"),
    Abstract = Signature("abst"),
    ColorSpace = Signature("spac"),
    NamedColor = Signature("nmcl"),
};

enum class icPlatformSignature : std::uint32_t {
    Default = Signature("APPL"),
};

enum class icRenderingIntent : std::int32_t {
    Default = -1, // in a request: the transform cache's default; in a transform: none
    Perceptual = 0,
    RelativeColorimetric = 1,
    Saturation = 2,
    AbsoluteColorimetric = 3,
};

constexpr bool IsValidIntent(icRenderingIntent intent) {
    return intent >= icRenderingIntent::Perceptual && intent <= icRenderingIntent::AbsoluteColorimetric;
}

enum class icTagSignature : std::uint32_t {
    None = NoSignature,
    Copyright = Signature("cprt"),
    Description = Signature("desc"),
    DeviceModel = Signature("dmdd"),
    DeviceManufacturer = Signature("dmnd"),
    ViewingConditions = Signature("vued"),
    Target = Signature("targ"),
    RedColorant = Signature("rXYZ"),
    GreenColorant = Signature("gXYZ"),
    BlueColorant = Signature("bXYZ"),
    MediaWhite = Signature("wtpt"),
    MediaBlack = Signature("bkpt"),
    Adaptation = Signature("chad"),
    RedCurve = Signature("rTRC"),
    GreenCurve = Signature("gTRC"),
    BlueCurve = Signature("bTRC"),
    GrayCurve = Signature("kTRC"),
    A2B0 = Signature("A2B0"),
    A2B1 = Signature("A2B1"),
    A2B2 = Signature("A2B2"),
    B2A0 = Signature("B2A0"),
    B2A1 = Signature("B2A1"),
    B2A2 = Signature("B2A2"),
    Gamut = Signature("gamt"),
    Preview0 = Signature("pre0"),
    Preview1 = Signature("pre1"),
    Preview2 = Signature("pre2"),
    Chromaticity = Signature("chrm"),
    CalibrationTime = Signature("calt"),
};

/// How the data of a tag is encoded.
enum class icTagTypeSignature : std::uint32_t {
    None = 0,
    Text = Signature("text"),
    TextDescription = Signature("desc"),
    LocalizedText = Signature("mluc"),
    XYZ = Signature("XYZ "),
    FixedArray = Signature("sf32"),
    Chromaticity = Signature("chrm"),
    DateTime = Signature("dtim"),
    Curve = Signature("curv"),
    ParametricCurve = Signature("para"),
    Lut8 = Signature("mft1"),
    Lut16 = Signature("mft2"),
    LutAtoB = Signature("mAB "),
    LutBtoA = Signature("mBA "),

    /// Miswritten signatures that profiles in circulation carry.
    OddText = Signature("cprt"),
    OddXYZ = 0x07C3B10C,
    OddCurve = 0x9478EE00,
};

} // namespace Nirax::CMM
