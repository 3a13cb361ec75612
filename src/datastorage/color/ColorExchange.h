// The one type in which a single colour travels between widgets, tools, documents and files. A plain value, which any
// thread may convert.
#pragma once

#include "cmm/Profile.h"
#include "datastorage/planes/PixelFormat.h"

#include <QColor>
#include <QMetaType>

#include <array>

namespace Nirax {
class ISettings;
}

namespace Nirax::DataStorage {

/// A colour with alpha, or the value of one channel that is no colour.
struct ColorExchange {
    /// Opaque black.
    ColorExchange() = default;
    ColorExchange(const QColor& color);
    explicit ColorExchange(const CMM::sCIELab& lab);

    /// The colour of one pixel; absent colour channels are 0 and an absent alpha is opaque. Without a pixel, only the
    /// format's colour space and the profile are taken.
    ColorExchange(const PixelFormat& format, const CMM::cProfile::ptr_t& pixelProfile, const void* pixel = nullptr);

    /// The float format as which the components are one pixel.
    PixelFormat PF() const;

    bool IsSingleChannel() const { return colorSpace == ColorSpace::None; }

    /// The component that follows the colour channels, or the single channel's value.
    int AlphaIndex() const;

    /// Writes one pixel of the format, which must have one sample type. A null profile is the space's default.
    void ConvertTo(const PixelFormat& format, const CMM::cProfile::ptr_t& pixelProfile, void* pixel) const;

    /// Sets the target's components, in its own space, channel and profile.
    void ConvertTo(ColorExchange& target) const;

    QColor GetQColor(const CMM::cProfile::ptr_t& rgbProfile = {}) const;
    CMM::sCIELab GetCIELab() const;

    /// Exact, and only within one colour space and one profile object.
    bool IsEqual(const ColorExchange& other, bool ignoreAlpha = false) const;
    bool operator==(const ColorExchange& other) const { return IsEqual(other); }

    void swap(ColorExchange& other) { std::swap(*this, other); }

    ColorSpace colorSpace = ColorSpace::RGB;        ///< None for a single channel's value.
    Channel channel = Channel::None;                ///< That single channel.
    CMM::cProfile::ptr_t profile;                   ///< Null for the space's default.
    std::array<float, 5> components{0, 0, 0, 1, 0}; ///< The channels of PF(), each from 0 to 1.
};

/// Between real L*a*b* and the 0..1 of the float Lab channels.
void CIELabToNiraxLab(const CMM::sCIELab& lab, CMM::sCIELab& encoded);
void NiraxLabToCIELab(const CMM::sCIELab& encoded, CMM::sCIELab& lab);

/// Both ignore alpha, and leave their result unchanged when no conversion is possible.
void QColorToCIELab(const QColor& color, CMM::sCIELab& lab);
void CIELabToQColor(const CMM::sCIELab& lab, QColor& color, const CMM::cProfile::ptr_t& rgbProfile = {});

/// No profile is stored: a colour in any but its space's default one is saved as Lab.
void SaveColorExchange(ISettings& settings, const char* group, const ColorExchange& color);
ColorExchange LoadColorExchange(ISettings& settings, const char* group, const ColorExchange& fallback);

} // namespace Nirax::DataStorage

Q_DECLARE_METATYPE(Nirax::DataStorage::ColorExchange)
