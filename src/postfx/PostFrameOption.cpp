#include "postfx/PostFrameOption.h"

#include "base/Rounding.h"
#include "postfx/frame/FrameFields.h"

#include <QtMath>

using namespace Nirax;

QPointF s_FramePartout::getSunPoint() const {
    const auto direction = float(qDegreesToRadians(90.0 - sunAzimuth));
    const auto height = float(qDegreesToRadians(double(sunAltitude)));
    return {std::cos(direction) * std::cos(height), -(std::sin(direction) * std::cos(height))};
}

void s_FramePartout::setSunPoint(const QPointF& point) {
    const double radius = std::sqrt(std::min(1.0, QPointF::dotProduct(point, point)));
    sunAzimuth = 90 - roundTo(qRadiansToDegrees(std::atan2(-point.y(), point.x())));
    sunAltitude = roundTo(qRadiansToDegrees(std::acos(radius)));
}

void PostFrameOption::setDefaults() {
    const std::pair textures(classic.texture, objects.texture);
    FrameFields::forEachTable(*this, [](const auto& table, auto& record) { table.reset(record); });
    std::tie(classic.texture, objects.texture) = textures;
}

void PostFrameOption::clear() {
    isApply = false;
    style = NoStyle;
    FrameFields::forEachStyle(*this, [](int, const auto&, auto& record) { record = {}; });
    strokes.color = partout.frameColor = partout.shearColor = Qt::transparent;
}

PostFrameOption PostFrameOption::clamped() const {
    PostFrameOption option = *this;
    FrameFields::forEachTable(option, [](const auto& table, auto& record) { table.clamp(record); });
    return option;
}

bool PostFrameOption::scalesImage() const {
    return isApply && ((style == Classic && classic.scaleImage) || (style == Partout && partout.scaleImage));
}

bool PostFrameOption::operator==(const PostFrameOption& other) const {
    if (!isApply || !other.isApply)
        return isApply == other.isApply;
    if (style != other.style)
        return false;

    switch (style) {
    case Classic: return classic == other.classic;
    case Objects: return objects == other.objects;
    case Strokes: {
        s_FrameStrokes comparable = strokes;
        if (strokes.transparent)
            comparable.color = other.strokes.color;
        return comparable == other.strokes;
    }
    case Vintage: return vintage == other.vintage || (vintage.amount == 0 && other.vintage.amount == 0);
    case Partout: return partout == other.partout;
    default: return false;
    }
}
