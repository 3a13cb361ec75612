// The sums of a grid of equal boxes laid over a raster: the one kernel of every reduction by whole factors. One thread
// keeps it, and resets it for area after area.
#pragma once

#include "base/Geometry.h"
#include "base/Samples.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <vector>

namespace Nirax::DataStorage {

/// How the mean of integers loses its fraction.
enum class MeanRounding { Down, Nearest };

/// With `capacity` above 0 the sums live inside the object, for grids of at most that many cells, and nothing is
/// allocated; otherwise on the heap, for any grid.
template <class T, std::size_t capacity = 0>
class BoxSums {
public:
    using Sum = std::conditional_t<std::is_integral_v<T>, std::uint64_t, T>;

    /// Starts a grid of `cells` boxes of size `box`, the first at `origin`. `area` is the part of it that has samples.
    void reset(ISize cells, ISize box, IPoint origin, const IRect& area) {
        m_cells = cells;
        m_box = box;
        m_origin = origin;
        m_area = area.translated(-origin);
        if constexpr (capacity > 0) {
            assert(std::size_t(cells.area()) <= capacity);
            std::fill_n(m_sums.begin(), cells.area(), Sum());
        } else {
            m_sums.assign(cells.area(), Sum());
        }
    }

    /// Adds `valueAt(x, y)` for each sample of a part of the area, counted from that part's corner, row by row.
    template <class ValueAt>
    void add(const IRect& part, ValueAt valueAt) {
        const IPoint start = part.topLeft() - m_origin;
        const int width = part.width();
        for (int y = 0; y < part.height(); ++y) {
            Sum* cell = &sum(start.x / m_box.width, (start.y + y) / m_box.height);
            int run = m_box.width - start.x % m_box.width;
            for (int x = 0; x < width; run = m_box.width) {
                Sum total = *cell;
                for (const int end = x + std::min(run, width - x); x < end; ++x)
                    total += valueAt(x, y);
                *cell++ = total;
            }
        }
    }

    void add(const IRect& part, const T* samples, std::ptrdiff_t stride) {
        add(part, [=](int x, int y) { return samples[y * stride + x]; });
    }

    Sum& sum(int column, int row) { return m_sums[std::size_t(row) * m_cells.width + column]; }

    /// Writes the mean of each box that holds samples, and leaves the places of the others alone.
    void writeMeans(T* out, std::ptrdiff_t stride, MeanRounding rounding) {
        for (int row = 0; row < m_cells.height; ++row) {
            const std::int64_t height = covered(row, m_box.height, m_area.top, m_area.bottom);
            for (int column = 0; column < m_cells.width; ++column) {
                const auto count = Sum(height * covered(column, m_box.width, m_area.left, m_area.right));
                const Sum half = std::is_integral_v<T> && rounding == MeanRounding::Nearest ? count / 2 : 0;
                if (count > 0)
                    out[row * stride + column] = T((sum(column, row) + half) / count);
            }
        }
    }

private:
    static std::int64_t covered(std::int64_t cell, std::int64_t side, std::int64_t begin, std::int64_t end) {
        return std::max<std::int64_t>(0, std::min((cell + 1) * side, end) - std::max(cell * side, begin));
    }

    ISize m_cells;
    ISize m_box;
    IPoint m_origin;
    IRect m_area; ///< Counted from the origin.
    std::conditional_t<capacity == 0, std::vector<Sum>, std::array<Sum, capacity>> m_sums;
};

} // namespace Nirax::DataStorage
