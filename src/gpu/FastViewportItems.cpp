// What a viewport shows: connecting, ordering and following pyramids and decorations.
#include "datastorage/pyramids/DataPyramid.h"
#include "gpu/FastViewport.h"
#include "gpu/ViewportTitle.h"
#include "gpu/items/DecorationProxyDI.h"
#include "gpu/items/SelectionDI.h"
#include "gpu/items/VirtualImage.h"

#include <algorithm>

namespace Nirax::GPU {

using DataStorage::ChannelSet;
using Effect = DataView::DrawEffect;

namespace {

/// The navigator follows a changing picture this much later.
constexpr int navigatorDelayMS = 500;

/// Where an element of `rank` goes in a list sorted by rank. A relative of another rank only decides the side.
template <class List, class RankOf>
auto insertionPoint(List& list, RankOf rankOf, int rank, eInsertMode mode, typename List::iterator relative) {
    if (relative != list.end()) {
        if (rankOf(*relative) == rank)
            return mode == InsertBefore ? relative : std::next(relative);
        mode = rank < rankOf(*relative) ? InsertAfter : InsertBefore;
    }
    return mode == InsertBefore ? std::ranges::lower_bound(list, rank, {}, rankOf)
                                : std::ranges::upper_bound(list, rank, {}, rankOf);
}

bool isBaseImage(const DrawItemWO& item) {
    return item.DrawEffect() == Effect::MainPlane && item.IsVisible();
}

std::unique_ptr<DrawItemWO> makeItem(const DataStorage::DataPyramid* pyramid, const DPoint& offset, Effect effect,
                                     float opacity) {
    if (effect == Effect::Selection)
        return std::make_unique<SelectionDI>(pyramid, offset);
    return std::make_unique<VirtualImage>(pyramid, offset, effect, opacity);
}

} // namespace

DrawItemWO* FastViewport::FindItem(const QObject* object) const {
    const auto item = std::ranges::find(m_drawItems, object, &DrawItemWO::Object);
    return item != m_drawItems.end() ? item->get() : nullptr;
}

DrawItemWO& FastViewport::InsertItem(std::unique_ptr<DrawItemWO> item, eInsertMode mode, const QObject* relative) {
    const auto rankOf = [](const auto& each) { return OrderRank(each->DrawEffect()); };
    const auto place = insertionPoint(m_drawItems, rankOf, rankOf(item), mode,
                                      std::ranges::find(m_drawItems, relative, &DrawItemWO::Object));
    return **m_drawItems.insert(place, std::move(item));
}

std::unique_ptr<DrawItemWO> FastViewport::TakeItem(const QObject* object) {
    const auto place = std::ranges::find(m_drawItems, object, &DrawItemWO::Object);
    if (place == m_drawItems.end())
        return nullptr;
    std::unique_ptr<DrawItemWO> item = std::move(*place);
    m_drawItems.erase(place);
    return item;
}

bool FastViewport::Holds(const QObject* decoration) const {
    return std::find(m_decorations.begin(), m_decorations.end(), decoration) != m_decorations.end()
           || FindItem(decoration);
}

void FastViewport::ReleaseResources(DrawItemGPU& item) {
    if (!item.IsResourcesGPU())
        return;
    if (const CurrentGPU current{*this})
        item.CleanupGPU(this);
}

void FastViewport::Connect(const Pyramid* pyramid, const DPoint& baseOffset, Effect effect, float opacity,
                           eInsertMode mode, const Pyramid* relative) {
    if (!pyramid || IsConnected(pyramid))
        return;
    const bool visible = effect != Effect::MainPlane || !VisibleBaseImage();
    InsertItem(makeItem(pyramid, baseOffset, effect, opacity), mode, relative).SetVisible(visible);

    connect(pyramid, &Pyramid::Updated, this, &FastViewport::SourceUpdated);
    connect(pyramid, &Pyramid::Recreated, this, &FastViewport::SourceRecreated);
    connect(pyramid, &Pyramid::PaletteChanged, this, &FastViewport::SourceFullRepaint);
    connect(pyramid, &Pyramid::ProfileChanged, this, &FastViewport::SourceFullRepaint);
    connect(pyramid, &QObject::destroyed, this, &FastViewport::SourceDestroyed);

    if (!visible)
        return;
    if (effect == Effect::MainPlane)
        EmitBaseImage();
    RepaintAll();
}

void FastViewport::Connect(Decoration* decoration, eInsertMode mode, const Decoration* relative) {
    if (!decoration || IsConnected(decoration))
        return;
    Disconnect(decoration); // Rebuilding clears its mark, but leaves it in the list.
    const auto priorityOf = [](const Decoration* each) { return int(each->Priority()); };
    m_decorations.insert(insertionPoint(m_decorations, priorityOf, priorityOf(decoration), mode,
                                        std::ranges::find(m_decorations, relative)),
                         decoration);
    Attach(decoration);
}

void FastViewport::Connect(Decoration* decoration, Effect effect, const Pyramid* relative, eInsertMode mode) {
    if (!decoration || IsConnected(decoration))
        return;
    Disconnect(decoration);
    InsertItem(std::make_unique<DecorationProxyDI>(*decoration, effect), mode, relative);
    Attach(decoration);
}

void FastViewport::Attach(Decoration* decoration) {
    connect(decoration, &QObject::destroyed, this, &FastViewport::DecorationDestroyed);
    connect(decoration, &Decoration::Repaint, this, &FastViewport::DecorationUpdated);
    decoration->SetConnected(true);
    if (decoration->IsShown())
        RepaintAll();
}

void FastViewport::Detach(Decoration* decoration) {
    decoration->disconnect(this);
    ReleaseResources(*decoration);
    decoration->SetConnected(false);
}

void FastViewport::DetachAll() {
    for (const auto& item : std::exchange(m_drawItems, {})) {
        if (auto* proxy = dynamic_cast<DecorationProxyDI*>(item.get())) {
            Detach(&proxy->Target());
        } else {
            item->Object()->disconnect(this);
            ReleaseResources(*item);
        }
    }
    for (Decoration* decoration : std::exchange(m_decorations, {}))
        Detach(decoration);
}

bool FastViewport::IsConnected(const Pyramid* pyramid) const {
    return FindItem(pyramid);
}

bool FastViewport::IsConnected(const Decoration* decoration) const {
    return decoration && decoration->IsConnected() && Holds(decoration);
}

void FastViewport::Disconnect(const Pyramid* pyramid) {
    const std::unique_ptr<DrawItemWO> item = TakeItem(pyramid);
    if (!item)
        return;
    pyramid->disconnect(this);
    ReleaseResources(*item);
    if (isBaseImage(*item))
        EmitBaseImage();
    ItemChanged(*item, true);
}

void FastViewport::Disconnect(Decoration* decoration) {
    if (std::erase(m_decorations, decoration) == 0 && !TakeItem(decoration))
        return;
    Detach(decoration);
    if (decoration->IsShown())
        RepaintAll();
}

void FastViewport::DisconnectAll() {
    const bool hadBaseImage = VisibleBaseImage();
    const bool hadTitle = IsConnected(m_title->TitleDecoration());
    DetachAll();
    if (hadTitle)
        Connect(m_title->TitleDecoration());
    RepaintAll();
    if (hadBaseImage)
        EmitBaseImage();
}

void FastViewport::ItemChanged(const DrawItemWO& item, bool repaint) {
    if (!item.IsVisible())
        return;
    m_fullRepaint = true;
    if (repaint)
        RepaintSoon();
}

DrawItemWO* FastViewport::VisibleBaseImage() const {
    const auto item = std::ranges::find_if(m_drawItems, [](const auto& each) { return isBaseImage(*each); });
    return item != m_drawItems.end() ? item->get() : nullptr;
}

const FastViewport::Pyramid* FastViewport::BaseImage() const {
    const DrawItemWO* item = VisibleBaseImage();
    return item ? qobject_cast<const Pyramid*>(item->Object()) : nullptr;
}

void FastViewport::ShowNextBaseImage(const DrawItemWO* except) {
    for (const auto& item : m_drawItems) {
        if (item.get() != except && item->DrawEffect() == Effect::MainPlane)
            return item->SetVisible(true);
    }
}

bool FastViewport::IsVisible(const Pyramid* pyramid) const {
    const DrawItemWO* item = FindItem(pyramid);
    return item && item->IsVisible();
}

void FastViewport::SetVisible(const Pyramid* pyramid, bool visible, bool repaint) {
    DrawItemWO* item = FindItem(pyramid);
    const bool changes = item && item->IsVisible() != visible;
    const bool changesBase = changes && item->DrawEffect() == Effect::MainPlane;
    if (changesBase) {
        if (!visible)
            ShowNextBaseImage(item);
        else if (DrawItemWO* shown = VisibleBaseImage())
            shown->SetVisible(false);
    }
    if (changes) {
        item->SetVisible(visible);
        m_fullRepaint = true;
    }
    if (!repaint)
        return;
    if (changesBase)
        EmitBaseImage();
    RepaintSoon();
}

float FastViewport::Opacity(const Pyramid* pyramid) const {
    const DrawItemWO* item = FindItem(pyramid);
    return item ? item->Opacity() : 1;
}

void FastViewport::SetOpacity(const Pyramid* pyramid, float opacity, bool repaint) {
    const Effect effect = DrawEffect(pyramid);
    if (effect != Effect::Protected && effect != Effect::Overlay && effect != Effect::OverlayTop)
        return;
    if (DrawItemWO& item = *FindItem(pyramid); item.Opacity() != opacity) {
        item.SetOpacity(opacity);
        ItemChanged(item, repaint);
    }
}

Effect FastViewport::DrawEffect(const Pyramid* pyramid) const {
    const DrawItemWO* item = FindItem(pyramid);
    return item ? item->DrawEffect() : Effect::MainPlane;
}

void FastViewport::SetDrawEffect(const Pyramid* pyramid, Effect effect, bool repaint) {
    DrawItemWO* current = FindItem(pyramid);
    if (!current || current->DrawEffect() == effect)
        return;
    if (OrderRank(current->DrawEffect()) == OrderRank(effect)) {
        current->SetDrawEffect(effect);
        return ItemChanged(*current, repaint);
    }

    std::unique_ptr<DrawItemWO> item = TakeItem(pyramid);
    const bool wasVisible = item->IsVisible();
    const bool wasBase = isBaseImage(*item);
    if (wasBase)
        ShowNextBaseImage(nullptr);
    const bool baseIsTaken = effect == Effect::MainPlane && VisibleBaseImage();

    if (effect == Effect::Selection || item->DrawEffect() == Effect::Selection) {
        ReleaseResources(*item);
        item = makeItem(pyramid, item->BaseOffset(), effect, item->Opacity());
    } else {
        item->SetDrawEffect(effect);
    }
    InsertItem(std::move(item), InsertAfter, nullptr).SetVisible(wasVisible && !baseIsTaken);

    if (wasBase || (effect == Effect::MainPlane && !baseIsTaken))
        EmitBaseImage();
    m_fullRepaint |= wasVisible; // Also when it is hidden now: its old look is still on screen.
    if (wasVisible && repaint)
        RepaintSoon();
}

DPoint FastViewport::BaseOffset(const Pyramid* pyramid) const {
    const DrawItemWO* item = FindItem(pyramid);
    return item ? item->BaseOffset() : DPoint();
}

void FastViewport::SetBaseOffset(const Pyramid* pyramid, const DPoint& offset, bool repaint) {
    if (DrawItemWO* item = FindItem(pyramid); item && item->BaseOffset() != offset) {
        item->SetBaseOffset(offset);
        ItemChanged(*item, repaint);
    }
}

ChannelSet FastViewport::ChannelsFilter(const Pyramid* pyramid) const {
    const DrawItemWO* item = FindItem(pyramid);
    return item ? item->ChannelsFilter() : ChannelSet();
}

void FastViewport::SetChannelsFilter(const Pyramid* pyramid, const ChannelSet& channels, bool repaint) {
    DrawItemWO* item = FindItem(pyramid);
    if (!item || pyramid->isEmpty() || item->ChannelsFilter() == channels)
        return;
    item->SetChannelsFilter(channels);
    item->MarkFullDirty(0);
    ItemChanged(*item, repaint);
}

std::vector<sHitTestResult> FastViewport::HitTest(const DPoint& point, Decoration::eHitTestType type) const {
    std::vector<sHitTestResult> hits;
    for (Decoration* decoration : m_decorations) {
        if (std::vector<int> ids = decoration->HitTest(point, type); !ids.empty())
            hits.push_back({decoration, std::move(ids)});
    }
    return hits;
}

DRect FastViewport::AntsBounds() const {
    DRect bounds;
    for (const auto& item : m_drawItems) {
        if (const auto* selection = dynamic_cast<const SelectionDI*>(item.get()); selection && item->IsVisible())
            bounds |= selection->LocalBounds().translated(item->BaseOffset());
    }
    bounds &= DRect(BaseImageSize().as<double>());
    return bounds.isEmpty() ? DRect() : bounds;
}

DrawItemWO* FastViewport::SenderItem() const {
    // Compared, never dereferenced: a queued signal may arrive after its sender has gone.
    const QObject* source = sender();
    return source ? FindItem(source) : nullptr;
}

void FastViewport::SourceUpdated(int transaction) {
    DrawItemWO* item = SenderItem();
    if (!item)
        return;
    item->MarkPartialDirty(transaction);
    if (item->IsVisible())
        Repaint(IsNavigator() ? navigatorDelayMS : 1);
}

void FastViewport::SourceFullRepaint(int transaction) {
    if (DrawItemWO* item = SenderItem()) {
        item->MarkFullDirty(transaction);
        ItemChanged(*item, true);
    }
}

void FastViewport::SourceRecreated(int transaction) {
    DrawItemWO* item = SenderItem();
    if (!item)
        return;
    item->MarkFullDirty(transaction);
    if (!item->IsVisible())
        return;
    m_fullRepaint = true;
    // Its size may have changed: the view is fitted to it before the frame is asked for.
    if (item->DrawEffect() == Effect::MainPlane)
        EmitBaseImage();
    RepaintSoon();
}

void FastViewport::SourceDestroyed(QObject* object) {
    if (FindItem(object))
        qFatal("Data source destroyed before disconnect from viewport\n");
}

void FastViewport::DecorationUpdated(bool fullRepaint) {
    m_fullRepaint |= fullRepaint;
    RepaintSoon();
}

void FastViewport::DecorationDestroyed(QObject* object) {
    if (Holds(object))
        qFatal("Decoration destroyed before disconnect from viewport\n");
}

void FastViewport::MonitorProfileChanged(Profile newProfile, const Profile& oldProfile) {
    if (m_monitorProfile != oldProfile || m_monitorProfile == newProfile)
        return;
    m_monitorProfile = std::move(newProfile);

    bool showsChange = false;
    for (const auto& item : m_drawItems) {
        if (!item->DirectCopy()) {
            item->MarkFullDirty(0);
            showsChange |= item->IsVisible();
        }
    }
    for (Decoration* decoration : m_decorations)
        showsChange |= decoration->MarkFullDirty() && decoration->IsShown();
    if (showsChange)
        RepaintAll();
}

} // namespace Nirax::GPU
