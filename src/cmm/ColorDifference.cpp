// The colour-difference formulas of sCIELab.
#include "cmm/Coordinates.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Nirax::CMM {

namespace {

constexpr float RadiansPerDegree = std::numbers::pi_v<float> / 180;

float Square(float x) {
    return x * x;
}

float Cos(float degrees) {
    return std::cos(degrees * RadiansPerDegree);
}

float Sin(float degrees) {
    return std::sin(degrees * RadiansPerDegree);
}

// sqrt(C^n / (C^n + knee)): 0 for neutral colours, near 1 for vivid ones.
float ChromaWeight(float chroma, float exponent, float knee) {
    const float power = std::pow(chroma, exponent);
    return std::sqrt(power / (power + knee));
}

// A CIE 1976 difference split into lightness, chroma and hue.
struct PolarDifference {
    PolarDifference(const sCIELab& one, const sCIELab& two) {
        first.Set(one);
        second.Set(two);
        L = two.L - one.L;
        C = second.C - first.C;
        H = std::sqrt(std::max(Square(one.DeltaE(two)) - Square(L) - Square(C), 0.0f));
    }

    sCIELCh first, second;
    float L, C, H;
};

float BFDLightness(float L) {
    const float t = (L + 16) / 116;
    const float Y = L > 7.996969f ? 100 * t * t * t : 100 * L / 903.3f;
    return float(23.71247804923676 * std::log(Y + 1.5f) - 9.6);
}

// Of two angles, the shorter way round.
float MeanHue(float first, float second) {
    double sum = double(first) + second;
    if (std::abs(second - first) > 180)
        sum += sum < 360 ? 360 : -360;
    return float(sum / 2);
}

float HueStep(float from, float to) {
    const float step = to - from;
    if (step <= -180)
        return step + 360;
    return step > 180 ? step - 360 : step;
}

} // namespace

float sCIELab::DeltaE(const sCIELab& other) const {
    const auto implausible = [](const sCIELab& c) { return c.L < 0 || std::abs(c.a) > 200 || std::abs(c.b) > 200; };
    if (implausible(*this) || implausible(other))
        return InvalidDifference;
    return std::sqrt(Square(L - other.L) + Square(a - other.a) + Square(b - other.b));
}

float sCIELab::CIE94DeltaE(const sCIELab& other) const {
    const PolarDifference d(*this, other);
    const float chroma = std::sqrt(d.first.C * d.second.C);
    const float SC = 1 + 0.048f * chroma;
    const float SH = 1 + 0.014f * chroma;
    return std::sqrt(Square(d.L) + Square(d.C) / Square(SC) + Square(d.H) / Square(SH));
}

float sCIELab::BFDdeltaE(const sCIELab& other) const {
    const PolarDifference d(*this, other);
    const float C = (d.first.C + d.second.C) / 2;
    const float h = (d.first.h + d.second.h) / 2;

    const float DC = 0.035f * C / (1 + 0.00365f * C) + 0.521f;
    const float G = 0.627f + 0.055f * Cos(h - 254) - 0.040f * Cos(2 * h - 136) + 0.070f * Cos(3 * h - 31)
                    + 0.049f * Cos(4 * h + 114) - 0.015f * Cos(5 * h - 103);
    const float F = ChromaWeight(C, 4, 14000);
    const float DH = DC * (G * F + 1 - F);
    const float RH = -0.260f * Cos(h - 308) - 0.379f * Cos(2 * h - 160) - 0.636f * Cos(3 * h + 254)
                     + 0.226f * Cos(4 * h + 140) - 0.194f * Cos(5 * h + 280);
    const float RT = RH * ChromaWeight(C, 6, 7e7f);

    const float chroma = d.C / DC;
    const float hue = d.H / DH;
    return std::sqrt(Square(BFDLightness(other.L) - BFDLightness(L)) + Square(chroma) + Square(hue)
                     + RT * chroma * hue);
}

// The weights come from this colour alone, so the difference is not symmetric.
float sCIELab::CMCdeltaE(const sCIELab& other) const {
    const PolarDifference d(*this, other);
    const float C = d.first.C;
    const float h = d.first.h;

    const float T = h > 164 && h < 345 ? 0.56f + std::abs(0.2f * Cos(h + 168)) : 0.36f + std::abs(0.4f * Cos(h + 35));
    const float SL = L < 16 ? 0.511f : 0.040975f * L / (1 + 0.01765f * L);
    const float SC = 0.0638f * C / (1 + 0.0131f * C) + 0.638f;
    const float F = ChromaWeight(C, 4, 1900);
    const float SH = SC * (F * T + 1 - F);
    return std::sqrt(Square(d.L / SL) + Square(d.C / SC) + Square(d.H / SH));
}

float sCIELab::CIE2000DeltaE(const sCIELab& other, float Kl, float Kc, float Kh) const {
    constexpr float knee = 6103515625.0f; // 25^7
    const auto chroma = [](float a, float b) { return std::sqrt(a * a + b * b); };

    const float G = 1 + 0.5f * (1 - ChromaWeight((chroma(a, b) + chroma(other.a, other.b)) / 2, 7, knee));
    const float C1 = chroma(a * G, b);
    const float C2 = chroma(other.a * G, other.b);
    const float h1 = HueAngle(a * G, b);
    const float h2 = HueAngle(other.a * G, other.b);

    const float C = (C1 + C2) / 2;
    const float H = MeanHue(h1, h2);
    const float fromMidGray = Square((L + other.L) / 2 - 50);
    const float T = 1 - 0.17f * Cos(H - 30) + 0.24f * Cos(2 * H) + 0.32f * Cos(3 * H + 6) - 0.20f * Cos(4 * H - 63);
    const float SL = 1 + 0.015f * fromMidGray / std::sqrt(20 + fromMidGray);
    const float SC = 1 + 0.045f * C;
    const float SH = 1 + 0.015f * C * T;
    const float rotation = 30 * std::exp(-Square((H - 275) / 25));
    const float RC = 2 * ChromaWeight(C, 7, knee);

    const float l = (other.L - L) / (SL * Kl);
    const float c = (C2 - C1) / (SC * Kc);
    const float h = 2 * std::sqrt(C1 * C2) * Sin(HueStep(h1, h2) / 2) / (SH * Kh);
    return std::sqrt(l * l + c * c + h * h - Sin(2 * rotation) * RC * c * h);
}

} // namespace Nirax::CMM
