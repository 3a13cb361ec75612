// The workspace's operations on the shape of the layer tree and on the layers' simple properties.
#include "document/NameNumbers.h"
#include "document/WorkSpace.h"
#include "document/WorkSpaceViews.h"

#include <QCoreApplication>
#include <QtGlobal>

#include <functional>

namespace Nirax::Document {

namespace {

/// Calls `f` for every layer and group below and including `group`, from the front, groups before their children.
void forEachLayer(const Layer* layer, const std::function<void(const Layer*)>& f) {
    if (!layer)
        return;
    f(layer);
    if (const auto* group = qobject_cast<const LayerGroup*>(layer))
        for (const Layer::ptr_t& child : group->GetChildren())
            forEachLayer(child.get(), f);
}

QString defaultName(eLayerType kind, int number) {
    return (kind == eLayerType::Group ? QCoreApplication::translate("Document", "Group %1")
                                      : QCoreApplication::translate("Document", "Layer %1"))
        .arg(number);
}

} // namespace

QString WorkSpace::NextLayerName(eLayerType kind) const {
    NameCounters counters;
    FillMaxLayerNameId(counters);
    return NextLayerName(kind, counters);
}

void WorkSpace::FillMaxLayerNameId(NameCounters& counters) const {
    counters.fill(0);
    if (!m_document)
        return;
    std::vector<QString> names[2];
    forEachLayer(m_document->Root().get(), [&](const Layer* layer) {
        names[layer->LayerType() == eLayerType::Group ? 0 : 1].push_back(layer->Name());
    });
    counters[0] = MaxNameNumber(names[0]);
    counters[1] = MaxNameNumber(names[1]);
}

QString WorkSpace::NextLayerName(eLayerType kind, NameCounters& counters) const {
    int& counter = counters[kind == eLayerType::Group ? 0 : 1];
    return defaultName(kind, ++counter);
}

QString WorkSpace::LayerDuplicateName(const QString& name) const {
    std::vector<QString> names;
    if (m_document)
        forEachLayer(m_document->Root().get(), [&](const Layer* layer) { names.push_back(layer->Name()); });
    return DuplicateName(name, names);
}

unsigned WorkSpace::singleActiveLayer() const {
    return m_activeLayers.ids.size() == 1 ? m_activeLayers.ids.front() : 0;
}

void WorkSpace::ClearRestoreDocumentState() {
    UndoRedo* group = m_history.ActiveGroup(m_history.CurrentSlot());
    if (!group)
        return;
    const auto isLast = [](const UndoRedo* g) {
        return g->id == 0 && g->position != -1 && g->position == int(g->entries.size()) - 1;
    };
    if (isLast(group)) {
        group->entries[std::size_t(group->position)].ClearUserTag();
        return;
    }
    if (m_history.CanFlipState()) {
        UndoRedo* other = m_history.ActiveGroup(1 - m_history.CurrentSlot());
        if (other && isLast(other)) {
            other->entries[std::size_t(other->position)].ClearUserTag();
            return;
        }
    }
    if (group->id == 0 && group->position != -1 && group->position + 1 < int(group->entries.size()))
        group->entries[std::size_t(group->position) + 1].ClearUserTag();
}

void WorkSpace::SetActiveLayers(const ActiveLayers& record) {
    if (record == m_activeLayers)
        return;
    ClearRestoreDocumentState();
    m_activeLayers = record;
    const unsigned single = singleActiveLayer();
    const Layer* layer = single && m_document ? m_document->GetLayer(single).get() : nullptr;
    SendWorkSpaceChanges(
        WS_ActiveLayer | WS_ActiveLayerProperties | WS_DeliverNow
        | eWorkSpaceChanges::fromInt(unsigned(m_sceneGraph->SetActiveLayer(layer, int(m_activeLayers.maskActive)))));
}

void WorkSpace::SetSingleActiveLayer(unsigned id) {
    if (id == 0) {
        if (!m_activeLayers.ids.empty())
            SetActiveLayers(ActiveLayers());
        return;
    }
    if (id == singleActiveLayer() && m_activeLayers.maskActive == 0)
        return;
    ClearRestoreDocumentState();
    m_activeLayers.SetSingleActiveLayer(id);
    const Layer* layer = m_document ? m_document->GetLayer(id).get() : nullptr;
    SendWorkSpaceChanges(WS_ActiveLayer | WS_ActiveLayerProperties | WS_DeliverNow
                         | eWorkSpaceChanges::fromInt(unsigned(m_sceneGraph->SetActiveLayer(layer, 0))));
}

LayerGroup* WorkSpace::rwGroup(unsigned id) {
    DocumentData::ptr_t& document = rwDocument();
    if (!document)
        return nullptr;
    if (id == 0) {
        m_sceneGraph->ResetDocument();
        return rwGetRoot(document, -4);
    }
    if (!document->Get<LayerGroup>(id))
        return nullptr;
    return qobject_cast<LayerGroup*>(rwGetLayer(document, id, -4));
}

bool WorkSpace::isInside(unsigned id, unsigned ancestor) const {
    if (id == ancestor)
        return true;
    std::vector<unsigned> path;
    m_document->GetPathToLayer(id, path, true);
    return std::find(path.begin(), path.end(), ancestor) != path.end();
}

unsigned WorkSpace::internalAddLayer(Layer::ptr_t& layer, bool makeActive, unsigned parent, unsigned anchor,
                                     eInsertMode mode) {
    rwDocument();
    if (!layer)
        return 0;
    LayerGroup* group = rwGroup(parent);
    if (!group) {
        qCritical("ParentId(%u) isn't LayerGroup\n", parent);
        return 0;
    }
    if (layer->Id() == 0)
        layer.rw()->SetId(m_document->MakeLayerId());
    layer->InitValidation(m_document.get());
    m_sceneGraph->GenLayerThumbnails(m_document.get(), *layer, true);
    group->AddChild(layer, anchor, mode);
    const unsigned id = layer->Id();
    if (makeActive)
        m_activeLayers.SetSingleActiveLayer(id);
    SendWorkSpaceChanges(eWorkSpaceChanges::fromInt(
        makeActive ? (WS_LayerTree | WS_LayerContent | WS_ActiveLayer | WS_ActiveLayerProperties)
                   : (WS_LayerTree | WS_LayerContent)));
    return id;
}

void WorkSpace::duplicateLayer(Layer& copy, bool sameDocument, unsigned& nextId, NameCounters& counters,
                               IPoint offset) {
    copy.SetId(nextId++);
    if (offset != IPoint(0, 0)) {
        copy.Translate(offset, m_document->Size(), {});
        if (copy.Mask())
            copy.TranslateMask(offset, m_document->Size(), {});
    }
    if (sameDocument) {
        copy.SetName(LayerDuplicateName(copy.Name()));
    } else {
        copy.SetName(NextLayerName(copy.LayerType(), counters));
        copy.InitValidation(m_document.get());
    }
    if (auto* group = qobject_cast<LayerGroup*>(&copy))
        for (Layer::ptr_t& child : group->rwChildren())
            duplicateLayer(*child.rw(), sameDocument, nextId, counters, offset);
}

void WorkSpace::Duplicate(const DocumentData::ptr_t& source, const ActiveLayers& record, IPoint offset) {
    rwDocument();
    if (!source || !m_document)
        return;
    ActiveLayers normalized = record;
    source->NormalizeActiveLayers(normalized, 0);
    const bool sameDocument = source.get() == m_document.get();
    NameCounters counters{};
    if (!sameDocument)
        FillMaxLayerNameId(counters);

    // The copies go above the first active layer unless its group is locked; a lock of its own keeps it, not them.
    unsigned anchor = m_activeLayers.ids.empty() ? 0 : m_activeLayers.ids.front();
    unsigned parentId = 0;
    LayerLocks inherited, own;
    const LayerGroup* anchorGroup =
        anchor && m_document->GetLayer(anchor) ? m_document->DetailLayerLocks(anchor, inherited, own) : nullptr;
    if (anchorGroup && !inherited.testFlag(eLayerLocks::All))
        parentId = anchorGroup->Id();
    else
        anchor = 0;

    unsigned nextId = 1;
    forEachLayer(m_document->Root().get(), [&](const Layer* layer) { nextId = std::max(nextId, layer->Id() + 1); });

    // Taken from the source before the tree changes: the source may be this very document.
    std::vector<Layer::ptr_t> copies;
    for (auto it = normalized.ids.rbegin(); it != normalized.ids.rend(); ++it)
        if (const Layer::ptr_t& layer = source->GetLayer(*it))
            copies.push_back(layer);

    LayerGroup* parent = rwGroup(parentId);
    if (!parent) {
        qCritical("ParentId(%u) isn't LayerGroup\n", parentId);
        return;
    }
    std::vector<unsigned> created;
    for (Layer::ptr_t& handle : copies) {
        Layer* copy = handle.rw();
        duplicateLayer(*copy, sameDocument, nextId, counters, offset);
        parent->AddChild(handle, anchor, InsertBefore);
        // The pictures a copy brings were made in the other document. Asked for once it is in the tree, the request
        // holds the picture it replaces, so that the new one is stored over it.
        if (!sameDocument)
            forEachLayer(copy, [this](const Layer* layer) {
                m_sceneGraph->GenLayerThumbnails(m_document.get(), *layer, false);
            });
        anchor = copy->Id();
        created.insert(created.begin(), copy->Id());
    }
    m_activeLayers.Clear();
    m_activeLayers.ids = created;
    const unsigned single = singleActiveLayer();
    SendWorkSpaceChanges(WS_LayerTree | WS_LayerContent | WS_ActiveLayer | WS_ActiveLayerProperties
                         | eWorkSpaceChanges::fromInt(unsigned(
                             m_sceneGraph->SetActiveLayer(single ? m_document->GetLayer(single).get() : nullptr, 0))));
}

bool WorkSpace::MoveLayer(unsigned id, unsigned newParent, unsigned anchor, eInsertMode mode) {
    rwDocument();
    if (!m_document)
        return false;
    if (!m_document->Get<LayerGroup>(newParent) && newParent != 0) {
        qCritical("NewParentId(%u) isn't LayerGroup\n", newParent);
        return false;
    }
    if (newParent != 0 && isInside(newParent, id)) {
        qCritical("LayerId(%u) can't move into itself\n", id);
        return false;
    }
    LayerGroup* from = rwGetParentGroup(rwDocument(), id, -4);
    if (!from) {
        qCritical("Can't find parent group for LayerId(%u)\n", id);
        return false;
    }
    const Layer::ptr_t moved = from->UnlinkChild(id);
    LayerGroup* to = rwGroup(newParent);
    to->AddChild(moved, anchor, mode);
    SendWorkSpaceChanges(WS_LayerTree | WS_LayerContent);
    return true;
}

void WorkSpace::MoveLayer(const ActiveLayers& record, unsigned newParent, unsigned anchor, eInsertMode mode) {
    rwDocument();
    if (!m_document)
        return;
    ActiveLayers normalized = record;
    m_document->NormalizeActiveLayers(normalized, newParent);
    if (newParent != 0 && !m_document->Get<LayerGroup>(newParent)) {
        qCritical("NewParentId(%u) isn't LayerGroup\n", newParent);
        return;
    }
    bool first = true;
    for (unsigned id : normalized.ids) {
        if (newParent != 0 && isInside(newParent, id))
            continue; // the new parent itself
        LayerGroup* from = rwGetParentGroup(rwDocument(), id, -4);
        if (!from) {
            qCritical("Can't find parent group for LayerId(%u)\n", id);
            continue;
        }
        const Layer::ptr_t moved = from->UnlinkChild(id);
        rwGroup(newParent)->AddChild(moved, anchor, first ? mode : InsertAfter);
        anchor = id;
        first = false;
    }
    SendWorkSpaceChanges(WS_LayerTree | WS_LayerContent);
}

void WorkSpace::activateAfterRemoval(unsigned nextActive) {
    if (nextActive == 0)
        nextActive = m_document->Root()->GetChildren().empty() ? 0 : m_document->Root()->GetChildren().front()->Id();
    if (nextActive)
        m_activeLayers.SetSingleActiveLayer(nextActive);
    else
        m_activeLayers.Clear();
    const Layer* layer = nextActive ? m_document->GetLayer(nextActive).get() : nullptr;
    SendWorkSpaceChanges(WS_LayerTree | WS_LayerContent | WS_ActiveLayer | WS_ActiveLayerProperties
                         | eWorkSpaceChanges::fromInt(unsigned(m_sceneGraph->SetActiveLayer(layer, 0))));
}

void WorkSpace::RemoveLayer(unsigned id, bool withContents) {
    rwDocument();
    if (!m_document)
        return;
    const LayerGroup* parentBefore = m_document->GetParentGroup(id).get();
    if (!parentBefore) {
        qCritical("Can't find parent group for LayerId(%u)\n", id);
        return;
    }
    const unsigned parentId = parentBefore->Id();
    const LayerGroup::Children& siblings = parentBefore->GetChildren();
    std::size_t index = 0;
    while (index < siblings.size() && siblings[index]->Id() != id)
        ++index;
    unsigned placeAnchor = 0;
    eInsertMode placeMode = InsertBefore;
    unsigned nextActive = parentId;
    if (index + 1 < siblings.size()) {
        placeAnchor = nextActive = siblings[index + 1]->Id();
    } else if (index > 0) {
        placeAnchor = nextActive = siblings[index - 1]->Id();
        placeMode = InsertAfter;
    }
    const bool wasActive = m_activeLayers.ExistLayer(id);

    LayerGroup* parent = rwGetParentGroup(rwDocument(), id, -4);
    Layer::ptr_t removed = parent->UnlinkChild(id);
    if (!withContents && removed && removed->LayerType() == eLayerType::Group) {
        auto* group = qobject_cast<LayerGroup*>(removed.rw());
        for (const Layer::ptr_t& child : group->GetChildren()) {
            parent->AddChild(child, placeAnchor, placeMode);
            placeAnchor = child->Id();
            placeMode = InsertAfter;
        }
        group->rwChildren().clear();
    }
    if (!wasActive) {
        SendWorkSpaceChanges(WS_LayerTree | WS_LayerContent);
        return;
    }
    activateAfterRemoval(nextActive);
}

void WorkSpace::RemoveLayer(const ActiveLayers& record) {
    rwDocument();
    if (!m_document)
        return;
    ActiveLayers normalized = record;
    m_document->NormalizeActiveLayers(normalized, 0);
    unsigned nextActive = 0;
    if (!normalized.ids.empty() && m_document->GetLayer(normalized.ids.front())) {
        const unsigned a = normalized.ids.front();
        const LayerGroup* parent = m_document->GetParentGroup(a).get();
        const LayerGroup::Children& siblings = parent->GetChildren();
        std::size_t index = 0;
        while (index < siblings.size() && siblings[index]->Id() != a)
            ++index;
        nextActive = parent->Id();
        bool found = false;
        for (std::size_t i = index + 1; i < siblings.size() && !found; ++i)
            if (!normalized.ExistLayer(siblings[i]->Id()))
                nextActive = siblings[i]->Id(), found = true;
        for (std::size_t i = index; i-- > 0 && !found;)
            if (!normalized.ExistLayer(siblings[i]->Id()))
                nextActive = siblings[i]->Id(), found = true;
    }
    for (unsigned id : normalized.ids) {
        LayerGroup* parent = rwGetParentGroup(rwDocument(), id, -4);
        if (!parent) {
            qCritical("Can't find parent group for LayerId(%u)\n", id);
            continue;
        }
        parent->UnlinkChild(id);
    }
    activateAfterRemoval(nextActive);
}

void WorkSpace::SetLayerName(unsigned id, const QString& name) {
    Layer* layer = rwGetLayer(rwDocument(), id, 1);
    if (!layer)
        return;
    layer->SetName(name);
    SendWorkSpaceChanges(
        eWorkSpaceChanges::fromInt(id == singleActiveLayer() ? WS_ActiveLayerProperties : WS_LayerContent));
}

void WorkSpace::SetMaskActivated(int value) {
    const unsigned id = singleActiveLayer();
    if (id == 0 || unsigned(value) == m_activeLayers.maskActive)
        return;
    if (value != 0 && (!m_document || !m_document->GetLayer(id) || !m_document->GetLayer(id)->Mask()))
        return;
    m_activeLayers.maskActive = unsigned(value);
    unsigned flags = WS_DeliverNow | WS_ActiveLayer | WS_ActiveLayerProperties;
    const DataStorage::ChannelSet working = m_sceneGraph->WorkingChannels();
    DataStorage::ChannelSet target;
    bool retarget = false;
    if (working.count() == 1) {
        const DataStorage::Channel only = working.first();
        retarget = value != 0 ? only == DataStorage::Channel::Alpha || only == DataStorage::Channel::Selection
                              : only == DataStorage::Channel::Mask;
        if (retarget && m_document)
            target = m_document->ChannelSet();
    } else if (working.count() > 1 && value != 0) {
        retarget = true;
        target = DataStorage::ChannelSet{DataStorage::Channel::Mask};
    }
    if (retarget) {
        m_sceneGraph->SetWorkingChannels(target);
        showWorkingChannels();
        flags |= WS_WorkingChannels;
    }
    SendWorkSpaceChanges(eWorkSpaceChanges::fromInt(flags));
}

void WorkSpace::showWorkingChannels() {
    if (m_views)
        m_views->SetVisibleChannels(m_sceneGraph->WorkingChannels());
}

void WorkSpace::SetLayerCommonVisible(unsigned id, bool visible) {
    Layer* layer = rwGetLayer(rwDocument(), id, 0);
    if (!layer)
        return;
    const unsigned active = singleActiveLayer();
    layer->SetCommonVisible(visible);
    unsigned flags = WS_LayerContent;
    if (id == active) {
        flags = WS_ActiveLayer;
    } else if (active) {
        const bool containsActive = layer->LayerType() == eLayerType::Group && isInside(active, id);
        // An active group is shown or hidden as against the document that the transaction began with.
        const DocumentData::ptr_t& begun = m_history.TransactionDocument();
        const auto* groupBefore = begun ? begun->Get<LayerGroup>(active).get() : nullptr;
        const auto* groupNow = m_document->Get<LayerGroup>(active).get();
        if (containsActive || (groupNow && groupBefore && groupNow->IsVisible() != groupBefore->IsVisible()))
            flags = WS_LayerContent | WS_ActiveLayer;
    }
    m_sceneGraph->InvalidateLayerEffects(id, -1, layer->BlendChannels());
    SendWorkSpaceChanges(eWorkSpaceChanges::fromInt(flags));
}

void WorkSpace::SetLayerCommonVisible(const ActiveLayers& record, bool visible) {
    if (record.ids.empty())
        return;
    if (record.ids.size() == 1) {
        if (record.ids.front() != 0)
            SetLayerCommonVisible(record.ids.front(), visible);
        return;
    }
    rwDocument();
    for (unsigned id : record.ids) {
        const Layer::ptr_t& current = m_document->GetLayer(id);
        if (!current || current->State().testFlag(eLayerState::Visible) == visible)
            continue;
        Layer* layer = rwGetLayer(rwDocument(), id, 0);
        layer->SetCommonVisible(visible);
        m_sceneGraph->InvalidateLayerEffects(id, -1, layer->BlendChannels());
    }
    SendWorkSpaceChanges(WS_LayerContent);
}

void WorkSpace::SetLayerLocks(unsigned id, LayerLocks locks) {
    Layer* layer = rwGetLayer(rwDocument(), id, 1);
    if (!layer)
        return;
    const LayerLocks old = layer->Locks();
    layer->SetLayerLocks(locks);
    const unsigned active = singleActiveLayer();
    unsigned flags = WS_LayerContent;
    if (id == active)
        flags = WS_ActiveLayerProperties;
    else if ((old.testFlag(eLayerLocks::All) && active) || locks.testFlag(eLayerLocks::All))
        flags = (active && layer->LayerType() == eLayerType::Group && isInside(active, id))
                    ? (WS_LayerContent | WS_ActiveLayerProperties)
                    : WS_LayerContent;
    SendWorkSpaceChanges(eWorkSpaceChanges::fromInt(flags));
}

void WorkSpace::SetLayerMaskLinked(unsigned id, bool linked) {
    Layer* layer = rwGetLayer(rwDocument(), id, 1);
    if (!layer)
        return;
    layer->SetMaskLinked(linked);
    SendWorkSpaceChanges(
        eWorkSpaceChanges::fromInt(id == singleActiveLayer() ? WS_ActiveLayerProperties : WS_LayerContent));
}

} // namespace Nirax::Document
