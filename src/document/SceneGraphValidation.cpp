// The dirty pass on the GUI thread: refreshes the selection and extra pyramids and starts the composite.
#include "document/SceneGraph.h"
#include "document/SceneGraphSupport.h"

#include "datastorage/transfer/PyramidTransfer.h"
#include "datastorage/transfer/Transfer.h"
#include "document/AdjustLayer.h"
#include "document/ArtisticLayer.h"
#include "document/LayerGroup.h"
#include "document/LayerVisitor.h"
#include "document/RasterLayer.h"
#include "document/Selection.h"
#include "document/ShapesLayer.h"
#include "document/TextLayer.h"

#include <QtGlobal>

#include <cmath>

namespace Nirax::Document::Detail {

using namespace DataStorage;

// ---- validation

void cSceneGraph::refreshSelectionPyramid() {
    const Selection* selection = activeSelection.data();
    if (!selection || selectionDirty.isEmpty() || selectionPyramid.isEmpty())
        return;
    if (drawMode == eSGDrawMode::Selection)
        extraDirty |= selectionDirty;
    const IRect previous = selectionBounds;
    IRect bounds = selection->OpacityBounds().translated(selection->Offset());
    if (!bounds.isEmpty())
        bounds = bounds & selectionPyramid.rect();
    selectionBounds = bounds;
    if (!previous.isEmpty()) {
        IRegion gone(previous);
        if (!bounds.isEmpty())
            gone.Exclude(bounds);
        if (!gone.isEmpty()) {
            zeroFill(selectionPyramid, Channel::Selection, gone);
            for (const IRect& rect : gone.rects())
                selectionDirty.Exclude(rect);
        }
    }
    selectionDirty.ClipTo(bounds);
    if (!selectionDirty.isEmpty() && selection->Raster()) {
        if (selection->Offset().x % 64 == 0 && selection->Offset().y % 64 == 0)
            selectionDirty.AlignTo(64, false);
        const PixelPlane raster(*selection->Raster(), Channel::Selection);
        const auto lock = selectionPyramid.lock();
        copy(selectionPyramid, selectionDirty, raster, Channel::Selection, selection->Offset());
    }
    selectionPyramid.NotifyChanges();
    selectionDirty = IRegion();
}

void cSceneGraph::refreshExtraPyramid() {
    if (drawMode == eSGDrawMode::Composite || extraPyramid.isEmpty())
        return;
    const IRect previous = extraBounds;
    const DataChannel* source = nullptr;
    PixelPlane sourcePlane;
    if (drawMode == eSGDrawMode::Selection) {
        if (!extraDirty.isEmpty()) {
            extraBounds = selectionBounds;
            source = selectionPyramid.channelReadOnly(Channel::Selection);
        }
    } else if (cBaseNodeSG* node = LayerNode(activeLayerId)) {
        const bool mask = workingChannels.hasChannel(Channel::Mask);
        PyramidScaledPP& cache = mask ? node->maskCache : node->sourceCache;
        const Channel channel = mask ? Channel::Mask : Channel::Alpha;
        if (!cache.isEmpty()) {
            extraDirty |= cache.level(0).dirty()[channel];
            if (!extraDirty.isEmpty()) {
                extraBounds = mask ? node->maskBounds : node->sourceBounds;
                sourcePlane = cache.level(0).ValidateData(extraDirty, ChannelSet{channel});
                source = sourcePlane.channelReadOnly(channel);
            }
        }
    }
    if (extraDirty.isEmpty())
        return;
    if (!previous.isEmpty()) {
        IRegion gone(previous);
        if (!extraBounds.isEmpty())
            gone.Exclude(extraBounds);
        if (!gone.isEmpty()) {
            zeroFill(extraPyramid, Channel::Alpha, gone);
            for (const IRect& rect : gone.rects())
                extraDirty.Exclude(rect);
        }
    }
    extraDirty.ClipTo(extraBounds);
    if (source && !extraDirty.isEmpty()) {
        extraDirty.AlignTo(64, false);
        const PixelPlane plane(*source, Channel::Alpha);
        const auto lock = extraPyramid.lock();
        copy(extraPyramid, extraDirty, plane, Channel::Alpha, IPoint());
    }
    extraDirty = IRegion();
    extraPyramid.NotifyChanges();
}

void cSceneGraph::Validate(bool wantAsync) {
    if (state < eState::NeedsValidation)
        return;
    validatePending = false;
    const bool compatible = wantAsync && isCompatiblePyramid();
    if (state == eState::Valid) {
        if ((compatible || compositePyramid.baseLevel() == 0) && pendingRevalidations == 0)
            return;
        state = eState::NeedsValidation;
    }
    if (async) {
        if (!compatible && JobInProcessing()) {
            SetEnableJobContext(false);
            pendingRevalidations = 0;
        } else if (compatible && restartRunningJob()) {
            return;
        }
    }
    async = compatible;

    ChannelsDirty dirty;
    if (orderChanged && !compositeCache.isEmpty())
        dirty.Include(compositeCache.level(0).plane().channelSet(ChannelFilter::ColorAndAuxiliary),
                      IRegion(compositeCache.rect()));
    orderChanged = false;
    IRect covered;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        nodes[i]->beneathRect = covered;
        nodes[i]->EvalDirty(dirty, true, i == 0);
        const IRect& next = nodes[i]->coveredRect;
        covered = covered.isEmpty() ? next : next.isEmpty() ? covered : covered | next;
    }
    if (!compositeCache.isEmpty())
        compositeCache.InvalidateData(dirty);
    refreshSelectionPyramid();
    refreshExtraPyramid();

    const eDrawExtraMode extraMode = DrawExtraMode();
    if (!generateThumbnails && drawMode != eSGDrawMode::Composite
        && (extraMode == eDrawExtraMode::Instead4 || extraMode == eDrawExtraMode::Instead5)) {
        pendingRevalidations = 0;
        state = eState::Valid;
        emit Validated(document.data());
        return;
    }
    if (async) {
        FillJobData(nullptr);
        return;
    }
    evalLevel = 0;
    forcedLevel = -1;
    visibleRect = IRect();
    abortFlags = 0;
    jobDocument = document;
    pastFirstStage = false;
    evalStages = !compositeCache.isEmpty() && !compositeCache.level(0).dirty().isEmpty() ? 1 : 0;
    EvalJob();
}

} // namespace Nirax::Document::Detail
