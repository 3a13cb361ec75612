#include "effect/Finishing.h"

#include "base/YCbCr.h"
#include "datastorage/kernels/Dispatch.h"
#include "datastorage/tiles/TileGrid.h"
#include "effect/Hsi.h"
#include "effect/ToneTable.h"

#include <algorithm>
#include <cmath>

#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "effect/Finishing.cpp"
#include <hwy/foreach_target.h>
// After it, so that it is compiled for each instruction set.
#include "effect/Vectors-inl.h"

HWY_BEFORE_NAMESPACE();
namespace Nirax::VirnFilter::HWY_NAMESPACE {
namespace {

using DataStorage::tileSide;

/// The colours of neighbouring pixels. Between the steps they are whole levels 0..255, as if stored in bytes.
struct Rgb {
    Floats r;
    Floats g;
    Floats b;
};

HWY_INLINE Rgb operator*(Rgb c, auto factor) {
    return {c.r * factor, c.g * factor, c.b * factor};
}

HWY_INLINE Rgb operator+(Rgb c, Rgb d) {
    return {c.r + d.r, c.g + d.g, c.b + d.b};
}

HWY_INLINE Rgb mix(Rgb from, Rgb to, auto share) {
    return from * (1 - share) + to * share;
}

HWY_INLINE Rgb select(Ints condition, Rgb yes, Rgb no) {
    return {condition ? yes.r : no.r, condition ? yes.g : no.g, condition ? yes.b : no.b};
}

HWY_INLINE Floats smallest(Rgb c) {
    return min(min(c.r, c.g), c.b);
}

HWY_INLINE Floats largest(Rgb c) {
    return max(max(c.r, c.g), c.b);
}

HWY_INLINE Rgb toUnit(Rgb c) {
    return {c.r / 255, c.g / 255, c.b / 255};
}

HWY_INLINE Floats toLevel(Floats value) {
    return toFloats(toInts(clamp(value, 0, 255) + 0.5f));
}

HWY_INLINE Rgb toLevels(Rgb c) {
    return {toLevel(c.r), toLevel(c.g), toLevel(c.b)};
}

/// Mixes in the tint's hue at the pixel's own intensity, as saturated as the tint and the RGB cube allow.
HWY_INLINE Rgb colorize(Rgb levels, const Tint& tint) {
    using Doubles = double __attribute__((vector_size(2 * vectorBytes)));
    const Rgb own = toUnit(levels);
    const Floats intensity = (own.r + own.b + own.g) / 3;
    Rgb tinted{intensity, intensity, intensity};
    if (tint.saturation > 0) {
        const Floats saturation = min((1 / intensity - 1) / tint.gamutFactor, splat(tint.saturation));
        const Doubles wideLead = (tint.cosine * __builtin_convertvector(saturation, Doubles) / tint.coCosine + 1)
                                 * __builtin_convertvector(intensity, Doubles);
        const Floats lead = __builtin_convertvector(wideLead, Floats);
        const Floats low = (1 - saturation) * intensity;
        if (tint.sector == 0)
            tinted = {lead, 3 * intensity - lead - low, low};
        else if (tint.sector == 1)
            tinted = {low, lead, 3 * intensity - low - lead};
        else
            tinted = {3 * intensity - low - lead, low, lead};
    }
    return toLevels(mix(own, tinted, tint.strength) * 255.0f);
}

HWY_INLINE Rgb saturate(Rgb c, int amount) {
    Rgb changed;
    for (int lane = 0; lane < lanes; ++lane) {
        const auto [r, g, b] = Hsi::saturated({c.r[lane], c.g[lane], c.b[lane]}, amount);
        changed.r[lane] = r;
        changed.g[lane] = g;
        changed.b[lane] = b;
    }
    return toLevels(changed);
}

/// Degrees, percent and percent.
struct Hsl {
    Floats hue;
    Floats saturation;
    Floats lightness;
};

HWY_INLINE Floats wrap(Floats degrees) {
    degrees = degrees < 0 ? degrees + 360 : degrees;
    return degrees > 360 ? degrees - 360 : degrees;
}

HWY_INLINE Hsl rgbToHsl(Rgb c) {
    constexpr float tolerance = 0.0001f;
    const Floats low = smallest(c);
    const Floats high = largest(c);
    const Floats spread = high - low;
    const Floats lightness = 10 * (low + high) / 51;
    const Floats saturation = 100 * spread / (lightness < 50 ? low + high : 510 - low - high);

    const Rgb away{(high - c.r) * 60 / spread + 180, (high - c.g) * 60 / spread + 180,
                   (high - c.b) * 60 / spread + 180};
    Floats hue = away.b - away.g;
    hue = high - c.g < tolerance ? 120 + away.r - away.b : hue;
    hue = high - c.b < tolerance ? 240 + away.g - away.r : hue;
    return {spread > 0 ? wrap(hue) : Floats{}, spread > 0 ? saturation : Floats{}, lightness};
}

/// One component at a hue, between `low` and `high`, which are in hundredths of a percent.
HWY_INLINE Floats component(Floats hue, Floats low, Floats high) {
    const Floats rising = low + (high - low) * hue / 60;
    const Floats falling = low + (high - low) * (4 - hue / 60);
    return (hue < 60 ? rising : hue < 180 ? high : hue < 240 ? falling : low) * 0.0255f;
}

HWY_INLINE Rgb turnHue(Hsl color, int degrees) {
    const Floats hue = wrap(color.hue + float(degrees));
    const Floats s = color.saturation;
    const Floats l = color.lightness;
    const Floats high = l < 50 ? l * (100 + s) : 100 * l + 100 * s - s * l;
    const Floats low = 200 * l - high;
    return {component(wrap(hue + 120), low, high), component(hue, low, high), component(wrap(hue - 120), low, high)};
}

/// e^(-2 d^2), where d is the distance from the grey `pole`. The exponent lies in -6..0: an eighth of it suits the
/// power series, whose result is then squared three times.
HWY_INLINE Floats nearness(Rgb unit, float pole) {
    const Rgb d{pole - unit.r, pole - unit.g, pole - unit.b};
    const Floats x = (d.r * d.r + d.g * d.g + d.b * d.b) * (-2.0f / 8);
    Floats power = splat(1);
    for (int term = 9; term > 0; --term)
        power = 1 + power * (x * (1 / float(term)));
    power *= power;
    power *= power;
    return power * power;
}

HWY_INLINE Rgb shiftHues(Rgb original, const Finish& finish) {
    const Hsl hsl = rgbToHsl(original);
    Rgb c = original;
    if (finish.lightHueShift != 0)
        c = mix(c, turnHue(hsl, finish.lightHueShift), nearness(toUnit(original), 1));
    if (finish.darkHueShift != 0)
        c = mix(c, turnHue(hsl, finish.darkHueShift), nearness(toUnit(original), 0));
    if (finish.hueShift != 0)
        c = turnHue(finish.lightHueShift != 0 || finish.darkHueShift != 0 ? rgbToHsl(c) : hsl, finish.hueShift);
    return select(hsl.saturation == 0, original, toLevels(c));
}

/// Disturbs the luma of JFIF's YCbCr: most in the light mid-tones, not at all in black and white.
HWY_INLINE Rgb addNoise(Rgb levels, Floats noise, int amount) {
    const auto [r, g, b] = toUnit(levels);
    YCbCr color = toYCbCr(r, g, b);
    const Floats y = color.y;
    color.y += 10 * (y * y * y) * ((1 - y) * (1 - y)) * noise * float(amount) / 100;
    const auto [red, green, blue] = toRgb(color);
    return toLevels(Rgb{red, green, blue} * 255.0f);
}

HWY_INLINE Floats applyTone(Floats values, const float* table) {
    constexpr float intervals = s_basicCache::intervals;
    const Floats x = clamp(values, 0, 1) * intervals;
    const Ints index = toInts(min(x, splat(intervals - 1)));
    Floats below{}, above{};
    for (int lane = 0; lane < lanes; ++lane) {
        below[lane] = table[index[lane]];
        above[lane] = table[index[lane] + 1];
    }
    const Floats share = x - toFloats(index);
    return (1 - share) * below + share * above;
}

HWY_INLINE Rgb finishPixels(Rgb c, Floats mask, Floats noise, const Finish& finish) {
    if (const float* table = finish.toneTable)
        c = {applyTone(c.r, table), applyTone(c.g, table), applyTone(c.b, table)};
    c = toLevels(c * 255.0f);
    if (finish.tint)
        c = select(mask != 0, colorize(c, *finish.tint), c);
    if (finish.saturation != 0)
        c = select(mask != 0, saturate(c, finish.saturation), c);
    if (finish.shiftsHue())
        c = shiftHues(c, finish);
    if (finish.noiseAmount != 0)
        c = addNoise(c, noise, finish.noiseAmount);
    return c;
}

} // namespace

void finishTile(const Finish& finish, const FinishTile& tile) {
    const int width = tile.colors.width;
    alignas(64) float rgb[3][tileSide]{}, noise[tileSide]{}, mask[tileSide];
    std::ranges::fill(mask, 1);

    for (int y = 0; y < tile.colors.height; ++y) {
        const Color* const pixels = tile.colors.row(y);
        for (int x = 0; x < width; ++x)
            for (int channel = 0; channel < 3; ++channel)
                rgb[channel][x] = pixels[x][channel];
        if (tile.mask)
            std::copy_n(tile.mask + y * tileSide, tileSide, mask);
        if (finish.noiseAmount != 0)
            std::copy_n(tile.noise.row(y), width, noise);

        for (int x = 0; x < width; x += lanes) {
            const Rgb c = finishPixels({load(rgb[0] + x), load(rgb[1] + x), load(rgb[2] + x)}, load(mask + x),
                                       load(noise + x), finish);
            store(rgb[0] + x, c.r);
            store(rgb[1] + x, c.g);
            store(rgb[2] + x, c.b);
        }

        for (int channel = 0; channel < 3; ++channel) {
            std::uint8_t* const bytes = tile.target[channel] + y * tileSide;
            for (int x = 0; x < width; ++x)
                bytes[x] = std::uint8_t(int(rgb[channel][x]));
        }
    }
}

} // namespace Nirax::VirnFilter::HWY_NAMESPACE
HWY_AFTER_NAMESPACE();

#if HWY_ONCE
namespace Nirax::VirnFilter {

Tint::Tint(float red, float green, float blue, int amount) : strength(float(amount) * 0.01f) {
    const float hue = Hsi::hueOf(red, green, blue);
    if (hue < 0)
        return;

    const float low = std::min({red, green, blue});
    saturation = low > 0 ? 1 - low / ((red + green + blue) / 3) : 1;
    sector = Hsi::sectorOf(hue);
    const float angle = hue - Hsi::sectorStart[sector];
    cosine = std::cos(double(angle));
    coCosine = std::cos(double(Hsi::sixthTurn - angle));
    gamutFactor = Hsi::gamutFactor(hue);
}

HWY_EXPORT(finishTile);

void finishTile(const Finish& finish, const FinishTile& tile) {
    DataStorage::prepareDispatch();
    HWY_DYNAMIC_DISPATCH(finishTile)(finish, tile);
}

} // namespace Nirax::VirnFilter
#endif
