#include "settings/ImageScale.h"

#include "base/Rounding.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Nirax {
namespace {

constexpr std::array ladder{0.05, 0.1, 0.15, 0.2, 0.25, 0.33, 0.5, 0.66, 1.0,  1.25, 1.5,
                            1.75, 2.0, 3.0,  4.0, 5.0,  6.0,  8.0, 10.0, 12.0, 16.0};
constexpr int stepsBelowOne = 8;
constexpr int stepsAboveOne = int(ladder.size()) - 1 - stepsBelowOne;
static_assert(ladder[stepsBelowOne] == 1.0);

/// A scale this close to a step counts as standing on it.
constexpr double slack = 0.001;

} // namespace

ImageScale ImageScale::MaxZoomOut() {
    return ladder.front();
}

ImageScale ImageScale::MaxZoomIn() {
    return ladder.back();
}

ImageScale ImageScale::Fit(const IRect& area, const IRect& content) {
    if (content.width() <= 0 || content.height() <= 0)
        return 1.0;
    return std::min(double(area.width()) / content.width(), double(area.height()) / content.height());
}

ImageScale ImageScale::ZoomIn() const {
    return *std::upper_bound(ladder.begin(), ladder.end() - 1, m_scale + slack);
}

ImageScale ImageScale::ZoomOut() const {
    return *(std::lower_bound(ladder.begin() + 1, ladder.end(), m_scale - slack) - 1);
}

double ImageScale::AsPos() const {
    if (!(m_scale > ladder.front()))
        return 0.0;
    if (m_scale >= ladder.back())
        return 1.0;
    const auto below = std::ranges::upper_bound(ladder, m_scale) - 1;
    const double rung = double(below - ladder.begin()) + (m_scale - below[0]) / (below[1] - below[0]);
    return 0.5 + (rung - stepsBelowOne) / (2 * (m_scale < 1.0 ? stepsBelowOne : stepsAboveOne));
}

void ImageScale::SetByPos(double position) {
    if (std::isnan(position))
        return;
    const double offset = clampUnit(position) - 0.5;
    const double rung = stepsBelowOne + offset * 2 * (offset < 0 ? stepsBelowOne : stepsAboveOne);
    const std::size_t below = std::min(std::size_t(rung), ladder.size() - 2);
    m_scale = std::lerp(ladder[below], ladder[below + 1], rung - double(below));
}

} // namespace Nirax
