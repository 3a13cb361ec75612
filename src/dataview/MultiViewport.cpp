// The split view's panes, its answers about the view and its changes of it. MultiViewportSync.cpp keeps the panes in
// step.
#include "dataview/MultiViewport.h"

#include "base/QtGeometry.h"
#include "dataview/Axes.h"
#include "dataview/ImageWindow.h"
#include "gpu/FastViewport.h"

#include <QApplication>
#include <QScopedValueRollback>

namespace Nirax::DataView {

using GPU::FastViewport;

namespace {

/// From the centre of a pane to that of the unit, in image pixels.
DPoint centreOffset(const ISize& paneSize, const DRect& unit, const DPoint& scale) {
    return divided(unit.center() - DRect(paneSize.as<double>()).center(), scale);
}

/// Keeps a view that is `extent` image pixels long on the image, and centres an image that is shorter.
double limitedPivot(double pivot, double image, double extent) {
    const double margin = FastViewport::UseOuterBounds ? 0 : std::min(image, extent) / 2;
    return std::clamp(pivot, margin, image - margin);
}

/// A length too short to fit anything to or into.
bool tiny(double length) {
    return std::abs(length) <= 0.000001;
}

} // namespace

MultiViewport::MultiViewport() {
    m_syncTimer.setSingleShot(true);
    connect(&m_syncTimer, &QTimer::timeout, this, &MultiViewport::OnSyncSyncViewportsTimer);
}

MultiViewport::~MultiViewport() {
    for (eSplitIndex index : splitIndices)
        SetViewport(index, nullptr);
}

void MultiViewport::SetViewport(eSplitIndex index, FastViewport* viewport) {
    FastViewport* old = m_panes.at(index);
    if (old == viewport)
        return;
    if (old) {
        old->disconnect(this);
        old->deleteLater();
    }
    m_panes[index] = viewport;
    if (viewport)
        ConnectPane(index);
}

FastViewport* MultiViewport::Viewport(eSplitIndex index) const {
    return index < SplitIndexNone ? m_panes[index].data() : nullptr;
}

eSplitIndex MultiViewport::FindIndexByObject(const QObject* object) const {
    for (eSplitIndex index : splitIndices) {
        if (object && object == Viewport(index))
            return index;
    }
    return SplitIndexNone;
}

FastViewport* MultiViewport::ViewportByMouse(const IPoint& global) const {
    FastViewport* viewport = Viewport(FindIndexByObject(QApplication::widgetAt(toQt(global))));
    return viewport && viewport->isVisible() ? viewport : nullptr;
}

bool MultiViewport::HasImage(eSplitIndex index) const {
    return Viewport(index) && !Viewport(index)->BaseImageSize().isEmpty();
}

ISize MultiViewport::PaneSize(eSplitIndex index) const {
    return Viewport(index) ? fromQt(Viewport(index)->size()) : ISize();
}

eSplitIndex MultiViewport::ActiveNotEmptyIndex() const {
    if (HasImage(m_active))
        return m_active;
    for (eSplitIndex index : splitIndices) {
        if (m_mode != SplitTabbed && HasImage(index))
            return index;
    }
    return SplitIndexNone;
}

bool MultiViewport::hasMouseTracking() const {
    return Viewport(SplitIndexMaster) && Viewport(SplitIndexMaster)->hasMouseTracking();
}

void MultiViewport::setMouseTracking(bool tracking) {
    ForEachViewport([=](FastViewport& pane) { pane.setMouseTracking(tracking); });
}

void MultiViewport::UpdateGPU() {
    ForEachViewport([](FastViewport& pane) { pane.Invalidate(); });
}

void MultiViewport::Repaint(int deferMS) {
    ForEachViewport([=](FastViewport& pane) { pane.Repaint(deferMS); });
}

void MultiViewport::EmitDefferedUpdate(bool clickOperation) {
    const FastViewport* master = Viewport(SplitIndexMaster);
    if (auto* window = qobject_cast<ImageWindow*>(master ? master->parent() : nullptr))
        window->EmitDefferedUpdate(clickOperation);
}

DPoint MultiViewport::ImageScale() const {
    return ViewPane() ? ViewPane()->ImageScale() : DPoint{1, 1};
}

double MultiViewport::ImageZoom() const {
    return m_mode == SplitDivided && !IsStacked() ? ImageScale().y : ImageScale().x;
}

DPoint MultiViewport::ImagePivot() const {
    if (m_mode == SplitDivided)
        return m_unitPivot;
    return ViewPane() ? ViewPane()->ImagePivot() : DPoint();
}

ISize MultiViewport::BaseImageSize() const {
    return ViewPane() ? ViewPane()->BaseImageSize() : ISize();
}

DSize MultiViewport::VirtImageSize() const {
    return ViewPane() ? ViewPane()->VirtImageSize() : DSize();
}

DRect MultiViewport::ImageViewRect(bool clamp) const {
    if (!ViewPane())
        return {};
    if (m_mode != SplitDivided)
        return ViewPane()->ImageViewRect(nullptr, clamp);
    const DRect view = ViewPane()->Viewport2Image(vmrect(SplitIndexMaster));
    return clamp && !view.isEmpty() ? view & BaseImageRect().as<double>() : view;
}

ISize MultiViewport::size() const {
    if (m_mode != SplitDivided)
        return PaneSize(VisibleMasterIndex());
    const ISize master = PaneSize(SplitIndexMaster), slave = PaneSize(SplitIndexSlave);
    const ISize larger{std::max(master.width, slave.width), std::max(master.height, slave.height)};
    if (DivideFactor() == 0)
        return larger;
    return IsStacked() ? ISize{larger.width, master.height + slave.height}
                       : ISize{master.width + slave.width, larger.height};
}

/// From the coordinates that a caller uses to the view pane's.
DPoint MultiViewport::UnitOffset(bool relative) const {
    if (m_mode != SplitDivided || (relative && m_active == SplitIndexMaster))
        return {};
    return vmrect(SplitIndexMaster).topLeft();
}

DPoint MultiViewport::Image2Viewport(const DPoint& point, bool relative) const {
    return ViewPane() ? ViewPane()->Image2Viewport(point) - UnitOffset(relative) : DPoint();
}

DRect MultiViewport::Image2Viewport(const DRect& rect, bool relative) const {
    return ViewPane() ? ViewPane()->Image2Viewport(rect).translated(-UnitOffset(relative)) : DRect();
}

DPoint MultiViewport::Viewport2Image(const DPoint& point, bool relative) const {
    return ViewPane() ? ViewPane()->Viewport2Image(point + UnitOffset(relative)) : DPoint();
}

DRect MultiViewport::Viewport2Image(const DRect& rect, bool relative) const {
    return ViewPane() ? ViewPane()->Viewport2Image(rect.translated(UnitOffset(relative))) : DRect();
}

DPoint MultiViewport::Active2Viewport(const DPoint& point, eSplitIndex index) const {
    if (m_mode != SplitDivided || index == m_active)
        return point;
    return Viewport(index) ? point + vmrect(index).topLeft() : DPoint();
}

DPoint MultiViewport::Viewport2Active(const DPoint& point, eSplitIndex index) const {
    if (m_mode != SplitDivided || index == m_active)
        return point;
    return Viewport(index) ? point - vmrect(index).topLeft() : DPoint();
}

DPoint MultiViewport::CalcUnitSplitFactor(eSplitIndex index) const {
    const double otherShare = index == SplitIndexMaster ? 1 - DivideFactor() : DivideFactor();
    const double factor = index == FirstIndex() ? otherShare : -otherShare;
    return IsStacked() ? DPoint{0, factor} : DPoint{factor, 0};
}

DRect MultiViewport::vmrect(eSplitIndex index) const {
    return vmrect(index, PaneSize(index), size());
}

DRect MultiViewport::vmrect(eSplitIndex index, const ISize& paneSize, const ISize& unitSize) const {
    const DPoint factor = CalcUnitSplitFactor(index);
    const IPoint origin{factor.x < 0 ? paneSize.width - unitSize.width : 0,
                        factor.y < 0 ? paneSize.height - unitSize.height : 0};
    return IRect(origin, unitSize).as<double>();
}

DPoint MultiViewport::UnitPivot2Local(const ISize& paneSize, const DRect& unit, const DPoint& pivot,
                                      const DPoint& scale) const {
    const FastViewport* master = Viewport(SplitIndexMaster);
    const ISize image = master ? master->BaseImageSize() : ISize();
    const DPoint limited{limitedPivot(pivot.x, image.width, unit.width() / scale.x),
                         limitedPivot(pivot.y, image.height, unit.height() / scale.y)};
    return limited - centreOffset(paneSize, unit, scale);
}

DPoint MultiViewport::UnitPivot2Local(eSplitIndex index, const DPoint& pivot, const DPoint& scale) const {
    return UnitPivot2Local(PaneSize(index), vmrect(index), pivot, scale);
}

DPoint MultiViewport::LocalPivot2Unit(const ISize& paneSize, const DRect& unit, const DPoint& pivot,
                                      const DPoint& scale) {
    return pivot + centreOffset(paneSize, unit, scale);
}

DPoint MultiViewport::LocalPivot2Unit(eSplitIndex index, const DPoint& pivot, const DPoint& scale) const {
    return LocalPivot2Unit(PaneSize(index), vmrect(index), pivot, scale);
}

/// Stores the pivot of the whole view, and returns the one that goes with it in the view pane.
DPoint MultiViewport::TakeUnitPivot(const DPoint& pivot, const DPoint& scale) {
    m_unitPivot = pivot;
    return m_mode == SplitDivided ? UnitPivot2Local(SplitIndexMaster, pivot, scale) : pivot;
}

void MultiViewport::SetImagePivot(const DPoint& imagePivot, bool testPivotChange) {
    if (!ViewPane() || m_syncSource != SplitIndexNone)
        return;
    const QScopedValueRollback source(m_syncSource, VisibleMasterIndex());
    ViewPane()->SetImagePivot(TakeUnitPivot(imagePivot, ImageScale()), testPivotChange);
}

void MultiViewport::SetImagePivotScale(const DPoint& imagePivot, const DPoint& imageScale, bool testZoomRange) {
    if (!ViewPane() || m_syncSource != SplitIndexNone)
        return;
    const QScopedValueRollback source(m_syncSource, VisibleMasterIndex());
    // The pane's pivot must suit the scale that it will really take, or the halves would not meet.
    const DPoint taken =
        testZoomRange && imageScale != ImageScale()
            ? DPoint{FastViewport::SnapZoom(imageScale.x, true), FastViewport::SnapZoom(imageScale.y, true)}
            : imageScale;
    ViewPane()->SetImagePivotScale(TakeUnitPivot(imagePivot, taken), imageScale, testZoomRange);
}

void MultiViewport::SetImagePivotZoom(const DPoint& imagePivot, double imageZoom, bool testZoomRange) {
    SetImagePivotScale(imagePivot, {imageZoom, imageZoom}, testZoomRange);
}

void MultiViewport::SetImageZoom(double imageZoom, bool testZoomRange) {
    SetImagePivotZoom(ImagePivot(), imageZoom, testZoomRange);
}

void MultiViewport::SetImageScale(const DPoint& imageScale, bool testZoomRange) {
    SetImagePivotScale(ImagePivot(), imageScale, testZoomRange);
}

void MultiViewport::Reset() {
    SetImagePivotZoom(BaseImageRect().as<double>().center(), 1, false);
}

// Within the zoom ladder any zoom is taken to its nearest end; without it only a usable one is taken.
void MultiViewport::FitAround(const DRect& rect, double zoom, bool testZoomRange) {
    if (!std::isnan(zoom) && testZoomRange)
        zoom = FastViewport::SnapZoom(zoom, true);
    if (zoom > 0 && std::isfinite(zoom))
        SetImagePivotZoom(rect.center(), FastViewport::SnapZoom(zoom, testZoomRange), false);
}

void MultiViewport::FitRect2Viewport(const IRect& imageRect, bool testZoomRange) {
    const DRect rect = imageRect.as<double>();
    const DSize area = size().as<double>();
    if ((tiny(area.width) && tiny(area.height)) || (tiny(rect.width()) && tiny(rect.height())))
        return;
    FitAround(rect, std::fmin(area.width / rect.width(), area.height / rect.height()), testZoomRange);
}

void MultiViewport::Fit2Viewport(bool testZoomRange) {
    FitRect2Viewport(BaseImageRect(), testZoomRange);
}

void MultiViewport::FitWidth2Viewport(bool testZoomRange) {
    const DRect image = BaseImageRect().as<double>();
    if (!tiny(size().width) && !tiny(image.width()))
        FitAround(image, size().width / image.width(), testZoomRange);
}

void MultiViewport::FitHeight2Viewport(bool testZoomRange) {
    const DRect image = BaseImageRect().as<double>();
    if (!tiny(size().height) && !tiny(image.height()))
        FitAround(image, size().height / image.height(), testZoomRange);
}

void MultiViewport::FitFilled2Viewport(bool) {
    const DSize area = size().as<double>(), image = BaseImageSize().as<double>();
    if (area.width >= image.width || area.height >= image.height)
        Reset();
    else if (image.height * area.width < image.width * area.height)
        FitHeight2Viewport(false);
    else
        FitWidth2Viewport(false);
}

} // namespace Nirax::DataView
