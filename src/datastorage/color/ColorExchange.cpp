#include "datastorage/color/ColorExchange.h"

#include "datastorage/color/ProcessingFactory.h"
#include "settings/ISettings.h"

#include <algorithm>

namespace Nirax::DataStorage {

using CMM::cProfile;
using CMM::sCIELab;

namespace {

/// The span of a and b: 16 bits with 8 of them behind the point.
constexpr float opponentRange = 65535.0f / 256;

PixelFormat floatFormat(ColorSpace space, bool alpha) {
    return {standardChannels(space, alpha), ChannelType::Float};
}

/// What stands for a channel that the other side lacks: no colour, and full coverage.
float absentValue(Channel channel) {
    return channel <= Channel::Indexed ? 0.0f : 1.0f;
}

bool hasOneSampleType(const PixelFormat& format) {
    return isSampleType(format.commonType());
}

float readSample(const PixelFormat& format, const void* pixel, Channel channel) {
    const int entry = format.entryIndex(channel);
    if (entry < 0)
        return absentValue(channel);
    return withSampleType(format.type(entry), [&]<class T>(T) {
        return convertSample<float>(loadUnaligned<T>(static_cast<const std::byte*>(pixel) + format.offset(entry)));
    });
}

/// Writes `valueOf(channel)` to each of these channels that the pixel has.
template <class ValueOf>
void writeSamples(const PixelFormat& format, void* pixel, const ChannelSet& channels, ValueOf valueOf) {
    for (const Channel channel : channels& format.channels()) {
        const float value = valueOf(channel);
        auto* sample = static_cast<std::byte*>(pixel) + format.offset(format.entryIndex(channel));
        convertMemory(sample, &value, format.commonType(), ChannelType::Float, 1);
    }
}

/// False when no conversion is needed or possible, and nothing is written.
bool convertPixel(const PixelFormat& from, const cProfile::ptr_t& fromProfile, const void* source,
                  const PixelFormat& to, const cProfile::ptr_t& toProfile, void* target) {
    const auto processing = GetDirectProcessingCMM(from, fromProfile, to, toProfile);
    if (processing)
        processing->Do(source, target, 1);
    return bool(processing);
}

/// To colour channels the value is a grey; without any, it goes to every auxiliary channel.
void writeSingleChannel(float value, const PixelFormat& format, const cProfile::ptr_t& profile, void* pixel) {
    const ChannelSet colors = format.channels().filter(ChannelFilter::Color);
    const ChannelSet auxiliary = format.channels().filter(ChannelFilter::Auxiliary);
    if (colors.empty())
        writeSamples(format, pixel, auxiliary, [&](Channel) { return value; });
    else if (colors.colorSpace() == ColorSpace::Gray)
        writeSamples(format, pixel, colors | auxiliary, [&](Channel id) { return id == Channel::Gray ? value : 1.0f; });
    else
        convertPixel(floatFormat(ColorSpace::Gray, false), {}, &value, format, profile, pixel);
}

/// Limited to 0..1, since QColor would take anything beyond as a colour of another kind.
QColor toQColor(float red, float green, float blue, float alpha) {
    return QColor::fromRgbF(clampUnit(red), clampUnit(green), clampUnit(blue), clampUnit(alpha));
}

constexpr char spaceKey[] = "colorSpace";
constexpr char channelKey[] = "Extra";
constexpr char alphaKey[] = "T";

/// Each letter is the key of one component.
std::string_view componentKeys(ColorSpace space) {
    switch (space) {
    case ColorSpace::RGB: return "RGB";
    case ColorSpace::CMYK: return "CMYK";
    case ColorSpace::Lab: return "Lab";
    default: return "L";
    }
}

bool isProfiledSpace(ColorSpace space) {
    return space >= ColorSpace::Gray && space <= ColorSpace::Lab;
}

ColorExchange withoutProfile(const ColorExchange& color) {
    if (!IsColorConversionNeeded(color.colorSpace, color.profile, color.colorSpace, {}))
        return color;
    ColorExchange lab{sCIELab{}};
    color.ConvertTo(lab);
    return lab;
}

} // namespace

ColorExchange::ColorExchange(const QColor& color)
    : components{color.redF(), color.greenF(), color.blueF(), color.alphaF(), 0} {}

ColorExchange::ColorExchange(const sCIELab& lab) : colorSpace(ColorSpace::Lab) {
    sCIELab encoded;
    CIELabToNiraxLab(lab, encoded);
    components = {encoded.L, encoded.a, encoded.b, 1, 0};
}

ColorExchange::ColorExchange(const PixelFormat& format, const cProfile::ptr_t& pixelProfile, const void* pixel)
    : colorSpace(format.channels().incompleteColorSpace()) {
    if (IsSingleChannel()) {
        channel = format.channels().filter(ChannelFilter::Auxiliary).first();
        components = {pixel && channel != Channel::None ? readSample(format, pixel, channel) : 0, 1, 0, 0, 0};
        return;
    }
    profile = pixelProfile;
    if (pixel) {
        std::ranges::transform(standardChannels(colorSpace, true), components.begin(),
                               [&](Channel id) { return readSample(format, pixel, id); });
    }
}

PixelFormat ColorExchange::PF() const {
    return IsSingleChannel() ? PixelFormat({channel}, ChannelType::Float) : floatFormat(colorSpace, true);
}

int ColorExchange::AlphaIndex() const {
    return std::max(standardChannels(colorSpace, false).count(), 1);
}

void ColorExchange::ConvertTo(const PixelFormat& format, const cProfile::ptr_t& pixelProfile, void* pixel) const {
    if (!hasOneSampleType(format))
        return;
    if (IsSingleChannel())
        return writeSingleChannel(components[0], format, pixelProfile, pixel);

    const PixelFormat own = PF();
    if (!convertPixel(own, profile, components.data(), format, pixelProfile, pixel)) {
        writeSamples(format, pixel, format.channels() - ChannelSet{Channel::None},
                     [&](Channel id) { return readSample(own, components.data(), id); });
    }
}

void ColorExchange::ConvertTo(ColorExchange& target) const {
    if (IsSingleChannel() && target.IsSingleChannel())
        target.components[0] = components[0];
    else
        ConvertTo(target.PF(), target.profile, target.components.data());
}

QColor ColorExchange::GetQColor(const cProfile::ptr_t& rgbProfile) const {
    const float gray = components[0];
    if (IsSingleChannel())
        return toQColor(gray, gray, gray, 1);
    if (colorSpace == ColorSpace::Gray && !profile && !rgbProfile)
        return toQColor(gray, gray, gray, components[1]);

    std::array<float, 4> rgba{};
    ConvertTo(floatFormat(ColorSpace::RGB, true), rgbProfile, rgba.data());
    return toQColor(rgba[0], rgba[1], rgba[2], rgba[3]);
}

sCIELab ColorExchange::GetCIELab() const {
    sCIELab lab;
    ConvertTo(floatFormat(ColorSpace::Lab, false), {}, &lab);
    NiraxLabToCIELab(lab, lab);
    return lab;
}

bool ColorExchange::IsEqual(const ColorExchange& other, bool ignoreAlpha) const {
    if (colorSpace != other.colorSpace || channel != other.channel || colorSpace > ColorSpace::Lab)
        return false;
    const int compared = AlphaIndex() + (ignoreAlpha || IsSingleChannel() ? 0 : 1);
    return std::equal(components.begin(), components.begin() + compared, other.components.begin())
           && !IsColorConversionNeeded(colorSpace, profile, colorSpace, other.profile);
}

void CIELabToNiraxLab(const sCIELab& lab, sCIELab& encoded) {
    // Adding zero turns -0 into +0.
    encoded = {lab.L / 100 + 0.0f, (lab.a + 128) / opponentRange + 0.0f, (lab.b + 128) / opponentRange + 0.0f};
}

void NiraxLabToCIELab(const sCIELab& encoded, sCIELab& lab) {
    lab = {encoded.L * 100 + 0.0f, encoded.a * opponentRange - 128, encoded.b * opponentRange - 128};
}

void QColorToCIELab(const QColor& color, sCIELab& lab) {
    const std::array rgb{color.redF(), color.greenF(), color.blueF()};
    if (convertPixel(floatFormat(ColorSpace::RGB, false), {}, rgb.data(), floatFormat(ColorSpace::Lab, false), {},
                     &lab))
        NiraxLabToCIELab(lab, lab);
}

void CIELabToQColor(const sCIELab& lab, QColor& color, const cProfile::ptr_t& rgbProfile) {
    sCIELab encoded;
    CIELabToNiraxLab(lab, encoded);
    std::array<float, 3> rgb{};
    if (convertPixel(floatFormat(ColorSpace::Lab, false), {}, &encoded, floatFormat(ColorSpace::RGB, false), rgbProfile,
                     rgb.data()))
        color = toQColor(rgb[0], rgb[1], rgb[2], 1);
}

void SaveColorExchange(ISettings& settings, const char* group, const ColorExchange& color) {
    const ColorExchange saved = withoutProfile(color);
    const SettingsGroup inGroup(settings, group);
    settings.remove({});
    settings.setValue(spaceKey, int(saved.colorSpace));
    for (std::size_t i = 0; const char key : componentKeys(saved.colorSpace))
        settings.setValue(QChar(key), double(saved.components[i++]));

    if (!isProfiledSpace(saved.colorSpace))
        settings.setValue(channelKey, int(saved.channel));
    else if (const float alpha = saved.components[saved.AlphaIndex()]; alpha != 1.0f)
        settings.setValue(alphaKey, double(alpha));
}

ColorExchange LoadColorExchange(ISettings& settings, const char* group, const ColorExchange& fallback) {
    const SettingsGroup inGroup(settings, group);
    const auto space = ColorSpace(settings.value(spaceKey).toInt());
    const ChannelSet channels =
        space == ColorSpace::None
            ? ChannelSet{Channel(settings.value(channelKey).toInt())}.filter(ChannelFilter::Auxiliary)
            : standardChannels(isProfiledSpace(space) ? space : ColorSpace::None, true);
    if (channels.empty())
        return fallback;

    std::array<float, 5> pixel{};
    auto next = pixel.begin();
    for (const char key : componentKeys(space))
        *next++ = float(settings.value(QChar(key)).toDouble());
    *next = float(settings.value(alphaKey, 1.0).toDouble());
    return {PixelFormat(channels, ChannelType::Float), {}, pixel.data()};
}

} // namespace Nirax::DataStorage
