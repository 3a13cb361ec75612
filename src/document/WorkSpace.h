// The editing context of one layered document: the current state and its undo history, transactions that every
// change goes through, the view state kept beside the history, and the change flags gathered and delivered to the
// scene graph and to listeners. Lives on the GUI thread.
#pragma once

#include "base/RefCounted.h"
#include "document/AdjustLayer.h"
#include "document/ArtisticLayer.h"
#include "document/DocumentData.h"
#include "document/RasterLayer.h"
#include "document/SceneGraph.h"
#include "document/TextLayer.h"
#include "document/ThumbnailThread.h"
#include "document/UndoRedoTree.h"

#include <QFlags>
#include <QObject>
#include <QPointer>

#include <array>
#include <functional>
#include <vector>

namespace Nirax::DataView {
class ImageWindow;
}

namespace Nirax::Document {

class Selection;
class WorkSpaceFilter;
class WorkSpaceTool;
class WorkSpaceViews;

enum eBusyMode : int { BusyNone = 0, BusyCommand = 5, BusyLongOperation = 9, BusyPropertyDialog = 18 };

enum eWorkSpaceChange : unsigned {
    WS_LayerTree = 0x1,
    WS_RecheckNodes = 0x2,
    WS_WorkingChannels = 0x4,
    WS_SelectionPresence = 0x8,
    WS_Everything = 0x10,
    WS_LayerContent = 0x20,
    WS_ActiveLayer = 0x40,
    WS_ActiveLayerProperties = 0x80,
    WS_SelectionList = 0x100,
    WS_ActiveSelection = 0x200,
    WS_ActiveSelectionProperties = 0x400,
    WS_History = 0x4000,
    WS_ActiveGroup = 0x8000,
    WS_Restored = 0x10000,
    WS_DocumentObject = 0x20000,
    WS_RemoveFilter = 0x40000,
    WS_SmartRestored = 0x80000,
    WS_DeliverNow = 0x100000,
    WS_LiveUpdate = 0x200000,
    WS_ToolReserved = 0x400000,
    WS_Resolution = 0x800000,
    WS_Guidelines = 0x1000000,
};
Q_DECLARE_FLAGS(eWorkSpaceChanges, eWorkSpaceChange)
Q_DECLARE_OPERATORS_FOR_FLAGS(eWorkSpaceChanges)

class WorkSpace : public QObject, public RefCounted<MultiThreadedLocks> {
    Q_OBJECT

public:
    /// Work the views do once the scene graph reports the document valid.
    enum eDeferredWork : unsigned { DeferDrawMode = 1, DeferSelectionPyramid = 2, DeferThumbnails = 0x10 };

    WorkSpace();
    ~WorkSpace() override;
    /// Exchanges the documents, view state, history, busy stack, scene graph, views, tool and filter, and keeps each
    /// scene graph reporting to, and each of the others pointing at, the workspace that now owns it.
    void swap(WorkSpace& other);

    // Transactions.
    void BeginTransaction(const QString& text, const QString& info, eBusyMode mode);
    void Commit();
    void Rollback();
    bool IsInTransaction() const { return m_history.InTransaction(); }
    eBusyMode BusyMode() const { return m_busy.empty() ? BusyNone : m_busy.back(); }
    void EmitWorkSpaceBusy(bool push, eBusyMode mode);

    // Document access.
    const DocumentData::ptr_t& Document() const { return m_document; }
    const UndoRedoTree& History() const { return m_history; }
    DocumentData::ptr_t& rwDocument();
    /// The writable root group, made exclusive on the way; null without a document.
    LayerGroup* rwGetRoot(DocumentData::ptr_t& doc, int thumbnailKind);
    /// The writable layer, made exclusive on the way and told to the scene graph; null for id 0 or a missing layer.
    Layer* rwGetLayer(DocumentData::ptr_t& doc, unsigned id, int thumbnailKind);
    /// The writable parent group of a layer, made exclusive on the way; null for id 0 or a layer without parent.
    LayerGroup* rwGetParentGroup(DocumentData::ptr_t& doc, unsigned id, int thumbnailKind);
    /// The layer of that id when it is a T; an empty handle otherwise, and without a document.
    template <class T>
    shared_ptr<T> Get(unsigned id) const {
        return m_document ? m_document->Get<T>(id) : shared_ptr<T>();
    }
    /// The same layer made writable as rwGetLayer makes it; null when it is absent or no T.
    template <class T>
    T* rwGet(DocumentData::ptr_t& doc, unsigned id, int thumbnailKind) {
        return doc && doc->Get<T>(id) ? static_cast<T*>(rwGetLayer(doc, id, thumbnailKind)) : nullptr;
    }
    void UpdateLayersPtr(unsigned id, const Layer* layer, bool changed, const DocumentData::ptr_t& doc,
                         int thumbnailKind);
    shared_ptr<MetaDataSection>& MetaData_rwGetSection(const char* name);
    void SetMetaData(const shared_ptr<MetaData>& metadata);
    bool MetaData_DeleteSection(const char* name);

    // View state.
    const ActiveLayers& GetActiveLayers() const { return m_activeLayers; }
    unsigned ActiveSelection() const { return m_activeSelection; }
    unsigned PreviousSelection() const { return m_previousSelection; }
    Detail::cSceneGraph& SceneGraph() const { return *m_sceneGraph; }
    unsigned DeferredWork() const { return m_deferred; }
    /// The change flags that wait for the next delivery.
    eWorkSpaceChanges PendingChanges() const { return m_pending; }
    void ClearDeferredWork(unsigned work) { m_deferred &= ~work; }

    // Installation and changed status.
    void SetDocuments(const snapshots_t& snapshots, const QString& name, bool unchanged);
    /// Makes this a workspace of passing use over the snapshots: unnamed, unchanged, and drawing no thumbnails.
    void SetScratchDocuments(const snapshots_t& snapshots);
    /// The same over one document.
    void SetScratchDocument(const DocumentData::ptr_t& document);
    bool IsChangedStatus() const { return m_savedDocument.isNull() || m_savedDocument.data() != m_document.get(); }
    void ClearChangedStatus(const QString& name);
    const QString& DocumentName() const { return m_documentName; }

    void SendWorkSpaceChanges(eWorkSpaceChanges changes);
    /// How the scene graph rebuilds its tree for the tree flags among `changes`: it rechecks its nodes, restores them
    /// after a restored state, or builds them anew. A live update also forgets the root it was built from, since the
    /// edited document keeps its root object while the tree below changes.
    static int TreeBuildMode(eWorkSpaceChanges changes, bool liveUpdate);

    // The layer tree. Names count per kind: entry 0 of a counter record for groups, entry 1 for every other kind.
    using NameCounters = std::array<int, 7>;
    QString NextLayerName(eLayerType kind) const;
    void FillMaxLayerNameId(NameCounters& counters) const;
    QString NextLayerName(eLayerType kind, NameCounters& counters) const;
    QString LayerDuplicateName(const QString& name) const;
    void SetActiveLayers(const ActiveLayers& record);
    void SetSingleActiveLayer(unsigned id);
    /// Whether the single active layer's mask, not its pixels, is edited (turning on needs a mask); the working
    /// channels follow where they name the other target.
    void SetMaskActivated(int value);
    void ClearRestoreDocumentState();
    /// The new layer's id, 0 when the parent is not a group of the document.
    unsigned internalAddLayer(Layer::ptr_t& layer, bool makeActive, unsigned parent, unsigned anchor, eInsertMode mode);
    void Duplicate(const DocumentData::ptr_t& source, const ActiveLayers& record, IPoint offset);
    /// Refused, with the document unchanged, when the new parent is the layer itself or lies inside it.
    bool MoveLayer(unsigned id, unsigned newParent, unsigned anchor, eInsertMode mode);
    void MoveLayer(const ActiveLayers& record, unsigned newParent, unsigned anchor, eInsertMode mode);
    void RemoveLayer(unsigned id, bool withContents);
    void RemoveLayer(const ActiveLayers& record);
    void SetLayerName(unsigned id, const QString& name);
    void SetLayerCommonVisible(unsigned id, bool visible);
    void SetLayerCommonVisible(const ActiveLayers& record, bool visible);
    void SetLayerLocks(unsigned id, LayerLocks locks);
    void SetLayerMaskLinked(unsigned id, bool linked);

    // Content. Rasterising is refused, with the document unchanged, for a layer whose content is not generated.
    bool RasterizeLayer(const ActiveLayers& record);
    /// Listed: the listed layers into one; otherwise all layers, or the visible ones only.
    void MergeLayer(const ActiveLayers& record, bool mergeListed, bool visibleOnly);
    void SetLayerMask(unsigned id, const ChannelPtr& mask, IPoint maskOffset, bool activate);
    /// The composite at full size, validated now.
    const DataStorage::DataPyramid& SG_DataPyramid();
    void SetGenerateThumbnail(bool enabled) { m_sceneGraph->generateThumbnails = enabled; }
    /// Turns the scene graph's thumbnail requests into jobs of the thumbnail thread.
    void GenerateThumbnails(const DocumentData* forDoc);
    /// The jobs waiting for the thumbnail thread, not counting the one it is making; for tests.
    std::size_t QueuedThumbnailJobs();
    /// Whether no thumbnail job waits or is being made and handed over; for tests.
    bool ThumbnailsIdle();
    bool IsGenerateThumbnail() const { return m_sceneGraph->generateThumbnails; }

    // Masks and blend settings.
    DataStorage::DataChannel* rwLayerMask(unsigned id);
    void ApplyLayerMask(const ActiveLayers& record);
    void SetLayerCombiner(unsigned id, const shared_ptr<LayerCombiner>& combiner);
    void SetLayerBlendChannels(unsigned id, const DataStorage::ChannelSet& channels);
    /// The layer's own copy of its combiner, or of its blend-if filter; null when it has none. Nothing is
    /// invalidated: the caller changes the values and invalidates the layer.
    LayerCombiner* rwLayerCombiner(unsigned id);
    LayerCombinerFilter* rwLayerCombinerFilter(unsigned id);
    /// Blend-if thins the layer's coverage: with a combiner, the layer's alpha is composited again.
    void SetLayerCombinerFilter(unsigned id, const LayerCombinerFilterPtr& filter);
    /// After a change of one effect's values (`index`; -1 the layer itself, -2 all its effects): the layer is
    /// composited again through its blend channels, or through `channels`.
    void InvalidateLayerEffects(unsigned id, int index);
    void InvalidateLayerEffects(unsigned id, int index, const DataStorage::ChannelSet& channels);
    // The forms without channels take the working channels, those without an area the whole layer.
    void InvalidateLayer(unsigned id, bool dirtyBounds);
    void InvalidateLayer(unsigned id, const IRect& rect, bool dirtyBounds);
    void InvalidateLayer(unsigned id, const IRegion& region, bool dirtyBounds);
    void InvalidateLayer(unsigned id, const DataStorage::ChannelSet& channels, const IRect& rect, bool dirtyBounds);
    void InvalidateLayer(unsigned id, const DataStorage::ChannelSet& channels, const IRegion& region, bool dirtyBounds);
    void InvalidateLayer(unsigned id, const DataStorage::ChannelSet& channels, bool dirtyBounds);
    // A layer's content as it stands, shared; an empty handle when the layer is absent or of another kind.
    PlanePtr RasterLayerPlane(unsigned id) const;
    shared_ptr<Adjustment> LayerAdjustment(unsigned id) const;
    ArtisticLayer::DataHolderPtr ArtisticLayerDataHolder(unsigned id) const;
    TextLayer::DataHolderPtr TextLayerDataHolder(unsigned id) const;
    /// The writable content record of an artistic layer; null for any other layer.
    ArtisticLayer::sDataHolder* rwArtisticLayerDataHolder(unsigned id, int thumbnailKind);
    /// The writable plane of a raster layer; null for any other layer.
    DataStorage::PixelPlane* rwRasterLayerPlane(unsigned id, int thumbnailKind);
    /// The writable adjustment of an adjustment layer, and the writable content of a text layer; null otherwise.
    Adjustment* rwLayerAdjustment(unsigned id, int thumbnailKind);
    TextLayer::sDataHolder* rwTextLayerDataHolder(unsigned id, int thumbnailKind);

    // Layer effects. An index naming no effect of the layer is refused, with the document unchanged.
    /// The new effect's index; -1 for an adjustment layer or a type the layer already has.
    int AddLayerEffect(unsigned id, const shared_ptr<LayerEffect>& effect, int index);
    void RemoveLayerEffects(const ActiveLayers& record);
    void MoveLayerEffects(const ActiveLayers& record, int newIndex);
    void SetLayerEffectDisabled(unsigned id, int index, bool disabled);
    void SetLayerAllEffectsDisabled(unsigned id, bool disabled);
    /// Null when the layer has no effect at that index.
    LayerEffect* rwLayerEffect(unsigned id, int index);
    /// A null effect removes the one at the index (a negative index: all of them).
    void ChangeLayerEffect(unsigned id, int index, const shared_ptr<LayerEffect>& effect);
    /// 0 or less is unlimited.
    void SetUndoMaxSize(int size);

    // History moves.
    bool CanUndo() const;
    bool CanRedo() const;
    void Undo();
    void Redo();
    void SetUndoPosition(int group, int index);
    void FlipUndoRedoState();
    /// Takes the history's current state as the document.
    void UseUndoPosition();
    void UndoDelete(int first, int last);
    void PurgeUndoRedo();
    int CreateIsolationGroup(const QString& text, const QString& info, const char* key,
                             UndoRedo::eIsolationSyncMode mode);
    /// Rolls back an open transaction first; a group of the sync mode leaves the document counted as saved.
    void EndIsolationGroup(int group, bool accept);
    void CollapseIsolationGroup(int group);
    bool CreateSnapshot(const QString& name, bool autoSave);
    bool RenameSnapshot(const QString& name);
    QString NextSnapshotName() const;
    /// The checkpoints, the automatic snapshot and the current state (unless it is one of them), the active one
    /// carrying the workspace's active layers and selection; a missing document thumbnail of it is asked for.
    void GetSnapshots(snapshots_t& snapshots, bool skipInTransaction);
    // The current state's stored thumbnails (id 0 with Content: the document's); nothing without a document.
    QString GetThumbnailTag(eThumbnailType type, unsigned id) const;
    bool GetThumbnail(eThumbnailType type, unsigned id, QImage& image, int size) const;
    void UpdateThumbnail(eThumbnailType type, unsigned id, const QImage& image, const QString& tag) const;
    /// The test answers 1 when a state has what is asked, 0 when not, and -1 when it lacks the object.
    using StateTest = int (*)(const DocumentData::ptr_t& document, unsigned id, const void* userData);
    /// Reaches an asked-for state by moving in the history, where a neighbouring state has it: true when the
    /// document now has it, false when the caller must make a new step.
    bool SmartRestoreDocumentState(const QString& key, unsigned id, const void* userData, StateTest test,
                                   eWorkSpaceChanges changes);

    // Selections. Which one is active is view state, changed also outside a transaction.
    QString NextSelectionName() const;
    QString SelectionDuplicateName(const QString& name) const;
    shared_ptr<Selection>& rwGetSelection(DocumentData::ptr_t& doc, unsigned id, int thumbnailKind);
    /// Null when the selection does not exist.
    DataStorage::DataChannel* rwSelectionRaster(unsigned id);
    void SetActiveSelection(unsigned id);
    unsigned AddSelection(shared_ptr<Selection>& selection, bool makeActive, unsigned anchor, eInsertMode mode);
    void RemoveSelection(unsigned id);
    void SetSelectionName(unsigned id, const QString& name);
    void SetSelectionLocked(unsigned id, bool locked);
    void SetSelectionRaster(unsigned id, const ChannelPtr& raster);
    void TranslateSelection(unsigned id, IPoint delta);
    void InvalidateSelection(unsigned id, bool bounds);
    void InvalidateSelection(unsigned id, const IRect& rect, bool bounds);
    void InvalidateSelection(unsigned id, const IRegion& region, bool bounds);
    /// The raster a selection tool paints, of the active (else previous) selection unless it is locked.
    DataStorage::DataChannel* CreateSelectionRaster(Selection*& selection, bool makeActive, bool keepContent);
    void Duplicate(const shared_ptr<Selection>& source, IPoint offset, bool makeActive);

    // What the views draw: the extra channel's look by kind, the pyramids validated first, and a temporary layer
    // shown in place of another while a tool works on it.
    using eDrawExtraMode = Detail::cSceneGraph::eDrawExtraMode;
    eDrawExtraMode DrawExtraMode_Alpha() const { return m_sceneGraph->DrawExtraMode_Alpha(); }
    eDrawExtraMode DrawExtraMode_Mask() const { return m_sceneGraph->DrawExtraMode_Mask(); }
    eDrawExtraMode DrawExtraMode_Selection() const { return m_sceneGraph->DrawExtraMode_Selection(); }
    void SetDrawExtraMode_Alpha(eDrawExtraMode mode);
    void SetDrawExtraMode_Mask(eDrawExtraMode mode);
    void SetDrawExtraMode_Selection(eDrawExtraMode mode);
    const DataStorage::DataPyramid& SG_ExtraPyramid() const;
    const DataStorage::DataPyramid& SG_SelectionPyramid() const;
    /// The composite while colours are edited, else the extra channel's pyramid.
    const DataStorage::DataPyramid& SG_ActivePyramid() const;
    void PlaceVirtualLayer(unsigned id, const RasterLayer* layer) { m_sceneGraph->PlaceVirtualLayer(id, layer); }
    void ClearVirtualLayer(const RasterLayer* layer) { m_sceneGraph->ClearVirtualLayer(layer); }

    // Working channels: what editing acts on.
    const DataStorage::ChannelSet& WorkingChannels() const { return m_sceneGraph->WorkingChannels(); }
    void SetWorkingChannels(const DataStorage::ChannelSet& channels);

    // The views, a filter and a tool. The views are bound from the widget side and told when the workspace goes.
    WorkSpaceViews* Views() const { return m_views; }
    void SetViews(WorkSpaceViews* views) { m_views = views; }
    WorkSpaceFilter* Filter() const;
    WorkSpaceTool* Tool() const;
    /// Installing a filter takes the tool off; either leaves the workspace it was installed in before.
    void SetFilter(const SmartPtr<WorkSpaceFilter>& filter);
    void SetTool(const SmartPtr<WorkSpaceTool>& tool);
    /// The installed filter asks to be taken off: listeners hear 0x40000 once control is back in the event loop,
    /// unless the filter is gone by then.
    void RequestRemove_NIG_Filter();
    /// Puts a filter's (or a tool's) adapter on an image window, or with null takes the window's off; the window's
    /// tool goes off with a filter. Nothing without a window.
    void SetFilterToImageWindow(const WorkSpaceFilter* filter, DataView::ImageWindow* window) const;
    void SetToolToImageWindow(const WorkSpaceTool* tool, DataView::ImageWindow* window) const;
    /// How adapters reach an image window, which only the widget side knows; it sets this once, before any window
    /// shows a workspace.
    struct ImageWindowBinding {
        std::function<void(DataView::ImageWindow* window, const WorkSpaceFilter* filter)> setFilter;
        std::function<void(DataView::ImageWindow* window, const WorkSpaceTool* tool)> setTool;
    };
    static void SetImageWindowBinding(ImageWindowBinding binding);

signals:
    void WorkSpaceBusyChanged();
    void ThumbnailReady(int type, int id);
    void WorkSpaceChanges(int changes);

private slots:
    void EmitRemove_NIG_Filter();
    void SG_Validated(const Nirax::Document::DocumentData* forDoc);
    /// A finished thumbnail, reached through the thread's blocking signal: the slot is named in a SLOT() string.
    void SignalFromThumbnailThread(int code, const void* userData);

private:
    void fatalOutsideTransaction() const;
    /// Takes an object off every image window that shows it.
    void takeOffWindows(const WorkSpaceFilter& filter) const;
    void takeOffWindows(const WorkSpaceTool& tool) const;
    void dirtySelectionBounds(unsigned id, bool bounds) const;
    /// Asks for the document thumbnail of a state that has none: made now from a valid composite of it, else after
    /// the next validation (or the rebuild that follows when the state is about to be composited anew).
    void requestDocumentThumbnail(const DocumentData* document, bool afterRebuild);
    /// Forgets the document, its view state and its history.
    void closeDocument();
    /// Clears the workspace pointer of copied data on the clipboard that names this workspace.
    void forgetClipboard() const;
    void popBusy();
    /// The image window's own flags for a move from one state to another: the resolution, the guides.
    static eWorkSpaceChanges rulerChanges(const DocumentData* before, const DocumentData* after);
    void connectSceneGraph();
    void disconnectSceneGraph();
    unsigned singleActiveLayer() const;
    /// The views show what is edited now: the scene graph's working channels become the visible ones.
    void showWorkingChannels();
    /// Whether the layer exists, takes effects and has every listed index.
    bool effectsValid(unsigned id, const std::vector<int>& indices) const;
    unsigned nodeFlag(unsigned id) const { return m_sceneGraph->LayerNode(id) ? unsigned(WS_RecheckNodes) : 0u; }
    LayerGroup* rwGroup(unsigned id);
    /// True when `id` is `ancestor` or lies inside it.
    bool isInside(unsigned id, unsigned ancestor) const;
    /// Moves the history to the stop that `findStop` names, or says that the history did not move.
    void stepHistory(bool (UndoRedoTree::*findStop)(int&, int&) const);
    /// After layers are removed: makes `nextActive`, or else the topmost layer, the only active one.
    void activateAfterRemoval(unsigned nextActive);
    Detail::ThumbnailThread& thumbnailThread();
    // The source of a requested thumbnail, into `job`: false when no job is to be made (an empty picture may have
    // been stored instead).
    using ThumbnailRequest = Detail::cSceneGraph::sThumbnailInfo;
    bool layerSource(const ThumbnailRequest& request, bool current, Detail::ThumbnailThread::sJob& job);
    bool selectionSource(const ThumbnailRequest& request, bool current, Detail::ThumbnailThread::sJob& job);
    bool documentSource(const ThumbnailRequest& request, bool current, Detail::ThumbnailThread::sJob& job);
    /// Stores a finished picture into the states from the job's on that show the job's outdated picture, or
    /// `borrowed`: an earlier state's picture that the job's state shows in place of its own. One walk over the
    /// group's states in order, nested groups right after their entry: `reached` tells whether it passed the job's
    /// state, and `met` whether it passed the state shown.
    void updateHistoryThumbnails(const UndoRedo& group, const Detail::ThumbnailThread::sJob& job, const QString& fresh,
                                 const QString& borrowed, bool& reached, bool& met) const;
    /// Tells the tool and the filter what changed, each through its mask.
    void deliverToTools(eWorkSpaceChanges changes);
    unsigned activeOrPreviousSelection() const { return m_activeSelection ? m_activeSelection : m_previousSelection; }
    int sceneGraphSelectionFlags();
    // Merging layers.
    struct MergePlacement;
    /// Whether the list holds every layer of the top level, in its order.
    /// Before a merge: the colours become the edited channels again when a layer's channel or the selection was.
    void editColoursForMerge();
    bool listsTopLevel(const ActiveLayers& listed) const;
    void compositeListed(const ActiveLayers& listed, DataStorage::PixelPlane& composite) const;
    /// False when none of the listed layers exists.
    bool placeListedMerge(const ActiveLayers& listed, MergePlacement& place) const;
    /// Merging the whole image, or its visible layers: empties the top level, or takes the hidden layers out of the
    /// visible groups to stand beside the merged layer.
    void placeImageMerge(MergePlacement& place, bool visibleOnly);
    void keepHiddenLayers(MergePlacement& place);
    /// Gives a copied layer, and the layers inside it, new ids and names, moved by `offset`.
    void duplicateLayer(Layer& copy, bool sameDocument, unsigned& nextId, NameCounters& counters, IPoint offset);

    DocumentData::ptr_t m_document;
    // Guarded, so that a state freed and another built at its address never counts as saved or notified.
    QPointer<const DocumentData> m_savedDocument;
    QPointer<const DocumentData> m_notifiedDocument;
    QString m_documentName;
    ActiveLayers m_activeLayers;
    unsigned m_activeSelection = 0;
    unsigned m_previousSelection = 0;
    UndoRedoTree m_history;
    int m_activeGroupId = 0;
    std::vector<eBusyMode> m_busy;
    // The open transaction pushed a busy mode: Commit and Rollback pop only that one.
    bool m_transactionPushed = false;
    eWorkSpaceChanges m_pending;
    unsigned m_deferred = 0;
    int m_undoLimit = 0;
    Detail::cSceneGraph* m_sceneGraph = nullptr;
    QMetaObject::Connection m_validatedConnection;
    WorkSpaceViews* m_views = nullptr;
    SmartPtr<WorkSpaceFilter> m_filter;
    SmartPtr<WorkSpaceTool> m_tool;
    std::unique_ptr<Detail::ThumbnailThread> m_thumbnails;
};

} // namespace Nirax::Document
