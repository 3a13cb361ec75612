#include "tools/crop/CropFrame.h"

#include "base/Rounding.h"
#include "tools/Angles.h"

#include <utility>

namespace Nirax {
namespace {

/// A frame that overhangs the image by no more than this many pixels is inside it.
constexpr double tolerance = 1e-5;

double signOf(double value) {
    return value < 0 ? -1 : 1;
}

} // namespace

CropFrame::CropFrame(const ISize& imageSize, const s_CropOption& option)
    : imageSize(imageSize),
      pivot(handlePoint({})), position{option.center.x * imageSize.width, option.center.y * imageSize.height},
      angle(option.angle), zoom(option.size) {}

s_CropOption CropFrame::option() const {
    if (imageSize.isEmpty())
        return {};
    CropFrame centred = *this;
    centred.changeTransPivot(handlePoint({}));
    return {{centred.position.x / imageSize.width, centred.position.y / imageSize.height},
            angle,
            {std::abs(zoom.x), std::abs(zoom.y)}};
}

DAffineTransform CropFrame::toImage() const {
    return DAffineTransform::translation(-pivot.x, -pivot.y) * DAffineTransform::scaling(zoom.x, zoom.y)
           * DAffineTransform::rotation(toRadians(angle)) * DAffineTransform::translation(position.x, position.y);
}

DPoint CropFrame::toLocal(DPoint point) const {
    return toImage().inverted().value_or(DAffineTransform()).map(point);
}

DPoint CropFrame::handlePoint(CropHandle handle) const {
    return {(handle.x + 1) * imageSize.width / 2., (handle.y + 1) * imageSize.height / 2.};
}

DPoint CropFrame::nearestPoint(DPoint point) const {
    const DPoint local = toLocal(point);
    return toImage().map({std::clamp(local.x, 0., localRect().right), std::clamp(local.y, 0., localRect().bottom)});
}

void CropFrame::changeTransPivot(DPoint local) {
    if (local == pivot)
        return;
    position = toImage().map(local);
    pivot = local;
}

void CropFrame::move(const CropDrag& drag) {
    position = drag.start.position + (drag.to - drag.from);
    const DRect box = bounds(), image = localRect();
    position.x += std::max(-box.left, 0.) - std::max(box.right - image.right, 0.);
    position.y += std::max(-box.top, 0.) - std::max(box.bottom - image.bottom, 0.);
}

void CropFrame::rotate(const CropDrag& drag, bool inSteps) {
    constexpr double step = 5;
    angle = drag.start.angle + toDegrees(directionOf(drag.to - position) - directionOf(drag.from - position));
    while (std::abs(angle) > 90)
        angle -= 180 * signOf(angle);
    if (inSteps)
        angle = step * roundTo(angle / step);

    const DPoint before = std::exchange(zoom, drag.start.zoom);
    if (std::abs(angle) > 45) {
        angle -= 90 * signOf(angle);
        zoom = {std::abs(zoom.y) * imageSize.height / imageSize.width,
                std::abs(zoom.x) * imageSize.width / imageSize.height};
    }
    shrinkIntoImage();
    keepMinimumSize(before);
}

void CropFrame::resize(const CropDrag& drag, CropHandle handle, bool keepAspect) {
    const DPoint ratios = dragRatios(drag, handle, keepAspect);
    const DPoint before = std::exchange(zoom, {ratios.x * drag.start.zoom.x, ratios.y * drag.start.zoom.y});
    keepMinimumSize(before);
    if (keepAspect || (handle.x != 0 && handle.y != 0))
        shrinkIntoImage();
    else
        pullEdgeIntoImage(handle.x != 0);
    keepMinimumSize(before);
}

/// How much farther from the pivot the pointer is than at the press, along each of the frame's axes.
DPoint CropFrame::dragRatios(const CropDrag& drag, CropHandle handle, bool keepAspect) const {
    const DPoint now = toLocal(drag.to) - pivot, then = toLocal(drag.from) - pivot;
    const auto ratio = [](double to, double from) { return std::abs(from) < tolerance ? 1 : to / from; };
    const DPoint ratios{ratio(now.x, then.x), ratio(now.y, then.y)};
    if (!keepAspect)
        return {handle.x != 0 ? ratios.x : 1, handle.y != 0 ? ratios.y : 1};

    const bool yLeads =
        handle.x == 0 || (handle.y != 0 && std::abs(now.x) < std::abs(now.y) * imageSize.width / imageSize.height);
    return DPoint{signOf(ratios.x), signOf(ratios.y)} * std::abs(yLeads ? ratios.y : ratios.x);
}

bool CropFrame::setAspect(double ratio) {
    const double width = std::abs(zoom.x) * imageSize.width, height = std::abs(zoom.y) * imageSize.height;
    if (imageSize.isEmpty() || std::abs(ratio - width / height) <= tolerance)
        return false;
    changeTransPivot(handlePoint({}));
    const double newWidth = std::sqrt(width * height * ratio);
    const DPoint before = std::exchange(zoom, {newWidth / imageSize.width, newWidth / ratio / imageSize.height});
    shrinkIntoImage();
    keepMinimumSize(before);
    return true;
}

/// Both axes alike, towards the pivot.
void CropFrame::shrinkIntoImage() {
    const DRect box = bounds(), image = localRect();
    double factor = 1;
    // Shrinking does not move a side on which the pivot lies.
    const auto fit = [&](double room, double reach) {
        if (reach - room > tolerance && reach > tolerance)
            factor = std::min(factor, room / reach);
    };
    fit(position.x, position.x - box.left);
    fit(image.right - position.x, box.right - position.x);
    fit(position.y, position.y - box.top);
    fit(image.bottom - position.y, box.bottom - position.y);
    zoom = zoom * std::max(factor, 0.);
}

/// Only the dragged axis, by the overhang as measured along it.
void CropFrame::pullEdgeIntoImage(bool horizontally) {
    const DRect box = bounds(), image = localRect();
    const double turn = std::abs(angle) * (std::numbers::pi / 180);
    const DPoint axis = horizontally ? DPoint{std::cos(turn), std::sin(turn)} : DPoint{std::sin(turn), std::cos(turn)};
    const int growingSides = pivot == handlePoint({}) ? 2 : 1;
    double& scale = horizontally ? zoom.x : zoom.y;
    const double length = std::abs(scale) * (horizontally ? image.right : image.bottom);

    double factor = 1;
    const auto fit = [&](double overhang, double share) {
        if (overhang > tolerance && share > 0)
            factor = std::min(factor, (length - growingSides * overhang / share) / length);
    };
    fit(std::max(-box.left, box.right - image.right), axis.x);
    fit(std::max(-box.top, box.bottom - image.bottom), axis.y);
    scale *= std::max(factor, 0.);
}

void CropFrame::keepMinimumSize(DPoint signs) {
    if (std::abs(zoom.x) < 1. / imageSize.width)
        zoom.x = signOf(signs.x) / imageSize.width;
    if (std::abs(zoom.y) < 1. / imageSize.height)
        zoom.y = signOf(signs.y) / imageSize.height;
}

} // namespace Nirax
