// Composites the document of one workspace into the pyramids that the image window shows: a tree of layer nodes
// built from the document, a composite cache with one level per pyramid level, the composite pyramid itself, and
// pyramids of the active selection and of one extra channel. Invalidations mark areas dirty and ask for one deferred
// validation per turn of the event loop; a validation runs the dirty pass on the GUI thread and composites the dirty
// areas there or as a job of its own work thread, the visible part first. The workspace owns it; everything but the
// job runs on the GUI thread.
#pragma once

#include "base/WorkJobContext.h"
#include "datastorage/pyramids/DataPyramid.h"
#include "document/DocumentData.h"
#include "document/SceneNodes.h"

#include <QObject>
#include <QPointer>

#include <atomic>
#include <vector>

namespace Nirax::Document {

class LayerGroup;
class RasterLayer;
class Selection;

/// What the scene graph needs of the image window's viewport: the zoom, and the part of the image in view in
/// full-resolution image coordinates, clipped to the image. The window's side adapts its viewport to this.
class SceneViewport {
public:
    virtual ~SceneViewport() = default;
    virtual double ImageZoom() const = 0;
    virtual DRect ImageViewRect() const = 0;
};

namespace Detail {

class cSceneGraph : public QObject, public WorkJobContext {
    Q_OBJECT

public:
    enum eSGBuldMode : int { Rebuild = 1, Recheck = 2, Restore = 4, ForgetRoot = 8 };
    enum class eSGDrawMode : int { Composite = 1, LayerChannel = 2, Selection = 3 };
    /// How the viewport draws the extra channel; the last two draw it instead of the composite.
    enum class eDrawExtraMode : int { Over0 = 0, Over1 = 1, Over2 = 2, Over3 = 3, Instead4 = 4, Instead5 = 5 };
    enum class eState : int { Nothing = 0, NoNodes = 1, NodesBuilt = 2, NeedsValidation = 3, Valid = 4 };
    /// Flags returned to the workspace.
    enum eChanges : int { WorkingChannelsChanged = 4, SelectionPresenceChanged = 8 };
    /// Values of the stop flag of the build.
    enum eAbort : int { Disabled = 1, Restart = 2 };

    struct sThumbnailInfo {
        eThumbnailType type = eThumbnailType::Content;
        QPointer<const DocumentData> document;
        unsigned id = 0;
        QString tag;
    };

    cSceneGraph();
    ~cSceneGraph() override;
    /// Ends the deferred validations and the job, as the destructor does: for an owner that must stop other work
    /// first, which delivers events while it waits.
    void StopWork();

    /// Returns eChanges flags.
    int BuildTree(const DocumentData::ptr_t& document, unsigned selectionId, const ActiveLayers& activeLayers,
                  int mode);
    int InitCaches(const DataStorage::PixelFormat& format, const ISize& size, const DataStorage::ProfilePtr& profile,
                   std::vector<SmartPtr<cBaseNodeSG>>* old);
    void Clear();
    void ResetDocument() { builtRoot = nullptr; }
    void UpdateInitLayerPtr();
    void UpdateLayersPtr(unsigned id, const Layer* layer, bool changed, const DocumentData::ptr_t& document,
                         int thumbnailKind);
    void UpdateSelectionPtr(unsigned id, const Selection* selection, bool changed, const DocumentData::ptr_t& document,
                            int thumbnailKind);

    int SetActiveLayer(const Layer* layer, int maskActivated);
    int SetActiveSelection(const Selection* selection);
    bool SetWorkingChannels(const DataStorage::ChannelSet& channels);
    eDrawExtraMode DrawExtraMode() const;
    eDrawExtraMode DrawExtraMode_Alpha() const { return alphaDrawMode; }
    eDrawExtraMode DrawExtraMode_Mask() const { return maskDrawMode; }
    eDrawExtraMode DrawExtraMode_Selection() const { return selectionDrawMode; }
    eSGDrawMode DrawMode() const { return drawMode; }
    bool SetDrawExtraMode_Alpha(eDrawExtraMode mode);
    bool SetDrawExtraMode_Mask(eDrawExtraMode mode);
    bool SetDrawExtraMode_Selection(eDrawExtraMode mode);
    void SetProfile(const DataStorage::ProfilePtr& profile);
    void SetImageViewport(SceneViewport* viewport) { imageViewport = viewport; }
    void SetNavigatorViewport(SceneViewport* viewport) { navigatorViewport = viewport; }
    SceneViewport* NavigatorViewport() const { return navigatorViewport; }

    void InvalidateLayer(unsigned id, const DataStorage::ChannelSet& channels);
    void InvalidateLayer(unsigned id, const DataStorage::ChannelSet& channels, const IRect& rect);
    void InvalidateLayer(unsigned id, const DataStorage::ChannelSet& channels, const IRegion& region);
    void InvalidateLayerEffects(unsigned id, int effectIndex, const DataStorage::ChannelSet& channels);
    void InvalidateSelection(unsigned id);
    void InvalidateSelection(unsigned id, const IRect& rect);
    void InvalidateSelection(unsigned id, const IRegion& region);

    cBaseNodeSG* LayerNode(unsigned id) const;
    bool FindLayerNode(unsigned id, std::vector<SmartPtr<cBaseNodeSG>>*& list, int& index);
    int ChangeNodeLayerToRasterLayer(unsigned id, const RasterLayer* layer);
    void PlaceVirtualLayer(unsigned id, const RasterLayer* layer);
    void ClearVirtualLayer(const RasterLayer* layer);

    void AddThumbnailInfo(eThumbnailType type, const DocumentData* document, unsigned id);
    void GenLayersThumbnail(const DocumentData* document, unsigned id, int thumbnailKind);
    void GenOthersThumbnail(eThumbnailType type, const DocumentData* document, unsigned id);
    /// Asks for the thumbnail of a layer (the document's for a group) and for its mask's; with onlyMissing, only for
    /// those that it has none of.
    void GenLayerThumbnails(const DocumentData* document, const Layer& layer, bool onlyMissing);

    void SendSignalToGUI(int code, const void* userData);
    void SetEnableJobContext(bool enable) override;

    eState State() const { return state; }
    const DataStorage::ChannelSet& WorkingChannels() const { return workingChannels; }
    const DataStorage::PyramidPP& CompositeCache() const { return compositeCache; }
    /// The selection that the selection pyramid shows; null when none is active or it is gone.
    const Selection* ActiveSelectionObject() const { return activeSelection.data(); }
    const std::vector<SmartPtr<cBaseNodeSG>>& Nodes() const { return nodes; }

    DataStorage::DataPyramid compositePyramid;
    DataStorage::DataPyramid navigatorPyramid; // never filled
    DataStorage::DataPyramid selectionPyramid;
    DataStorage::DataPyramid extraPyramid;
    bool generateThumbnails = true;
    std::vector<sThumbnailInfo> thumbnailRequests;

signals:
    void DeferredValidate();
    void Validated(const Nirax::Document::DocumentData* forDoc);

public slots:
    void Validate(bool async);
    void Validate() { Validate(true); }
    void ViewportZoomed(double imageZoom);
    void ViewportPanned();
    virtual void SignalFromWorkThread(int code, const void* userData);

protected:
    void DoFillJobData(const void* data) override;
    bool PrepareJobData() override;
    void EvalJob() override;

private:
    void emitDeferredValidate();
    /// Restarts a running job after its first stage, or has it repeated; false when no job is running.
    bool restartRunningJob();
    bool isCompatiblePyramid() const;
    bool internalSetWorkingChannels(const DataStorage::ChannelSet& requested);
    void PrepareExtraPyramid();
    /// Falls back to every channel of the composite, as when the shown layer or selection cannot show its own.
    int showCompositeChannels();
    /// Stores the mode and, when the extra channel shows that channel, redraws it whole.
    bool setDrawExtraMode(eDrawExtraMode& stored, eDrawExtraMode mode, eSGDrawMode shownIn,
                          DataStorage::Channel channel);
    int InitSelection(const ISize& size, const Selection* previous);
    void RestoreSelectionDirty(const Selection* previous);
    void refreshSelectionPyramid();
    void refreshExtraPyramid();
    void FillAsyncData();
    void CalcEvalStages();
    int levelForZoom(double zoom) const;
    bool buildStage(int stage, DataStorage::PyramidLevelPP& level);
    void clearComposite();
    void replaceNode(std::vector<SmartPtr<cBaseNodeSG>>& list, int index, const RasterLayer* raster, unsigned parent,
                     bool insertAfter);

    std::vector<SmartPtr<cBaseNodeSG>> nodes; // bottom first
    const LayerGroup* builtRoot = nullptr;
    unsigned activeLayerId = 0;
    QPointer<const Layer> activeLayer;
    DataStorage::ChannelSet workingChannels;
    eSGDrawMode drawMode = eSGDrawMode::Composite;
    QPointer<const DocumentData> document;
    eState state = eState::Nothing;
    bool validatePending = false;
    bool orderChanged = false; // the top-level order changed since the last dirty pass
    DataStorage::PyramidPP compositeCache;
    std::vector<IRect> levelBounds;
    SceneViewport* imageViewport = nullptr;
    SceneViewport* navigatorViewport = nullptr;
    unsigned activeSelectionId = 0;
    QPointer<const Selection> activeSelection;
    IRegion selectionDirty;
    IRect selectionBounds;
    eDrawExtraMode alphaDrawMode = eDrawExtraMode::Instead4;
    eDrawExtraMode maskDrawMode = eDrawExtraMode::Over0;
    eDrawExtraMode selectionDrawMode = eDrawExtraMode::Over1;
    IRegion extraDirty;
    IRect extraBounds;
    bool async = false;
    StopFlag abortFlags{0};
    std::atomic<int> pendingRevalidations{0};
    std::atomic<int> evalStages{-1};
    int evalLevel = 0;
    int forcedLevel = -1;
    IRect visibleRect;
    std::atomic<bool> pastFirstStage{false};
    QPointer<const DocumentData> jobDocument;
    BufferMgr buffers;
};

} // namespace Detail
} // namespace Nirax::Document
