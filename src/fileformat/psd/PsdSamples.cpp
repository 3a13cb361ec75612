// The sample conversions and row predictions of the layered format, shared by its composite picture and its layer
// channels.
#include "fileformat/psd/PsdSamples.h"

#include "fileformat/FileFormatError.h"
#include "fileformat/PlaneRows.h"

#include <QtEndian>

#include <cmath>
#include <cstring>

namespace Nirax::Document::FileFormat::psd {

/// The channels of the picture in the order in which the file stores them.
std::vector<Channel> storedChannels(ColorSpace space, bool alpha) {
    using enum Channel;
    std::vector<Channel> list;
    switch (space) {
    case ColorSpace::Gray: list = {Gray}; break;
    case ColorSpace::RGB: list = {Red, Green, Blue}; break;
    case ColorSpace::CMYK: list = {Cyan, Magenta, Yellow, Black}; break;
    case ColorSpace::Lab: list = {L, A, B}; break;
    default: throw FileFormatError(ErrorText::UnsupportedColorSpace);
    }
    if (alpha)
        list.push_back(Alpha);
    return list;
}

PixelFormat formatOf(const std::vector<Channel>& list, ChannelType type) {
    std::vector<Channel> ended = list;
    ended.push_back(Channel::End);
    return PixelFormat(ended.data(), type);
}

/// One file sample as the plane holds it: 1-bit pixels black for a set bit, inks inverted, floats within 0..1.
void storeSample(uchar* out, const uchar* row, std::size_t x, quint16 depth, bool invert) {
    switch (depth) {
    case 1: *out = (row[x / 8] >> (7 - x % 8)) & 1 ? 0 : 255; break;
    case 8: *out = invert ? uchar(255 - row[x]) : row[x]; break;
    case 16: {
        quint16 v = qFromBigEndian<quint16>(row + 2 * x);
        if (invert)
            v = quint16(65535 - v);
        std::memcpy(out, &v, 2);
        break;
    }
    default: {
        float v = qFromBigEndian<float>(row + 4 * x);
        v = v < 0.f ? 0.f : v > 1.f ? 1.f : v + 0.f;
        std::memcpy(out, &v, 4);
    }
    }
}

/// One plane sample as the file stores it, at column x of a row: inks inverted, floats brought within 0..1.
void storeFileSample(uchar* row, std::size_t x, const uchar* sample, quint16 depth, bool invert) {
    if (depth == 8) {
        row[x] = invert ? uchar(255 - *sample) : *sample;
    } else if (depth == 16) {
        quint16 v;
        std::memcpy(&v, sample, 2);
        qToBigEndian(quint16(invert ? 65535 - v : v), row + 2 * x);
    } else {
        float v;
        std::memcpy(&v, sample, 4);
        const float a = std::fabs(v) + v;
        qToBigEndian(((a + 2.f) - std::fabs(a - 2.f)) * 0.25f, row + 4 * x);
    }
}

void removeWhiteMatte(DataStorage::PixelPlane& plane) {
    changeColorsByOpacity(plane, []<class T>(T color, T opacity, Channel channel) {
        return fromWhite(color, opacity, whiteOf<T>(channel));
    });
}

void layRowOverWhite(uchar* out, const uchar* pixels, std::size_t width, const PixelFormat& format, std::size_t index,
                     Channel channel) {
    withSampleType(format.commonType(), [&]<class T>(T) {
        const T white = whiteOf<T>(channel);
        const std::size_t pixelBytes = std::size_t(format.pixelSize()), opacity = (format.count() - 1) * sizeof(T);
        for (std::size_t x = 0; x < width; ++x, pixels += pixelBytes, out += sizeof(T)) {
            T color, alpha;
            std::memcpy(&color, pixels + index * sizeof(T), sizeof(T));
            std::memcpy(&alpha, pixels + opacity, sizeof(T));
            const T laid = overWhite(color, alpha, white);
            std::memcpy(out, &laid, sizeof(T));
        }
    });
}

/// Undoes the differences that the prediction left in a decoded row.
void undoPrediction(uchar* row, std::size_t bytes, quint16 depth, std::vector<uchar>& scratch) {
    if (depth == 8) {
        for (std::size_t i = 1; i < bytes; ++i)
            row[i] = uchar(row[i] + row[i - 1]);
    } else if (depth == 16) {
        quint16 last = 0;
        for (std::size_t i = 0; i + 1 < bytes; i += 2) {
            last = quint16(last + qFromBigEndian<quint16>(row + i));
            qToBigEndian(last, row + i);
        }
    } else if (depth == 32) {
        // The bytes of each sample lie in four planes, most significant first, differenced as one run.
        for (std::size_t i = 1; i < bytes; ++i)
            row[i] = uchar(row[i] + row[i - 1]);
        const std::size_t count = bytes / 4;
        scratch.assign(row, row + bytes);
        for (std::size_t x = 0; x < count; ++x)
            for (std::size_t b = 0; b < 4; ++b)
                row[4 * x + b] = scratch[b * count + x];
    }
}

void applyPrediction(uchar* row, std::size_t bytes, quint16 depth, std::vector<uchar>& scratch) {
    if (depth == 16) {
        quint16 last = 0;
        for (std::size_t i = 0; i + 1 < bytes; i += 2) {
            const quint16 value = qFromBigEndian<quint16>(row + i);
            qToBigEndian(quint16(value - last), row + i);
            last = value;
        }
        return;
    }
    if (depth == 32) {
        const std::size_t count = bytes / 4;
        scratch.assign(row, row + bytes);
        for (std::size_t x = 0; x < count; ++x)
            for (std::size_t b = 0; b < 4; ++b)
                row[b * count + x] = scratch[4 * x + b];
    }
    for (std::size_t i = bytes; i-- > 1;)
        row[i] = uchar(row[i] - row[i - 1]);
}

} // namespace Nirax::Document::FileFormat::psd
