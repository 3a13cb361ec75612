#include "document/WorkSpace.h"

#include "datastorage/color/ProfileRegistry.h"
#include "document/DocumentClipboard.h"
#include "document/LayerCombiner.h"
#include "document/ShapesLayer.h"
#include "document/WorkSpaceFilter.h"
#include "document/WorkSpaceViews.h"
#include "platform/Pasteboard.h"

#include <QCoreApplication>

#include <cmath>

namespace Nirax::Document {

namespace {

/// Brings every layer of an installed document in line with its channels, sample type and profile; with a scene
/// graph, asks for the thumbnails that a layer lacks.
void validateLayers(const LayerGroup* group, const DocumentData* document, Detail::cSceneGraph* graph) {
    if (!group)
        return;
    for (const Layer::ptr_t& child : group->GetChildren()) {
        child->InitValidation(document);
        if (graph && child->Id() != 0)
            graph->GenLayerThumbnails(document, *child, true);
        if (const auto* nested = qobject_cast<const LayerGroup*>(child.get()))
            validateLayers(nested, document, graph);
    }
}

/// Gives a loaded state its profile, its metadata record and the validation of its layers and selections. With a
/// scene graph (the state to be shown), every layer, mask, selection and the document itself that has no thumbnail
/// gets one asked for.
void prepareDocument(DocumentData::ptr_t& document, Detail::cSceneGraph* graph) {
    if (!document->Profile())
        if (DataStorage::ProfilePtr profile = DataStorage::DefaultProfile(document->ChannelSet().colorSpace()))
            document.rw()->SetProfile(profile);
    if (!document->GetMetaData())
        document.rw()->SetMetaData(shared_ptr<MetaData>(new MetaData));
    validateLayers(document->Root().get(), document.get(), graph);
    if (graph)
        graph->GenLayerThumbnails(document.get(), *document->Root(), true);
    for (const shared_ptr<Selection>& selection : document->GetSelections()) {
        if (!selection)
            continue;
        selection->InitValidation(document.get());
        if (graph && selection->GetThumbnailTag().isEmpty())
            graph->GenOthersThumbnail(eThumbnailType::Selection, document.get(), selection->Id());
    }
}

/// The state that the history opens with: the last one when it is unnamed or none is chosen.
std::size_t activeSnapshot(const snapshots_t& snapshots) {
    const std::size_t last = snapshots.list.size() - 1;
    if (snapshots.active < 0 || std::size_t(snapshots.active) > last || snapshots.list[last].name.isEmpty())
        return last;
    return std::size_t(snapshots.active);
}

/// Numbers unnamed checkpoints other than the current state after the largest number already used.
void nameCheckpoints(std::vector<SnapshotInfo>& list) {
    int largest = 0;
    for (const SnapshotInfo& info : list) {
        const int space = info.name.lastIndexOf(u' ');
        if (info.name.isEmpty() || space < 0)
            continue;
        bool ok = false;
        const int number = info.name.mid(space + 1).toInt(&ok);
        if (ok)
            largest = std::max(largest, number);
    }
    for (std::size_t i = 0; i + 1 < list.size(); ++i) {
        if (list[i].name.isEmpty())
            list[i].name = QCoreApplication::translate("Document", "Checkpoint %1").arg(++largest);
    }
}

/// The types that signals, slots and variants name, found by these names from then on.
void registerMetaTypes() {
    static const bool registered = [] {
        qRegisterMetaType<IPoint>("Nirax::IPoint");
        qRegisterMetaType<DataStorage::ChannelSet>("Nirax::DataStorage::ChannelSet");
        qRegisterMetaType<MetaData>("Nirax::Document::MetaData");
        qRegisterMetaType<MetaDataSection>("Nirax::Document::MetaDataSection");
        qRegisterMetaType<LayerGroup>("Nirax::Document::LayerGroup");
        qRegisterMetaType<AdjustLayer>("Nirax::Document::AdjustLayer");
        qRegisterMetaType<RasterLayer>("Nirax::Document::RasterLayer");
        qRegisterMetaType<ShapesLayer>("Nirax::Document::ShapesLayer");
        qRegisterMetaType<DocumentData>("Nirax::Document::DocumentData");
        qRegisterMetaType<DocumentData::ptr_t>("Nirax::Document::DocumentData::ptr_t");
        qRegisterMetaType<LayerCombiner>("Nirax::Document::LayerCombiner");
        qRegisterMetaType<const DocumentData*>("const Nirax::Document::DocumentData*");
        return true;
    }();
    Q_UNUSED(registered);
}

} // namespace

WorkSpace::WorkSpace() : m_sceneGraph(new Detail::cSceneGraph) {
    registerMetaTypes();
    connectSceneGraph();
}

WorkSpace::~WorkSpace() {
    if (m_views)
        m_views->WorkSpaceDestroyed(this);
    m_views = nullptr;
    SetFilter(nullptr);
    SetTool(nullptr);
    forgetClipboard();
    // The scene graph stops first and hears nothing more: stopping the thumbnails' job delivers events, and a
    // validation delivered then would wait on a composite job that waits on this thread.
    disconnectSceneGraph();
    m_sceneGraph->StopWork();
    m_thumbnails.reset();
    delete m_sceneGraph;
    m_sceneGraph = nullptr;
}

void WorkSpace::forgetClipboard() const {
    // Copied data stays usable: it holds its own document state, only not the workspace that made it.
    if (!QCoreApplication::instance())
        return;
    if (const auto* data = qobject_cast<const ClipboardMimeData*>(NiraxClipboard()->mimeData()))
        if (data->workspace == this)
            const_cast<ClipboardMimeData*>(data)->workspace = nullptr;
}

void WorkSpace::connectSceneGraph() {
    m_validatedConnection = connect(m_sceneGraph, &Detail::cSceneGraph::Validated, this, &WorkSpace::SG_Validated);
}

void WorkSpace::disconnectSceneGraph() {
    if (m_validatedConnection)
        disconnect(m_validatedConnection);
    m_validatedConnection = {};
}

void WorkSpace::swap(WorkSpace& other) {
    if (this == &other)
        return;
    disconnectSceneGraph();
    other.disconnectSceneGraph();
    std::swap(m_document, other.m_document);
    std::swap(m_savedDocument, other.m_savedDocument);
    std::swap(m_notifiedDocument, other.m_notifiedDocument);
    std::swap(m_documentName, other.m_documentName);
    std::swap(m_activeLayers, other.m_activeLayers);
    std::swap(m_activeSelection, other.m_activeSelection);
    std::swap(m_previousSelection, other.m_previousSelection);
    m_history.swap(other.m_history);
    std::swap(m_activeGroupId, other.m_activeGroupId);
    std::swap(m_busy, other.m_busy);
    std::swap(m_transactionPushed, other.m_transactionPushed);
    std::swap(m_undoLimit, other.m_undoLimit);
    std::swap(m_sceneGraph, other.m_sceneGraph);
    std::swap(m_pending, other.m_pending);
    std::swap(m_deferred, other.m_deferred);
    std::swap(m_views, other.m_views);
    std::swap(m_tool, other.m_tool);
    std::swap(m_filter, other.m_filter);
    connectSceneGraph();
    other.connectSceneGraph();
    // The views, the tool and the filter went along with the scene graph whose pyramids they show.
    for (WorkSpace* workspace : {this, &other}) {
        if (workspace->m_views)
            workspace->m_views->WorkSpaceSwapped(workspace);
        if (workspace->m_tool)
            workspace->m_tool->Installation().workSpace = workspace;
        if (workspace->m_filter)
            workspace->m_filter->Installation().workSpace = workspace;
    }
}

void WorkSpace::fatalOutsideTransaction() const {
    qFatal("Attempt change document outside transaction\n");
}

void WorkSpace::EmitWorkSpaceBusy(bool push, eBusyMode mode) {
    const eBusyMode top = BusyMode();
    if (push) {
        if (mode == BusyNone)
            return;
        m_busy.push_back(mode);
    } else {
        if (m_busy.empty())
            return;
        m_busy.pop_back();
    }
    if (BusyMode() != top)
        emit WorkSpaceBusyChanged();
}

void WorkSpace::popBusy() {
    if (m_transactionPushed)
        EmitWorkSpaceBusy(false, BusyNone);
    m_transactionPushed = false;
}

void WorkSpace::BeginTransaction(const QString& text, const QString& info, eBusyMode mode) {
    m_history.BeginTransaction(UndoRedo::DataHolder(m_document, text, info, UndoRedo::Step));
    m_transactionPushed = mode != BusyNone;
    EmitWorkSpaceBusy(true, mode);
}

void WorkSpace::Commit() {
    m_history.Commit(m_document);
    if (m_document) {
        // The latest entry carries the view state: written into the shared state itself, not into a copy.
        auto* current = const_cast<DocumentData*>(m_document.get());
        if (!(current->GetActiveLayers() == m_activeLayers))
            current->rwActiveLayers() = m_activeLayers;
        if (current->ActiveSelection() != m_activeSelection)
            current->SetActiveSelection(m_activeSelection);
    }
    SendWorkSpaceChanges(WS_History);
    if (m_sceneGraph->State() != Detail::cSceneGraph::eState::Valid)
        m_deferred |= DeferThumbnails;
    else
        GenerateThumbnails(m_document.get());
    popBusy();
}

void WorkSpace::Rollback() {
    const DocumentData::ptr_t kept = m_document;
    m_history.Rollback(m_document);
    if (!(kept == m_document)) {
        m_activeLayers = m_document ? m_document->GetActiveLayers() : ActiveLayers();
        m_activeSelection = m_document ? m_document->ActiveSelection() : 0;
        m_previousSelection = 0;
        SendWorkSpaceChanges(WS_LayerTree | WS_Everything | WS_History | WS_Restored
                             | rulerChanges(kept.get(), m_document.get()));
    }
    popBusy();
}

DocumentData::ptr_t& WorkSpace::rwDocument() {
    if (!IsInTransaction())
        fatalOutsideTransaction();
    return m_document;
}

LayerGroup* WorkSpace::rwGetRoot(DocumentData::ptr_t& doc, int thumbnailKind) {
    if (!doc)
        return nullptr;
    if (thumbnailKind <= 0)
        m_sceneGraph->ResetDocument();
    LayerGroup* root = doc.rw()->rwRoot().rw();
    // Asked for in the exclusive document: a request for the state it was copied from would clear that state's.
    if (thumbnailKind <= 0)
        m_sceneGraph->GenLayersThumbnail(doc.get(), 0, -4);
    return root;
}

Layer* WorkSpace::rwGetLayer(DocumentData::ptr_t& doc, unsigned id, int thumbnailKind) {
    if (!doc || id == 0 || !doc->GetLayer(id))
        return nullptr;
    shared_ptr<LayerGroup>& root = doc.rw()->rwRoot();
    Layer::ptr_t& handle = root.rw()->rwGetChild(id);
    const Layer* before = handle.get();
    Layer* layer = handle.rw();
    m_sceneGraph->UpdateLayersPtr(id, layer, layer != before, doc, thumbnailKind);
    return layer;
}

LayerGroup* WorkSpace::rwGetParentGroup(DocumentData::ptr_t& doc, unsigned id, int thumbnailKind) {
    if (!doc || id == 0 || !doc->GetLayer(id))
        return nullptr;
    const shared_ptr<LayerGroup>& parent = doc->GetParentGroup(id);
    if (!parent)
        return nullptr;
    if (parent.get() == doc->Root().get())
        return rwGetRoot(doc, thumbnailKind);
    return qobject_cast<LayerGroup*>(rwGetLayer(doc, parent->Id(), thumbnailKind));
}

void WorkSpace::UpdateLayersPtr(unsigned id, const Layer* layer, bool changed, const DocumentData::ptr_t& doc,
                                int thumbnailKind) {
    m_sceneGraph->UpdateLayersPtr(id, layer, changed, doc, thumbnailKind);
}

shared_ptr<MetaDataSection>& WorkSpace::MetaData_rwGetSection(const char* name) {
    return rwDocument().rw()->MetaData_rwGetSection(name);
}

void WorkSpace::SetMetaData(const shared_ptr<MetaData>& metadata) {
    rwDocument().rw()->SetMetaData(metadata);
}

bool WorkSpace::MetaData_DeleteSection(const char* name) {
    return rwDocument().rw()->MetaData_DeleteSection(name);
}

void WorkSpace::SetUndoMaxSize(int size) {
    m_undoLimit = size;
    m_history.SetMaxSize(size);
    SendWorkSpaceChanges(WS_History);
}

void WorkSpace::SetScratchDocuments(const snapshots_t& snapshots) {
    SetGenerateThumbnail(false);
    SetDocuments(snapshots, QString(), true);
}

void WorkSpace::SetScratchDocument(const DocumentData::ptr_t& document) {
    snapshots_t snapshots;
    snapshots.list.push_back({document, QString()});
    snapshots.active = 0;
    SetScratchDocuments(snapshots);
}

void WorkSpace::SetDocuments(const snapshots_t& snapshots, const QString& name, bool unchanged) {
    forgetClipboard();
    if (m_thumbnails)
        m_thumbnails->SetEnableJobContext(false); // waits for a running job
    if (m_document)
        closeDocument();
    m_documentName = name;

    snapshots_t prepared = snapshots;
    const std::size_t active = prepared.list.empty() ? 0 : activeSnapshot(prepared);
    for (std::size_t i = 0; i < prepared.list.size(); ++i)
        if (DocumentData::ptr_t& document = prepared.list[i].document)
            prepareDocument(document, i == active && IsGenerateThumbnail() ? m_sceneGraph : nullptr);
    if (!m_sceneGraph->thumbnailRequests.empty()) {
        // A document that has its picture keeps it; its layers' pictures are made once it is composited.
        const DocumentData* shown = prepared.list[active].document.get();
        if (shown && !shown->Root()->Thumbnails(false).empty())
            std::erase_if(m_sceneGraph->thumbnailRequests, [](const Detail::cSceneGraph::sThumbnailInfo& request) {
                return request.type == eThumbnailType::Content && request.id == 0;
            });
        m_deferred |= DeferThumbnails;
    }
    nameCheckpoints(prepared.list);

    m_history.Init(prepared);
    m_document = m_history.ActualDocument();
    m_notifiedDocument = m_document.get();
    m_savedDocument = unchanged ? m_document.get() : nullptr;
    m_activeLayers = m_document ? m_document->GetActiveLayers() : ActiveLayers();
    m_activeSelection = m_document ? m_document->ActiveSelection() : 0;
    m_previousSelection = 0;
    // The window takes the new document's guide lines, and its resolution for the rulers; the history step below
    // gives it the layers' snapping rectangles.
    if (m_views) {
        m_views->GuidelinesChanged();
        m_views->ResolutionChanged();
    }
    SendWorkSpaceChanges(WS_LayerTree | WS_WorkingChannels | WS_Everything | WS_History);
}

void WorkSpace::closeDocument() {
    m_document = DocumentData::ptr_t();
    m_savedDocument.clear();
    m_notifiedDocument.clear();
    m_activeLayers.Clear();
    m_activeSelection = m_previousSelection = 0;
    m_documentName.clear();
    m_history = UndoRedoTree();
    m_history.SetMaxSize(m_undoLimit);
    m_pending = {};
    m_activeGroupId = 0;
    m_sceneGraph->Clear();
    m_sceneGraph->thumbnailRequests.clear();
    m_deferred = 0;
}

void WorkSpace::ClearChangedStatus(const QString& name) {
    if (!IsChangedStatus() && name == m_documentName)
        return;
    m_savedDocument = m_document.get();
    m_notifiedDocument = m_document.get();
    m_documentName = name;
    SendWorkSpaceChanges(WS_DocumentObject | WS_DeliverNow);
}

int WorkSpace::TreeBuildMode(eWorkSpaceChanges changes, bool liveUpdate) {
    using Graph = Detail::cSceneGraph;
    const int mode = (changes & WS_RecheckNodes)    ? Graph::Recheck
                     : (changes & WS_SmartRestored) ? Graph::Restore
                                                    : Graph::Rebuild;
    return liveUpdate ? mode | Graph::ForgetRoot : mode;
}

void WorkSpace::SendWorkSpaceChanges(eWorkSpaceChanges changes) {
    // The image window's business, at once.
    if (m_views && (changes & WS_Resolution))
        m_views->ResolutionChanged();
    if (m_views && (changes & WS_Guidelines))
        m_views->GuidelinesChanged();
    changes &= ~eWorkSpaceChanges(WS_Resolution | WS_Guidelines);
    if (!changes)
        return;
    if (changes & WS_History) {
        // Everything in the view state: each change from a layer's content up to, not including, the history.
        if (changes & WS_Everything)
            changes |= eWorkSpaceChanges::fromInt(unsigned(WS_History) - unsigned(WS_LayerContent));
        changes |= WS_DeliverNow;
        const UndoRedo* group = m_history.ActiveGroup();
        const int groupId = group ? group->id : 0;
        if (groupId != m_activeGroupId) {
            m_activeGroupId = groupId;
            changes |= WS_ActiveGroup;
        }
    }
    if (m_notifiedDocument.data() != m_document.get() || (m_notifiedDocument.isNull() && m_document)) {
        m_notifiedDocument = m_document.get();
        changes |= WS_DocumentObject;
    }
    const eWorkSpaceChanges all = changes | m_pending;
    const auto needsTree = eWorkSpaceChanges(WS_LayerTree | WS_RecheckNodes);
    const auto channels = eWorkSpaceChanges(WS_WorkingChannels | WS_SelectionPresence);

    if (changes & WS_DeliverNow) {
        changes = all;
        m_pending = {};
        if ((changes & needsTree) && m_document) {
            changes |= eWorkSpaceChanges::fromInt(unsigned(
                m_sceneGraph->BuildTree(m_document, m_activeSelection, m_activeLayers, TreeBuildMode(changes, false))));
        }
        if (changes & WS_History)
            m_sceneGraph->UpdateInitLayerPtr();
        if (changes & channels) {
            if (m_sceneGraph->State() != Detail::cSceneGraph::eState::Valid)
                m_deferred |= (changes & WS_WorkingChannels) ? DeferDrawMode : DeferSelectionPyramid;
        }
        // The views first: a tool or filter finds the channels shown and the draw mode already following.
        if (m_views)
            m_views->WorkSpaceChanged(changes.toInt());
        deliverToTools(changes);
        emit WorkSpaceChanges(int(changes.toInt()));
        return;
    }
    m_pending = all;
    if (m_pending & WS_LiveUpdate) {
        if ((m_pending & needsTree) && m_document) {
            m_pending |= eWorkSpaceChanges::fromInt(unsigned(m_sceneGraph->BuildTree(
                m_document, m_activeSelection, m_activeLayers, TreeBuildMode(m_pending, true))));
        }
        if (m_pending & channels) {
            if (m_sceneGraph->State() != Detail::cSceneGraph::eState::Valid)
                m_deferred |= (m_pending & WS_WorkingChannels) ? DeferDrawMode : DeferSelectionPyramid;
            // A live update shows the channels now, as a delivery would.
            if (m_views)
                m_views->ChannelsChanged((m_pending & channels).toInt());
        }
        m_pending &= ~eWorkSpaceChanges(WS_LayerTree | WS_RecheckNodes | WS_SmartRestored | WS_LiveUpdate);
    }
}

void WorkSpace::SG_Validated(const DocumentData* forDoc) {
    // The draw mode and the selection pyramid belong to the image window binding; without one nothing waits on them.
    if (m_views)
        m_views->WorkSpaceValidated();
    else
        m_deferred &= ~unsigned(DeferDrawMode | DeferSelectionPyramid);
    // Requests of an open transaction wait for its commit.
    if (m_deferred & DeferThumbnails)
        GenerateThumbnails(forDoc);
}

} // namespace Nirax::Document
