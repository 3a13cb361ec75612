#include "gpu/gl/TexFormat.h"

#include "base/Samples.h"

#include <QRgb>

#include <algorithm>
#include <cstring>

namespace Nirax::GPU {

namespace {

using enum eTexFormat;

constexpr OGL::sColorFormat colorFormats[texFormatCount] = {
    {GL_ALPHA8, GL_ALPHA, GL_UNSIGNED_BYTE, 1, true},
    {GL_LUMINANCE8, GL_LUMINANCE, GL_UNSIGNED_BYTE, 1, false},
    {GL_LUMINANCE8_ALPHA8, GL_LUMINANCE_ALPHA, GL_UNSIGNED_BYTE, 2, true},
    {GL_RGB, GL_RGB, GL_UNSIGNED_SHORT_5_6_5, 2, false},
    {GL_RGB5_A1, GL_BGRA, GL_UNSIGNED_SHORT_1_5_5_5_REV, 2, true},
    {GL_RGBA4, GL_BGRA, GL_UNSIGNED_SHORT_4_4_4_4_REV, 2, true},
    {GL_RGBA8, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, 4, false},
    {GL_RGBA8, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, 4, true},
};

bool isKnown(eTexFormat format) {
    return unsigned(format) < unsigned(texFormatCount);
}

template <eTexFormat Format>
QRgb readTexel(const std::uint8_t* texel) {
    if constexpr (Format == A8)
        return qRgba(255, 255, 255, texel[0]);
    else if constexpr (Format == L8)
        return qRgb(texel[0], texel[0], texel[0]);
    else if constexpr (Format == LA8)
        return qRgba(texel[0], texel[0], texel[0], texel[1]);
    else
        return loadUnaligned<QRgb>(texel) | (Format == BGRX8 ? ~RGB_MASK : 0);
}

template <eTexFormat From, eTexFormat To>
void convertRows(std::uint8_t* dst, int pitch, const std::uint8_t* src, ISize size) {
    constexpr int srcStep = colorFormats[int(From)].bytesPerPixel;
    for (int y = 0; y < size.height; ++y, dst += pitch, src += size.width * srcStep) {
        for (int x = 0; x < size.width; ++x) {
            const QRgb color = readTexel<From>(src + x * srcStep);
            if constexpr (To == LA8) {
                dst[2 * x] = std::uint8_t(qBlue(color));
                dst[2 * x + 1] = std::uint8_t(qAlpha(color));
            } else {
                storeUnaligned(dst + x * sizeof color, color);
            }
        }
    }
}

struct Conversion {
    eTexFormat from;
    eTexFormat to;
    void (*convert)(std::uint8_t*, int, const std::uint8_t*, ISize);
};

template <eTexFormat From, eTexFormat To>
constexpr Conversion conversion{From, To, convertRows<From, To>};

constexpr Conversion conversions[] = {conversion<A8, BGRA8>,    conversion<L8, BGRA8>, conversion<LA8, BGRA8>,
                                      conversion<BGRX8, BGRA8>, conversion<L8, LA8>,   conversion<A8, LA8>};

/// Whether the last byte of every texel is 0.
bool allTransparent(const std::uint8_t* data, std::size_t bytes, std::size_t texelSize) {
    for (std::size_t i = texelSize - 1; i < bytes; i += texelSize) {
        if (data[i] != 0)
            return false;
    }
    return true;
}

} // namespace

int TexPixelSize(eTexFormat format) {
    return isKnown(format) ? colorFormats[int(format)].bytesPerPixel : 0;
}

bool HasTextureAlpha(eTexFormat format) {
    return isKnown(format) && colorFormats[int(format)].hasAlpha;
}

const OGL::sColorFormat& OGL::glGetColorFormat(eTexFormat format) {
    if (!isKnown(format))
        qFatal("unknown the texture format: %d\n", int(format));
    return colorFormats[int(format)];
}

void ConvertTexture(std::uint8_t* dst, eTexFormat dstFormat, int pitch, const std::uint8_t* src, const ISize& size,
                    eTexFormat srcFormat) {
    for (const Conversion& entry : conversions) {
        if (entry.from == srcFormat && entry.to == dstFormat)
            return entry.convert(dst, pitch, src, size);
    }
    qFatal("Unsupported convertion texture format (source: %d, destination: %d)\n", int(srcFormat), int(dstFormat));
}

void GenMipMap(std::uint8_t* dst, int dstPitch, const std::uint8_t* src, const ISize& srcSize, eTexFormat format) {
    const int texelSize = TexPixelSize(format);
    const int srcPitch = srcSize.width * texelSize;
    // A side of one texel is its own neighbour, and then the mean is rounded.
    const int right = srcSize.width > 1 ? texelSize : 0;
    const int below = srcSize.height > 1 ? srcPitch : 0;
    const int rounding = right && below ? 0 : 2;

    for (int y = 0; y < std::max(srcSize.height / 2, 1); ++y, dst += dstPitch) {
        for (int x = 0; x < std::max(srcSize.width / 2, 1); ++x) {
            const std::uint8_t* box = src + 2 * (y * srcPitch + x * texelSize);
            for (int i = 0; i < texelSize; ++i, ++box)
                dst[x * texelSize + i] = (box[0] + box[right] + box[below] + box[below + right] + rounding) >> 2;
        }
    }
}

eMonotone CheckMonotone(unsigned& color, const std::uint8_t* data, const ISize& size, eTexFormat format) {
    switch (format) {
    case A8: color = qRgba(0, 0, 0, data[0]); break;
    case L8: color = readTexel<L8>(data); break;
    case LA8: color = readTexel<LA8>(data); break;
    case BGRX8:
    case BGRA8: color = readTexel<BGRA8>(data); break;
    default: return eMonotone::No;
    }

    const std::size_t texelSize = TexPixelSize(format);
    const std::size_t bytes = texelSize * size.width * size.height;
    const bool transparent = qAlpha(color) == 0;
    if (std::memcmp(data, data + texelSize, bytes - texelSize) == 0)
        return transparent ? eMonotone::UniformTransparent : eMonotone::Uniform;
    if (!transparent || !allTransparent(data, bytes, texelSize))
        return eMonotone::No;
    if (format != LA8)
        color = RGB_MASK;
    return eMonotone::Transparent;
}

} // namespace Nirax::GPU
