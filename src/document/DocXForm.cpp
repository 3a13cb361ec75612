#include "document/DocXForm.h"

#include <algorithm>
#include <cmath>

namespace Nirax::Document {

namespace {

// Single-precision tolerances, as the record has always compared its parameters.
constexpr float rotationTolerance = 1e-6f;
constexpr double tolerance = 9.999999974752427e-07;
constexpr double degreesToRadiansF = 0.01745329238474369;
constexpr double radiansToDegrees = 57.29577951308232;
constexpr double degreesToRadians = 0.017453292519943295;

bool near(double a, double b) {
    return std::abs(a - b) <= tolerance;
}

bool noRotation(float rotation) {
    return std::abs(rotation) <= rotationTolerance;
}

// Row vectors: a point p maps to p * A; A * B applies A first.
DAffineTransform multiply(const DAffineTransform& a, const DAffineTransform& b) {
    return a * b;
}

std::optional<DAffineTransform> invert(const DAffineTransform& m) {
    const double d = m.determinant();
    if (!std::isfinite(d) || d == 0)
        return std::nullopt;
    return DAffineTransform{m.m22 / d,
                            -m.m12 / d,
                            -m.m21 / d,
                            m.m11 / d,
                            (m.m21 * m.dy - m.m22 * m.dx) / d,
                            (m.m12 * m.dx - m.m11 * m.dy) / d};
}

} // namespace

DPoint ShearSidesToAngles(const DPoint& sides, const ISize& size) {
    if (size.width <= 0 || size.height <= 0)
        return {};
    return {std::atan(sides.x / size.height) * radiansToDegrees, std::atan(sides.y / size.width) * radiansToDegrees};
}

DPoint ShearAnglesToSides(const DPoint& angles, const ISize& size) {
    return {std::tan(angles.x * degreesToRadians) * size.height, size.width * std::tan(angles.y * degreesToRadians)};
}

void sDocXForm::Set(const IPoint& origin, const ISize& size) {
    rotation = 0;
    scale = {1, 1};
    shear = {};
    ContentsResize(origin, size);
}

void sDocXForm::ContentsResize(const IPoint& origin, const ISize& size) {
    contents = IRect(origin, size);
    contentsPivot = {size.width * 0.5, size.height * 0.5};
    const DPoint pivot = PivotInImage();
    imagePivot = {pivot.x + origin.x, pivot.y + origin.y};
    UpdateMatrices();
}

bool sDocXForm::IsEmpty() const {
    if (contents.left < contents.right && contents.top < contents.bottom)
        return false;
    return contents.right < 0 || contents.bottom < 0;
}

void sDocXForm::SetEmpty() {
    *this = sDocXForm();
}

bool sDocXForm::operator==(const sDocXForm& other) const {
    return contents == other.contents && near(contentsPivot.x, other.contentsPivot.x)
           && near(contentsPivot.y, other.contentsPivot.y) && std::abs(rotation - other.rotation) <= rotationTolerance
           && near(scale.x, other.scale.x) && near(scale.y, other.scale.y) && near(shear.x, other.shear.x)
           && near(shear.y, other.shear.y) && near(imagePivot.x, other.imagePivot.x)
           && near(imagePivot.y, other.imagePivot.y);
}

bool sDocXForm::isNeutral() const {
    return noRotation(rotation) && near(scale.x, 1) && near(scale.y, 1) && near(shear.x, 0) && near(shear.y, 0);
}

DAffineTransform sDocXForm::centredForward() const {
    DAffineTransform m = DAffineTransform::translation(-contentsPivot.x, -contentsPivot.y);
    if (!(near(scale.x, 1) && near(scale.y, 1)))
        m = multiply(m, DAffineTransform::scaling(scale.x, scale.y));
    if (!(near(shear.x, 0) && near(shear.y, 0)))
        m = multiply(m, DAffineTransform{1, shear.y, shear.x, 1, 0, 0});
    if (!noRotation(rotation))
        m = multiply(m, DAffineTransform::rotation(double(rotation) * degreesToRadiansF));
    return m;
}

void sDocXForm::UpdateMatrices() {
    const DAffineTransform m = multiply(centredForward(), DAffineTransform::translation(imagePivot.x, imagePivot.y));
    // A zero scale flattens the contents and has no inverse; the last usable matrices stay.
    const std::optional<DAffineTransform> back = invert(m);
    if (!back)
        return;
    forward = m;
    inverse = *back;
}

DPoint sDocXForm::PivotInImage() const {
    if (IsEmpty())
        return {};
    if (isNeutral())
        return contentsPivot;
    const DAffineTransform n = centredForward();
    const DRect box = n.mapBounds(DRect(0, 0, contents.width(), contents.height()));
    return {-box.left, -box.top};
}

DPoint sDocXForm::InImageOffsetLT() const {
    const DPoint pivot = PivotInImage();
    return {imagePivot.x - pivot.x, imagePivot.y - pivot.y};
}

void sDocXForm::ChangePivot(const DPoint& pivot) {
    if (near(pivot.x, contentsPivot.x) && near(pivot.y, contentsPivot.y))
        return;
    imagePivot = forward.map(pivot);
    contentsPivot = pivot;
    UpdateMatrices();
}

void sDocXForm::Flip(bool horizontal) {
    if (horizontal)
        scale.x = -scale.x;
    else
        scale.y = -scale.y;
    rotation = -rotation;
    shear = {-shear.x, -shear.y};
    UpdateMatrices();
}

void sDocXForm::Inverse() {
    if (IsEmpty())
        return;
    // A zero scale has no inverse: the record stays as it is.
    if (scale.x == 0 || scale.y == 0)
        return;
    rotation = -rotation;
    scale = {1 / scale.x, 1 / scale.y};
    shear = {-shear.x, -shear.y};
    imagePivot = {-imagePivot.x, -imagePivot.y};
    contentsPivot = {-contentsPivot.x, -contentsPivot.y};
}

void sDocXForm::Combine(const sDocXForm& other) {
    if (!(isNeutral() && other.isNeutral())) {
        rotation += other.rotation;
        shear = {shear.x + other.shear.x, shear.y + other.shear.y};
        scale = {scale.x * other.scale.x, scale.y * other.scale.y};
    }
    imagePivot = {imagePivot.x + other.imagePivot.x, imagePivot.y + other.imagePivot.y};
    contentsPivot = {contentsPivot.x + other.contentsPivot.x, contentsPivot.y + other.contentsPivot.y};
}

DPoint sDocXForm::ShearToAngles() const {
    const double w = contents.width(), h = contents.height();
    if (w <= 0 || h <= 0 || scale.x == 0 || scale.y == 0)
        return {};
    return {std::atan(std::abs(scale.y * h / scale.x) * shear.x / h) * radiansToDegrees,
            std::atan(std::abs(scale.x * w / scale.y) * shear.y / w) * radiansToDegrees};
}

DPoint sDocXForm::AnglesToShear(const DPoint& angles) const {
    const double w = contents.width(), h = contents.height();
    const double across = std::abs(scale.y * h / scale.x), down = std::abs(scale.x * w / scale.y);
    // Without a side or a scale the angles say nothing: the shear stays.
    if (w <= 0 || h <= 0 || !std::isnormal(across) || !std::isnormal(down))
        return shear;
    return {std::tan(angles.x * degreesToRadians) * h / across, w * std::tan(angles.y * degreesToRadians) / down};
}

IPoint sDocXForm::ContentsToImage(const IPoint& point) const {
    const DPoint p = forward.map(DPoint(point.x, point.y));
    return {int(std::trunc(p.x)), int(std::trunc(p.y))};
}

IPoint sDocXForm::ImageToContents(const IPoint& point) const {
    const DPoint p = inverse.map(DPoint(point.x, point.y));
    return {int(std::trunc(p.x)), int(std::trunc(p.y))};
}

} // namespace Nirax::Document
