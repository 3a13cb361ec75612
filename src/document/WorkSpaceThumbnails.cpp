// The workspace's thumbnails: the scene graph's requests become jobs of the thumbnail thread, and finished pictures
// go into every state of the history that still holds the object as it was drawn.
#include "document/ChannelHelpers.h"
#include "document/Selection.h"
#include "document/ThumbnailThread.h"
#include "document/WorkSpace.h"

#include "datastorage/transfer/Transfer.h"

#include <optional>

namespace Nirax::Document {

using DataStorage::Channel;
using DataStorage::ChannelSet;
using DataStorage::PixelPlane;
using Job = Detail::ThumbnailThread::sJob;

namespace {

/// A canvas-sized plane holding `plane` at `offset`; the plane itself when it already is one.
PixelPlane onCanvas(const PixelPlane& plane, IPoint offset, const ISize& canvas) {
    if (offset == IPoint{} && plane.size() == canvas)
        return plane;
    PixelPlane placed(plane.channelSet(), plane.channelType(), canvas, plane.profile());
    DataStorage::copy(placed, plane, placed.channelSet(), plane.rect(), offset);
    return placed;
}

/// A canvas-sized plane with `channel` as its one channel, `data` placed at `offset`.
PixelPlane channelOnCanvas(const DataStorage::DataChannel& data, Channel channel, IPoint offset, const ISize& canvas) {
    PixelPlane placed(ChannelSet{channel}, data.type(), canvas);
    CopyChannel(*placed.channelReadWrite(channel), data, offset);
    return placed;
}

/// The object of a thumbnail in a document: the root group for the document's own, a layer, or a selection.
const QObject* objectIn(const DocumentData& document, eThumbnailType type, unsigned id) {
    if (type == eThumbnailType::Selection)
        return document.GetSelection(id, false).get();
    return id == 0 ? static_cast<const QObject*>(document.Root().get()) : document.GetLayer(id).get();
}

QString tagOf(const DocumentData& document, eThumbnailType type, unsigned id) {
    if (type == eThumbnailType::Selection)
        return genThumbnailTag(&document, document.GetSelection(id, false).get());
    return genThumbnailTag(&document, id == 0 ? document.Root().get() : document.GetLayer(id).get());
}

/// The smallest level of a cache whose log is empty, else the finest: a thumbnail never needs the full picture.
template <class Cache>
int smallestClean(const Cache& cache) {
    int level = cache.levelCount() - 1;
    while (level > 0 && !cache.level(level).dirty().isEmpty())
        --level;
    return level;
}

PixelPlane smallestCleanLevel(const DataStorage::PyramidPP& cache) {
    return cache.level(smallestClean(cache)).plane();
}

/// A scaled cache's level is brought up to date first, in `channels` or else in all that the finest level holds; an
/// empty cache gives an empty plane.
PixelPlane smallestCleanLevel(const DataStorage::PyramidScaledPP& cache,
                              const std::optional<ChannelSet>& channels = std::nullopt) {
    if (cache.isEmpty())
        return PixelPlane();
    const auto& level = cache.level(smallestClean(cache));
    return level.ValidateData(IRegion(level.rect()), channels ? *channels : cache.level(0).plane().channelSet());
}

} // namespace

Detail::ThumbnailThread& WorkSpace::thumbnailThread() {
    if (!m_thumbnails) {
        m_thumbnails = std::make_unique<Detail::ThumbnailThread>();
        m_thumbnails->InitJobContext(this, SLOT(SignalFromThumbnailThread(int, const void*)), false,
                                     QThread::LowPriority);
    }
    return *m_thumbnails;
}

std::size_t WorkSpace::QueuedThumbnailJobs() {
    return m_thumbnails ? m_thumbnails->QueuedJobs() : 0;
}

bool WorkSpace::ThumbnailsIdle() {
    // The job taken last is out of the queue while it is made and handed over, so the queue alone does not say it.
    return !m_thumbnails || (m_thumbnails->QueuedJobs() == 0 && !m_thumbnails->JobInProcessing());
}

void WorkSpace::GenerateThumbnails(const DocumentData* forDoc) {
    m_deferred &= ~unsigned(DeferThumbnails);
    std::vector<Job> jobs;
    for (const Detail::cSceneGraph::sThumbnailInfo& request : m_sceneGraph->thumbnailRequests) {
        const DocumentData* document = request.document.data();
        if (!document)
            continue;
        const bool current = document == forDoc && m_sceneGraph->State() != Detail::cSceneGraph::eState::NoNodes;
        Job job;
        job.type = request.type;
        job.id = request.id;
        job.document = document;
        job.tag = request.tag;
        job.object = objectIn(*document, request.type, request.id);
        const bool queued = request.type == eThumbnailType::Selection ? selectionSource(request, current, job)
                            : request.id == 0                         ? documentSource(request, current, job)
                                                                      : layerSource(request, current, job);
        if (queued)
            jobs.push_back(std::move(job));
    }
    if (!jobs.empty()) {
        thumbnailThread().FillJobData(&jobs);
        thumbnailThread().SetEnableJobContext(true);
    }
    m_sceneGraph->thumbnailRequests.clear();
}

bool WorkSpace::layerSource(const ThumbnailRequest& request, bool current, Job& job) {
    const DocumentData& document = *request.document;
    const Layer::ptr_t& layer = document.GetLayer(request.id);
    const bool mask = request.type == eThumbnailType::Mask;
    const auto pictured = [](const Layer& of) {
        return of.LayerType() == eLayerType::Raster || of.LayerType() == eLayerType::Artistic;
    };
    // The scene graph's caches hold the layer on the canvas already, reduced where a build read them.
    Detail::cBaseNodeSG* node = m_sceneGraph->LayerNode(request.id);
    if (node && mask && !node->CurrentLayer()->Mask())
        node = nullptr; // a mask gone: its picture goes too
    if (node && (current || (layer && node->CurrentLayer() == layer.get()))) {
        if (mask) {
            job.source = smallestCleanLevel(node->maskCache, ChannelSet{Channel::Mask});
            return true;
        }
        if (!pictured(*node->CurrentLayer()))
            return false;
        job.source = smallestCleanLevel(node->sourceCache);
        return true;
    }
    if (!layer || (mask && !layer->Mask())) {
        document.UpdateThumbnail(request.type, request.id, QImage(), QString());
        return false;
    }
    const ISize canvas = document.Size();
    if (mask) {
        job.source = channelOnCanvas(*layer->Mask(), Channel::Mask, layer->MaskOffset(), canvas);
        return true;
    }
    if (!pictured(*layer))
        return false;
    job.source = onCanvas(layer->RasterPlane(), layer->Offset(), canvas);
    return true;
}

bool WorkSpace::selectionSource(const ThumbnailRequest& request, bool current, Job& job) {
    const DocumentData& document = *request.document;
    const shared_ptr<Selection>& selection = document.GetSelection(request.id, false);
    const DataStorage::DataPyramid& pyramid = m_sceneGraph->selectionPyramid;
    if (selection && selection.get() == m_sceneGraph->ActiveSelectionObject() && !pyramid.isEmpty()) {
        // The coarsest level that still fills a thumbnail, brought up to date as it is shared.
        job.source = PixelPlane(pyramid.level(pyramid.GetLevelForSize(Detail::ThumbnailThread::thumbnailSide)));
        return true;
    }
    if (!selection) {
        document.UpdateThumbnail(request.type, request.id, QImage(), QString());
        if (current)
            emit ThumbnailReady(int(request.type), int(request.id));
        return false;
    }
    // A selection without a raster selects nothing: its picture is the empty one.
    if (selection->Raster())
        job.source = channelOnCanvas(*selection->Raster(), Channel::Selection, selection->Offset(), document.Size());
    return true;
}

bool WorkSpace::documentSource(const ThumbnailRequest& request, bool current, Job& job) {
    const DataStorage::PyramidPP& cache = m_sceneGraph->CompositeCache();
    if (!current || cache.isEmpty()) {
        request.document->UpdateThumbnail(request.type, 0, QImage(), QString());
        return false;
    }
    job.source = smallestCleanLevel(cache);
    return true;
}

void WorkSpace::updateHistoryThumbnails(const UndoRedo& group, const Job& job, const QString& fresh,
                                        const QString& borrowed, bool& reached, bool& met) const {
    const auto store = [&](const DocumentData::ptr_t& document) {
        if (!document)
            return;
        if (document.get() == m_document.get())
            met = true;
        if (document.get() == job.document.data())
            reached = true;
        if (!reached || !objectIn(*document, job.type, job.id))
            return;
        const QString stored = document->GetThumbnailTag(job.type, job.id);
        const bool outdated = stored == job.tag || (!borrowed.isEmpty() && stored == borrowed);
        if (outdated && tagOf(*document, job.type, job.id) != stored)
            document->UpdateThumbnail(job.type, job.id, job.image, fresh);
    };
    for (const UndoRedo::DataHolder& entry : group.entries) {
        store(entry.document);
        // A nested group's states come after its entry: past the job's state there, they are past it here too.
        if (entry.group)
            updateHistoryThumbnails(*entry.group, job, fresh, borrowed, reached, met);
    }
}

void WorkSpace::SignalFromThumbnailThread(int code, const void* userData) {
    const auto* job = static_cast<const Job*>(userData);
    // The guarded pointers are read here, on the GUI thread, while the worker waits for this call.
    if (code != 0 || !job || !job->IsLive())
        return;
    const QString fresh = tagOf(*job->document, job->type, job->id);
    // While this job was rendered, the job of an earlier state may have stored its picture into this state too (both
    // showed the same outdated one). That picture is not this state's own: this one replaces it wherever it went.
    QString borrowed;
    if (objectIn(*job->document, job->type, job->id) == job->object.data()) {
        borrowed = job->document->GetThumbnailTag(job->type, job->id);
        if (borrowed == fresh || borrowed == job->tag)
            borrowed.clear();
    }
    bool met = false;
    for (int slot : {m_history.CurrentSlot(), 1 - m_history.CurrentSlot()}) {
        if (slot != m_history.CurrentSlot() && !m_history.CanFlipState())
            continue;
        bool reached = false;
        if (const UndoRedo* root = m_history.State(slot).root.get())
            updateHistoryThumbnails(*root, *job, fresh, borrowed, reached, met);
    }
    if (met)
        emit ThumbnailReady(int(job->type), int(job->id));
}

} // namespace Nirax::Document
