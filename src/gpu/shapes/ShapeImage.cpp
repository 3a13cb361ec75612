#include "gpu/shapes/ShapeImage.h"

#include "base/GeometryRounding.h"
#include "datastorage/transfer/Transfer.h"
#include "gpu/FastViewport.h"

namespace Nirax::GPU {

using namespace DataStorage;

namespace {

PixelPlane cutOut(const PixelPlane& plane, const IRect& part) {
    const PixelFormat format = plane.pixelFormat(ChannelFilter::ColorAndAuxiliary);
    PixelPlane result = plane.palette() ? PixelPlane(plane.palette(), part.size(), plane.profile())
                                        : PixelPlane(format, part.size(), plane.profile());
    copy(result, plane, format.channels(), part, {});
    return result;
}

} // namespace

int cShapeImage::NextTransactionId() {
    static unsigned counter = 0;
    return int(++counter ? counter : ++counter);
}

void cShapeImage::Update(const PixelPlane& plane, const IRect& part, const DPoint& origin) {
    const IRect inside = part & plane.rect();
    if (plane.isEmpty() || inside.isEmpty())
        m_copy = DataPyramid();
    else
        m_copy = inside == plane.rect() ? plane : cutOut(plane, inside);
    Show(&m_copy, m_copy.rect(), origin);
    if (IsOutline()) // Ants need the outline only: it is traced now, and the pixels go.
        TraceAndDrop();
}

void cShapeImage::TraceAndDrop() {
    m_outline.Init(m_copy);
    m_traced = m_copy.rect();
    m_copy = DataPyramid();
}

void cShapeImage::Update(const DataPyramid& pyramid, const IRect& part, const DPoint& origin) {
    const int smooth = pyramid.isSmooth();
    Update(PixelPlane(pyramid), part, origin);
    m_copy.setSmooth(smooth);
}

void cShapeImage::Update(const DataPyramid* pyramid, const IRect& part, const DPoint& origin) {
    if (!pyramid || pyramid->isEmpty())
        return Update(PixelPlane(), part, origin);
    if (IsOutline())
        return Update(*pyramid, part, origin);
    if (pyramid != &m_copy)
        m_copy = DataPyramid();
    Show(pyramid, part, origin);
}

void cShapeImage::Show(const DataPyramid* source, const IRect& area, const DPoint& origin) {
    m_source = source;
    m_traced = {};
    m_area = area.as<double>();
    m_origin = origin;
    m_textures.MarkFullDirty(NextTransactionId());
    m_outline.MarkFullDirty(0);
}

bool cShapeImage::MarkFullDirty() {
    if (IsOutline() || m_textures.DirectCopy())
        return false;
    m_textures.MarkFullDirty(0);
    return true;
}

bool cShapeImage::CalcScreenCoord(const Decoration& owner, FastViewport& viewport, const IRect& viewportRect) {
    m_ready = false;
    const DAffineTransform toScreen = DAffineTransform::translation(-m_origin.x, -m_origin.y) * owner.Transform();
    const std::optional<DAffineTransform> toImage = toScreen.inverted();
    if (!toImage)
        return false;
    const IRect sourceRect = m_traced.isEmpty() ? m_source->rect() : m_traced;
    const DRect inView = m_area & toImage->mapBounds(viewportRect.as<double>()) & sourceRect.as<double>();
    if (inView.isEmpty())
        return false;

    if (IsOutline()) {
        m_ready = m_outline.Init(*m_source);
        m_outline.Transform(enclosing(inView), toScreen);
        return false;
    }
    m_ready = m_textures.InitCache(m_source, {}, viewport.MonitorProfile());
    return m_ready
           && m_textures.UpdateTextures({.area = inView,
                                         .toScreen = toScreen,
                                         .zoom = LargestScale(toScreen) * viewport.devicePixelRatioF(),
                                         .smoothMagnification = owner.IsMagnificationFiltering()})
                  > 0;
}

void cShapeImage::PaintGPU(DrawPasses& passes, const IRegion& region) {
    if (!m_ready || pen.effect == DataView::DrawEffect::MainPlane)
        return;
    if (IsOutline())
        m_outline.Paint(passes, region);
    else
        m_textures.Paint(passes, pen.effect, pen.opacity, region);
}

} // namespace Nirax::GPU
