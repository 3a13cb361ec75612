// The scene graph's lifetime, its requests for a deferred validation, and the thumbnail requests it passes on.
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

#include <QCoreApplication>
#include <QEvent>
#include <QtGlobal>

#include <cmath>

namespace Nirax::Document::Detail {

using namespace DataStorage;

cSceneGraph::cSceneGraph() {
    connect(this, &cSceneGraph::DeferredValidate, this, qOverload<>(&cSceneGraph::Validate), Qt::QueuedConnection);
    InitJobContext(this, SLOT(SignalFromWorkThread(int, const void*)), false, QThread::NormalPriority);
}

cSceneGraph::~cSceneGraph() {
    StopWork();
}

void cSceneGraph::StopWork() {
    disconnect(this, nullptr, this, nullptr);
    // A validation asked for already would come while the job ends, and change the nodes that the job still reads:
    // it goes, and the job stops at its next look at the flag. A signal of the job that goes with it lets the job on.
    abortFlags = Disabled;
    QCoreApplication::removePostedEvents(this, QEvent::MetaCall);
    StopJobContext();
}

// ---- requests

void cSceneGraph::emitDeferredValidate() {
    if (validatePending || state < eState::NeedsValidation || pendingRevalidations != 0)
        return;
    if (restartRunningJob())
        return;
    state = eState::NeedsValidation;
    validatePending = true;
    emit DeferredValidate();
}

bool cSceneGraph::restartRunningJob() {
    if (!async || !JobInProcessing() || evalStages == -1)
        return false;
    if (pastFirstStage)
        abortFlags |= Restart;
    ++pendingRevalidations;
    return true;
}

bool cSceneGraph::isCompatiblePyramid() const {
    if (!imageViewport || compositeCache.isEmpty() || compositePyramid.isEmpty())
        return false;
    const PixelPlane& finest = compositeCache.level(0).plane();
    return compositePyramid.size() == finest.size()
           && compositePyramid.pixelFormat(ChannelFilter::ColorAndAuxiliary)
                  == finest.pixelFormat(ChannelFilter::ColorAndAuxiliary)
           && compositePyramid.profile() == finest.profile();
}

// ---- thumbnails

void cSceneGraph::AddThumbnailInfo(eThumbnailType type, const DocumentData* doc, unsigned id) {
    bool hasDocument = false;
    for (const sThumbnailInfo& request : thumbnailRequests) {
        if (request.document != doc)
            continue;
        if (request.type == type && request.id == id)
            return;
        hasDocument = hasDocument || (request.type == eThumbnailType::Content && request.id == 0);
    }
    const auto tag = [doc](eThumbnailType kind, unsigned of) {
        return doc ? doc->GetThumbnailTag(kind, of) : QString();
    };
    if ((type == eThumbnailType::Content || type == eThumbnailType::Mask) && !hasDocument) {
        thumbnailRequests.push_back({eThumbnailType::Content, doc, 0, tag(eThumbnailType::Content, 0)});
        if (id == 0)
            return;
    }
    thumbnailRequests.push_back({type, doc, id, tag(type, id)});
}

void cSceneGraph::GenLayersThumbnail(const DocumentData* doc, unsigned id, int thumbnailKind) {
    if (thumbnailKind > 0 || !generateThumbnails)
        return;
    const int kind = std::abs(thumbnailKind);
    if (!(kind & 3)) {
        AddThumbnailInfo(eThumbnailType::Content, doc, 0);
        return;
    }
    if (kind & 1)
        AddThumbnailInfo(eThumbnailType::Content, doc, id);
    if (kind & 2)
        AddThumbnailInfo(eThumbnailType::Mask, doc, id);
}

void cSceneGraph::GenLayerThumbnails(const DocumentData* doc, const Layer& layer, bool onlyMissing) {
    if (!onlyMissing || layer.Thumbnails(false).empty())
        GenLayersThumbnail(doc, layer.Id(), layer.LayerType() == eLayerType::Group ? -4 : -1);
    if (layer.Mask() && (!onlyMissing || layer.Thumbnails(true).empty()))
        GenLayersThumbnail(doc, layer.Id(), -2);
}

void cSceneGraph::GenOthersThumbnail(eThumbnailType, const DocumentData* doc, unsigned id) {
    if (generateThumbnails)
        AddThumbnailInfo(eThumbnailType::Selection, doc, id);
}

} // namespace Nirax::Document::Detail
