// The workspace's moves through its undo history.
#include "document/WorkSpace.h"
#include "document/WorkSpaceViews.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace Nirax::Document {

eWorkSpaceChanges WorkSpace::rulerChanges(const DocumentData* before, const DocumentData* after) {
    eWorkSpaceChanges flags;
    if (!before || !after)
        return flags;
    const DPoint a = after->MetaData_GetDPI(), b = before->MetaData_GetDPI();
    if (std::abs(a.x - b.x) > 0.000001 || std::abs(a.y - b.y) > 0.000001)
        flags |= WS_Resolution;
    if (after->MetaData_GetSection("/NIRAX").get() != before->MetaData_GetSection("/NIRAX").get())
        flags |= WS_Guidelines;
    return flags;
}

bool WorkSpace::CanUndo() const {
    int group = 0, position = 0;
    return m_history.GetUndoPosition(group, position);
}

bool WorkSpace::CanRedo() const {
    int group = 0, position = 0;
    return m_history.GetRedoPosition(group, position);
}

void WorkSpace::stepHistory(bool (UndoRedoTree::*findStop)(int&, int&) const) {
    EmitWorkSpaceBusy(true, BusyCommand);
    int group = 0, position = 0;
    if ((m_history.*findStop)(group, position) && m_history.SetPosition(group, position, true))
        UseUndoPosition();
    else
        SendWorkSpaceChanges(WS_LayerTree | WS_History);
    EmitWorkSpaceBusy(false, BusyNone);
}

void WorkSpace::Undo() {
    stepHistory(&UndoRedoTree::GetUndoPosition);
}

void WorkSpace::Redo() {
    stepHistory(&UndoRedoTree::GetRedoPosition);
}

void WorkSpace::SetUndoPosition(int group, int index) {
    if (m_history.SetPosition(group, index, true))
        UseUndoPosition();
    else
        SendWorkSpaceChanges(WS_History);
}

void WorkSpace::FlipUndoRedoState() {
    // With nothing to flip to, the state stays and is announced as a move to itself.
    m_history.FlipState();
    UseUndoPosition();
}

void WorkSpace::UseUndoPosition() {
    const DocumentData::ptr_t& target = m_history.ActualDocument();
    unsigned flags = WS_Everything | WS_History;
    if (!(target == m_document)) {
        flags |= unsigned(rulerChanges(m_document.get(), target.get()));
        const unsigned oldWord = m_activeLayers.maskActive;
        m_document = target;
        m_activeLayers = m_document ? m_document->GetActiveLayers() : ActiveLayers();
        m_activeSelection = m_document ? m_document->ActiveSelection() : 0;
        m_previousSelection = 0;
        if (oldWord == m_activeLayers.maskActive) {
            flags |= WS_LayerTree;
        } else {
            // The state edits the mask, or no longer does: the working channels follow.
            const bool single = m_activeLayers.ids.size() == 1;
            const DataStorage::ChannelSet working =
                m_activeLayers.maskActive && single ? DataStorage::ChannelSet{DataStorage::Channel::Mask}
                : m_sceneGraph->WorkingChannels().count() == 1 && m_document ? m_document->ChannelSet()
                                                                             : DataStorage::ChannelSet();
            if (single && m_activeLayers.ids.front() != 0 && m_document)
                m_sceneGraph->SetActiveLayer(m_document->GetLayer(m_activeLayers.ids.front()).get(),
                                             int(m_activeLayers.maskActive));
            m_sceneGraph->SetWorkingChannels(working);
            showWorkingChannels();
            flags |= WS_LayerTree | WS_WorkingChannels | WS_ActiveLayer | WS_ActiveLayerProperties;
        }
    }
    // A state without its picture gets one once it is composited (at once when it is the one composited).
    requestDocumentThumbnail(m_document.get(), (flags & WS_LayerTree) != 0);
    SendWorkSpaceChanges(eWorkSpaceChanges::fromInt(flags));
}

void WorkSpace::UndoDelete(int first, int last) {
    m_history.Delete(first, last);
    UseUndoPosition();
}

void WorkSpace::PurgeUndoRedo() {
    if (!m_history.CanPurge())
        return;
    m_history.Purge();
    SendWorkSpaceChanges(WS_History);
}

int WorkSpace::CreateIsolationGroup(const QString& text, const QString& info, const char* key,
                                    UndoRedo::eIsolationSyncMode mode) {
    const int id = m_history.CreateIsolationGroup(text, info, key, mode);
    SendWorkSpaceChanges(WS_History);
    return id;
}

void WorkSpace::CollapseIsolationGroup(int group) {
    m_history.CollapseIsolationGroup(group);
    SendWorkSpaceChanges(WS_History);
}

bool WorkSpace::CreateSnapshot(const QString& name, bool autoSave) {
    EmitWorkSpaceBusy(true, BusyLongOperation);
    const bool made = m_history.CreateSnapshot(name, autoSave);
    EmitWorkSpaceBusy(false, BusyNone);
    if (made) {
        // The checkpoint is a state of its own, with its creation date: the workspace edits it from now on.
        m_document = m_history.ActualDocument();
        m_savedDocument.clear();
        SendWorkSpaceChanges(WS_History | WS_DocumentObject);
    }
    return made;
}

void WorkSpace::GetSnapshots(snapshots_t& snapshots, bool skipInTransaction) {
    m_history.GetSnapshots(snapshots, skipInTransaction);
    if (snapshots.list.empty())
        return;
    const std::size_t last = snapshots.list.size() - 1;
    const std::size_t index = snapshots.active < 0 ? last : std::min(std::size_t(snapshots.active), last);
    // The state saved carries the view state, written into the shared state itself as a commit writes it.
    auto* document = const_cast<DocumentData*>(snapshots.list[index].document.get());
    if (!document)
        return;
    if (!(document->GetActiveLayers() == m_activeLayers))
        document->rwActiveLayers() = m_activeLayers;
    if (document->ActiveSelection() != m_activeSelection)
        document->SetActiveSelection(m_activeSelection);
    requestDocumentThumbnail(document, false);
}

void WorkSpace::requestDocumentThumbnail(const DocumentData* document, bool afterRebuild) {
    if (!document || !IsGenerateThumbnail() || !document->GetThumbnailTag(eThumbnailType::Content, 0).isEmpty())
        return;
    m_sceneGraph->AddThumbnailInfo(eThumbnailType::Content, document, 0);
    // A valid composite is the picture already, and no validation would follow to take the request.
    if (!afterRebuild && m_sceneGraph->State() == Detail::cSceneGraph::eState::Valid) {
        GenerateThumbnails(m_document.get());
        return;
    }
    m_deferred |= DeferThumbnails;
    if (!afterRebuild)
        m_sceneGraph->Validate();
}

QString WorkSpace::GetThumbnailTag(eThumbnailType type, unsigned id) const {
    return m_document ? m_document->GetThumbnailTag(type, id) : QString();
}

bool WorkSpace::GetThumbnail(eThumbnailType type, unsigned id, QImage& image, int size) const {
    if (!m_document) {
        image = QImage();
        return false;
    }
    return m_document->GetThumbnail(type, id, image, size);
}

void WorkSpace::UpdateThumbnail(eThumbnailType type, unsigned id, const QImage& image, const QString& tag) const {
    if (m_document)
        m_document->UpdateThumbnail(type, id, image, tag);
}

bool WorkSpace::RenameSnapshot(const QString& name) {
    if (!m_history.RenameSnapshot(name))
        return false;
    m_savedDocument.clear();
    SendWorkSpaceChanges(WS_DocumentObject | WS_DeliverNow);
    return true;
}

} // namespace Nirax::Document

namespace Nirax::Document {

namespace {

QString keyOf(const UndoRedo::DataHolder& entry) {
    return UndoRedo::DataHolder::ParseInfoText(entry.text, false);
}

/// The group's entry at `index`, or null outside its list.
const UndoRedo::DataHolder* entryAt(const UndoRedo* group, int index) {
    return group && index >= 0 && index < int(group->entries.size()) ? &group->entries[std::size_t(index)] : nullptr;
}

} // namespace

void WorkSpace::EndIsolationGroup(int group, bool accept) {
    const UndoRedo* found = m_history.FindGroup(group);
    const UndoRedo::eIsolationSyncMode mode = found ? found->syncMode : UndoRedo::IsolationKeep;
    const bool inTransaction = IsInTransaction();
    if (inTransaction) {
        const DocumentData::ptr_t kept = m_document;
        m_history.Rollback(m_document);
        if (!(kept == m_document)) {
            m_pending |= eWorkSpaceChanges(WS_LayerTree | WS_Everything | WS_History | WS_Restored);
            if (m_views) {
                // Listeners hear them with the delivery below, which acts on the flags sent only: the window takes
                // the rolled-back state's resolution and guides now.
                const eWorkSpaceChanges rulers = rulerChanges(kept.get(), m_document.get());
                m_pending |= rulers;
                SendWorkSpaceChanges(rulers);
            }
            m_activeLayers = m_document ? m_document->GetActiveLayers() : ActiveLayers();
            m_activeSelection = m_document ? m_document->ActiveSelection() : 0;
            m_previousSelection = 0;
        }
    }
    m_history.EndIsolationGroup(group, accept);
    if (mode == UndoRedo::IsolationSync)
        m_savedDocument = m_history.ActualDocument().get();
    UseUndoPosition();
    if (inTransaction)
        popBusy();
}

QString WorkSpace::NextSnapshotName() const {
    int largest = 0;
    if (const UndoRedo* group = m_history.ActiveGroup())
        for (const UndoRedo::DataHolder& entry : group->entries) {
            if (entry.type != UndoRedo::Checkpoint)
                continue;
            const qsizetype space = entry.text.lastIndexOf(u' ');
            bool ok = false;
            const int number = space < 0 ? 0 : entry.text.mid(space + 1).toInt(&ok);
            if (ok)
                largest = std::max(largest, number);
        }
    return QCoreApplication::translate("Document", "Checkpoint %1").arg(largest + 1);
}

bool WorkSpace::SmartRestoreDocumentState(const QString& key, unsigned id, const void* userData, StateTest test,
                                          eWorkSpaceChanges changes) {
    const UndoRedo* group = m_history.ActiveGroup(m_history.CurrentSlot());
    if (key.isEmpty() || !group || !test)
        return false;
    const auto matches = [&](const DocumentData::ptr_t& document) { return test(document, id, userData) == 1; };
    const int p = group->position;
    const bool inRoot = group->id == 0 && p >= 0;
    const UndoRedo* other = m_history.CanFlipState() ? m_history.ActiveGroup(1 - m_history.CurrentSlot()) : nullptr;
    const UndoRedo::DataHolder* otherEntry = other && other->id == 0 ? entryAt(other, other->position) : nullptr;
    const auto moved = [&](auto&& move) {
        SendWorkSpaceChanges(changes | WS_SmartRestored);
        move();
        return true;
    };
    const auto flip = [this] {
        m_history.FlipState();
        UseUndoPosition();
    };

    const UndoRedo::DataHolder* current = inRoot ? entryAt(group, p) : nullptr;
    if (current && p == int(group->entries.size()) - 1 && keyOf(*current) == key
        && test(current->document, id, userData) == 0) {
        if (otherEntry && matches(otherEntry->document))
            return moved(flip);
        // Switched back within a run of the same switch: the step before this one already shows the state asked
        // for. A step of another command before it is no such state, and the group's first document never is.
        const UndoRedo::DataHolder* previous = entryAt(group, p - 1);
        if (previous && keyOf(*previous) == key && matches(previous->document))
            return moved([this] { Undo(); });
    }
    if (current && matches(current->document))
        return true;
    if (otherEntry && other->position == int(other->entries.size()) - 1 && keyOf(*otherEntry) == key
        && matches(otherEntry->document))
        return moved(flip);
    if (const UndoRedo::DataHolder* next = inRoot ? entryAt(group, p + 1) : nullptr;
        next && keyOf(*next) == key && matches(next->document))
        return moved([this] { Redo(); });
    return false;
}

} // namespace Nirax::Document
