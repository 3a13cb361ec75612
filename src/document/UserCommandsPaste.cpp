// Pasting clipboard or drag data, or a plain picture from another program, into a workspace's document: as new
// layers, or into the working channel of the active layer or into the active selection.
#include "document/DocumentClipboard.h"

#include "document/ChannelHelpers.h"
#include "document/LayerCombiner.h"
#include "document/RasterLayer.h"
#include "document/Selection.h"
#include "document/UserCommands.h"
#include "document/WorkSpace.h"
#include "document/WorkSpaceViews.h"

#include "base/GeometryRounding.h"
#include "datastorage/color/ColorTransfer.h"
#include "datastorage/color/QImageBridge.h"
#include "datastorage/kernels/Kernels.h"
#include "datastorage/planes/DataProcessing.h"

#include <QCoreApplication>
#include <QImage>

#include <optional>

namespace Nirax::Document {

using DataStorage::Channel;
using DataStorage::ChannelFilter;
using DataStorage::ChannelSet;
using DataStorage::DataChannel;
using DataStorage::PixelPlane;

namespace {

enum ePasteMode { AsLayers = 0, IntoColorChannel = 1, IntoSpecialChannel = 2 };

/// Where the pixels come from: the clipboard's cached result, a drag's fresh calculation, or a plain picture.
struct PasteSource {
    const DataCursor* cursor = nullptr;
    const ClipboardMimeData* clipboard = nullptr;
    PixelPlane picture; // the converted plain picture
    bool plain = false;

    /// The pixels; empty when there are none.
    const PixelPlane* Pixels(PixelPlane& scratch) const {
        if (plain)
            return &picture;
        if (clipboard)
            return &clipboard->ResultPlane();
        return cursor && cursor->Calculate(scratch) ? &scratch : nullptr;
    }
};

std::optional<PasteSource> sourceOf(const QMimeData* data) {
    PasteSource source;
    if (const auto* clipboard = qobject_cast<const ClipboardMimeData*>(data)) {
        source.cursor = source.clipboard = clipboard;
        return source;
    }
    if (const auto* drag = qobject_cast<const DragAndDropMimeData*>(data)) {
        source.cursor = drag;
        return source;
    }
    if (!data || !data->hasImage())
        return std::nullopt;
    const QImage image = qvariant_cast<QImage>(data->imageData());
    if (image.isNull() || !DataStorage::QImage2DataStorage(source.picture, image, false, true))
        return std::nullopt;
    source.plain = true;
    return source;
}

unsigned singleActive(const WorkSpace& workspace) {
    const ActiveLayers& active = workspace.GetActiveLayers();
    return active.ids.size() == 1 ? active.ids.front() : 0;
}

IPoint centredAt(IPoint centre, const ISize& size) {
    return {centre.x - size.width / 2, centre.y - size.height / 2};
}

/// Why the active layer's or selection's channel cannot take the paste; empty when it can.
QString channelRefusal(const WorkSpace& workspace, ePasteMode mode, const ChannelSet& color,
                       const ChannelSet& special) {
    const DocumentData& document = *workspace.Document();
    const auto text = [](const char* source) { return QCoreApplication::translate("Brushes", source); };
    if (special.hasChannel(Channel::Selection)) {
        const shared_ptr<Selection>& selection = document.GetSelection(workspace.ActiveSelection(), false);
        return selection && selection->IsLocked() ? text("Selection data locked") : QString();
    }
    const unsigned id = singleActive(workspace);
    const Layer::ptr_t& layer = document.GetLayer(id);
    if (!layer)
        return text("Layer inaccessible");
    const LayerLocks locks = document.TotalLayerLocks(id);
    if (locks.testFlag(eLayerLocks::All))
        return text("All layer data locked");
    if (!document.IsLayerVisible(id))
        return text("Layer inaccessible");
    if (mode == IntoColorChannel) {
        if (layer->LayerType() != eLayerType::Raster)
            return text("Layer data has non-raster type");
        if (locks.testFlag(eLayerLocks::Color))
            return text("Layer color data locked");
        if (!layer->BlendChannels().hasChannel(color.first()))
            return text("Color channel disabled in 'Blending Options'");
    } else if (special.hasChannel(Channel::Alpha)) {
        if (layer->LayerType() != eLayerType::Raster)
            return text("Layer data has non-raster type");
        if (locks.testFlag(eLayerLocks::Alpha))
            return text("Layer alpha channel locked");
    } else if (special.hasChannel(Channel::Mask) && locks.testFlag(eLayerLocks::Mask)) {
        return text("Layer mask data locked");
    }
    return {};
}

/// How the working channels take a paste: into the single colour channel, into the selection or the active layer's
/// mask or transparency, or as new layers.
ePasteMode pasteMode(const WorkSpace& workspace, const ChannelSet& color, const ChannelSet& special) {
    const DocumentData& document = *workspace.Document();
    if (document.Root()->GetChildren().empty())
        return AsLayers;
    const unsigned active = singleActive(workspace);
    if (!color.empty() && active && color.count() == 1 && color != document.ChannelSet().filter(ChannelFilter::Color))
        return IntoColorChannel;
    if (color.empty()
        && (special.hasChannel(Channel::Selection)
            || (active && (special.hasChannel(Channel::Mask) || special.hasChannel(Channel::Alpha)))))
        return IntoSpecialChannel;
    return AsLayers;
}

/// The pixels as one gray channel: their own, or their colours made gray in `grayOnly`.
const DataChannel* grayOf(const PixelPlane& pixels, PixelPlane& grayOnly) {
    if (const DataChannel* gray = pixels.channelReadOnly(Channel::Gray))
        return gray;
    grayOnly = PixelPlane(ChannelSet{Channel::Gray}, pixels.channelType(), pixels.size());
    DataStorage::copy(grayOnly, pixels, pixels.rect(), IPoint{0, 0});
    return grayOnly.channelReadOnly(Channel::Gray);
}

/// The channel that a paste into a channel writes, where it lies and what the layer must redraw.
struct ChannelTarget {
    DataChannel* channel = nullptr;
    IPoint offset;
    ChannelSet invalidated;
};

ChannelTarget channelTarget(WorkSpace& workspace, const ChannelSet& color, const ChannelSet& special) {
    const DocumentData& document = *workspace.Document();
    const unsigned active = singleActive(workspace);
    ChannelTarget target;
    if (special.hasChannel(Channel::Selection)) {
        const unsigned selectionId = workspace.ActiveSelection();
        if (const shared_ptr<Selection>& selection = document.GetSelection(selectionId, false)) {
            target.offset = selection->Offset();
            target.channel = workspace.rwSelectionRaster(selectionId);
        }
    } else if (special.hasChannel(Channel::Mask)) {
        target.offset = document.GetLayer(active)->MaskOffset();
        target.channel = workspace.rwLayerMask(active);
        target.invalidated = special;
    } else {
        target.invalidated = !color.empty() ? color : special;
        target.offset = document.GetLayer(active)->Offset();
        PixelPlane* plane = workspace.rwRasterLayerPlane(active, -1);
        target.channel = plane ? plane->channelReadWrite(target.invalidated.first()) : nullptr;
    }
    return target;
}

/// Pastes the pixels' gray, through their transparency where they have one, centred into the working channel; into
/// a layer's channel, the pasted area then becomes the selection.
bool pasteIntoChannel(WorkSpace& workspace, const PasteSource& source, ePasteMode mode, IPoint centre,
                      const ChannelSet& color, const ChannelSet& special) {
    const DocumentData& document = *workspace.Document();
    // Into the selection needs one to paste into.
    if (mode == IntoSpecialChannel && special.hasChannel(Channel::Selection)
        && !document.GetSelection(workspace.ActiveSelection(), false))
        return false;
    if (const QString refusal = channelRefusal(workspace, mode, color, special); !refusal.isEmpty()) {
        UserCommands::ShowCritical(QCoreApplication::translate("UndoRedo", "Paste"), refusal);
        return false;
    }
    PixelPlane scratch, grayOnly;
    const PixelPlane* pixels = source.Pixels(scratch);
    // Data that yields no pixels changes nothing.
    if (!pixels || pixels->isEmpty())
        return false;
    const DataChannel* gray = grayOf(*pixels, grayOnly);
    if (!gray)
        return false;
    const DataChannel* alpha = pixels->channelReadOnly(Channel::Alpha);
    const IPoint pos = centredAt(centre, gray->size());
    const unsigned active = singleActive(workspace);
    const unsigned selectionId = workspace.ActiveSelection();
    const ChannelTarget target = channelTarget(workspace, color, special);
    if (!target.channel)
        return false;
    const IPoint at{pos.x - target.offset.x, pos.y - target.offset.y};
    if (alpha) {
        DataChannel& into = *target.channel;
        if (const DataStorage::KernelPtr kernel =
                DataStorage::GetDataProcessing_ipol3(into.type(), into.type(), gray->type(), alpha->type()))
            DataStorage::DataProcessing(*kernel, {&into, IRegion(into.rect())}, {&into, {}}, {gray, at}, {alpha, at},
                                        nullptr);
    } else {
        CopyChannel(*target.channel, *gray, at);
    }
    if (special.hasChannel(Channel::Selection)) {
        workspace.InvalidateSelection(selectionId, true);
        return true;
    }
    workspace.InvalidateLayer(active, target.invalidated, true);
    Selection* selection = nullptr;
    if (DataChannel* raster = workspace.CreateSelectionRaster(selection, true, false)) {
        if (alpha)
            CopyChannel(*raster, *alpha, pos);
        else
            FillFull(*raster);
    }
    return true;
}

/// Whether a paste as layers makes one layer of the pixels: where the copy was cut, flattened or of the whole
/// document; else it copies the layers themselves.
bool pastesPixels(const PasteSource& source) {
    if (source.plain)
        return true;
    const DataCursor* cursor = source.cursor;
    const ChannelSet copiedColor = cursor->channels.filter(ChannelFilter::Color);
    const ChannelSet copiedSpecial = cursor->channels.filter(ChannelFilter::Auxiliary);
    const bool flat =
        copiedColor.count() == 1
            ? cursor->document && copiedColor != cursor->document->ChannelSet().filter(ChannelFilter::Color)
        : copiedColor.count() > 1 ? false
                                  : copiedSpecial.hasChannel(Channel::Alpha) || copiedSpecial.hasChannel(Channel::Mask)
                                        || copiedSpecial.hasChannel(Channel::Selection);
    return cursor->selectionId != 0 || flat || cursor->layers.ids.empty();
}

/// Pastes as new layers, centred, into `parent` below `anchor`.
bool pasteAsLayers(WorkSpace& workspace, const PasteSource& source, IPoint centre, unsigned parent, unsigned anchor) {
    const DocumentData& document = *workspace.Document();
    if (!pastesPixels(source)) {
        const DataCursor* cursor = source.cursor;
        if (!cursor->document)
            return false;
        workspace.Duplicate(cursor->document, cursor->layers, centredAt(centre, cursor->document->Size()));
        return true;
    }
    PixelPlane scratch;
    const PixelPlane* pixels = source.Pixels(scratch);
    if (!pixels || pixels->isEmpty())
        return false;

    auto* raster = new RasterLayer;
    Layer::ptr_t layer(raster);
    raster->SetName(workspace.NextLayerName(eLayerType::Raster));
    raster->SetBlendChannels(document.ChannelSet());
    raster->SetCombiner(shared_ptr<LayerCombiner>(new LayerCombiner));
    auto* plane = new PixelPlane(document.ChannelSet() | ChannelSet{Channel::Alpha}, document.Type(), pixels->size(),
                                 document.Profile());
    PlanePtr planeHandle(plane);
    DataStorage::copy(*plane, *pixels, pixels->rect(), IPoint{0, 0});
    if (!pixels->hasChannel(Channel::Alpha))
        FillFull(*plane->channelReadWrite(Channel::Alpha));
    raster->SetPlane(planeHandle);
    raster->SetOffset(centredAt(centre, pixels->size()));
    return workspace.internalAddLayer(layer, true, parent, anchor, InsertBefore) != 0;
}

} // namespace

IPoint UserCommands::PasteCentre(const WorkSpace* workspace, int mode) {
    const DocumentData& document = *workspace->Document();
    const ISize size = document.Size();
    IRect area(0, 0, size.width, size.height);
    const shared_ptr<Selection>& selection = document.GetSelection(workspace->ActiveSelection(), false);
    if (selection && !(mode == IntoSpecialChannel && workspace->WorkingChannels().hasChannel(Channel::Selection))) {
        area = selection->OpacityBounds().translated(selection->Offset());
    } else if (const WorkSpaceViews* views = workspace->Views(); views && views->HasImageWindow()) {
        if (const std::optional<DRect> seen = views->VisibleImageRect())
            area = rounded(*seen);
    }
    const auto middle = [](int from, int to, int extent) {
        const int sum = from + to;
        return sum < -1 ? 0 : std::min(sum / 2, extent - 1);
    };
    return {middle(area.left, area.right, size.width), middle(area.top, area.bottom, size.height)};
}

bool UserCommands::PasteFromMimeData(WorkSpace* workspace, const QMimeData* data, bool intoChannel) {
    if (!workspace || !workspace->Document())
        return false;
    const std::optional<PasteSource> source = sourceOf(data);
    if (!source)
        return false;
    const ChannelSet working = workspace->WorkingChannels();
    const ChannelSet color = working.filter(ChannelFilter::Color), special = working.filter(ChannelFilter::Auxiliary);
    // A plain picture always comes as a new layer.
    const ePasteMode mode = intoChannel && !source->plain ? pasteMode(*workspace, color, special) : AsLayers;
    const IPoint centre = PasteCentre(workspace, mode);
    if (mode != AsLayers)
        return pasteIntoChannel(*workspace, *source, mode, centre, color, special);
    unsigned parent = 0, anchor = 0;
    InsertionPoint(*workspace->Document(), workspace->GetActiveLayers(), true, parent, anchor);
    return pasteAsLayers(*workspace, *source, centre, parent, anchor);
}

} // namespace Nirax::Document
