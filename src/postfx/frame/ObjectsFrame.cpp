#include "base/QtGeometry.h"
#include "base/Rounding.h"
#include "datastorage/transfer/Transfer.h"
#include "postfx/frame/FrameBlending.h"
#include "postfx/frame/FrameMakers.h"
#include "postfx/frame/FramePicture.h"

#include <limits>
#include <numbers>

namespace Nirax {

using namespace DataStorage;

namespace {

/// The side of a square that holds the object at any angle.
int stampSide(ISize object) {
    const SizeT<float> size = object.as<float>();
    return truncateTo(std::sqrt(size.width * size.width + size.height * size.height) + 1);
}

FramePicture turnedByQuarters(const FramePicture& object, int quarters) {
    const auto [width, height] = object.size();
    FramePicture turned(quarters % 2 == 0 ? object.size() : object.size().transposed());
    for (int v = 0; v < height; ++v) {
        for (int u = 0; u < width; ++u) {
            const IPoint places[] = {{u, v}, {v, width - 1 - u}, {width - 1 - u, height - 1 - v}, {height - 1 - v, u}};
            turned.at(places[quarters].x, places[quarters].y) = object.at(u, v);
        }
    }
    return turned;
}

/// Transparent where one of the four pixels around the point is missing.
QRgb sampleBilinear(const FramePicture& object, float x, float y) {
    const int left = truncateTo(x);
    const int top = truncateTo(y);
    if (x < 0 || y < 0 || left + 1 >= object.size().width || top + 1 >= object.size().height)
        return 0;

    const float fx = x - float(left);
    const float fy = y - float(top);
    const auto mix = [&](int (*component)(QRgb)) {
        const auto row = [&](int line) {
            return float(component(object.at(left, line))) * (1 - fx)
                   + float(component(object.at(left + 1, line))) * fx;
        };
        return roundTo(row(top) * (1 - fy) + row(top + 1) * fy);
    };
    return qRgba(mix(qRed), mix(qGreen), mix(qBlue), mix(qAlpha));
}

FramePicture turnedFreely(const FramePicture& object, int degrees) {
    const int side = stampSide(object.size());
    const float angle = float(degrees) * std::numbers::pi_v<float> / 180;
    const float cosine = std::cos(angle);
    const float sine = std::sin(angle);
    const SizeT<float> size = object.size().as<float>();

    FramePicture turned(ISize{side, side});
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const auto [dx, dy] = IPoint{x - side / 2, y - side / 2}.as<float>();
            turned.at(x, y) = sampleBilinear(object, size.width / 2 + dx * cosine - dy * sine,
                                             size.height / 2 + dx * sine + dy * cosine);
        }
    }
    return turned;
}

/// The object, turned counter-clockwise about its centre.
PixelPlane makeObjectStamp(const FramePicture& object, int degrees) {
    const FramePicture turned =
        degrees % 90 == 0 ? turnedByQuarters(object, degrees / 90) : turnedFreely(object, degrees);
    PixelPlane stamp(qrgbaFormat(), turned.size());
    setData(stamp, stamp.rect(), turned.data(), stamp.width() * sizeof(QRgb), qrgbaFormat());
    return stamp;
}

/// Copies that share one stamp.
struct Group {
    int degrees;
    std::vector<IPoint> centres;
};

/// The copies between two corners that lie `distance` apart: as many as fit, at equal steps.
std::vector<IPoint> spread(IPoint corner, IPoint direction, int distance, int objectLength) {
    std::vector<IPoint> centres;
    const int steps = distance / objectLength;
    const int start = direction.x != 0 ? corner.x : corner.y;
    for (int i = 1; i < steps; ++i) {
        const int place = roundTo(float(start) + float(i) * (float(distance) / float(steps)));
        centres.push_back(corner + direction * (place - start));
    }
    return centres;
}

/// In the order of drawing.
std::vector<Group> layOut(const s_FrameObjects& objects, ISize size, int border, ISize object) {
    const int quarter = objects.tumble ? 90 : 0;
    const int diagonal = objects.tumble && objects.tumbleCorners ? 45 : 0;
    const int inset = (border + 1) / 2;
    const IRect line = IRect(size).adjusted(-inset, -inset);
    const IPoint topRight{line.right, line.top};
    const IPoint bottomLeft{line.left, line.bottom};

    const auto across = [&](IPoint corner) { return spread(corner, {1, 0}, size.width - border, object.width); };
    const auto down = [&](IPoint corner) {
        return spread(corner, {0, 1}, size.height - border, objects.tumble ? object.width : object.height);
    };
    return {
        {diagonal, {line.topLeft()}},
        {quarter + diagonal, {bottomLeft}},
        {2 * quarter + diagonal, {line.bottomRight()}},
        {3 * quarter + diagonal, {topRight}},
        {0, across(line.topLeft())},
        {2 * quarter, across(bottomLeft)},
        {quarter, down(line.topLeft())},
        {3 * quarter, down(topRight)},
    };
}

/// Counts `object height` steps for each copy.
bool drawGroup(const Group& group, const FramePicture& object, PixelPlane& plane, ProgressData* progress) {
    const PixelPlane stamp = makeObjectStamp(object, group.degrees);
    const IPoint middle{stamp.width() / 2, stamp.height() / 2};
    return std::ranges::all_of(group.centres, [&](IPoint centre) {
        return blendFrameToImage(stamp, plane, stamp.rect(), centre - middle)
               && countUnlessStopped(progress, object.size().height);
    });
}

/// A step for each picture row, twice the object's height for the scaling, and its height for each copy. The copies
/// along the sides are taken at two per object length, which is a little more than they are.
int estimatedSteps(const s_FrameObjects& objects, ISize size, int border, ISize picture, ISize object) {
    const std::int64_t twice = 2 * std::int64_t(object.height);
    const std::int64_t along = objects.tumble ? object.width : object.height;
    const std::int64_t steps = picture.height + 6 * std::int64_t(object.height)
                               + (size.width - border) * twice / object.width + (size.height - border) * twice / along;
    return int(std::min<std::int64_t>(steps, std::numeric_limits<int>::max()));
}

} // namespace

bool Objects_makeFrame(const s_FrameObjects& objects, const QImage& picture, ISize size, PixelPlane& plane,
                       ProgressData* progress) {
    if (size.isEmpty() || picture.isNull())
        return false;
    plane = PixelPlane(qrgbaFormat(), size);

    const int border = pictureBorderWidth(size, objects.width);
    const ISize objectSize = FramePicture::sizeAtHeight(picture, border);
    if (objectSize.isEmpty())
        return true;
    if (const int side = stampSide(objectSize); !FramePicture::isAffordable({side, side}))
        return false;

    const ProgressDataIsolation range(progress);
    setEstimate(progress, estimatedSteps(objects, size, border, fromQt(picture.size()), objectSize));
    const FramePicture texture(picture.mirrored(objects.flipHorizontal, objects.flipVertical), objects.brightness,
                               progress);
    if (stopRequested(progress))
        return false;
    const std::optional<FramePicture> object = texture.scaled(objectSize);
    if (!object || !countUnlessStopped(progress, 2 * objectSize.height))
        return false;

    return std::ranges::all_of(layOut(objects, size, border, objectSize),
                               [&](const Group& group) { return drawGroup(group, *object, plane, progress); });
}

} // namespace Nirax
