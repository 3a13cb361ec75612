#include "tools/brushes/ToneCurve.h"

#include "datastorage/color/ColorTransfer.h"

#include <span>

namespace Nirax {

using namespace DataStorage;

namespace {

/// On the scale from 0 to `full`, and not yet limited to it.
float tone(const ToneCurve& curve, float value, float full) {
    const float third = curve.strength / 3;
    const float x = value / full;
    switch (curve.range) {
    case TonalRange::Shadows: return (curve.burn ? (x - third) / (1 - third) : x + (1 - x) * third) * full;
    case TonalRange::Midtones: return std::pow(x, curve.burn ? 1 + third : 1 / (1 + curve.strength)) * full;
    case TonalRange::Highlights: return value * (curve.burn ? 1 - third : 1 + third);
    }
    return value;
}

template <Sample T>
void makeBuffer(const ToneCurve& curve, std::span<T> samples, bool inks) {
    const auto lightened = [&](T value) {
        const float toned = tone(curve, float(value), float(fullScale<T>));
        if constexpr (std::is_integral_v<T>)
            return roundTo<T>(toned);
        else
            return T(clampUnit(toned));
    };
    const auto map = [&](T value) {
        return inks ? T(fullScale<T> - lightened(fullScale<T> - value)) : lightened(value);
    };

    if constexpr (sizeof(T) == 1) {
        std::array<T, 256> table;
        for (std::size_t value = 0; value < table.size(); ++value)
            table[value] = map(T(value));
        std::ranges::transform(samples, samples.begin(), [&](T value) { return table[value]; });
    } else {
        std::ranges::transform(samples, samples.begin(), map);
    }
}

/// The channels on which the curve works; none if it has to go through RGB.
ChannelSet tonedChannels(const ChannelSet& channels) {
    const ColorSpace space = channels.incompleteColorSpace();
    if (space == ColorSpace::Lab)
        return {Channel::L};
    if (channels.count() == 1)
        return channels;
    return space == ColorSpace::RGB || space == ColorSpace::CMYK ? channels.filter(ChannelFilter::Color) : ChannelSet();
}

} // namespace

void ToneCurve::makeData(const IRect& rect, const PixelPlane& source, PixelPlane& toned) const {
    const ChannelSet channels = source.channelSet();
    withPictureType(source.channelType(), [&]<class T>(T) {
        // `in` and `out` are pixel formats, or colour conversions.
        const auto toneThrough = [&](int samplesPerPixel, const auto& in, const auto& out) {
            std::vector<T> samples(rect.area() * samplesPerPixel);
            const std::ptrdiff_t stride = rect.width() * samplesPerPixel * sizeof(T);
            getData(source, rect, samples.data(), stride, in);
            makeBuffer<T>(*this, samples, channels.incompleteColorSpace() == ColorSpace::CMYK);
            setData(toned, rect, samples.data(), stride, out);
        };

        if (const PixelFormat own(tonedChannels(channels), channelTypeOf<T>); own.count() > 0)
            return toneThrough(own.count(), own, own);

        const PixelFormat colors = source.pixelFormat(ChannelFilter::Color);
        const PixelFormat rgb(standardChannels(ColorSpace::RGB, false), channelTypeOf<T>);
        const auto toRgb = GetProcessingCMM(colors, {}, rgb, {}), fromRgb = GetProcessingCMM(rgb, {}, colors, {});
        if (toRgb && fromRgb)
            toneThrough(rgb.count(), toRgb.get(), fromRgb.get());
    });
}

} // namespace Nirax
