// The distance to a layer's outline with sub-pixel precision, shared by the colour stroke and the relief effects. For
// one block's read area it finds the threshold contour on the effect's side of the outline and spreads squared
// distances from the sub-pixel contour points into a window around each. Runs on the compositing thread; the buffers
// are the pass's named scratch blocks, reused from block to block.
#pragma once

#include "datastorage/transfer/ChannelTransfer.h"
#include "document/EffectRendering.h"

#include <cstdint>

namespace Nirax::Document::Detail {

/// Mask values: off the effect's side, on it, and on it with a 4-neighbour off it.
enum ContourMask : std::uint8_t { OffSide = 0, OnSide = 1, Contour = 2 };

/// Which side of the threshold the mask lies on: 0 inside, 1 across (inside as well), 2 outside.
enum class OutlineSide { Inner = 0, Center = 1, Outer = 2 };

template <class T>
class ContourField {
public:
    /// The reach r, the window half-width N, the threshold G in the sample's units, and the side.
    struct Settings {
        float radius;
        int window;
        float threshold;
        int position;
    };

    /// Fills the three buffers for the read area `read` of `alpha`. False when stopped: each pass reads the flag at
    /// every pixel.
    bool compute(const DataStorage::DataChannel& alpha, const IRect& read, const Settings& settings, StopRef stop,
                 BufferMgr& buffers) {
        m_read = read;
        m_width = read.width();
        m_height = read.height();
        m_settings = settings;
        const std::size_t count = std::size_t(m_width) * std::size_t(m_height);
        m_samples = buffers.Get<T>("Data_buf", count);
        m_mask = buffers.Get<unsigned char>("Mask_buf", count);
        m_distances = buffers.Get<float>("Float_buf", count);
        if (!m_samples || !m_mask || !m_distances)
            return false;
        DataStorage::getData(alpha, read, m_samples, std::ptrdiff_t(m_width) * std::ptrdiff_t(sizeof(T)));
        return markSide(stop) && markContour(stop) && spreadDistances(stop);
    }

    int width() const { return m_width; }
    int height() const { return m_height; }
    const IRect& read() const { return m_read; }
    T* samples() const { return m_samples; }
    const std::uint8_t* mask() const { return m_mask; }
    float* distances() const { return m_distances; }

    /// Writes min(present, (column - px)^2 + (row - py)^2) from (x0, y0) towards (x1, y1), the first point excluded. A
    /// quadrant leaves each column at its first element beyond `limit`; a row or column has no early stop.
    static void SpreadEdgeDistances(float* buffer, int x0, int y0, std::ptrdiff_t stride, int x1, int y1, float px,
                                    float py, float limit) {
        const int hx = (x1 > x0) - (x1 < x0);
        const int hy = (y1 > y0) - (y1 < y0);
        const auto squared = [&](int x, int y) {
            const float ddx = float(x) - px;
            const float ddy = float(y) - py;
            return ddx * ddx + ddy * ddy;
        };
        if (hx != 0 && hy != 0) {
            for (int x = x0 + hx; x != x1 + hx; x += hx)
                for (int y = y0 + hy; y != y1 + hy; y += hy) {
                    const float d = squared(x, y);
                    float& element = buffer[y * stride + x];
                    if (d < element)
                        element = d;
                    if (d > limit)
                        break;
                }
            return;
        }
        const int left = std::min(x0 + hx, x1), right = std::max(x0 + hx, x1);
        const int top = std::min(y0 + hy, y1), bottom = std::max(y0 + hy, y1);
        for (int y = top; y <= bottom; ++y)
            for (int x = left; x <= right; ++x) {
                float& element = buffer[y * stride + x];
                element = std::min(element, squared(x, y));
            }
    }

private:
    bool outer() const { return m_settings.position == int(OutlineSide::Outer); }
    /// A neighbour beyond the read area: on the side only for the outer position.
    std::uint8_t beyond() const { return outer() ? OnSide : OffSide; }
    std::uint8_t maskAt(int x, int y, std::uint8_t outside) const {
        return x < 0 || y < 0 || x >= m_width || y >= m_height ? outside : m_mask[y * m_width + x];
    }
    float sampleAt(int x, int y) const {
        return x < 0 || y < 0 || x >= m_width || y >= m_height ? 0.0f : float(m_samples[y * m_width + x]);
    }

    bool markSide(StopRef stop) {
        const float g = m_settings.threshold;
        const float start = m_settings.radius * m_settings.radius;
        for (int y = 0; y < m_height; ++y) {
            const std::size_t row = std::size_t(y) * std::size_t(m_width);
            for (int x = 0; x < m_width; ++x) {
                if (stopped(stop))
                    return false;
                // Written as two comparisons, so that a sample that is not a number lies on neither side.
                const float sample = float(m_samples[row + x]);
                m_mask[row + x] = (outer() ? sample < g : sample >= g) ? OnSide : OffSide;
                m_distances[row + x] = start;
            }
        }
        return true;
    }

    bool markContour(StopRef stop) {
        const std::uint8_t outside = beyond();
        for (int y = 0; y < m_height; ++y)
            for (int x = 0; x < m_width; ++x) {
                if (stopped(stop))
                    return false;
                std::uint8_t& m = m_mask[y * m_width + x];
                if (m == OnSide
                    && (maskAt(x - 1, y, outside) == OffSide || maskAt(x + 1, y, outside) == OffSide
                        || maskAt(x, y - 1, outside) == OffSide || maskAt(x, y + 1, outside) == OffSide))
                    m = Contour;
            }
        return true;
    }

    /// The offset from (k, j) along one axis towards the unset neighbour, or 0.
    float axisOffset(float s, bool lowSet, bool highSet, float lowSample, float highSample) const {
        const float g = m_settings.threshold;
        if (lowSet && !highSet)
            return (s - g) / (s - highSample);
        if (highSet && !lowSet)
            return -(s - g) / (s - lowSample);
        return 0;
    }

    bool spreadDistances(StopRef stop) {
        const std::uint8_t outside = beyond();
        const int n = m_settings.window;
        const float limit = m_settings.radius * m_settings.radius;
        const std::ptrdiff_t stride = m_width;
        for (int j = 0; j < m_height; ++j) {
            for (int k = 0; k < m_width; ++k) {
                if (stopped(stop))
                    return false;
                if (m_mask[j * m_width + k] != Contour)
                    continue;
                const float s = sampleAt(k, j);
                const auto set = [&](int x, int y) { return maskAt(x, y, outside) != OffSide; };
                float u = axisOffset(s, set(k - 1, j), set(k + 1, j), sampleAt(k - 1, j), sampleAt(k + 1, j));
                float v = axisOffset(s, set(k, j - 1), set(k, j + 1), sampleAt(k, j - 1), sampleAt(k, j + 1));
                if (std::abs(u) > 0.000001f && std::abs(v) > 0.000001f) {
                    // The foot of the perpendicular onto the line through (k + u, j) and (k, j + v).
                    const float d = u * u + v * v;
                    const float fu = u * v * v / d;
                    const float fv = u * u * v / d;
                    u = fu;
                    v = fv;
                }
                const float px = float(k) + u, py = float(j) + v;
                const int xl = std::max(k - n, 0), xr = std::min(k + n, m_width - 1);
                const int yt = std::max(j - n, 0), yb = std::min(j + n, m_height - 1);
                // Diagonals beyond the read area count as contour pixels, so that no quadrant is spread there.
                const auto notContour = [&](int x, int y) { return maskAt(x, y, Contour) != Contour; };
                const bool l = maskAt(k - 1, j, outside) != Contour;
                const bool right = maskAt(k + 1, j, outside) != Contour;
                const bool up = maskAt(k, j - 1, outside) != Contour;
                const bool down = maskAt(k, j + 1, outside) != Contour;
                float* field = m_distances;
                if (l && up && notContour(k - 1, j - 1))
                    SpreadEdgeDistances(field, k, j, stride, xl, yt, px, py, limit);
                if (j > 0 && up)
                    SpreadEdgeDistances(field, k, j, stride, k, yt, px, py, limit);
                if (right && up && notContour(k + 1, j - 1))
                    SpreadEdgeDistances(field, k, j, stride, xr, yt, px, py, limit);
                if (k > 0 && l)
                    SpreadEdgeDistances(field, k, j, stride, xl, j, px, py, limit);
                {
                    float& self = field[j * stride + k];
                    const float ddx = float(k) - px, ddy = float(j) - py;
                    self = std::min(self, ddx * ddx + ddy * ddy);
                }
                if (k < m_width - 1 && right)
                    SpreadEdgeDistances(field, k, j, stride, xr, j, px, py, limit);
                if (l && down && notContour(k - 1, j + 1))
                    SpreadEdgeDistances(field, k, j, stride, xl, yb, px, py, limit);
                if (j < m_height - 1 && down)
                    SpreadEdgeDistances(field, k, j, stride, k, yb, px, py, limit);
                if (right && down && notContour(k + 1, j + 1))
                    SpreadEdgeDistances(field, k, j, stride, xr, yb, px, py, limit);
            }
        }
        return true;
    }

    IRect m_read;
    int m_width = 0;
    int m_height = 0;
    Settings m_settings{};
    T* m_samples = nullptr;
    std::uint8_t* m_mask = nullptr;
    float* m_distances = nullptr;
};

} // namespace Nirax::Document::Detail
