#include "tools/crop/CropZones.h"

#include "base/Rounding.h"
#include "datastorage/color/Cursors.h"
#include "tools/Angles.h"

#include <QPixmap>
#include <QTransform>

namespace Nirax {
namespace {

// In viewport pixels.
constexpr double handleReach = 8;
constexpr double edgeReach = 5;
constexpr IPoint drawingHotSpot{7, 7};

/// From a local point to the nearest edge; from outside, on each axis by itself.
DPoint wayToEdge(DPoint point, const DRect& rect) {
    const DPoint inward{std::clamp(point.x, 0., rect.right) - point.x, std::clamp(point.y, 0., rect.bottom) - point.y};
    if (inward != DPoint())
        return inward;
    const auto nearer = [](double from, double length) { return from < length - from ? -from : length - from; };
    const DPoint outward{nearer(point.x, rect.right), nearer(point.y, rect.bottom)};
    return std::abs(outward.x) < std::abs(outward.y) ? DPoint{outward.x, 0} : DPoint{0, outward.y};
}

/// 0 to 7, clockwise from the right.
int octantOf(int degrees) {
    return ((degrees % 360 + 360) % 360 + 22) / 45 % 8;
}

int degreesOf(DPoint direction) {
    return roundTo(toDegrees(directionOf(direction)));
}

} // namespace

CropZone cropZoneAt(const CropFrame& frame, DPoint point, double viewZoom) {
    const DPoint local = frame.toLocal(point);
    const DRect rect = frame.localRect();
    const DPoint scale = frame.zoom * viewZoom;
    const auto toLocal = [&](double pixels) { return DPoint{pixels / std::abs(scale.x), pixels / std::abs(scale.y)}; };
    // Something of a small frame's inside must be left for moving it.
    const auto limited = [third = std::min(rect.right, rect.bottom) / 3](DPoint reach) {
        return DPoint{std::min(reach.x, third), std::min(reach.y, third)};
    };
    const auto resizeBy = [&](CropHandle handle) {
        const DPoint way = wayToEdge(local, rect);
        return CropZone{CropZone::Action::Resize, handle, {way.x * scale.x, way.y * scale.y}};
    };

    for (CropHandle handle : cropHandles) {
        const DPoint first = frame.handlePoint(handle) - toLocal(handleReach);
        const DPoint last = frame.handlePoint(handle) + limited(toLocal(handleReach));
        if (DRect(first.x, first.y, last.x, last.y).contains(local))
            return resizeBy(handle);
    }

    const DPoint outerBand = toLocal(edgeReach), innerBand = limited(outerBand);
    const DRect inside = rect.adjusted(-innerBand.x, -innerBand.y);
    if (inside.contains(local))
        return {CropZone::Action::Move};
    if (!rect.adjusted(outerBand.x, outerBand.y).contains(local))
        return {CropZone::Action::Rotate};
    if (local.x <= inside.left || local.x >= inside.right)
        return resizeBy({local.x <= inside.left ? -1 : 1, 0});
    return resizeBy({0, local.y <= inside.top ? -1 : 1});
}

CropCursors::CropCursors()
    : m_drawing(DataStorage::LoadResourceCursor("crop_cursor.png", drawingHotSpot.x, drawingHotSpot.y)) {
    // The picture is an arch over the top of the frame.
    const QPixmap arch(":/cursors/rotate_cursor.png");
    for (int octant = 0; !arch.isNull() && octant < int(m_rotate.size()); ++octant)
        m_rotate[octant] = QCursor(arch.transformed(QTransform().rotate(octant * 45 + 90), Qt::SmoothTransformation));
}

const QCursor& CropCursors::forZone(const CropFrame& frame, const CropZone& zone, DPoint point) const {
    switch (zone.action) {
    case CropZone::Action::Rotate:
        return m_rotate[octantOf(degreesOf(point - frame.toImage().map(frame.handlePoint({}))))];
    case CropZone::Action::Resize: {
        const IPoint mirrored{frame.zoom.x < 0 ? -zone.handle.x : zone.handle.x,
                              frame.zoom.y < 0 ? -zone.handle.y : zone.handle.y};
        return m_resize[octantOf(degreesOf(mirrored.as<double>()) + roundTo(frame.angle)) % m_resize.size()];
    }
    case CropZone::Action::Move: break;
    }
    return m_move;
}

} // namespace Nirax
