#include "tools/brushes/MaskBuild.h"

#include "base/Rounding.h"
#include "tools/Angles.h"

#include <cmath>
#include <numbers>
#include <tuple>

namespace Nirax::Document::Tool {
namespace {

using FPoint = PointT<float>;

/// From 1 at t = 0 down to 0 at t = 1, level at both ends.
float falloff(float t) {
    return 2 * t * t * t - 3 * t * t + 1;
}

/// The tip as a function of the place, in a mask of `side` x `side` cells.
class Tip {
public:
    explicit Tip(const BrushShape& shape)
        : m_round(shape.isEllipse), m_radius(shape.outerRadius()),
          m_angle(float(shape.rotate * std::numbers::pi / 180)), m_cos(std::cos(m_angle)), m_sin(std::sin(m_angle)) {
        const float aspect = shape.aspectY;
        const float band = m_radius - shape.innerRadius();
        m_margin = band * aspect <= 10 && m_radius >= 1 ? halfDiagonal : 0;
        m_softness = band >= 2 ? band : aspect * m_radius >= 10 ? 2 : band >= 1 ? band : std::min(m_radius, 1.f);

        const float room = !m_round && m_angle != 0 ? std::numbers::sqrt2_v<float> : 1;
        m_side = roundTo(room * m_radius * 2) + 4;
        m_centre = FPoint{0.5f, 0.5f} * float(m_side);

        const float shortAxis = std::max(std::min(m_radius, 1.f), aspect > 1 ? m_radius / aspect : aspect * m_radius);
        const float focus = std::sqrt(m_radius * m_radius - shortAxis * shortAxis);
        const float height = aspect > 1 ? m_radius / shortAxis : shortAxis / m_radius;
        const bool tall = height > 1;
        m_focus = tall ? FPoint{0, focus} : FPoint{focus, 0};
        m_scale = {std::max(height, 1.f), height < 1 ? 1 / height : 1};
        m_half = tall ? FPoint{shortAxis, m_radius} : FPoint{m_radius, shortAxis};
        if (!m_round)
            m_softness = m_softness * shortAxis / m_radius;
    }

    int side() const { return m_side; }

    /// From 0 to 1. Only the cells that the edge crosses are worth many samples.
    float coverage(IPoint cell) const {
        const FPoint corner = cell.as<float>();
        const FPoint middle = fromCentre(corner + FPoint{0.5f, 0.5f});
        if (isBeyond(middle, m_margin))
            return 0;
        if (!isBeyond(middle, -m_margin))
            return valueAt(middle);

        constexpr int samples = 9;
        float sum = 0;
        for (int row = 0; row < samples; ++row)
            for (int column = 0; column < samples; ++column)
                sum += valueAt(fromCentre(corner + FPoint{column + 0.5f, row + 0.5f} * (1.f / samples)));
        return sum / (samples * samples);
    }

private:
    static constexpr float halfDiagonal = 0.71f;

    /// In the tip's own axes.
    FPoint fromCentre(FPoint point) const {
        const FPoint d = point - m_centre;
        return m_angle == 0 ? d : FPoint{d.x * m_cos - d.y * m_sin, d.y * m_cos + d.x * m_sin};
    }

    /// Whether the point lies outside the edge, moved outward by `margin`.
    bool isBeyond(FPoint point, float margin) const {
        if (m_round)
            return (lengthOf(point - m_focus) + lengthOf(point + m_focus)) / 2 > m_radius + margin;
        return std::abs(point.x) > m_half.x + margin || std::abs(point.y) > m_half.y + margin;
    }

    float valueAt(FPoint point) const {
        const float distance = distanceFromCore(point);
        return distance <= 0 ? 1 : distance >= m_softness ? 0 : falloff(distance / m_softness);
    }

    float distanceFromCore(FPoint point) const {
        if (m_round)
            return lengthOf({point.x * m_scale.x, point.y * m_scale.y}) - (m_radius - m_softness);
        return lengthOf({std::max(std::abs(point.x) - (m_half.x - m_softness), 0.f),
                         std::max(std::abs(point.y) - (m_half.y - m_softness), 0.f)});
    }

    bool m_round;
    float m_radius;
    float m_angle, m_cos, m_sin;
    float m_margin;
    float m_softness; ///< The width of the band in which the coverage falls.
    int m_side;
    FPoint m_centre;
    FPoint m_focus, m_scale; ///< Of the ellipse.
    FPoint m_half;           ///< Of the rectangle.
};

struct AxisPlacement {
    int anchor;
    int step;
    std::uint32_t share; ///< Of the neighbouring cell.
};

/// The centre of an even mask lies between two cells, that of an odd one in the middle of a cell.
AxisPlacement placeOnAxis(float position, int side) {
    int anchor = floorTo(position);
    float offset = position - float(anchor);
    if (side % 2 != 0)
        offset -= 0.5f;
    else if (offset >= 0.5f)
        offset = position - float(++anchor);
    return {anchor, offset >= 0 ? -1 : 1, roundTo<std::uint32_t>(std::abs(offset) * s_MaskBuild::Placement::unit)};
}

} // namespace

void s_MaskBuild::update(const BrushShape& shape) {
    if (isBuiltFor(shape))
        return;
    m_shape = shape;
    buildMaskForBrush();
}

bool s_MaskBuild::isBuiltFor(const BrushShape& shape) const {
    const auto look = [](const BrushShape& of) {
        return std::tuple(of.brushSize, roundTo(2 * of.innerRadius()), of.isEllipse, of.aspectY, of.rotate);
    };
    return !m_mask.empty() && look(shape) == look(m_shape);
}

void s_MaskBuild::buildMaskForBrush() {
    const Tip tip(m_shape);
    m_side = tip.side();
    m_mask.assign(std::size_t(m_side + 2 * border) * (m_side + 2 * border), 0);

    IRect box({m_side / 2, m_side / 2}, ISize{1, 1});
    const auto store = [&](IPoint cell, std::uint16_t value) {
        m_mask[indexOf(cell)] = value;
        if (value != 0)
            box |= IRect(cell, ISize{1, 1});
    };

    // The lower half of a large mask is the upper one, turned about the centre.
    constexpr float largeRadius = 32;
    const bool mirrored = m_shape.outerRadius() > largeRadius;
    for (int y = 0; y < (mirrored ? (m_side + 1) / 2 : m_side); ++y) {
        for (int x = 0; x < m_side; ++x) {
            const auto value = roundTo<std::uint16_t>(tip.coverage({x, y}) * fullCoverage);
            store({x, y}, value);
            if (mirrored && y < m_side / 2)
                store({m_side - 1 - x, m_side - 1 - y}, value);
        }
    }
    m_extent = box.size();
}

s_MaskBuild::Placement s_MaskBuild::place(PointT<float> centre) const {
    constexpr std::uint32_t unit = Placement::unit;
    const AxisPlacement x = placeOnAxis(centre.x, m_side), y = placeOnAxis(centre.y, m_side);
    return {{x.anchor, y.anchor},
            {x.step, y.step},
            (unit - y.share) * (unit - x.share) / unit,
            (unit - y.share) * x.share / unit,
            (unit - x.share) * y.share / unit,
            x.share * y.share / unit};
}

IRect s_MaskBuild::footprint(PointT<float> centre) const {
    return {IPoint{floorTo(centre.x) - m_extent.width / 2, floorTo(centre.y) - m_extent.height / 2},
            ISize{m_extent.width + 1, m_extent.height + 1}};
}

} // namespace Nirax::Document::Tool
