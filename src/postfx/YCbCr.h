// Luma and chroma as JPEG defines them, without the offset of the chroma, for effects that change only a colour's
// brightness. A plain value, on whatever scale its red, green and blue have.
#pragma once

namespace Nirax {

struct YCbCr {
    static constexpr float luma(float red, float green, float blue) {
        return 0.299f * red + 0.587f * green + 0.114f * blue;
    }

    static constexpr YCbCr fromRgb(float red, float green, float blue) {
        return {luma(red, green, blue), -0.16874f * red - 0.33126f * green + 0.5f * blue,
                0.5f * red - 0.41869f * green - 0.08131f * blue};
    }

    constexpr float red() const { return y + 1.402f * cr; }
    constexpr float green() const { return y - 0.34414f * cb - 0.71414f * cr; }
    constexpr float blue() const { return y + 1.772f * cb; }

    float y;
    float cb;
    float cr;
};

} // namespace Nirax
