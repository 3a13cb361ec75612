#include "effect/BoxBlur.h"

#include <algorithm>
#include <vector>

namespace Nirax::VirnFilter {

void boxBlurPass(ISize radius, ISize size, std::span<const float> src, std::span<float> dst, IRect rect) {
    const auto [rx, ry] = radius;
    // The rectangle grown by the radius and clipped to the raster: within it, every window of the rectangle's samples
    // holds just what it holds inside the raster.
    const int x0 = std::max(rect.left - rx, 0), x1 = std::min(size.width, rect.right + rx);
    const int y0 = std::max(rect.top - ry, 0), y1 = std::min(size.height, rect.bottom + ry);
    if (x0 >= x1 || y0 >= y1)
        return;

    std::vector<float> columns(std::size_t(x1 - x0));
    const auto addRow = [&](int y, float sign) {
        const float* const row = src.data() + std::ptrdiff_t(y) * size.width + x0;
        for (std::size_t x = 0; x < columns.size(); ++x)
            columns[x] += sign * row[x];
    };
    for (int y = y0; y < std::min(y1, y0 + ry); ++y)
        addRow(y, 1);

    for (int y = y0; y < y1; ++y) {
        if (y - ry - 1 >= y0)
            addRow(y - ry - 1, -1);
        if (y + ry < y1)
            addRow(y + ry, 1);
        if (y < rect.top || y >= rect.bottom)
            continue;

        const int rows = std::min(y1 - 1, y + ry) - std::max(y0, y - ry) + 1;
        const auto column = [&](int x) { return columns[std::size_t(x - x0)]; };
        float* const out = dst.data() + std::ptrdiff_t(y) * size.width;
        float sum = 0;
        for (int x = x0; x < std::min(x1, x0 + rx); ++x)
            sum += column(x);
        for (int x = x0; x < x1; ++x) {
            if (x + rx < x1)
                sum += column(x + rx);
            if (x - rx - 1 >= x0)
                sum -= column(x - rx - 1);
            if (x < rect.left || x >= rect.right)
                continue;
            const int count = (std::min(x1 - 1, x + rx) - std::max(x0, x - rx) + 1) * rows;
            // Without a horizontal reach the column sum is the window's sum: a running sum would carry its rounding
            // along the row, and the picture would depend on where bands begin.
            out[x] = (rx == 0 ? column(x) : sum) / float(count);
        }
    }
}

} // namespace Nirax::VirnFilter
