// Where the image lies in a viewport: pivot, zoom, fitting and the conversions between the two coordinate systems.
#include "base/GeometryRounding.h"
#include "datastorage/pyramids/DataPyramid.h"
#include "gpu/FastViewport.h"
#include "settings/ImageScale.h"

#include <QScopedValueRollback>

#include <cmath>

namespace Nirax::GPU {

namespace {

constexpr double eps = 1e-6f;

bool isNear(DPoint a, DPoint b) {
    return std::abs(a.x - b.x) <= eps && std::abs(a.y - b.y) <= eps;
}

/// The origin on one axis that puts `pivot` at the centre, as far as the image allows. All in viewport pixels.
double originFor(double pivot, double image, double viewport, bool isFree) {
    if (std::abs(image) <= eps)
        return 0;
    const double origin = pivot - viewport / 2;
    if (isFree)
        return std::round(origin);
    const double slack = FastViewport::UseOuterBounds ? viewport / 2 : 0;
    if (image <= viewport - slack)
        return std::round(image / 2 - viewport / 2);
    return std::round(std::clamp(origin, -slack, image - viewport + slack));
}

double usableScale(double scale) {
    return scale >= 0.999999f && scale <= 1.000001 ? 1 : std::max(scale, eps);
}

/// A rectangle between two corners that keeps a trace of width and height.
DRect spanning(DPoint first, DPoint second) {
    constexpr double trace = 1e-5;
    return {first.x, first.y, second.x == first.x ? second.x + trace : second.x,
            second.y == first.y ? second.y + trace : second.y};
}

} // namespace

ISize FastViewport::BaseImageSize() const {
    const Pyramid* base = BaseImage();
    return base ? base->size() : ISize();
}

DSize FastViewport::VirtImageSize() const {
    return Image2Viewport(BaseImageSize().as<double>());
}

double FastViewport::SnapZoom(double zoom, bool snap) {
    if (!snap)
        return double(truncateTo<std::int64_t>(zoom * 1e6)) / 1e6;
    const double limited = std::clamp<double>(zoom, Nirax::ImageScale::MaxZoomOut(), Nirax::ImageScale::MaxZoomIn());
    return roundTo(limited * 1000) / 1000.0;
}

void FastViewport::SetImagePivot(const DPoint& pivot, bool onlyIfMoved) {
    const DSize image = VirtImageSize();
    const DPoint origin{originFor(pivot.x * m_scale.x, image.width, width(), m_specialPivot >= FreeHorizontal),
                        originFor(pivot.y * m_scale.y, image.height, height(), m_specialPivot <= FreeVertical)};
    if (onlyIfMoved && isNear(origin, m_origin))
        return;
    m_origin = origin;
    m_pivot = m_requestedPivot = m_specialPivot != FreeNeither ? pivot : ImageViewRect(nullptr, false).center();

    if (m_transformState != TransformState::Live)
        return;
    if (!isNear(m_pivot, m_lastEmittedPivot)) {
        m_lastEmittedPivot = m_pivot;
        emit ViewportMoved(m_pivot);
    }
    RepaintSoon();
}

void FastViewport::SetImagePivotScale(const DPoint& pivot, const DPoint& scale, bool snap) {
    if (isNear(scale, m_scale))
        return SetImagePivot(pivot, true);

    m_requestedScale = {SnapZoom(scale.x, snap), SnapZoom(scale.y, snap)};
    m_scale = {usableScale(m_requestedScale.x), usableScale(m_requestedScale.y)};
    SetImagePivot(pivot, false);
    if (m_transformState == TransformState::Live)
        emit ImageZoomed(m_scale.x);
}

void FastViewport::SetImagePivot(const IPoint& pivot, bool onlyIfMoved) {
    SetImagePivot(pivot.as<double>(), onlyIfMoved);
}

void FastViewport::SetImagePivotScale(const IPoint& pivot, const DPoint& scale, bool snap) {
    SetImagePivotScale(pivot.as<double>(), scale, snap);
}

void FastViewport::SetImagePivotZoom(const DPoint& pivot, double zoom, bool snap) {
    SetImagePivotScale(pivot, {zoom, zoom}, snap);
}

void FastViewport::SetImagePivotZoom(const IPoint& pivot, double zoom, bool snap) {
    SetImagePivotScale(pivot, {zoom, zoom}, snap);
}

void FastViewport::SetImageScale(const DPoint& scale, bool snap) {
    SetImagePivotScale(m_pivot, scale, snap);
}

void FastViewport::SetImageZoom(double zoom, bool snap) {
    SetImagePivotZoom(m_pivot, zoom, snap);
}

void FastViewport::Reset() {
    SetImagePivotZoom(DRect(BaseImageSize().as<double>()).center(), 1, false);
}

void FastViewport::FitAround(const DRect& rect, double zoom, bool snap) {
    SetImagePivotZoom(rect.center(), SnapZoom(zoom, snap), false);
}

void FastViewport::Fit2Viewport(bool snap) {
    FitRect2Viewport(IRect(BaseImageSize()), snap);
}

void FastViewport::FitRect2Viewport(const IRect& rect, bool snap) {
    if (size().isNull() || rect.size() == ISize())
        return;
    const DRect area = rect.as<double>();
    FitAround(area, std::fmin(height() / area.height(), width() / area.width()), snap);
}

void FastViewport::FitWidth2Viewport(bool snap) {
    if (const DRect image(BaseImageSize().as<double>()); width() > 0 && image.width() > 0)
        FitAround(image, width() / image.width(), snap);
}

void FastViewport::FitHeight2Viewport(bool snap) {
    if (const DRect image(BaseImageSize().as<double>()); height() > 0 && image.height() > 0)
        FitAround(image, height() / image.height(), snap);
}

void FastViewport::SetDefferedImagePivotScale(const DPoint& pivot, const DPoint& scale) {
    m_requestedPivot = pivot;
    m_requestedScale = scale;
}

bool FastViewport::HasDefferedTransform() const {
    return !isNear(m_scale, m_requestedScale) || !isNear(m_pivot, m_requestedPivot);
}

void FastViewport::RefreshImageTransform() {
    SetImagePivotScale(m_requestedPivot, m_requestedScale, false);
}

void FastViewport::EmitBaseImage() {
    const ISize size = BaseImageSize();
    if (size.isEmpty()) {
        m_scale = {1, 1};
        m_origin = m_pivot = {};
        m_lastEmittedPivot = {-1, -1};
    } else if (isVisible()) {
        m_transformState = TransformState::Live;
        // After a resampling the same part of the picture stays in view.
        const ISize before = std::exchange(m_lastBaseSize, size).value_or(size);
        m_requestedPivot.x *= double(size.width) / before.width;
        m_requestedPivot.y *= double(size.height) / before.height;
        const QScopedValueRollback bounds(UseOuterBounds, UseOuterBounds && size == before);
        RefreshImageTransform();
    } else {
        if (m_transformState == TransformState::NoImage)
            m_transformState = TransformState::Pending;
        return;
    }
    emit SetBaseImage();
}

DSize FastViewport::Image2Viewport(const DSize& size) const {
    return {size.width * m_scale.x, size.height * m_scale.y};
}

ISize FastViewport::Image2Viewport(const ISize& size) const {
    return rounded(Image2Viewport(size.as<double>()));
}

DPoint FastViewport::Image2Viewport(const DPoint& point, const Pyramid* pyramid) const {
    const DPoint offset = BaseOffset(pyramid);
    return {point.x * m_scale.x - m_origin.x + offset.x * m_scale.x,
            point.y * m_scale.y - m_origin.y + offset.y * m_scale.y};
}

IPoint FastViewport::Image2Viewport(const IPoint& point, const Pyramid* pyramid) const {
    return rounded(Image2Viewport(point.as<double>(), pyramid));
}

LineT<double> FastViewport::Image2Viewport(const LineT<double>& line, const Pyramid* pyramid) const {
    return {Image2Viewport(line.p1, pyramid), Image2Viewport(line.p2, pyramid)};
}

LineT<int> FastViewport::Image2Viewport(const LineT<int>& line, const Pyramid* pyramid) const {
    return {Image2Viewport(line.p1, pyramid), Image2Viewport(line.p2, pyramid)};
}

DRect FastViewport::Image2Viewport(const DRect& rect, const Pyramid* pyramid) const {
    return spanning(Image2Viewport(rect.topLeft(), pyramid), Image2Viewport(rect.bottomRight(), pyramid));
}

IRect FastViewport::Image2Viewport(const IRect& rect, const Pyramid* pyramid) const {
    return rounded(Image2Viewport(rect.as<double>(), pyramid));
}

DAffineTransform FastViewport::Image2Viewport(const Pyramid* pyramid) const {
    const DPoint origin = Image2Viewport(DPoint(), pyramid);
    return {m_scale.x, 0, 0, m_scale.y, origin.x, origin.y};
}

DSize FastViewport::Viewport2Image(const DSize& size) const {
    return {size.width / m_scale.x, size.height / m_scale.y};
}

ISize FastViewport::Viewport2Image(const ISize& size) const {
    return rounded(Viewport2Image(size.as<double>()));
}

DPoint FastViewport::Viewport2Image(const DPoint& point, const Pyramid* pyramid) const {
    return DPoint{(point.x + m_origin.x) / m_scale.x, (point.y + m_origin.y) / m_scale.y} - BaseOffset(pyramid);
}

IPoint FastViewport::Viewport2Image(const IPoint& point, const Pyramid* pyramid) const {
    return truncated(Viewport2Image(point.as<double>(), pyramid));
}

LineT<double> FastViewport::Viewport2Image(const LineT<double>& line, const Pyramid* pyramid) const {
    return {Viewport2Image(line.p1, pyramid), Viewport2Image(line.p2, pyramid)};
}

LineT<int> FastViewport::Viewport2Image(const LineT<int>& line, const Pyramid* pyramid) const {
    return {Viewport2Image(line.p1, pyramid), Viewport2Image(line.p2, pyramid)};
}

DRect FastViewport::Viewport2Image(const DRect& rect, const Pyramid* pyramid) const {
    return spanning(Viewport2Image(rect.topLeft(), pyramid), Viewport2Image(rect.bottomRight(), pyramid));
}

IRect FastViewport::Viewport2Image(const IRect& rect, const Pyramid* pyramid) const {
    return truncated(Viewport2Image(rect.as<double>(), pyramid));
}

DAffineTransform FastViewport::Viewport2Image(const Pyramid* pyramid) const {
    const DPoint origin = Viewport2Image(DPoint(), pyramid);
    return {1 / m_scale.x, 0, 0, 1 / m_scale.y, origin.x, origin.y};
}

DRect FastViewport::ImageViewRect(const Pyramid* pyramid, bool clip) const {
    const DRect view = Viewport2Image(DRect(0, 0, width(), height()), pyramid);
    return clip ? view & DRect((pyramid ? pyramid->size() : BaseImageSize()).as<double>()) : view;
}

} // namespace Nirax::GPU
