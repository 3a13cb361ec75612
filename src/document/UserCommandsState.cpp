// The commands that switch layer and selection states, combine masks and alpha into the selection, rasterise and
// merge, make and change selections, and copy, cut and clear through the clipboard.
#include "document/DocumentClipboard.h"

#include "document/ChannelHelpers.h"
#include "document/LayerEffect.h"
#include "document/RasterLayer.h"
#include "document/Selection.h"
#include "document/UserCommands.h"
#include "document/WorkSpace.h"
#include "document/WorkSpaceViews.h"

#include "datastorage/kernels/Kernels.h"
#include "datastorage/planes/DataProcessing.h"
#include "datastorage/transfer/Transfer.h"
#include "platform/Pasteboard.h"

#include <memory>

namespace Nirax::Document {

using DataStorage::Channel;
using DataStorage::ChannelFilter;
using DataStorage::ChannelSet;
using DataStorage::DataChannel;
using DataStorage::KernelPtr;

namespace {

constexpr auto layerChanges = eWorkSpaceChanges(WS_ActiveLayer | WS_ActiveLayerProperties);

unsigned singleActive(const WorkSpace& workspace) {
    const ActiveLayers& active = workspace.GetActiveLayers();
    return active.ids.size() == 1 ? active.ids.front() : 0;
}

const Layer* layerIn(const DocumentData::ptr_t& document, unsigned id) {
    return document ? document->GetLayer(id).get() : nullptr;
}

/// One state switch: reach the state through the history where it lies next door, else one new step.
struct Switch {
    const char* onText;
    const char* offText;
    const char* tagFormat;
    eWorkSpaceChanges changes;
    WorkSpace::StateTest test;
};

template <class Apply>
void runSwitch(WorkSpace* workspace, const Switch& kind, unsigned id, bool on, const void* requested, Apply&& apply) {
    const QString tag = QString::fromLatin1(kind.tagFormat).arg(id, 0, 16);
    if (workspace->SmartRestoreDocumentState(tag, id, requested, kind.test, kind.changes))
        return;
    workspace->BeginTransaction(QString::fromLatin1(on ? kind.onText : kind.offText) + QStringLiteral("{UT}") + tag,
                                QString(), BusyCommand);
    apply();
    workspace->Commit();
}

// The six switches of the menus, in one table.
enum eSwitch { AllEffects, OneEffect, MaskLink, MaskDisable, Locks, SelectionLock };
const Switch switches[] = {
    {QT_TRANSLATE_NOOP("UndoRedo", "Disable All Effects"), QT_TRANSLATE_NOOP("UndoRedo", "Enable All Effects"),
     "%1LayerEffectsDisable", layerChanges, UserCommands::IsAllEffectsDisabledAs},
    {QT_TRANSLATE_NOOP("UndoRedo", "Disable Effect"), QT_TRANSLATE_NOOP("UndoRedo", "Enable Effect"),
     "%1LayerEffectDisable", layerChanges, UserCommands::IsEffectDisabledAs},
    {QT_TRANSLATE_NOOP("UndoRedo", "Layer Link Mask"), QT_TRANSLATE_NOOP("UndoRedo", "Layer Unlink Mask"), "%1LinkMask",
     layerChanges, UserCommands::IsMaskLinkedAs},
    {QT_TRANSLATE_NOOP("UndoRedo", "Disable Layer Mask"), QT_TRANSLATE_NOOP("UndoRedo", "Enable Layer Mask"),
     "%1DisableMask", layerChanges, UserCommands::IsMaskDisabledAs},
    {QT_TRANSLATE_NOOP("UndoRedo", "Lock State Changed"), QT_TRANSLATE_NOOP("UndoRedo", "Lock State Changed"), "%1Lock",
     layerChanges, UserCommands::IsLayerLocksAs},
    {QT_TRANSLATE_NOOP("UndoRedo", "Lock Selection"), QT_TRANSLATE_NOOP("UndoRedo", "Unlock Selection"),
     "%1SelectionLock", eWorkSpaceChanges(WS_ActiveSelectionProperties), UserCommands::IsSelectionLockedAs},
};

struct EffectRequest {
    bool disabled;
    int index;
};

/// The working channels' special part: Alpha, Mask, Selection, Extra.
ChannelSet specialWorking(const WorkSpace& workspace) {
    return workspace.WorkingChannels().filter(ChannelFilter::Auxiliary);
}

} // namespace

int UserCommands::IsAllEffectsDisabledAs(const DocumentData::ptr_t& document, unsigned id, const void* value) {
    const Layer* layer = layerIn(document, id);
    return !layer ? -1 : layer->State().testFlag(eLayerState::EffectsDisabled) == *static_cast<const bool*>(value);
}

int UserCommands::IsMaskLinkedAs(const DocumentData::ptr_t& document, unsigned id, const void* value) {
    const Layer* layer = layerIn(document, id);
    return !layer ? -1 : layer->State().testFlag(eLayerState::MaskLinked) == *static_cast<const bool*>(value);
}

int UserCommands::IsEffectDisabledAs(const DocumentData::ptr_t& document, unsigned id, const void* value) {
    const Layer* layer = layerIn(document, id);
    const auto& request = *static_cast<const EffectRequest*>(value);
    if (!layer || request.index < 0 || request.index >= int(layer->GetEffects().size()))
        return -1;
    return layer->GetEffects()[std::size_t(request.index)]->IsDisabled() == request.disabled;
}

int UserCommands::IsMaskDisabledAs(const DocumentData::ptr_t& document, unsigned id, const void* value) {
    const Layer* layer = layerIn(document, id);
    if (!layer)
        return -1;
    const ChannelSet& requested = *static_cast<const ChannelSet*>(value);
    const ChannelSet mask{Channel::Mask};
    if (requested - mask != layer->BlendChannels() - mask)
        return -1;
    return requested.hasChannel(Channel::Mask) == layer->BlendChannels().hasChannel(Channel::Mask);
}

int UserCommands::IsLayerLocksAs(const DocumentData::ptr_t& document, unsigned id, const void* value) {
    const Layer* layer = layerIn(document, id);
    return !layer ? -1 : int(layer->Locks().toInt()) == *static_cast<const int*>(value);
}

int UserCommands::IsSelectionLockedAs(const DocumentData::ptr_t& document, unsigned id, const void* value) {
    const shared_ptr<Selection>& selection = document ? document->GetSelection(id, false) : shared_ptr<Selection>();
    return !selection ? -1 : selection->IsLocked() == *static_cast<const bool*>(value);
}

void UserCommands::SetLayersAllEffectsDisabled(WorkSpace* workspace, const ActiveLayers&, bool disable) {
    const unsigned id = workspace ? singleActive(*workspace) : 0;
    if (!id)
        return;
    runSwitch(workspace, switches[AllEffects], id, disable, &disable,
              [&] { workspace->SetLayerAllEffectsDisabled(id, disable); });
}

void UserCommands::SetLayerEffectDisabled(WorkSpace* workspace, const ActiveLayers& layers, bool disable) {
    const unsigned id = workspace ? singleActive(*workspace) : 0;
    if (!id || !layers.effectsSelected || layers.effectIndices.size() != 1)
        return;
    const EffectRequest request{disable, layers.effectIndices.front()};
    runSwitch(workspace, switches[OneEffect], id, disable, &request,
              [&] { workspace->SetLayerEffectDisabled(id, request.index, disable); });
}

void UserCommands::SetLayerMaskLinked(WorkSpace* workspace, const ActiveLayers&, bool link) {
    if (!workspace || !workspace->Document())
        return;
    const unsigned id = singleActive(*workspace);
    runSwitch(workspace, switches[MaskLink], id, link, &link, [&] { workspace->SetLayerMaskLinked(id, link); });
}

void UserCommands::SetLayerMaskDisabled(WorkSpace* workspace, const ActiveLayers&, bool disable) {
    const unsigned id = workspace ? singleActive(*workspace) : 0;
    const Layer* layer = workspace ? layerIn(workspace->Document(), id) : nullptr;
    if (!layer)
        return;
    ChannelSet blend = layer->BlendChannels();
    if (disable)
        blend.remove(Channel::Mask);
    else
        blend.add(Channel::Mask);
    runSwitch(workspace, switches[MaskDisable], id, disable, &blend,
              [&] { workspace->SetLayerBlendChannels(id, blend); });
}

void UserCommands::SetLayerLock(WorkSpace* workspace, const ActiveLayers&, LayerLocks locks, int mode) {
    const unsigned id = workspace ? singleActive(*workspace) : 0;
    const Layer* layer = workspace ? layerIn(workspace->Document(), id) : nullptr;
    if (!layer)
        return;
    const LayerLocks word = mode == -1 ? locks : mode != 0 ? layer->Locks() | locks : layer->Locks() & ~locks;
    const int requested = int(word.toInt());
    runSwitch(workspace, switches[Locks], id, true, &requested, [&] { workspace->SetLayerLocks(id, word); });
}

void UserCommands::SetSelectionLocked(WorkSpace* workspace, unsigned selectionId, bool lock) {
    if (!workspace || !workspace->Document())
        return;
    runSwitch(workspace, switches[SelectionLock], selectionId, lock, &lock,
              [&] { workspace->SetSelectionLocked(selectionId, lock); });
}

void UserCommands::MergeChannelIntoSelection(DataChannel& raster, const DataChannel& source, const IRect& rect,
                                             IPoint sourceOffset, eSelectionMerge kind) {
    const KernelPtr kernel =
        kind == SelectionInclude
            ? DataStorage::GetDataProcessing_alpha_blend(raster.type(), raster.type(), source.type())
        : kind == SelectionExclude
            ? DataStorage::GetDataProcessing_invert_mul(raster.type(), raster.type(), source.type())
            : DataStorage::GetDataProcessing_min(raster.type(), raster.type(), source.type());
    if (!kernel)
        return;
    if (kind == SelectionIntersect) {
        const std::uint8_t zero[8] = {};
        IRegion outside(raster.rect());
        outside.Exclude(rect);
        for (const IRect& part : outside.rects())
            raster.fillRect(part, zero);
    }
    DataStorage::DataProcessing(*kernel, {&raster, IRegion(rect & raster.rect())}, {&raster, {}},
                                {&source, sourceOffset}, nullptr);
}

void UserCommands::CombineIntoSelection(WorkSpace* workspace, const ActiveLayers&, eSelectionMerge kind, bool mask) {
    const unsigned id = workspace ? singleActive(*workspace) : 0;
    const Layer* layer = workspace ? layerIn(workspace->Document(), id) : nullptr;
    if (!layer)
        return;
    const auto* raster = qobject_cast<const RasterLayer*>(layer);
    const DataChannel* channel = mask                        ? layer->Mask().get()
                                 : raster && raster->Plane() ? raster->Plane()->channelReadOnly(Channel::Alpha)
                                                             : nullptr;
    if (!channel || (!mask && !layer->LayerCaps().testFlag(eLayerCaps::DirectPixels)))
        return;
    // Held while the document changes: the layer's channel must outlive the writes into the selection.
    const ChannelPtr source(const_cast<DataChannel*>(channel));
    const IRect bounds = mask ? layer->MaskOpacityBounds() : layer->OpacityBounds();
    const IPoint origin = mask ? layer->MaskOffset() : layer->Offset();

    static const char* const texts[2][3] = {{QT_TRANSLATE_NOOP("UndoRedo", "Include Alpha to Selection"),
                                             QT_TRANSLATE_NOOP("UndoRedo", "Exclude Alpha from Selection"),
                                             QT_TRANSLATE_NOOP("UndoRedo", "Intersect Alpha with Selection")},
                                            {QT_TRANSLATE_NOOP("UndoRedo", "Include Mask to Selection"),
                                             QT_TRANSLATE_NOOP("UndoRedo", "Exclude Mask from Selection"),
                                             QT_TRANSLATE_NOOP("UndoRedo", "Intersect Mask with Selection")}};
    const int row = int(kind);
    workspace->BeginTransaction(row >= 0 && row < 3 ? QString::fromLatin1(texts[mask][row]) : QString(), QString(),
                                BusyCommand);
    Selection* selection = nullptr;
    DataChannel* target = workspace->CreateSelectionRaster(selection, true, true);
    if (!target || !selection) {
        workspace->Commit();
        return;
    }
    const IPoint shift{origin.x - selection->Offset().x, origin.y - selection->Offset().y};
    IRect rect = bounds.translated(shift);
    if (kind != SelectionInclude || rect.isEmpty() || (rect & target->rect()) == rect) {
        MergeChannelIntoSelection(*target, *source, rect, shift, kind);
        workspace->SendWorkSpaceChanges(eWorkSpaceChanges::fromInt(
            selection->Id() == workspace->ActiveSelection() ? (WS_ActiveSelection | WS_ActiveSelectionProperties)
                                                            : WS_SelectionList));
    } else {
        // Grow the raster over the source first, so that the selection's pixels keep their place.
        const IRect grown = rect | target->rect();
        const IPoint corner{grown.left, grown.top};
        ChannelPtr larger(new DataChannel(grown.size(), target->type()));
        CopyChannel(*larger.exclusiveData(), *target, IPoint{-corner.x, -corner.y});
        rect = rect.translated({-corner.x, -corner.y});
        MergeChannelIntoSelection(*larger.exclusiveData(), *source, rect,
                                  IPoint{shift.x - corner.x, shift.y - corner.y}, kind);
        const unsigned selectionId = selection->Id();
        workspace->SetSelectionRaster(selectionId, larger);
        workspace->TranslateSelection(selectionId, corner);
    }
    workspace->Commit();
}

void UserCommands::ApplyMaskToSelection(WorkSpace* workspace, const ActiveLayers& layers, eSelectionMerge kind) {
    CombineIntoSelection(workspace, layers, kind, true);
}

void UserCommands::ApplyAlphaToSelection(WorkSpace* workspace, const ActiveLayers& layers, eSelectionMerge kind) {
    CombineIntoSelection(workspace, layers, kind, false);
}

void UserCommands::RasterizeLayer(WorkSpace* workspace, const ActiveLayers& layers, const QString& text) {
    if (!workspace || !workspace->Document())
        return;
    workspace->BeginTransaction(text.isEmpty() ? QT_TRANSLATE_NOOP("UndoRedo", "Rasterize Layer") : text, QString(),
                                BusyCommand);
    // A layer without generated content is refused: roll back rather than record an empty step.
    if (workspace->RasterizeLayer(layers))
        workspace->Commit();
    else
        workspace->Rollback();
}

int UserCommands::MergeFlags(const WorkSpace* workspace, const ActiveLayers& layers) {
    if (!workspace || !workspace->Document())
        return 0;
    const DocumentData& document = *workspace->Document();
    ActiveLayers normalized = layers;
    document.NormalizeActiveLayers(normalized, 0);
    if (normalized.ids.empty())
        return 0;
    int visible = 0, groups = 0;
    for (unsigned id : normalized.ids)
        if (const Layer::ptr_t& layer = document.GetLayer(id); layer && layer->IsVisible()) {
            ++visible;
            groups += layer->LayerType() == eLayerType::Group;
        }
    int all = 0;
    if (document.Root()->HasManyLayers() && layers.ids.size() == 1) {
        int shown = 0, hidden = 0;
        const std::function<void(const LayerGroup&)> count = [&](const LayerGroup& group) {
            for (const Layer::ptr_t& child : group.GetChildren()) {
                const auto* nested = qobject_cast<const LayerGroup*>(child.get());
                if (nested && nested->GetChildren().empty())
                    continue;
                ++(child->IsVisible() ? shown : hidden);
                if (nested && child->IsVisible())
                    count(*nested);
            }
        };
        count(*document.Root());
        if (shown > 0)
            all = hidden > 0 ? MergeVisible | MergeAll : MergeAll;
    }
    if (visible == 0)
        return all;
    if (visible == 1 && groups == 1 && layers.ids.size() == 1)
        return all | MergeGroup;
    return visible > 1 || normalized.ids.size() > 1 ? all | MergeLayers : all;
}

void UserCommands::MergeLayer(WorkSpace* workspace, const ActiveLayers& layers, fLayerMerge kind) {
    if (!workspace || !workspace->Document())
        return;
    const char* text = kind == MergeAll       ? QT_TRANSLATE_NOOP("UndoRedo", "Merge All")
                       : kind == MergeVisible ? QT_TRANSLATE_NOOP("UndoRedo", "Merge Visible")
                       : kind == MergeGroup   ? QT_TRANSLATE_NOOP("UndoRedo", "Merge Group")
                                              : QT_TRANSLATE_NOOP("UndoRedo", "Merge Layers");
    workspace->BeginTransaction(QString::fromLatin1(text), QString(), BusyLongOperation);
    workspace->MergeLayer(layers, (kind & 3) != 0, kind == MergeVisible);
    workspace->Commit();
}

void UserCommands::Duplicate(WorkSpace* workspace, const shared_ptr<Selection>& selection, IPoint offset,
                             const QString& text) {
    if (!workspace || !workspace->Document() || !selection)
        return;
    workspace->BeginTransaction(text.isEmpty() ? QT_TRANSLATE_NOOP("UndoRedo", "Copy Selection") : text, QString(),
                                BusyCommand);
    workspace->Duplicate(selection, offset, true);
    workspace->Commit();
}

void UserCommands::SelectAll(WorkSpace* workspace) {
    if (!workspace || !workspace->Document())
        return;
    workspace->BeginTransaction(QT_TRANSLATE_NOOP("UndoRedo", "Select All"), QString(), BusyCommand);
    Selection* selection = nullptr;
    if (DataChannel* raster = workspace->CreateSelectionRaster(selection, true, false)) {
        const std::uint8_t full = 255;
        raster->fillRect(raster->rect(), &full);
    }
    workspace->Commit();
}

void UserCommands::Deselect(WorkSpace* workspace) {
    if (!workspace || !workspace->Document())
        return;
    workspace->BeginTransaction(QT_TRANSLATE_NOOP("UndoRedo", "Deselect"), QString(), BusyCommand);
    workspace->SetActiveSelection(0);
    workspace->Commit();
}

void UserCommands::Reselect(WorkSpace* workspace) {
    if (!workspace || !workspace->Document())
        return;
    const unsigned previous = workspace->PreviousSelection();
    workspace->BeginTransaction(QT_TRANSLATE_NOOP("UndoRedo", "Reselect"), QString(), BusyCommand);
    workspace->SetActiveSelection(previous);
    workspace->Commit();
}

void UserCommands::SelectInverse(WorkSpace* workspace) {
    if (!workspace || !workspace->Document())
        return;
    const unsigned id = workspace->ActiveSelection();
    const shared_ptr<Selection>& selection = workspace->Document()->GetSelection(id, false);
    // Without an active selection, or with its raster locked or missing, there is nothing to invert.
    if (!selection || selection->IsLocked() || !selection->Raster())
        return;
    workspace->BeginTransaction(QT_TRANSLATE_NOOP("UndoRedo", "Inverse select"), QString(), BusyCommand);
    if (DataChannel* raster = workspace->rwSelectionRaster(id))
        if (const KernelPtr kernel = DataStorage::GetDataProcessing_invert(raster->type(), raster->type()))
            DataStorage::DataProcessing(*kernel, {raster, IRegion(raster->rect())}, {raster, {}}, nullptr);
    workspace->InvalidateSelection(id, true);
    workspace->SendWorkSpaceChanges(WS_ActiveSelection);
    workspace->Commit();
}

void UserCommands::DeleteSelection(WorkSpace* workspace, unsigned selectionId) {
    if (!workspace || !workspace->Document() || !workspace->Document()->GetSelection(selectionId, false))
        return;
    workspace->BeginTransaction(QT_TRANSLATE_NOOP("UndoRedo", "Delete Selection"), QString(), BusyCommand);
    workspace->RemoveSelection(selectionId);
    workspace->Commit();
}

int UserCommands::ClipboardFlags(const WorkSpace* workspace) {
    if (!workspace || !workspace->Document())
        return 0;
    const DocumentData& document = *workspace->Document();
    const ChannelSet special = specialWorking(*workspace);
    if (special.hasChannel(Channel::Selection))
        return 2;
    const ActiveLayers& active = workspace->GetActiveLayers();
    bool anyVisible = false;
    for (unsigned id : active.ids)
        if (const Layer::ptr_t& layer = document.GetLayer(id))
            anyVisible = anyVisible || layer->State().testFlag(eLayerState::Visible);
    if (!document.GetSelection(workspace->ActiveSelection(), true) || active.ids.empty() || !anyVisible)
        return 0;
    const int merged = MergeFlags(workspace, active) ? 4 : 0;
    const unsigned id = singleActive(*workspace);
    const Layer* layer = layerIn(workspace->Document(), id);
    if (!layer)
        return merged;
    if (!special.hasChannel(Channel::Mask)) {
        if (layer->LayerType() != eLayerType::Raster)
            return merged | 2;
        if (!special.empty() && !special.hasChannel(Channel::Alpha))
            return merged | 2;
    }
    const LayerLocks locks = document.TotalLayerLocks(id);
    const bool locked =
        locks.testFlag(eLayerLocks::All)
        || (locks.testFlag(eLayerLocks::Alpha) && (special.empty() || special.hasChannel(Channel::Alpha)))
        || (locks.testFlag(eLayerLocks::Mask) && special.hasChannel(Channel::Mask));
    return locked ? merged | 2 : merged | 3;
}

namespace {

std::unique_ptr<ClipboardMimeData> copiedData(const WorkSpace& workspace, bool merged) {
    return std::make_unique<ClipboardMimeData>(&workspace, workspace.Document(), workspace.ActiveSelection(),
                                               workspace.WorkingChannels(),
                                               merged ? ActiveLayers() : workspace.GetActiveLayers());
}

} // namespace

void UserCommands::CopyToClipboard(WorkSpace* workspace) {
    if (workspace && workspace->Document())
        NiraxClipboard()->setMimeData(copiedData(*workspace, false).release());
}

void UserCommands::CopyMergedToClipboard(WorkSpace* workspace) {
    if (workspace && workspace->Document())
        NiraxClipboard()->setMimeData(copiedData(*workspace, true).release());
}

void UserCommands::CutToClipboard(WorkSpace* workspace) {
    CopyToClipboard(workspace);
    ClearAtSelection(workspace, QT_TRANSLATE_NOOP("UndoRedo", "Cut"));
}

bool UserCommands::ClearSelectedArea(WorkSpace* workspace) {
    const unsigned id = singleActive(*workspace);
    const DocumentData::ptr_t document = workspace->Document();
    const Layer* layer = layerIn(document, id);
    const shared_ptr<Selection> selection = document->GetSelection(workspace->ActiveSelection(), false);
    // Cut and clear need one layer and a selection; the menus ask first, but nothing here relies on it.
    if (!layer || !selection || !selection->Raster())
        return false;
    const ChannelSet special = specialWorking(*workspace);
    const bool alpha = special.empty() || special.hasChannel(Channel::Alpha);
    const IPoint targetOffset = alpha ? layer->Offset() : layer->MaskOffset();
    DataChannel* target = nullptr;
    if (alpha) {
        DataStorage::PixelPlane* plane = workspace->rwRasterLayerPlane(id, -1);
        target = plane ? plane->channelReadWrite(Channel::Alpha) : nullptr;
    } else {
        target = workspace->rwLayerMask(id);
    }
    if (!target)
        return false;
    const DataChannel& raster = *selection->Raster();
    if (const KernelPtr kernel =
            DataStorage::GetDataProcessing_invert_mul(target->type(), target->type(), raster.type()))
        DataStorage::DataProcessing(
            *kernel, {target, IRegion(target->rect())}, {target, {}},
            {&raster, IPoint{selection->Offset().x - targetOffset.x, selection->Offset().y - targetOffset.y}}, nullptr);
    workspace->InvalidateLayer(id, ChannelSet{alpha ? Channel::Alpha : Channel::Mask}, true);
    workspace->SendWorkSpaceChanges(WS_ActiveLayer);
    return true;
}

void UserCommands::ClearAtSelection(WorkSpace* workspace, const QString& text) {
    if (!workspace || !workspace->Document())
        return;
    workspace->BeginTransaction(text.isEmpty() ? QT_TRANSLATE_NOOP("UndoRedo", "Clear") : text, QString(), BusyCommand);
    ClearSelectedArea(workspace);
    workspace->Commit();
}

void UserCommands::ClearChannels(WorkSpace* workspace, const ChannelSet& channels, bool white, const QString& text) {
    if (!workspace || !workspace->Document())
        return;
    workspace->BeginTransaction(text.isEmpty() ? QT_TRANSLATE_NOOP("UndoRedo", "Clear Channels") : text, QString(),
                                BusyCommand);
    const auto fill = [white](DataChannel& channel) {
        withSampleType(channel.type(), [&]<class T>(T) {
            const T value = white ? DataStorage::fullScale<T> : T(0);
            channel.fillRect(channel.rect(), &value);
        });
    };
    ChannelSet remaining = channels;
    if (remaining.hasChannel(Channel::Selection)) {
        const unsigned selectionId = workspace->ActiveSelection();
        if (DataChannel* raster = workspace->rwSelectionRaster(selectionId)) {
            fill(*raster);
            workspace->InvalidateSelection(selectionId, true);
            workspace->SendWorkSpaceChanges(WS_ActiveSelection);
        }
        remaining.remove(Channel::Selection);
    }
    const unsigned id = singleActive(*workspace);
    if (!remaining.empty() && layerIn(workspace->Document(), id)) {
        const ChannelSet invalidated = remaining;
        if (remaining.hasChannel(Channel::Mask)) {
            if (DataChannel* mask = workspace->rwLayerMask(id))
                fill(*mask);
            remaining.remove(Channel::Mask);
        }
        if (!remaining.empty())
            if (DataStorage::PixelPlane* plane = workspace->rwRasterLayerPlane(id, -1))
                for (Channel channel : remaining)
                    if (DataChannel* data = plane->channelReadWrite(channel))
                        fill(*data);
        workspace->InvalidateLayer(id, invalidated, true);
        workspace->SendWorkSpaceChanges(WS_ActiveLayer);
    }
    workspace->Commit();
}

void UserCommands::PasteFromClipboard(WorkSpace* workspace, const QString& text) {
    if (!workspace || !workspace->Document())
        return;
    const QMimeData* data = NiraxClipboard()->mimeData();
    if (!data || data->formats().isEmpty())
        return;
    workspace->BeginTransaction(text.isEmpty() ? QT_TRANSLATE_NOOP("UndoRedo", "Paste") : text, QString(), BusyCommand);
    if (PasteFromMimeData(workspace, data, true))
        workspace->Commit();
    else
        workspace->Rollback();
}

namespace {

void newLayerFrom(WorkSpace* workspace, bool cut) {
    if (!workspace || !workspace->Document())
        return;
    // Built before the clear, so that the new layer holds what was there.
    const std::unique_ptr<ClipboardMimeData> data = copiedData(*workspace, false);
    workspace->BeginTransaction(cut ? QT_TRANSLATE_NOOP("UndoRedo", "New Layer By Cut")
                                    : QT_TRANSLATE_NOOP("UndoRedo", "New Layer By Copy"),
                                QString(), BusyCommand);
    if (cut)
        UserCommands::ClearAtSelectionInside(workspace);
    if (UserCommands::PasteFromMimeData(workspace, data.get(), false))
        workspace->Commit();
    else
        workspace->Rollback();
}

} // namespace

void UserCommands::NewLayerByCopy(WorkSpace* workspace) {
    newLayerFrom(workspace, false);
}

void UserCommands::NewLayerByCut(WorkSpace* workspace) {
    newLayerFrom(workspace, true);
}

void UserCommands::ClearAtSelectionInside(WorkSpace* workspace) {
    ClearSelectedArea(workspace);
}

namespace {

void switchViewAid(WorkSpace* workspace, WorkSpaceViews::eViewAid aid, unsigned value) {
    if (WorkSpaceViews* views = workspace ? workspace->Views() : nullptr; views && views->HasImageWindow())
        views->SetViewAid(aid, value);
}

} // namespace

void UserCommands::SetRulersEnabled(WorkSpace* workspace, bool enabled) {
    switchViewAid(workspace, WorkSpaceViews::Rulers, enabled);
}

void UserCommands::SetGridEnabled(WorkSpace* workspace, bool enabled) {
    switchViewAid(workspace, WorkSpaceViews::Grid, enabled);
}

void UserCommands::SetGuidelinesEnabled(WorkSpace* workspace, bool enabled) {
    switchViewAid(workspace, WorkSpaceViews::Guidelines, enabled);
}

void UserCommands::SetSnapEnabled(WorkSpace* workspace, bool enabled) {
    switchViewAid(workspace, WorkSpaceViews::Snap, enabled);
}

void UserCommands::SetGuidelinesLocked(WorkSpace* workspace, bool locked) {
    switchViewAid(workspace, WorkSpaceViews::GuidelinesLocked, locked);
}

void UserCommands::SetSnapMode(WorkSpace* workspace, unsigned modes) {
    switchViewAid(workspace, WorkSpaceViews::SnapMode, modes);
}

void UserCommands::ClearGuidelines(WorkSpace* workspace) {
    if (!workspace || !workspace->Document())
        return;
    const shared_ptr<MetaDataSection>& section = workspace->Document()->MetaData_GetSection("/NIRAX");
    const bool stored = section && (section->IsExistValue("GuidelinesHorz") || section->IsExistValue("GuidelinesVert"));
    WorkSpaceViews* views = workspace->Views();
    const bool shown = views && views->HasImageWindow() && views->HasGuidelines();
    if (!stored && !shown)
        return;
    workspace->BeginTransaction(QT_TRANSLATE_NOOP("UndoRedo", "Clear Guidelines"), QString(), BusyCommand);
    // The section is taken even when only the view shows guides, so that the clearing is a step of its own.
    shared_ptr<MetaDataSection>& writable = workspace->MetaData_rwGetSection("/NIRAX");
    if (writable) {
        writable.rw()->DeleteValue("GuidelinesHorz");
        writable.rw()->DeleteValue("GuidelinesVert");
    }
    workspace->Commit();
    if (views && views->HasImageWindow())
        views->ClearGuidelines();
}

} // namespace Nirax::Document
