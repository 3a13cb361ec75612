// The layered halves of the format interface: a flat picture loaded as a document of one layer, and the features of a
// document collected before it is saved.
#include "datastorage/color/QImageBridge.h"
#include "document/DocumentData.h"
#include "document/LayerCombiner.h"
#include "document/RasterLayer.h"
#include "fileformat/FileFormatBase.h"
#include "fileformat/LayersCountVisitor.h"
#include "fileformat/OpaqueAlpha.h"

#include <QCoreApplication>

namespace Nirax::Document::FileFormat {

namespace {

/// Whether every tile of Alpha holds the fully opaque value of its sample type.
bool opaqueAlpha(const PixelPlane& plane) {
    const DataChannel* alpha = plane.channelReadOnly(Channel::Alpha);
    return alpha && uniformlyOpaque(*alpha);
}

} // namespace

const SnapshotInfo* currentSnapshot(const snapshots_t& snapshots) {
    if (snapshots.list.empty())
        return nullptr;
    const std::size_t index = snapshots.active < 0 || std::size_t(snapshots.active) >= snapshots.list.size()
                                  ? snapshots.list.size() - 1
                                  : std::size_t(snapshots.active);
    return &snapshots.list[index];
}

bool FileFormatBase::LoadData(QIODevice* device, snapshots_t& snapshots, ProgressData* progress) const {
    QImage thumbnail;
    shared_ptr<MetaData> metaData(new MetaData);
    SmartPtr<cProfile> profile;
    PlanePtr plane(new PixelPlane);
    if (!LoadPlane(device, *plane.exclusiveData(), profile, metaData, &thumbnail, progress))
        return false;

    DocumentData::ptr_t document(new DocumentData);
    DocumentData* data = document.rw();
    data->SetChannelSet(plane->channelSet(ChannelFilter::All));
    data->SetChannelType(plane->colorChannelType());
    data->SetSize(plane->size());
    data->SetProfile(profile);
    data->SetMetaData(metaData);

    auto* layer = new RasterLayer;
    Layer::ptr_t handle(layer);
    layer->SetName(opaqueAlpha(*plane) ? QCoreApplication::translate("Document", "Background")
                                       : QCoreApplication::translate("Document", "Layer %1").arg(QStringLiteral("1")));
    layer->SetPlane(plane);
    ChannelSet blend = data->ChannelSet();
    SharedPtr<DataChannel> mask(new DataChannel(plane->size(), ChannelType::UInt8));
    if (LoadMask(device, mask)) {
        layer->SetMask(mask);
        blend.add(Channel::Mask);
        QImage image;
        if (DataStorage::ThumbnailToQImage(image, mask.get(), Qt::white, 256))
            layer->UpdateThumbnail(image, true, QString());
    }
    layer->SetBlendChannels(blend);
    layer->SetCombiner(shared_ptr<LayerCombiner>(new LayerCombiner));

    const unsigned id = data->internalAddLayer(handle, 0, 0, InsertBefore);
    data->rwActiveLayers().SetSingleActiveLayer(id);
    if (!thumbnail.isNull()) {
        data->UpdateThumbnail(eThumbnailType::Content, 0, thumbnail, QString());
        data->UpdateThumbnail(eThumbnailType::Content, id, thumbnail, QString());
    }
    SnapshotInfo snapshot{document, QString()};
    snapshot.SetActiveLayers(document->GetActiveLayers());
    snapshots.list.push_back(snapshot);
    return true;
}

void FileFormatBase::CollectFeatures(const snapshots_t& snapshots, const PixelPlane& plane, Caps& caps,
                                     LostFeatures& lost) const {
    const SnapshotInfo* snapshot = currentSnapshot(snapshots);
    const DocumentData* document = snapshot && snapshot->document ? snapshot->document.get() : nullptr;
    CollectFeatures(plane, document ? document->Profile() : SmartPtr<cProfile>(),
                    document ? document->GetMetaData() : shared_ptr<MetaData>(), caps, lost);
    const auto mark = [&](eBaseCaps feature) {
        caps |= feature;
        if (!BaseCaps().testFlag(feature))
            lost |= lossOf(feature);
    };
    if (snapshots.active >= 0)
        mark(eBaseCaps::Snapshots);
    if (document && !LoadingCapabilities().testFlag(eLoadCapability::IgnoreLayers)) {
        LayersCountVisitor count;
        document->Root()->Accept(&count);
        if (count.layers >= 2)
            mark(eBaseCaps::Layers);
        if (count.artisticLayers >= 1)
            mark(eBaseCaps::NiraxSpecific);
    }
}

SaveOptionsPtr FileFormatBase::MakeSaveOptions(const snapshots_t& snapshots, const PixelPlane& plane,
                                               bool native) const {
    Caps caps;
    LostFeatures lost;
    CollectFeatures(snapshots, plane, caps, lost);
    const auto create = native ? &FileFormatBase::CreateNativeSaveOptions : &FileFormatBase::CreateSaveOptions;
    return (this->*create)(plane.channelSet(ChannelFilter::ColorAndAuxiliary).colorSpace(), plane.colorChannelType(),
                           plane.size(), caps, lost);
}

void FileFormatBase::FinalizeSaveOptions(SaveOptionsPtr& options, const snapshots_t& snapshots,
                                         const PixelPlane& plane) const {
    const SnapshotInfo* snapshot = currentSnapshot(snapshots);
    const DocumentData* document = snapshot && snapshot->document ? snapshot->document.get() : nullptr;
    FinalizeSaveOptions(options, plane, document ? document->Profile() : SmartPtr<cProfile>(),
                        document ? document->GetMetaData() : shared_ptr<MetaData>());
}

} // namespace Nirax::Document::FileFormat
