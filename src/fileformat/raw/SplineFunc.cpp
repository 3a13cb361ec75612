#include "fileformat/raw/SplineFunc.h"

#include <algorithm>
#include <cmath>

namespace Nirax::Document::FileFormat {

namespace {

struct Knot {
    double x, y;
};

/// Second derivatives of the natural spline: zero at both ends, continuous curvature between (Thomas algorithm).
std::vector<double> curvatures(const std::vector<Knot>& knots) {
    const std::size_t n = knots.size();
    std::vector<double> m(n, 0.0), c(n, 0.0), d(n, 0.0);
    for (std::size_t i = 1; i + 1 < n; ++i) {
        const double h0 = knots[i].x - knots[i - 1].x;
        const double h1 = knots[i + 1].x - knots[i].x;
        const double a = h0, b = 2 * (h0 + h1), cc = h1;
        const double r = 6 * ((knots[i + 1].y - knots[i].y) / h1 - (knots[i].y - knots[i - 1].y) / h0);
        const double denominator = b - a * c[i - 1];
        c[i] = cc / denominator;
        d[i] = (r - a * d[i - 1]) / denominator;
    }
    for (std::size_t i = n - 1; i-- > 1;)
        m[i] = d[i] - c[i] * m[i + 1];
    return m;
}

} // namespace

void SplineFunc(std::span<const QPointF> points, std::vector<unsigned short>& out, unsigned samples, unsigned levels) {
    out.resize(samples);
    if (samples == 0)
        return;
    const double top = levels > 0 ? double(levels - 1) : 0.0;
    const double last = double(samples - 1);

    std::vector<Knot> knots;
    for (const QPointF& point : points) {
        const double x = std::round(std::clamp(point.x(), 0.0, 1.0) * last);
        const double y = std::round(std::clamp(point.y(), 0.0, 1.0) * top);
        if (!std::isfinite(x) || !std::isfinite(y) || (!knots.empty() && x <= knots.back().x))
            continue;
        knots.push_back({x, y});
    }
    if (knots.empty())
        knots = {{0, 0}, {last, top}};

    const std::vector<double> m = knots.size() > 2 ? curvatures(knots) : std::vector<double>(knots.size(), 0.0);
    std::size_t piece = 0;
    for (unsigned s = 0; s < samples; ++s) {
        const double x = s;
        double value;
        if (x <= knots.front().x) {
            value = knots.front().y;
        } else if (x >= knots.back().x) {
            value = knots.back().y;
        } else {
            while (x > knots[piece + 1].x)
                ++piece;
            const Knot& a = knots[piece];
            const Knot& b = knots[piece + 1];
            const double h = b.x - a.x;
            const double t = (x - a.x) / h, u = 1 - t;
            value = u * a.y + t * b.y + ((u * u * u - u) * m[piece] + (t * t * t - t) * m[piece + 1]) * h * h / 6;
        }
        out[s] = static_cast<unsigned short>(std::clamp(std::round(value), 0.0, std::min(top, 65535.0)));
    }
}

} // namespace Nirax::Document::FileFormat
