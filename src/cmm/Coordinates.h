// Single colours in the CIE systems, their 16-bit encodings and their differences. Plain values, in single precision.
#pragma once

#include <cstdint>

namespace Nirax::CMM {

struct sCIExyY;
struct sCIELab;
struct sCIELCh;

/// For positive arguments.
float CubeRoot(float x);

/// The perfect white has Y = 1.
struct sCIEXYZ {
    float X = 0, Y = 0, Z = 0;

    sCIEXYZ& Set(const sCIELab& lab); // relative to D50
    sCIEXYZ& Set(const sCIELab& lab, const sCIEXYZ& white);
    sCIEXYZ& Set(const sCIExyY& xyY);
    sCIEXYZ& SetFromFixed115(const std::uint16_t* words);
    void ToFixed115(std::uint16_t* words) const;
    bool SetWhitePointFromTemp(int kelvin); // daylight, 4000 to 25000 K

    bool operator==(const sCIEXYZ&) const = default;
};

/// The white of the profile connection space.
inline constexpr sCIEXYZ D50{0.9642f, 1.0f, 0.8249f};
inline constexpr int D65Kelvin = 6504;

struct sCIExyY {
    float x = 0, y = 0, Y = 0;

    sCIExyY& Set(const sCIEXYZ& xyz);
    bool SetWhitePointFromTemp(int kelvin);

    bool operator==(const sCIExyY&) const = default;
};

struct sCIELab {
    /// What DeltaE answers for a colour with a negative L, or with a or b beyond +-200.
    static constexpr float InvalidDifference = 65536;

    float L = 0, a = 0, b = 0;

    sCIELab& Set(const sCIEXYZ& xyz); // relative to D50
    sCIELab& Set(const sCIEXYZ& xyz, const sCIEXYZ& white);
    sCIELab& Set(const sCIELCh& lch);
    sCIELab& SetFromFixed(const std::uint16_t* words); // ICC version 2: white is 0xFF00, 0x8000, 0x8000
    void ToFixed(std::uint16_t* words) const;
    sCIELab& SetFromFixed_V4(const std::uint16_t* words); // ICC version 4: white is 0xFFFF, 0x8080, 0x8080
    void ToFixed_V4(std::uint16_t* words) const;

    /// Clips L to 0..100, and a and b to the box along the colour's hue.
    sCIELab& Clamp(float amax, float amin, float bmax, float bmin);

    float DeltaE(const sCIELab& other) const;
    float CIE94DeltaE(const sCIELab& other) const;
    float BFDdeltaE(const sCIELab& other) const;
    float CMCdeltaE(const sCIELab& other) const;
    float CIE2000DeltaE(const sCIELab& other, float Kl, float Kc, float Kh) const;

    bool operator==(const sCIELab&) const = default;
};

/// The hue is in degrees, 0 <= h < 360.
struct sCIELCh {
    float L = 0, C = 0, h = 0;

    sCIELCh& Set(const sCIELab& lab);
};

/// The angle of (a, b) in degrees, 0 <= h < 360; 0 for a neutral colour.
float HueAngle(float a, float b);

struct sCIEXYZTriple {
    sCIEXYZ Red, Green, Blue;
};

struct sCIExyYTriple {
    sCIExyY Red, Green, Blue;
};

} // namespace Nirax::CMM
