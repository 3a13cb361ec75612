// Luma and chroma as JFIF defines them (the weights of ITU-R BT.601, at full range), and the way back to RGB. The
// chroma is centred on 0 and the luma is not; scale, offsets and rounding are the caller's. One template serves plain
// floats and the effect's vectors of them alike, so that the effect, the post-effects and the TIFF codecs do the same
// arithmetic in the same order: their pictures are compared exactly. Nothing here keeps state.
#pragma once

namespace Nirax {

template <class T>
struct YCbCr {
    T y;
    T cb;
    T cr;
};

template <class T>
struct RgbValues {
    T r;
    T g;
    T b;
};

// Values go in by reference and come out in a structure, so that a vector passes in the same way whatever instruction
// set its caller is compiled for.

/// Y = 0.299 R + 0.587 G + 0.114 B, and so on, each sum taken from the left.
template <class T>
constexpr YCbCr<T> toYCbCr(const T& r, const T& g, const T& b) {
    return {0.299f * r + 0.587f * g + 0.114f * b, -0.16874f * r - 0.33126f * g + 0.5f * b,
            0.5f * r - 0.41869f * g - 0.08131f * b};
}

template <class T>
constexpr RgbValues<T> toRgb(const YCbCr<T>& c) {
    return {c.y + 1.402f * c.cr, c.y - 0.34414f * c.cb - 0.71414f * c.cr, c.y + 1.772f * c.cb};
}

} // namespace Nirax
