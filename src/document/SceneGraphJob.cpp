// The composite job on the work thread, the visible part first, and its signals back to the GUI thread.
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

// ---- the job

void cSceneGraph::SetEnableJobContext(bool enable) {
    abortFlags = enable ? 0 : Disabled;
    WorkJobContext::SetEnableJobContext(enable);
}

void cSceneGraph::DoFillJobData(const void*) {
    FillAsyncData();
    SetEnableJobContext(true);
}

bool cSceneGraph::PrepareJobData() {
    return evalStages != -1;
}

int cSceneGraph::levelForZoom(double zoom) const {
    double scale = zoom;
    return compositeCache.GetLevelForScale(scale);
}

void cSceneGraph::FillAsyncData() {
    jobDocument = document;
    if (forcedLevel >= 0) {
        evalLevel = forcedLevel;
        forcedLevel = -1;
    } else {
        evalLevel = imageViewport ? levelForZoom(imageViewport->ImageZoom()) : 0;
    }
    const ISize size = compositeCache.size();
    const DRect view = imageViewport ? imageViewport->ImageViewRect() : DRect(0, 0, size.width, size.height);
    const double area = view.isEmpty() ? 0 : (view.right - view.left) * (view.bottom - view.top);
    if (area > 0.5 * double(size.width) * double(size.height))
        visibleRect = IRect();
    else
        visibleRect = alignedOutward(IRect(int(std::floor(view.left)), int(std::floor(view.top)),
                                           int(std::ceil(view.right)), int(std::ceil(view.bottom))));
    CalcEvalStages();
}

void cSceneGraph::CalcEvalStages() {
    pastFirstStage = false;
    const bool dirty = evalLevel < compositeCache.levelCount() && !compositeCache.level(evalLevel).dirty().isEmpty();
    evalStages = (dirty ? 1 : 0) + (visibleRect.isEmpty() ? 0 : 1);
}

bool cSceneGraph::buildStage(int stage, PyramidLevelPP& level) {
    ChannelsDirty& levelDirty = level.dirty();
    ChannelsDirty requested = levelDirty;
    IRegion total = requested.TotalDirty();
    requested.Include(level.plane().channelSet(ChannelFilter::ColorAndAuxiliary), total);
    ChannelsDirty done = requested;
    if (!visibleRect.isEmpty()) {
        done.ClipTo(visibleRect);
        IRect expanded = visibleRect;
        const IRect wanted = visibleRect;
        for (const SmartPtr<cBaseNodeSG>& node : nodes)
            node->ExpandEffectSourceBounds(level.index(), wanted, expanded);
        if (!expanded.isEmpty())
            expanded = alignedOutward(expanded & compositeCache.rect());
        requested.ClipTo(expanded);
        total.ClipTo(expanded);
        visibleRect = IRect();
    }
    if (!requested.isEmpty()) {
        IRect& bounds = levelBounds[std::size_t(level.index())];
        if (!bounds.isEmpty()) {
            total.ClipTo(bounds);
            zeroFill(level.plane(), total);
        }
        IRect resultRect;
        for (std::size_t i = 0; i < nodes.size() && abortFlags == 0; ++i)
            nodes[i]->BuildResult(level, requested, i == 0, resultRect, abortFlags, buffers);
        if (abortFlags == 0 && resultRect != bounds) {
            IRegion stale(bounds);
            if (!resultRect.isEmpty())
                stale.Exclude(resultRect);
            if (!stale.isEmpty())
                zeroFill(level.plane(), stale);
            bounds = resultRect;
        }
    }
    if (abortFlags != 0)
        return false;
    levelDirty.Exclude(done);
    SendSignalToGUI(stage, &requested);
    return evalStages != -1;
}

void cSceneGraph::EvalJob() {
    const int index = evalLevel;
    int count = 0;
    if (evalStages >= 1 && index < compositeCache.levelCount()) {
        PyramidLevelPP& level = compositeCache.level(index);
        while (count < evalStages) {
            if (abortFlags != 0)
                break;
            if (!level.dirty().isEmpty() && !buildStage(count + 1, level))
                break;
            if (abortFlags != 0)
                break;
            pastFirstStage = evalStages > 1;
            ++count;
        }
    }
    pastFirstStage = false;
    if (evalStages != -1) {
        if (abortFlags == Disabled) {
            evalStages = -1;
        } else {
            evalStages = count;
            SendSignalToGUI(count, nullptr);
        }
    }
    if (abortFlags != 0)
        pendingRevalidations = 0;
}

void cSceneGraph::SendSignalToGUI(int code, const void* userData) {
    if (async)
        WorkJobContext::SendSignalToGUI(code, userData);
    else
        SignalFromWorkThread(code, userData);
}

void cSceneGraph::SignalFromWorkThread(int code, const void* userData) {
    const int index = evalLevel;
    if (index >= compositeCache.levelCount())
        return;
    const PixelPlane& plane = compositeCache.level(index).plane();
    if (const auto* built = static_cast<const ChannelsDirty*>(userData)) {
        if (isCompatiblePyramid()
            || (!async && !compositePyramid.isEmpty() && compositePyramid.size() == plane.size()
                && compositePyramid.pixelFormat(ChannelFilter::ColorAndAuxiliary)
                       == plane.pixelFormat(ChannelFilter::ColorAndAuxiliary)
                && compositePyramid.profile() == plane.profile())) {
            if (compositePyramid.baseLevel() != index)
                compositePyramid.SetBaseLevel(index, false);
            if (!built->isEmpty())
                compositePyramid.FastUpdate(plane, built->TotalDirty());
        } else {
            compositePyramid = plane;
        }
    }
    if (code != evalStages)
        return;
    if (code == 0 && !compositePyramid.isEmpty()) {
        if (compositePyramid.baseLevel() < index) {
            compositePyramid.SetBaseLevel(index, true);
        } else if (compositePyramid.baseLevel() > index) {
            compositePyramid.SetBaseLevel(index, false);
            compositePyramid.FastUpdate(plane, IRegion(plane.rect()));
        }
    }
    evalStages = -1;
    if (pendingRevalidations != 0) {
        pendingRevalidations = 0;
        state = eState::NeedsValidation;
        emit DeferredValidate();
    } else {
        state = eState::Valid;
        emit Validated(jobDocument.data());
    }
}

void cSceneGraph::ViewportZoomed(double imageZoom) {
    if ((state <= eState::NodesBuilt && compositeCache.levelCount() < 2) || !isCompatiblePyramid())
        return;
    const int level = levelForZoom(imageZoom);
    if (level >= compositePyramid.baseLevel())
        return;
    if (forcedLevel >= 0 && level >= forcedLevel)
        return;
    forcedLevel = level;
    if (restartRunningJob())
        return;
    async = true;
    FillJobData(nullptr);
}

void cSceneGraph::ViewportPanned() {
    if (!pastFirstStage || !imageViewport || evalLevel >= compositeCache.levelCount())
        return;
    const DRect view = imageViewport->ImageViewRect();
    const IRect visible = alignedOutward(IRect(int(std::floor(view.left)), int(std::floor(view.top)),
                                               int(std::ceil(view.right)), int(std::ceil(view.bottom))));
    const ChannelsDirty& dirty = compositeCache.level(evalLevel).dirty();
    IRegion total = dirty.TotalDirty();
    total.ClipTo(visible);
    if (!dirty.isEmpty() && !total.isEmpty() && async && JobInProcessing() && evalStages != -1) {
        abortFlags |= Restart;
        ++pendingRevalidations;
    }
}

} // namespace Nirax::Document::Detail
