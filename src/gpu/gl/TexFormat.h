// Texture formats, and what is done to texels in memory before they are uploaded.
#pragma once

#include "base/Geometry.h"

#include <qopengl.h>

#include <cstdint>

namespace Nirax::GPU {

enum class eTexFormat { A8, L8, LA8, RGB565, BGRA1555, BGRA4444, BGRX8, BGRA8, None };
constexpr int texFormatCount = int(eTexFormat::None);

enum class eTexAddr { Repeat, Clamp };
enum class eTexFilter { Nearest, Linear, Trilinear, Unset };

/// What the single-colour test finds.
enum class eMonotone {
    Transparent = -2, ///< No texel shows, but their colours differ.
    UniformTransparent = -1,
    No = 0,
    Uniform = 1,
};

/// Bytes a texel; 0 without a format.
int TexPixelSize(eTexFormat format);
bool HasTextureAlpha(eTexFormat format);

/// From packed rows to rows `pitch` bytes apart. Converts A8 and L8 to LA8, and those and BGRX8 (in place too) to
/// BGRA8.
void ConvertTexture(std::uint8_t* dst, eTexFormat dstFormat, int pitch, const std::uint8_t* src, const ISize& size,
                    eTexFormat srcFormat);
/// Halves packed rows with a box filter.
void GenMipMap(std::uint8_t* dst, int dstPitch, const std::uint8_t* src, const ISize& srcSize, eTexFormat format);
/// Tests packed rows for a single colour, which it writes to `color` as 0xAARRGGBB.
eMonotone CheckMonotone(unsigned& color, const std::uint8_t* data, const ISize& size, eTexFormat format);

namespace OGL {

struct sColorFormat {
    GLint internalFormat;
    GLenum format;
    GLenum type;
    int bytesPerPixel;
    bool hasAlpha;
};

const sColorFormat& glGetColorFormat(eTexFormat format);

} // namespace OGL
} // namespace Nirax::GPU
