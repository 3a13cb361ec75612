#include "PlainEffect.h"

#include "base/Rounding.h"
#include "datastorage/blur/FastBlur.h"
#include "effect/MotionFilter.h"

#include <cmath>
#include <numbers>

namespace Nirax::Plain {
namespace {

using Color = std::array<float, 3>;

constexpr float sixthTurn = 1.04719758f;
constexpr float thirdTurn = 2.09439516f;
constexpr float twoThirdsTurn = 4.18879032f;
constexpr float fullTurn = 6.28318548f;
constexpr float greyHue = -2;

float square(float value) {
    return value * value;
}

Color toUnit(Color c) {
    return {c[0] / 255, c[1] / 255, c[2] / 255};
}

Color toLevels(Color c) {
    return {c[0] * 255, c[1] * 255, c[2] * 255};
}

Color mix(Color from, Color to, float share) {
    for (int i = 0; i < 3; ++i)
        from[i] = from[i] * (1 - share) + to[i] * share;
    return from;
}

struct Hsi {
    float hue;
    float saturation;
    float intensity;
};

Hsi rgbToHsi(Color c) {
    const auto [r, g, b] = c;
    const float intensity = (r + b + g) / 3;
    const float low = std::min({r, g, b});
    const float d = 2 * (square(r - g) + square(r - b) + square(g - b));
    const float angle = d == 0 ? greyHue : std::acos(std::clamp((2 * r - g - b) / std::sqrt(d), -1.0f, 1.0f));
    return {b > g ? fullTurn - angle : angle, low > 0 ? 1 - low / intensity : 1, intensity};
}

float largestSaturation(float hue, float intensity) {
    if (hue >= thirdTurn && hue < fullTurn)
        hue -= hue < twoThirdsTurn ? thirdTurn : twoThirdsTurn;
    const float k = std::cos(hue) / std::cos(sixthTurn - hue);
    return std::min(1.0f, (1 / intensity - 1) / (k < 0.5f ? 1 - k : k));
}

Color hsiToRgb(float hue, float s, float i) {
    const auto t = [&](float a) { return float((std::cos(double(a)) * s / std::cos(double(sixthTurn - a)) + 1) * i); };
    const float low = (1 - s) * i;
    if (hue <= thirdTurn)
        return {t(hue), 3 * i - t(hue) - low, low};
    if (hue <= twoThirdsTurn)
        return {low, t(hue - thirdTurn), 3 * i - low - t(hue - thirdTurn)};
    return {3 * i - low - t(hue - twoThirdsTurn), low, t(hue - twoThirdsTurn)};
}

Color colorize(Color levels, Hsi tint, int amount) {
    const Color own = toUnit(levels);
    const float i = rgbToHsi(own).intensity;
    const Color tinted = tint.hue < 0
                             ? Color{i, i, i}
                             : hsiToRgb(tint.hue, std::min(largestSaturation(tint.hue, i), tint.saturation), i);
    return toLevels(mix(own, tinted, float(amount) * 0.01f));
}

Color saturate(Color levels, int amount) {
    const auto [hue, s, i] = rgbToHsi(toUnit(levels));
    if (hue == greyHue || s == 0)
        return levels;
    const float limit = largestSaturation(hue, i);
    if (amount >= 0 && s >= limit)
        return levels;
    const float p = float(amount) * 0.01f;
    return toLevels(hsiToRgb(hue, std::clamp(s * (1 + 0.5f * p * (p + 3)), 0.0f, limit), i));
}

struct Hsl {
    float hue;
    float saturation;
    float lightness;
};

float wrap(float degrees) {
    degrees += degrees < 0 ? 360 : 0;
    return degrees > 360 ? degrees - 360 : degrees;
}

Hsl rgbToHsl(Color c) {
    const auto [low, high] = std::ranges::minmax(c);
    const float delta = high - low;
    Hsl hsl{0, 0, 10 * (low + high) / 51};
    if (delta <= 0)
        return hsl;

    hsl.saturation = 100 * delta / (hsl.lightness < 50 ? low + high : 510 - low - high);
    const auto d = [&, high = high](int channel) { return (high - c[channel % 3]) * 60 / delta + 180; };
    for (int channel = 0; channel < 3; ++channel)
        if (std::abs(c[channel] - high) < 0.0001f)
            hsl.hue = wrap(float(120 * channel) + d(channel + 2) - d(channel + 1));
    return hsl;
}

Color hslToRgb(Hsl hsl, int shift) {
    const auto [h, s, l] = hsl;
    const float m2 = l < 50 ? l * (100 + s) : 100 * l + 100 * s - s * l;
    const float m1 = 200 * l - m2;
    const auto value = [&](float a) {
        return (a < 60    ? m1 + (m2 - m1) * a / 60
                : a < 180 ? m2
                : a < 240 ? m1 + (m2 - m1) * (4 - a / 60)
                          : m1)
               * 0.0255f;
    };
    const float hue = wrap(h + float(shift));
    return {value(wrap(hue + 120)), value(hue), value(wrap(hue - 120))};
}

Color shiftHues(Color levels, const VirnOption& option) {
    const Hsl hsl = rgbToHsl(levels);
    if (hsl.saturation == 0)
        return levels;
    const auto [r, g, b] = toUnit(levels);
    Color c = levels;
    if (option.lightHueShift != 0)
        c = mix(c, hslToRgb(hsl, option.lightHueShift), std::exp(-2 * (square(1 - r) + square(1 - g) + square(1 - b))));
    if (option.darkHueShift != 0)
        c = mix(c, hslToRgb(hsl, option.darkHueShift), std::exp(-2 * (square(r) + square(g) + square(b))));
    return option.hueShift != 0 ? hslToRgb(rgbToHsl(c), option.hueShift) : c;
}

Samples makeNoise(ISize size, int smoothness, int degrees) {
    const int k = VirnFilter::spanOfDiagonal(size.width, size.height);
    const int side = k + 1;
    Samples streaks(std::size_t(side) * side);
    std::uint32_t state = 0;
    for (float& value : streaks) {
        state = state * 214013 + 2531011;
        value = 2 * float(state >> 16 & 0x7FFF) / 32767 - 1;
    }
    DataStorage::Bluring_fast<float>(side, side, streaks.data(), side, streaks.data(), side, nullptr,
                                     float(smoothness) / 100 * 8 * 2, 0, nullptr, false);

    const float angle = float((degrees + 90) * std::numbers::pi / 180);
    Samples pattern;
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) {
            const float dx = float(x) - float(size.width) * 0.5f;
            const float dy = float(y) - float(size.height) * 0.5f;
            const float u = std::cos(angle) * dx + std::sin(angle) * dy + float(k) * 0.5f;
            const float v = -std::sin(angle) * dx + std::cos(angle) * dy + float(k) * 0.5f;
            const float* const corner = &streaks[int(v) * side + int(u)];
            const float fu = u - std::floor(u);
            const float fv = v - std::floor(v);
            pattern.push_back((1 - fu) * (1 - fv) * corner[0] + fu * (1 - fv) * corner[1] + (1 - fu) * fv * corner[side]
                              + fu * fv * corner[side + 1]);
        }
    }
    const float gain = 1 / std::max(std::ranges::max(pattern), -std::ranges::min(pattern));
    for (float& value : pattern)
        value *= gain;
    return pattern;
}

Color addNoise(Color levels, float noise, int amount) {
    const auto [r, g, b] = toUnit(levels);
    float y = 0.299f * r + 0.587f * g + 0.114f * b;
    const float cb = -0.16874f * r - 0.33126f * g + 0.5f * b;
    const float cr = 0.5f * r - 0.41869f * g - 0.08131f * b;
    y += 10 * y * y * y * square(1 - y) * noise * float(amount) / 100;
    return toLevels({y + 1.402f * cr, y - 0.34414f * cb - 0.71414f * cr, y + 1.772f * cb});
}

template <class Formula>
void mapPixels(ByteImage& image, const std::vector<std::uint8_t>& mask, Formula formula) {
    auto& rgb = image.channels;
    for (std::size_t i = 0; i < rgb[0].size(); ++i) {
        if (!mask.empty() && mask[i] == 0)
            continue;
        const Color result = formula(Color{float(rgb[0][i]), float(rgb[1][i]), float(rgb[2][i])}, i);
        for (int c = 0; c < 3; ++c)
            rgb[c][i] = roundTo<std::uint8_t>(result[c]);
    }
}

} // namespace

void adjustColors(ByteImage& image, const VirnOption& option, const std::vector<std::uint8_t>& mask) {
    if (option.colorizeOn) {
        const Hsi tint =
            rgbToHsi({option.colorizeColor.redF(), option.colorizeColor.greenF(), option.colorizeColor.blueF()});
        mapPixels(image, mask, [&](Color c, auto) { return colorize(c, tint, option.colorizeAmount); });
    }
    if (option.saturation != 0)
        mapPixels(image, mask, [&](Color c, auto) { return saturate(c, option.saturation); });
    if (option.lightHueShift != 0 || option.darkHueShift != 0 || option.hueShift != 0)
        mapPixels(image, {}, [&](Color c, auto) { return shiftHues(c, option); });
    if (option.noiseAmount != 0) {
        const Samples pattern = makeNoise(image.size, option.noiseSmooth, option.noiseAngle);
        mapPixels(image, {}, [&](Color c, auto i) { return addNoise(c, pattern[i], option.noiseAmount); });
    }
}

} // namespace Nirax::Plain
