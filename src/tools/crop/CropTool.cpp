#include "tools/crop/CropTool.h"

#include "base/GeometryRounding.h"
#include "base/QtGeometry.h"
#include "datastorage/pyramids/DataPyramid.h"
#include "datastorage/resample/AffineResample.h"
#include "datastorage/transfer/Transfer.h"
#include "tools/Angles.h"
#include "tools/MaskedMix.h"

#include <QPolygon>
#include <QRegion>

namespace Nirax {

using namespace DataStorage;

namespace {

/// A crop in the pixels of an image.
struct Cut {
    Cut(const s_CropOption& option, const ISize& image, const ISize& size)
        : size(size), centre{option.center.x * image.width, option.center.y * image.height}, angle(option.angle) {}
    Cut(const s_CropOption& option, const ISize& image)
        : Cut(option, image, rounded(DSize{option.size.x * image.width, option.size.y * image.height})) {}

    DAffineTransform toImage() const {
        return DAffineTransform::translation(-size.width / 2., -size.height / 2.)
               * DAffineTransform::rotation(toRadians(angle)) * DAffineTransform::translation(centre.x, centre.y);
    }

    /// Where it lies if it is not rotated.
    IRect rect() const { return {truncated(centre - DPoint{size.width / 2., size.height / 2.}), size}; }

    ISize size;
    DPoint centre;
    double angle;
};

IPoint originOf(const s_CropOption& option, const Cut& cut) {
    return option.isIdentity() ? IPoint() : cut.rect().topLeft();
}

bool canResample(const PixelPlane& plane) {
    return isPictureType(plane.channelType());
}

void fillWithFullScale(PixelPlane& plane) {
    for (Channel channel : plane.channelSet())
        fill(plane, plane.rect(), &fullScale<std::uint8_t>, PixelFormat({channel}, ChannelType::UInt8));
}

/// How much of each pixel of the image a rotated crop covers.
DataChannel coverageOf(const ISize& crop, const ISize& image, const IRect& area, const DAffineTransform& toCrop) {
    constexpr int inset = 2; // As far as the resampling reaches beyond the crop.
    DataChannel inside(crop, ChannelType::UInt8), coverage(image, ChannelType::UInt8);
    inside.fillRect(inside.rect().adjusted(-inset, -inset), &fullScale<std::uint8_t>);
    bicubicTransform(inside, coverage, area, toCrop);
    return coverage;
}

} // namespace

DAffineTransform CropTool::getTransform(const s_CropOption& option) const {
    if (option.isIdentity() || option.size.x == 0 || option.size.y == 0)
        return {};
    return Cut(option, source.size()).toImage();
}

bool CropTool::checkCrop(const s_CropOption& option) const {
    if (option.isIdentity())
        return true;
    if (option.size.x == 0 || option.size.y == 0)
        return false;
    // A size that rounds to nought or runs backwards still gets its test: an upright rectangle of it is empty, and
    // the corners of a turned one span a polygon whichever way they run.
    const Cut cut(option, source.size());
    if (cut.angle == 0)
        return cut.rect().intersects(source.rect());

    const DSize size = cut.size.as<double>();
    QPolygon corners;
    for (DPoint corner : {DPoint{0, 0}, {size.width, 0}, {size.width, size.height}, {0, size.height}})
        corners << toQt(truncated(cut.toImage().map(corner)));
    return QRegion(corners).intersects(toQt(source.rect()));
}

bool CropTool::applyCrop(const s_CropOption& option, ProgressData* progress) {
    const std::optional<PixelPlane> result = option.isIdentity() ? source : cut(option, progress);
    if (!result)
        return false;
    lastOption = option;
    for (DataPyramid* pyramid : outputPyramids)
        *pyramid = *result;
    for (PixelPlane* plane : outputPlanes)
        *plane = *result;
    return true;
}

std::optional<PixelPlane> CropTool::cut(const s_CropOption& option, ProgressData* progress) const {
    const Cut cut(option, source.size());
    if (cut.size.isEmpty())
        return {};
    PixelPlane target(source.pixelFormat(), cut.size, source.profile());

    if (cut.angle != 0) {
        if (!canResample(target) || !bicubicTransform(source, target, target.rect(), cut.toImage(), progress))
            return {};
        return target;
    }

    if (!cut.rect().intersects(source.rect()))
        return {};
    if (!source.hasChannel(Channel::Alpha)) {
        if (!canResample(target))
            return {};
        fillWithFullScale(target);
    }
    copy(target, source, source.channelSet(), cut.rect(), {});
    return target;
}

void CropTool::copyToCrop(const s_CropOption& option, IRect rect, PixelPlane& crop, const PixelPlane& image,
                          ProgressData* progress) {
    const Cut cut(option, image.size(), crop.size());
    if (option.isIdentity())
        copy(crop, image, crop.channelSet(), rect, rect.topLeft());
    else if (cut.angle == 0)
        copy(crop, image, image.channelSet(), rect.translated(originOf(option, cut)), rect.topLeft());
    else if (canResample(crop))
        bicubicTransform(image, crop, rect, cut.toImage(), progress);
}

void CropTool::copyFromCrop(const s_CropOption& option, IRect rect, const PixelPlane& crop, PixelPlane& image,
                            ProgressData* progress) {
    const Cut cut(option, image.size(), crop.size());
    if (cut.angle == 0)
        return copy(image, crop, image.channelSet(), rect, rect.topLeft() + originOf(option, cut));

    const IRect area = truncated(cut.toImage().mapBounds(rect.as<double>())).adjusted(0, 0, 1, 1) & image.rect();
    const std::optional<DAffineTransform> toCrop = cut.toImage().inverted();
    PixelPlane turnedBack(image.pixelFormat(), image.size(), image.profile());
    if (area.isEmpty() || !toCrop || !canResample(crop) || !bicubicTransform(crop, turnedBack, area, *toCrop, progress))
        return;
    const DataChannel coverage = coverageOf(crop.size(), image.size(), area, *toCrop);
    MaskedMix{area, coverage}.plain(image.channelSet(), image, turnedBack, image);
}

} // namespace Nirax
