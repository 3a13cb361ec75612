// The flat buffers on which the effect's kernels work. Threads may write different parts of one at the same time.
#pragma once

#include <cstddef>
#include <cstdlib>
#include <memory>

namespace Nirax::VirnFilter {

/// Red, green and blue in 0..1, travelling together so that one load fetches a colour. The fourth lane is spare: the
/// guided filter keeps the luminance there, and everything else just carries it along.
using Pixel = float __attribute__((vector_size(4 * sizeof(float))));

/// Red, green and blue as the rasters between the steps keep them: a Pixel without its spare lane, a quarter smaller.
/// The kernels widen it to a Pixel to work on it, and store the three lanes back.
struct Color {
    float channels[3];

    float& operator[](int channel) { return channels[channel]; }
    float operator[](int channel) const { return channels[channel]; }
};

inline Pixel toPixel(const Color& color) {
    return Pixel{color[0], color[1], color[2], 0};
}

inline Color toColor(Pixel pixel) {
    return {{pixel[0], pixel[1], pixel[2]}};
}

/// Rows of elements in memory that belongs to someone else.
template <class T>
struct RasterView {
    T* first = nullptr;
    int width = 0;
    int height = 0;
    int stride = 0; ///< In elements.

    T* row(int y) const { return first + std::ptrdiff_t(y) * stride; }
    RasterView part(int left, int top, int partWidth, int partHeight) const {
        return {row(top) + left, partWidth, partHeight, stride};
    }
    operator RasterView<const T>() const { return {first, width, height, stride}; }
};

using PixelView = RasterView<Pixel>;
using ConstPixelView = RasterView<const Pixel>;
using ColorView = RasterView<Color>;
using ConstColorView = RasterView<const Color>;

/// Memory that only grows and is never initialised, so that a run pays for just the pages it touches. Beyond the
/// elements lie a few bytes that a kernel may read with a whole vector: they are zero, or what an element held before.
/// Blocks of a preview's size that are given back wait a while for the next run of that size, which then finds their
/// pages mapped already.
class RasterMemory {
public:
    RasterMemory() = default;
    RasterMemory(RasterMemory&& other) noexcept;
    RasterMemory& operator=(RasterMemory&& other) noexcept;
    ~RasterMemory();

    /// Room for that many elements; what it held may be lost. Throws std::bad_alloc, also when an int cannot count
    /// them.
    template <class T>
    RasterView<T> take(int width, int height) {
        return {static_cast<T*>(reserve(std::size_t(width) * std::size_t(height), sizeof(T))), width, height, width};
    }

private:
    void* reserve(std::size_t count, std::size_t elementSize);
    void release() noexcept;

    void* m_memory = nullptr;
    std::size_t m_bytes = 0;
};

/// A raster with its own memory.
template <class T>
class Raster {
public:
    /// Leaves the elements undefined, unless the size stays the same.
    RasterView<T> resize(int width, int height) {
        m_view = {};
        return m_view = m_memory.take<T>(width, height);
    }

    RasterView<const T> view() const { return m_view; }

private:
    RasterMemory m_memory;
    RasterView<T> m_view;
};

} // namespace Nirax::VirnFilter
