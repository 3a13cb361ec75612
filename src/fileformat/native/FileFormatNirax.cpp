#include "fileformat/native/FileFormatNirax.h"

#include "datastorage/color/ProfileRegistry.h"
#include "datastorage/color/QImageBridge.h"
#include "document/DocumentData.h"
#include "document/LayerGroup.h"
#include "fileformat/native/FileSaveOptionsNirax.h"
#include "fileformat/native/NiraxFileStruct.h"
#include "fileformat/native/NiraxLayerVisitor.h"

#include <QCoreApplication>

namespace Nirax::Document::FileFormat {
namespace {

constexpr qint64 signatureSize = 8;
constexpr qint64 headerSize = 10;

/// The ordinal of the snapshot that the file names current, or 0 when it names none.
int countSnapshots(const Table& table) {
    return int(std::count_if(table.begin(), table.end(),
                             [](const TableElement& entry) { return entry.tag == NiraxTag::Snapshot; }));
}

const TableElement* snapshotAt(const Table& table, int ordinal) {
    for (const TableElement& entry : table)
        if (entry.tag == NiraxTag::Snapshot && ordinal-- == 0)
            return &entry;
    return nullptr;
}

TilesDump openTiles(const BlockFileStruct& top, const Table& table, qint64 contentStart) {
    const TableElement* store = findEntry(table, NiraxTag::Tiles);
    const bool current = store != nullptr;
    if (!store)
        store = findEntry(table, NiraxTag::TilesOld);
    if (!store || store->size == 0)
        return {};
    return TilesDump(top.Open(*store, contentStart), current);
}

/// What every load tells of the file. A resolution that the file keeps stays; only a missing one is set.
void stamp(shared_ptr<MetaData>& metaData, const ISize& size) {
    if (!metaData)
        return;
    MetaData* data = metaData.rw();
    const double resolution = 72.0;
    if (!data->GetValue("/STD", "XResolution").isValid() || !data->GetValue("/STD", "YResolution").isValid()) {
        data->SetValue("/STD", "XResolution", resolution);
        data->SetValue("/STD", "YResolution", resolution);
        data->SetValue("/STD", "ResolutionUnit", 2);
    } else if (!data->GetValue("/STD", "ResolutionUnit").isValid()) {
        data->SetValue("/STD", "ResolutionUnit", 2);
    }
    data->SetValue("/STD", "Width", unsigned(size.width));
    data->SetValue("/STD", "Height", unsigned(size.height));
    data->SetValue("/TMP/FileHints", "FileFormat", QStringLiteral("Nirax"));
}

/// A file opened for reading: its stream, the window from the snapshot index to the end, and that window's table.
/// It stays where it was made, since the window refers to the stream.
struct OpenedFile {
    explicit OpenedFile(QIODevice* device, qint64 start = signatureSize)
        : stream(device), top((stream.ReadSignature(), stream), start, stream.Size() - start), table(top.ReadTable()) {}
    OpenedFile(const OpenedFile&) = delete;

    /// The ordinal of the current snapshot, as stored.
    int SnapshotIndex() {
        top.Seek(0);
        return top.ReadWord();
    }

    NiraxFileStruct stream;
    BlockFileStruct top;
    Table table;
};

FileSaveOptionsNirax& nativeOptions(const SaveOptionsPtr& options) {
    return dynamic_cast<FileSaveOptionsNirax&>(*options.get());
}

} // namespace

FileFormatNirax::FileFormatNirax() {
    channelValueType();
}

bool FileFormatNirax::CanLoadFile(QIODevice* device) const {
    if (!device)
        return false;
    if ((!device->isOpen() || !device->isReadable()) && !device->open(QIODevice::ReadOnly))
        return fail(ErrorText::CanNotOpenFile);
    // A stream cannot be moved back: its signature is peeked where it stands.
    if (!device->isSequential())
        device->seek(0);
    if (device->peek(signatureSize) != QByteArray(NiraxFileStruct::signature, signatureSize))
        return fail(ErrorText::BadFileFormat);
    return true;
}

bool FileFormatNirax::LoadPlane(QIODevice* device, PixelPlane& plane, SmartPtr<cProfile>& profile,
                                shared_ptr<MetaData>& metaData, QImage* thumbnail, ProgressData*) const {
    if (!CanLoadFile(device))
        return false;
    return guarded("FileFormatNirax::LoadPlane", [&] {
        OpenedFile file(device);
        BlockFileStruct& top = file.top;
        const Table& table = file.table;
        const int snapshots = countSnapshots(table);
        requireSound(snapshots > 0);
        int index = file.SnapshotIndex();
        if (index >= snapshots)
            index = 0;
        const qint64 contentStart = 2;
        TilesDump dump = openTiles(top, table, contentStart);
        const TableElement* composite = findEntry(table, NiraxTag::Composite);
        requireSound(composite != nullptr);
        PixelPlane read;
        top.Open(*composite, contentStart).ReadPixelPlane(dump, read, nullptr);
        if (const TableElement* entry = findEntry(table, NiraxTag::Thumbnail); entry && thumbnail)
            top.Open(*entry, contentStart).ReadThumbnail(*thumbnail, 160);
        top.Open(*snapshotAt(table, index), contentStart).ReadSnapshot(dump, profile, metaData);
        if (!profile) {
            const auto& registry = DataStorage::ManagerCMM_Profile();
            profile = registry->Get(registry->ProfileName(read.channelSet(ChannelFilter::Color).colorSpace()));
        }
        stamp(metaData, read.size());
        // The composite as stored: only the layers of a document load gain an opaque Alpha.
        CheckMonotone(read);
        plane.swap(read);
    });
}

bool FileFormatNirax::LoadData(QIODevice* device, snapshots_t& snapshots, ProgressData* progress) const {
    if (!CanLoadFile(device))
        return false;
    snapshots_t read;
    QStringList losses;
    const bool loaded = guarded("FileFormatNirax::LoadData", [&] {
        OpenedFile file(device);
        BlockFileStruct& top = file.top;
        const Table& table = file.table;
        const int index = file.SnapshotIndex();
        const qint64 contentStart = 2;
        const int count = countSnapshots(table);
        requireSound(count > 0);
        DataStorage::ProgressDataIsolation range(progress);
        TilesDump dump = openTiles(top, table, contentStart);
        QImage thumbnail;
        if (const TableElement* entry = findEntry(table, NiraxTag::Thumbnail))
            top.Open(*entry, contentStart).ReadThumbnail(thumbnail, 160);
        for (const TableElement& entry : table) {
            if (entry.tag == NiraxTag::Snapshot) {
                DataStorage::nextStep(progress, 1.0 / count);
                top.Open(entry, contentStart).ReadSnapshot(dump, read, progress, losses);
            } else if (entry.tag == NiraxTag::DocumentMetaData) {
                // The block's tree, also when nothing in it could be read.
                shared_ptr<MetaData> metaData(new MetaData);
                top.Open(entry, contentStart).ReadMetaData(dump, metaData);
                read.metadata = metaData;
            }
        }
        read.active = index < int(read.list.size()) ? index : -1;
        const SnapshotInfo* current = currentSnapshot(read);
        requireSound(current != nullptr);
        if (!thumbnail.isNull())
            current->document->UpdateThumbnail(eThumbnailType::Content, 0, thumbnail, QString());
        DocumentData* document = const_cast<SnapshotInfo*>(current)->document.rw();
        shared_ptr<MetaData> metaData = document->GetMetaData();
        stamp(metaData, document->Size());
        document->SetMetaData(metaData);
    });
    if (!loaded)
        return false;
    for (const QString& loss : losses)
        warn(loss);
    const int base = int(snapshots.list.size());
    for (SnapshotInfo& snapshot : read.list)
        snapshots.list.push_back(snapshot);
    snapshots.active = read.active < 0 ? -1 : base + read.active;
    // A file without document metadata leaves the list's own as it was.
    if (read.metadata)
        snapshots.metadata = read.metadata;
    return true;
}

bool FileFormatNirax::LoadMetaInfo(QIODevice* device, shared_ptr<MetaData>& metaData) const {
    if (!CanLoadFile(device) || !metaData)
        return false;
    bool found = false;
    ISize size;
    const bool read = guarded([&] {
        OpenedFile file(device);
        BlockFileStruct& top = file.top;
        const Table& table = file.table;
        const int count = countSnapshots(table);
        if (count == 0)
            return;
        int index = file.SnapshotIndex();
        if (index >= count)
            index = 0;
        TilesDump dump = openTiles(top, table, 2);
        SmartPtr<cProfile> profile;
        BlockFileStruct snapshot = top.Open(*snapshotAt(table, index), 2);
        snapshot.ReadSnapshot(dump, profile, metaData);
        ImageInfoStruct info;
        snapshot.ReadSnapshotInfo(info);
        size = ISize(info.width, info.height);
        found = true;
    });
    // Without a snapshot there is nothing to tell.
    if (!read || !found)
        return false;
    stamp(metaData, size);
    return true;
}

bool FileFormatNirax::GetImageInfo(QIODevice* device, ImageInfoStruct& info) const {
    if (!CanLoadFile(device))
        return false;
    bool known = false;
    return guarded([&] {
               OpenedFile file(device);
               BlockFileStruct& top = file.top;
               const Table& table = file.table;
               const int index = file.SnapshotIndex();
               const TableElement* snapshot = snapshotAt(table, index);
               known = snapshot && top.Open(*snapshot, 2).ReadSnapshotInfo(info);
           })
           && known;
}

std::list<ISize> FileFormatNirax::GetThumbnailSizes(QIODevice* device) const {
    std::list<ISize> sizes;
    if (!CanLoadFile(device))
        return sizes;
    if (!guarded([&] {
            OpenedFile file(device, headerSize);
            BlockFileStruct& top = file.top;
            const Table& table = file.table;
            if (const TableElement* entry = findEntry(table, NiraxTag::Composite))
                sizes.push_back(top.Open(*entry, 0).GetPixelPlaneSize());
            if (const TableElement* entry = findEntry(table, NiraxTag::Thumbnail))
                sizes.push_back(top.Open(*entry, 0).GetThumbnailSize());
        }))
        sizes.clear();
    return sizes;
}

bool FileFormatNirax::LoadThumbnail(QIODevice* device, QImage& image, unsigned size, ProgressData*) const {
    if (!CanLoadFile(device))
        return false;
    bool done = false;
    return guarded([&] {
               OpenedFile file(device);
               BlockFileStruct& top = file.top;
               const Table& table = file.table;
               int index = file.SnapshotIndex();
               const qint64 contentStart = 2;
               if (const TableElement* entry = findEntry(table, NiraxTag::Thumbnail); entry && size <= 256) {
                   top.Open(*entry, contentStart).ReadThumbnail(image, int(size));
                   done = true;
                   return;
               }
               const int count = countSnapshots(table);
               if (count == 0)
                   return;
               if (index >= count)
                   index = 0;
               TilesDump dump = openTiles(top, table, contentStart);
               SmartPtr<cProfile> profile;
               shared_ptr<MetaData> none;
               top.Open(*snapshotAt(table, index), contentStart).ReadSnapshot(dump, profile, none);
               const TableElement* composite = findEntry(table, NiraxTag::Composite);
               if (!composite)
                   return;
               PixelPlane plane;
               top.Open(*composite, contentStart).ReadPixelPlane(dump, plane, nullptr);
               if (profile)
                   plane.setProfile(profile);
               done = DataStorage::ThumbnailToQImage(image, plane, int(size));
           })
           && done;
}

SaveOptionsPtr FileFormatNirax::CreateNativeSaveOptions(ColorSpace space, ChannelType type, const ISize&, Caps caps,
                                                        LostFeatures lost) const {
    return makeSmart<FileSaveOptionsNirax>(this, space, type, caps, lost);
}

SaveOptionsPtr FileFormatNirax::CreateSaveOptions(ColorSpace space, ChannelType type, const ISize&, Caps caps,
                                                  LostFeatures lost) const {
    return makeSmart<FileSaveOptionsNirax>(this, space, type, caps, lost);
}

void FileFormatNirax::FinalizeSaveOptions(SaveOptionsPtr& record, const PixelPlane& plane,
                                          const SmartPtr<cProfile>& profile,
                                          const shared_ptr<MetaData>& metaData) const {
    FileSaveOptionsNirax& options = nativeOptions(record);
    options.plane = plane;
    options.metaData = metaData;
    auto raster = std::make_shared<NiraxLayerStruct>();
    raster->id = 1;
    raster->kind = RasterRecord;
    raster->state = 0x0B;
    raster->blendChannels = plane.channelSet(ChannelFilter::All);
    raster->raster = &options.plane;
    auto root = std::make_shared<NiraxLayerStruct>();
    root->id = 0;
    root->kind = GroupRecord;
    root->state = 0x2B;
    root->blendMode = 1;
    root->children.push_back(raster);
    SnapshotStruct snapshot;
    snapshot.width = unsigned(plane.width());
    snapshot.height = unsigned(plane.height());
    snapshot.channels = plane.channelSet(ChannelFilter::All);
    snapshot.type = plane.colorChannelType();
    snapshot.profile = profile;
    snapshot.metaData = metaData;
    snapshot.root = root;
    options.snapshots = {snapshot};
    options.currentSnapshot = 0;
}

void FileFormatNirax::FinalizeSaveOptions(SaveOptionsPtr& record, const snapshots_t& snapshots,
                                          const PixelPlane& plane) const {
    FileSaveOptionsNirax& options = nativeOptions(record);
    options.snapshots.clear();
    for (const SnapshotInfo& info : snapshots.list) {
        const DocumentData& document = *info.document;
        options.plane = plane;
        options.metaData = document.GetMetaData();
        NiraxLayerVisitor visitor(info.ActiveLayers());
        document.Root()->Accept(&visitor);
        SnapshotStruct snapshot;
        snapshot.name = info.name;
        snapshot.width = unsigned(document.Size().width);
        snapshot.height = unsigned(document.Size().height);
        snapshot.channels = document.ChannelSet();
        snapshot.type = document.Type();
        snapshot.profile = document.Profile();
        snapshot.metaData = document.GetMetaData();
        snapshot.root = visitor.Root();
        snapshot.activeSelection = document.ActiveSelection();
        for (const auto& selection : document.GetSelections())
            snapshot.selections.push_back(selection);
        options.snapshots.push_back(std::move(snapshot));
    }
    options.currentSnapshot = snapshots.active < 0 ? int(snapshots.list.size()) - 1 : snapshots.active;
    options.documentMetaData = snapshots.metadata;
}

bool FileFormatNirax::Save(const SaveOptionsPtr& record, ProgressData* progress) const {
    return guarded("FileFormatNirax::Save", [&] {
        const FileSaveOptionsNirax& options = nativeOptions(record);
        require(options.device != nullptr, ErrorText::CanNotOpenFile);
        NiraxFileStruct stream(options.device);
        stream.WriteSignature();
        stream.WriteWord(quint16(std::max(options.currentSnapshot, 0)));
        TagList entries;
        const auto add = [&](unsigned tag, qint64 size) {
            if (size > 0)
                entries.emplace_back(tag, size);
        };
        if (options.writeThumbnail)
            add(NiraxTag::Thumbnail, stream.WriteThumbnail(options.plane));
        add(NiraxTag::Composite, stream.WritePixelPlane(options.plane));
        add(NiraxTag::DocumentMetaData, stream.WriteMetaData(options.documentMetaData, false));
        const Caps kept = options.used & options.caps;
        for (const SnapshotStruct& snapshot : options.snapshots)
            add(NiraxTag::Snapshot,
                stream.WriteSnapshot(snapshot, kept.testFlag(eBaseCaps::Exif), kept.testFlag(eBaseCaps::Profile)));
        if (stream.HasTiles())
            add(NiraxTag::Tiles, stream.WriteTiles(options.tileCodec, progress));
        stream.WriteTagsTable(entries);
    });
}

} // namespace Nirax::Document::FileFormat
