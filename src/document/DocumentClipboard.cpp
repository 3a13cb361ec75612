#include "document/DocumentClipboard.h"

#include "document/ChannelHelpers.h"

#include "base/Rounding.h"
#include "datastorage/color/QImageBridge.h"
#include "datastorage/kernels/Kernels.h"
#include "datastorage/planes/DataProcessing.h"
#include "datastorage/pyramids/ScaleData.h"
#include "datastorage/transfer/Transfer.h"
#include "document/RasterLayer.h"
#include "document/Selection.h"
#include "document/UserCommands.h"
#include "document/WorkSpace.h"

#include <QImage>

#include <algorithm>

namespace Nirax::Document {

using DataStorage::Channel;
using DataStorage::ChannelFilter;
using DataStorage::ChannelSet;
using DataStorage::ChannelType;
using DataStorage::DataChannel;
using DataStorage::PixelPlane;

namespace {

const ChannelSet grayAlpha{Channel::Gray, Channel::Alpha};

/// Multiplies a channel, over its whole area, by another placed at `offset`.
void multiplyBy(DataChannel& target, const DataChannel& factor, IPoint offset) {
    if (const DataStorage::KernelPtr kernel =
            DataStorage::GetDataProcessing_mul(target.type(), target.type(), factor.type()))
        DataStorage::DataProcessing(*kernel, {&target, IRegion(target.rect())}, {&target, {}}, {&factor, offset},
                                    nullptr);
}

/// A plane of Gray and Alpha: `channel` of the source into Gray, its Alpha into Alpha, both at `offset`.
PixelPlane grayAndAlpha(const PixelPlane& source, Channel channel, ChannelType type, const ISize& size, IPoint offset) {
    PixelPlane plane(grayAlpha, type, size);
    if (const DataChannel* colour = source.channelReadOnly(channel))
        CopyChannel(*plane.channelReadWrite(Channel::Gray), *colour, offset);
    if (const DataChannel* alpha = source.channelReadOnly(Channel::Alpha))
        CopyChannel(*plane.channelReadWrite(Channel::Alpha), *alpha, offset);
    return plane;
}

} // namespace

DataCursor::DataCursor(const WorkSpace* workspace, const DocumentData::ptr_t& document, unsigned selectionId,
                       const ChannelSet& channels, const ActiveLayers& layers)
    : workspace(workspace), document(document), selectionId(selectionId), channels(channels), layers(layers) {}

bool DataCursor::Calculate(PixelPlane& out) const {
    if (layers.effectsSelected || !document)
        return false;
    const ChannelSet color = channels.filter(ChannelFilter::Color);
    const ChannelSet special = channels.filter(ChannelFilter::Auxiliary);
    const shared_ptr<Selection>& selection = document->GetSelection(selectionId, true);
    if (!color.empty())
        return calculateColor(out, color, selection);
    return calculateSpecial(out, special, selection);
}

bool DataCursor::calculateColor(PixelPlane& out, const ChannelSet& color,
                                const shared_ptr<Selection>& selection) const {
    const DocumentData& source = *document;
    const ChannelSet documentColor = source.ChannelSet().filter(ChannelFilter::Color);
    if (const auto raster = source.Get<RasterLayer>(singleLayer()); raster && raster->Plane()) {
        const PixelPlane& layerPlane = *raster->Plane();
        PixelPlane plane;
        if (color.count() > 1 || color == documentColor) {
            plane = PixelPlane(source.ChannelSet() | ChannelSet{Channel::Alpha}, source.Type(), source.Size(),
                               source.Profile());
            DataStorage::copy(plane, layerPlane, plane.channelSet(), layerPlane.rect(), raster->Offset());
            if (raster->Mask())
                multiplyBy(*plane.channelReadWrite(Channel::Alpha), *raster->Mask(), raster->MaskOffset());
        } else {
            plane = grayAndAlpha(layerPlane, color.first(), source.Type(), source.Size(), raster->Offset());
        }
        out.swap(plane);
        ApplySelection(out, selection);
        return true;
    }

    // Several layers, another kind of layer or the whole document: compose. Named layers of a document that holds
    // more than them are copied into a document of their own first.
    DocumentData::ptr_t composed = document;
    const bool separate = !layers.ids.empty() && source.Root() && source.Root()->HasManyLayers();
    if (separate) {
        composed = DocumentData::ptr_t(new DocumentData);
        DocumentData* blank = composed.rw();
        blank->SetChannelSet(source.ChannelSet());
        blank->SetChannelType(source.Type());
        blank->SetProfile(source.Profile());
        blank->SetSize(source.Size());
    }
    PixelPlane plane;
    {
        WorkSpace scratch;
        scratch.SetScratchDocument(composed);
        if (separate) {
            UserCommands::Duplicate(&scratch, document, layers, {0, 0}, QString(), QString());
            document = scratch.Document();
            layers = ActiveLayers();
        }
        plane = scratch.SG_DataPyramid();
    }
    ApplySelection(plane, selection);
    if (color.count() == 1 && plane.channelSet(ChannelFilter::Color) != color)
        plane = grayAndAlpha(plane, color.first(), plane.channelType(), plane.size(), {0, 0});
    out.swap(plane);
    return true;
}

bool DataCursor::calculateSpecial(PixelPlane& out, const ChannelSet& special,
                                  const shared_ptr<Selection>& selection) const {
    const DocumentData& source = *document;
    if (special.hasChannel(Channel::Selection)) {
        if (selection && selection->Raster()) {
            out = PixelPlane(*selection->Raster(), Channel::Gray);
        } else {
            PixelPlane blank(ChannelSet{Channel::Gray}, ChannelType::UInt8, source.Size());
            out.swap(blank);
        }
        return true;
    }
    if (!special.hasChannel(Channel::Mask) && !special.hasChannel(Channel::Alpha))
        return false;
    const Layer::ptr_t& layer = source.GetLayer(singleLayer());
    PixelPlane plane;
    if (special.hasChannel(Channel::Mask)) {
        // Without a layer that has a mask there is nothing to take.
        if (!layer || !layer->Mask())
            return false;
        plane = PixelPlane(ChannelSet{Channel::Gray}, ChannelType::UInt8, source.Size());
        const DataChannel& mask = *layer->Mask();
        CopyChannel(*plane.channelReadWrite(Channel::Gray), mask, layer->MaskOffset());
    } else {
        plane = PixelPlane(ChannelSet{Channel::Gray}, source.Type(), source.Size());
        DataChannel& gray = *plane.channelReadWrite(Channel::Gray);
        const auto* raster = qobject_cast<const RasterLayer*>(layer.get());
        const DataChannel* alpha =
            raster && raster->Plane() ? raster->Plane()->channelReadOnly(Channel::Alpha) : nullptr;
        if (alpha)
            CopyChannel(gray, *alpha, raster->Offset());
        else
            FillFull(gray);
    }
    ApplySelection(plane, selection);
    out.swap(plane);
    return true;
}

void ApplySelection(PixelPlane& plane, const shared_ptr<Selection>& selection) {
    if (!selection || !selection->Raster())
        return;
    const IRect& bounds = selection->OpacityBounds();
    if (bounds.right <= bounds.left || bounds.bottom <= bounds.top)
        return;
    const DataChannel& raster = *selection->Raster();
    if (!plane.hasChannel(Channel::Alpha)) {
        // Opaque first, so that the selection is applied once, not squared.
        plane.addChannel(Channel::Alpha, plane.channelType());
        FillFull(*plane.channelReadWrite(Channel::Alpha));
    }
    multiplyBy(*plane.channelReadWrite(Channel::Alpha), raster, selection->Offset());

    const IRect canvasBounds = bounds.translated(selection->Offset());
    if (canvasBounds.size() == plane.size())
        return;
    PixelPlane cut(plane.channelSet(), plane.channelType(), canvasBounds.size(), plane.profile());
    DataStorage::copy(cut, plane, cut.channelSet(), plane.rect(), IPoint{-canvasBounds.left, -canvasBounds.top});
    plane.swap(cut);
}

ClipboardMimeData::ClipboardMimeData(const WorkSpace* workspace, const DocumentData::ptr_t& document,
                                     unsigned selectionId, const ChannelSet& channels, const ActiveLayers& layers)
    : DataCursor(workspace, document, selectionId, channels, layers) {}

QStringList ClipboardMimeData::formats() const {
    // The base's list, then the own formats: once the picture is stored, the base lists its format too.
    return QMimeData::formats() << QLatin1String(imageFormat) << QLatin1String(documentFormat);
}

const PixelPlane& ClipboardMimeData::ResultPlane() const {
    if (m_result.width() <= 0 || m_result.height() <= 0)
        Calculate(m_result);
    return m_result;
}

ISize ClipboardMimeData::ImageSize(const ISize& size, int pixelBytes) {
    const qint64 bytes = qint64(size.width) * size.height * pixelBytes;
    if (bytes <= imageByteLimit || size.width <= 0 || size.height <= 0)
        return size;
    // The longer side is divided by the byte ratio itself, which shrinks more than needed; kept as it was.
    const double ratio = double(bytes) / double(imageByteLimit);
    const int longer = roundTo(std::max(size.width, size.height) / ratio);
    const double aspect = double(size.width) / size.height;
    if (aspect >= 1)
        return {std::max(1, longer), std::max(1, roundTo(longer / aspect))};
    return {std::max(1, roundTo(longer * aspect)), std::max(1, longer)};
}

QVariant ClipboardMimeData::retrieveData(const QString& format, QMetaType type) const {
    if (format == documentFormat)
        return {};
    if (format != imageFormat || m_imageState != 1)
        return QMimeData::retrieveData(format, type);
    m_imageState = 2;
    const PixelPlane& result = ResultPlane();
    QImage image;
    const DataStorage::PixelFormat pixelFormat = result.pixelFormat(ChannelFilter::All);
    const ISize size = ImageSize(result.size(), pixelFormat.pixelSize());
    if (size != result.size()) {
        PixelPlane reduced(pixelFormat, size, result.profile());
        for (Channel channel : result.channelSet())
            DataStorage::scaleData(DataStorage::ScalingMethod::Nearest, reduced.channelWriteOnly(channel),
                                   result.channelReadOnly(channel), reduced.rect(), result.rect());
        DataStorage::DataStorage2QImage(image, reduced, false);
    } else if (!result.isEmpty()) {
        DataStorage::DataStorage2QImage(image, result, false);
    }
    auto* self = const_cast<ClipboardMimeData*>(this);
    self->setImageData(image);
    return image;
}

DragAndDropMimeData::DragAndDropMimeData(const WorkSpace* workspace, const DocumentData::ptr_t& document,
                                         unsigned selectionId, const ChannelSet& channels, const ActiveLayers& layers)
    : DataCursor(workspace, document, selectionId, channels, layers) {}

QStringList DragAndDropMimeData::formats() const {
    return QMimeData::formats() << dragFormat;
}

const DataCursor* CursorOf(const QMimeData* data) {
    if (const auto* clipboard = qobject_cast<const ClipboardMimeData*>(data))
        return clipboard;
    if (const auto* drag = qobject_cast<const DragAndDropMimeData*>(data))
        return drag;
    return nullptr;
}

} // namespace Nirax::Document
