#include "cmm/Coordinates.h"

#include "cmm/FixedPoint.h"

#include <QtGlobal>

#include <cmath>

namespace Nirax::CMM {

namespace {

bool IsZero(float value) {
    return std::abs(value) <= 1e-6f;
}

// The CIE lightness function: a cube root with a linear toe.
float Compress(float t) {
    return t <= 0.008856452f ? 7.787037f * t + 0.13793103f : CubeRoot(t);
}

float Expand(float t) {
    return t > 0.20689656f ? t * t * t : std::max(0.12841855f * (t - 0.13793103f), 0.0f);
}

float ClampLightness(float L) {
    return std::clamp(L, 0.0f, 100.0f);
}

float ClampOpponent(float ab) {
    return std::clamp(ab, -128.0f, MaxOpponent);
}

} // namespace

float CubeRoot(float x) {
    int exponent = 0;
    const float mantissa = std::frexp(x, &exponent);
    int shift = exponent % 3;
    if (shift > 0)
        shift -= 3;

    // A rational approximation over 0.125 <= a < 1.
    const double a = std::ldexp(mantissa, shift);
    const double numerator =
        (((45.2548339756803 * a + 192.2798368355061) * a + 119.16548242855816) * a + 13.432501390862399) * a
        + 0.16361612265857542;
    const double denominator =
        (((14.808840932191346 * a + 151.97140510444356) * a + 168.52544141015682) * a + 33.99059413502156) * a + 1;
    return std::ldexp(float(numerator / denominator), (exponent - shift) / 3);
}

float HueAngle(float a, float b) {
    if (IsZero(a) && IsZero(b))
        return 0;
    float hue = std::atan2(b, a) * 57.29578f;
    if (hue < 0)
        hue += 360;
    return hue >= 360 ? hue - 360 : hue;
}

sCIEXYZ& sCIEXYZ::Set(const sCIELab& lab) {
    return Set(lab, D50);
}

sCIEXYZ& sCIEXYZ::Set(const sCIELab& lab, const sCIEXYZ& white) {
    if (lab.L < 0)
        return *this = {};
    const float fy = (lab.L + 16) / 116;
    return *this = {Expand(fy + 0.002f * lab.a) * white.X, Expand(fy) * white.Y, Expand(fy - 0.005f * lab.b) * white.Z};
}

sCIEXYZ& sCIEXYZ::Set(const sCIExyY& c) {
    return *this = {c.x / c.y * c.Y, c.Y, (1 - c.x - c.y) / c.y * c.Y};
}

sCIEXYZ& sCIEXYZ::SetFromFixed115(const std::uint16_t* words) {
    return *this = {words[0] / 32768.0f, words[1] / 32768.0f, words[2] / 32768.0f};
}

void sCIEXYZ::ToFixed115(std::uint16_t* words) const {
    const auto encode = [this](float value) -> std::uint16_t {
        if (Y < 0)
            return 0;
        return value > 1.99996f ? MaxWord : RoundToWord(value * 32768);
    };
    words[0] = encode(X);
    words[1] = encode(Y);
    words[2] = encode(Z);
}

bool sCIEXYZ::SetWhitePointFromTemp(int kelvin) {
    sCIExyY white;
    if (!white.SetWhitePointFromTemp(kelvin))
        return false;
    Set(white);
    return true;
}

sCIExyY& sCIExyY::Set(const sCIEXYZ& c) {
    const float sum = c.X + c.Y + c.Z;
    return *this = {c.X / sum, c.Y / sum, c.Y};
}

// The CIE daylight locus.
bool sCIExyY::SetWhitePointFromTemp(int kelvin) {
    if (kelvin < 4000 || kelvin > 25000) {
        qCritical("WhitePointFromTemp: invalid temperature\n");
        return false;
    }
    const float t = float(kelvin);
    const float t2 = t * t;
    const float t3 = t2 * t;
    x = kelvin <= 7000 ? 0.244063f + 0.09911f * 1e3f / t + 2.9678f * 1e6f / t2 - 4.607f * 1e9f / t3
                       : 0.23704f + 0.24748f * 1e3f / t + 1.9018f * 1e6f / t2 - 2.0064f * 1e9f / t3;
    y = -3 * x * x + 2.87f * x - 0.275f;
    Y = 1;
    return true;
}

sCIELab& sCIELab::Set(const sCIEXYZ& xyz) {
    return Set(xyz, D50);
}

sCIELab& sCIELab::Set(const sCIEXYZ& xyz, const sCIEXYZ& white) {
    if (IsZero(xyz.X) && IsZero(xyz.Y) && IsZero(xyz.Z))
        return *this = {};
    const float fx = Compress(xyz.X / white.X);
    const float fy = Compress(xyz.Y / white.Y);
    const float fz = Compress(xyz.Z / white.Z);
    return *this = {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

sCIELab& sCIELab::Set(const sCIELCh& lch) {
    const float angle = lch.h * 0.017453292f;
    return *this = {ClampLightness(lch.L), ClampOpponent(lch.C * std::cos(angle)),
                    ClampOpponent(lch.C * std::sin(angle))};
}

sCIELab& sCIELab::SetFromFixed(const std::uint16_t* words) {
    return *this = {WordToLightness(words[0]), WordToOpponent(words[1]), WordToOpponent(words[2])};
}

void sCIELab::ToFixed(std::uint16_t* words) const {
    words[0] = LightnessToWord(L);
    words[1] = OpponentToWord(a);
    words[2] = OpponentToWord(b);
}

sCIELab& sCIELab::SetFromFixed_V4(const std::uint16_t* words) {
    const auto opponent = [](std::uint16_t word) { return word * 0.0038910506f - 128; };
    return *this = {words[0] * 0.0015259022f, opponent(words[1]), opponent(words[2])};
}

void sCIELab::ToFixed_V4(std::uint16_t* words) const {
    words[0] = RoundToWord(L * 655.35f);
    words[1] = RoundToWord((a + 128) * 257);
    words[2] = RoundToWord((b + 128) * 257);
}

sCIELab& sCIELab::Clamp(float amax, float amin, float bmax, float bmin) {
    if (L < 0)
        return *this = {};
    L = std::min(L, 100.0f);
    if (a >= amin && a <= amax && b >= bmin && b <= bmax)
        return *this;
    if (IsZero(a)) {
        b = b < 0 ? bmin : bmax;
        return *this;
    }

    const float hue = sCIELCh().Set(*this).h;
    const float slope = b / a;
    if (std::isnan(hue))
        qCritical("Invalid angle\n");
    else if (hue < 45 || hue >= 315)
        *this = {L, amax, slope * amax};
    else if (hue < 135)
        *this = {L, bmax / slope, bmax};
    else if (hue < 225)
        *this = {L, amin, slope * amin};
    else
        *this = {L, bmin / slope, bmin};
    return *this;
}

sCIELCh& sCIELCh::Set(const sCIELab& lab) {
    const float a = ClampOpponent(lab.a);
    const float b = ClampOpponent(lab.b);
    return *this = {ClampLightness(lab.L), std::sqrt(a * a + b * b), HueAngle(a, b)};
}

} // namespace Nirax::CMM
