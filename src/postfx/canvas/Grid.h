// A raster of one channel in one piece of memory, row after row. A plain value.
#pragma once

#include "base/Geometry.h"

#include <vector>

namespace Nirax {

template <class T>
class Grid {
public:
    explicit Grid(ISize size = {}) : m_size(size), m_samples(size.area()) {}

    ISize size() const { return m_size; }
    T* data() { return m_samples.data(); }
    const T* data() const { return m_samples.data(); }

    T& operator()(int x, int y) { return m_samples[std::size_t(y) * m_size.width + x]; }
    const T& operator()(int x, int y) const { return m_samples[std::size_t(y) * m_size.width + x]; }
    /// Beyond the edges, the edge repeats.
    T clamped(int x, int y) const {
        return (*this)(std::clamp(x, 0, m_size.width - 1), std::clamp(y, 0, m_size.height - 1));
    }

    /// Sample (x, y) becomes formula(x, y), row by row.
    void fill(auto formula) {
        for (int y = 0; y < m_size.height; ++y)
            for (int x = 0; x < m_size.width; ++x)
                (*this)(x, y) = T(formula(x, y));
    }

private:
    ISize m_size;
    std::vector<T> m_samples;
};

/// Grey levels, taken as heights.
using Heights = Grid<std::uint8_t>;

} // namespace Nirax
