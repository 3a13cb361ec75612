#include "document/RasterLayer.h"

#include "base/Region.h"
#include "datastorage/color/ColorTransfer.h"
#include "datastorage/kernels/Kernels.h"
#include "datastorage/planes/DataProcessing.h"
#include "datastorage/planes/PixelPlane.h"
#include "document/ChannelHelpers.h"
#include "document/DocumentData.h"
#include "document/LayerVisitor.h"
#include "document/Placement.h"

namespace Nirax::Document {

using DataStorage::Channel;
using DataStorage::ChannelFilter;
using DataStorage::DataChannel;
using DataStorage::PixelPlane;

namespace {

/// Gives a plane without Alpha an opaque one: the bounds, the compositing and every rebuild read Alpha, so without it
/// the layer's pixels would be invisible and dropped by the next move.
void addOpaqueAlpha(PlanePtr& plane) {
    if (!plane || plane->hasChannel(Channel::Alpha) || plane->channelCount() == 0)
        return;
    PixelPlane* writable = plane.exclusiveData();
    const DataStorage::ChannelType type = writable->colorChannelType() != DataStorage::ChannelType::None
                                              ? writable->colorChannelType()
                                              : DataStorage::ChannelType::UInt8;
    writable->addChannel(Channel::Alpha, type);
    FillFull(*writable->channelReadWrite(Channel::Alpha));
}

/// The document's channels, with Alpha, which every layer plane holds.
DataStorage::ChannelSet layerChannels(const DocumentData& document) {
    return document.ChannelSet() | DataStorage::ChannelSet{Channel::Alpha};
}

bool sameFormat(const PixelPlane& plane, const DocumentData& document) {
    return plane.channelType() == document.Type()
           && plane.channelSet(ChannelFilter::ColorAndAuxiliary) == layerChannels(document)
           && plane.profile() == document.Profile();
}

} // namespace

RasterLayer::RasterLayer() {
    setObjectName(QStringLiteral("RasterLayer"));
}

RasterLayer* RasterLayer::Clone() const {
    return new RasterLayer(*this);
}

void RasterLayer::swap(RasterLayer& other) {
    Layer::swap(other);
    m_plane.swap(other.m_plane);
}

const PixelPlane& RasterLayer::RasterPlane() const {
    return m_plane ? *m_plane : Layer::RasterPlane();
}

void RasterLayer::DoOpacityBounds(const IRect* changed) const {
    DoPlaneOpacityBounds(m_plane.get(), changed);
}

void RasterLayer::SetPlane(const PlanePtr& plane) {
    SetDirtyOpacityBounds();
    m_plane = plane && !plane->rect().isEmpty() ? plane : PlanePtr();
    addOpaqueAlpha(m_plane);
}

PlanePtr& RasterLayer::rwPlane() {
    SetDirtyOpacityBounds();
    return m_plane;
}

bool RasterLayer::ApplyMask() {
    if (!m_plane || !Mask() || !m_plane->hasChannel(Channel::Alpha))
        return false;
    PixelPlane* plane = m_plane.exclusiveData();
    DataChannel* alpha = plane->channelReadWrite(Channel::Alpha);
    const DataChannel& mask = *Mask();
    const DataStorage::KernelPtr kernel = DataStorage::GetDataProcessing_mul(alpha->type(), alpha->type(), mask.type());
    if (!kernel)
        return false;
    const IPoint maskAt{MaskOffset().x - Offset().x, MaskOffset().y - Offset().y};
    DataStorage::DataProcessing(*kernel, {alpha, IRegion(plane->rect())}, {alpha, {}}, {&mask, maskAt}, nullptr);
    SetDirtyOpacityBounds();
    return true;
}

PixelPlane* RasterLayer::writablePlane() {
    return m_plane ? m_plane.exclusiveData() : nullptr;
}

void RasterLayer::Accept(LayerVisitor* visitor) const {
    visitor->VisitRasterLayer(this);
}

void RasterLayer::Translate(const IPoint& delta, const ISize& canvas, XFormStrategies strategy) {
    PlaneRaster raster{m_plane, Offset(), OpacityBounds()};
    const bool rebuilt = translateRaster(raster, delta, canvas, strategy);
    if (rebuilt)
        SetPlane(raster.data);
    if (rebuilt || raster.offset != Offset()) {
        SetOffset(raster.offset);
        SetOpacityBounds(raster.bounds, true);
    }
}

void RasterLayer::Transform(const Layer* source, const sDocXForm& transform, const ISize& canvas,
                            XFormStrategies strategy, ProgressData* progress) {
    if (!source || source->RasterPlane().isEmpty())
        return;
    const bool exclusive = m_plane && m_plane->refCount() == 1;
    PlaneRaster raster{m_plane, Offset(), {}, exclusive};
    const PlaneSource from{source->RasterPlane(), source->OpacityBounds(), source->GetXForm(true)};
    if (transformRaster(raster, from, transform, canvas, strategy, progress)) {
        if (raster.data != m_plane)
            SetPlane(raster.data);
        else
            SetDirtyOpacityBounds();
        SetOffset(raster.offset);
    }
}

void RasterLayer::InitValidation(const DocumentData* document) const {
    if (refCount() > 1 || !document)
        return;
    validateCommon(document);
    auto* self = const_cast<RasterLayer*>(this);
    addOpaqueAlpha(self->m_plane);
    if (!m_plane)
        return;

    const IRect bounds = OpacityBounds();
    const IPoint corner = bounds.isEmpty() ? IPoint() : bounds.topLeft();
    ISize size = document->Size();
    IPoint newOffset, destination;
    evalContentPlacement(bounds, m_plane->size(), Offset(), false, size, newOffset, destination);
    const bool moved = size != m_plane->size() || newOffset != Offset() || destination != corner;
    if (!moved && sameFormat(*m_plane, *document))
        return;

    PlanePtr rebuilt(new PixelPlane(layerChannels(*document), document->Type(), size, document->Profile()));
    if (!bounds.isEmpty())
        DataStorage::copy(*rebuilt.exclusiveData(), *m_plane, bounds, destination);
    self->SetPlane(rebuilt);
    if (moved)
        self->SetOffset(newOffset);
    SetOpacityBounds(IRect(destination, bounds.size()), true);
}

} // namespace Nirax::Document
