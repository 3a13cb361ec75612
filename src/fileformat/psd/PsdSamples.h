// The sample conversions that the composite picture and the layer channels share.
#pragma once

#include "base/Samples.h"
#include "datastorage/planes/PixelFormat.h"

#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace Nirax::DataStorage {
class PixelPlane;
}

namespace Nirax::Document::FileFormat::psd {

using DataStorage::Channel;
using DataStorage::ChannelType;
using DataStorage::ColorSpace;
using DataStorage::fullScale;
using DataStorage::PixelFormat;
using DataStorage::withSampleType;

/// The channels of the picture in the order in which the file stores them.
std::vector<Channel> storedChannels(ColorSpace space, bool alpha);
PixelFormat formatOf(const std::vector<Channel>& list, ChannelType type);
/// One file sample as the plane holds it: 1-bit pixels black for a set bit, inks inverted, floats within 0..1.
void storeSample(uchar* out, const uchar* row, std::size_t x, quint16 depth, bool invert);
/// One plane sample as the file stores it, at column x of a row: inks inverted, floats brought within 0..1.
void storeFileSample(uchar* row, std::size_t x, const uchar* sample, quint16 depth, bool invert);
/// Where the composite is partly transparent, the file holds its colours laid over white: s = (c a + w (M - a)) / M
/// for full scale M. The white of a channel as the plane holds it is full scale, no ink (0, the inks being inverted)
/// or the neutral middle of the two colour axes of Lab.
template <class T>
T whiteOf(Channel channel) {
    using enum Channel;
    switch (channel) {
    case Cyan:
    case Magenta:
    case Yellow:
    case Black: return T(0);
    case A:
    case B: return std::is_integral_v<T> ? T(fullScale<T> / 2 + 1) : T(0.5);
    default: return fullScale<T>;
    }
}

/// A colour laid over white at an opacity, rounded.
template <class T>
T overWhite(T color, T opacity, T white) {
    if constexpr (std::is_floating_point_v<T>) {
        return color * opacity + white * (T(1) - opacity);
    } else {
        constexpr std::uint64_t full = fullScale<T>;
        return T((std::uint64_t(color) * opacity + std::uint64_t(white) * (full - opacity) + full / 2) / full);
    }
}

/// The colour that overWhite laid over white, rounded and kept within full scale; a sample where nothing or everything
/// shows stays as it is.
template <class T>
T fromWhite(T stored, T opacity, T white) {
    if (opacity <= T(0) || opacity >= fullScale<T>)
        return stored;
    if constexpr (std::is_floating_point_v<T>) {
        return std::clamp((stored - white * (T(1) - opacity)) / opacity, T(0), T(1));
    } else {
        constexpr std::int64_t full = fullScale<T>;
        const std::int64_t scaled = std::int64_t(stored) * full - std::int64_t(white) * (full - opacity);
        if (scaled <= 0)
            return T(0);
        return T(std::min<std::int64_t>((scaled + opacity / 2) / opacity, full));
    }
}

/// Takes the white off the colours of a composite read with its transparency.
void removeWhiteMatte(DataStorage::PixelPlane& plane);
/// Lays the samples of `channel`, the `index`-th of a row of `width` pixels in `format`, over white at the opacity of
/// the format's last channel, into a row of that channel alone.
void layRowOverWhite(uchar* out, const uchar* pixels, std::size_t width, const PixelFormat& format, std::size_t index,
                     Channel channel);

/// Undoes the differences that the prediction left in a decoded row.
void undoPrediction(uchar* row, std::size_t bytes, quint16 depth, std::vector<uchar>& scratch);
/// Leaves in a row the differences that the prediction stores.
void applyPrediction(uchar* row, std::size_t bytes, quint16 depth, std::vector<uchar>& scratch);

} // namespace Nirax::Document::FileFormat::psd
