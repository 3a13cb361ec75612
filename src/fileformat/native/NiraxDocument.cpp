// The parts of a layered document file around its layers: snapshots, the profile, the thumbnail and selections.
#include "datastorage/color/ProfileRegistry.h"
#include "datastorage/color/QImageBridge.h"
#include "document/DocumentData.h"
#include "fileformat/FileFormatBase.h"
#include "fileformat/MemoryReadWrite.h"
#include "fileformat/jpeg/FileFormatJpeg.h"
#include "fileformat/jpeg/JpegFileStruct.h"
#include "fileformat/native/NiraxFileStruct.h"

#include <QBuffer>

#include <limits>

namespace Nirax::Document::FileFormat {
namespace {

constexpr int maximumCanvasSide = 300000;
constexpr qint64 maximumCanvasTiles = qint64(1) << 20;

SmartPtr<cProfile> defaultProfile(ColorSpace space) {
    const auto& registry = DataStorage::ManagerCMM_Profile();
    return registry->Get(registry->ProfileName(space));
}

} // namespace

// Snapshots ---------------------------------------------------------------------------------------------------------

qint64 NiraxFileStruct::WriteSnapshot(const SnapshotStruct& snapshot, bool keepStandardMetadata, bool keepProfile) {
    // The active selection is stored as its place in the list, counted from 1, since readers number selections anew.
    unsigned activePosition = 0;
    for (std::size_t i = 0; i < snapshot.selections.size(); ++i)
        if (snapshot.selections[i] && snapshot.selections[i]->Id() == snapshot.activeSelection)
            activePosition = unsigned(i + 1);
    qint64 written = WriteText(snapshot.name) + WriteLong(snapshot.width) + WriteLong(snapshot.height)
                     + WriteChannelSet(snapshot.channels) + PutChar(uchar(int(snapshot.type)))
                     + WriteLong(activePosition);
    TagList entries;
    const auto add = [&](unsigned tag, qint64 size) {
        if (size > 0)
            entries.emplace_back(tag, size);
        written += size;
    };
    add(NiraxTag::SnapshotMetaData, WriteMetaData(snapshot.metaData, keepStandardMetadata));
    if (keepProfile && snapshot.profile)
        add(NiraxTag::Profile, WriteProfile(snapshot.profile));
    if (snapshot.root)
        add(GroupRecord, WriteLayer(snapshot.root));
    for (const shared_ptr<Selection>& selection : snapshot.selections)
        add(NiraxTag::Selection, WriteSelection(selection));
    return written + WriteTagsTable(entries);
}

qint64 NiraxFileStruct::WriteProfile(const SmartPtr<cProfile>& profile) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (!profile || !profile->Save(buffer))
        return 0;
    const QByteArray bytes = buffer.data();
    return WriteLong(quint32(bytes.size()))
           + WriteEncoded(reinterpret_cast<const uchar*>(bytes.constData()), unsigned(bytes.size()));
}

qint64 NiraxFileStruct::WriteThumbnail(const PixelPlane& plane) {
    QImage image;
    PixelPlane small;
    if (plane.isEmpty() || !DataStorage::ThumbnailToQImage(image, plane, 256)
        || !DataStorage::QImage2DataStorage(small, image.convertToFormat(QImage::Format_ARGB32), false, true))
        return 0;
    FileFormatBase::UniteWithWhite(small);
    MemoryDevice file;
    {
        JpegFileStruct writer(&file.buffer);
        writer.Prepare(small.size(), ColorSpace::RGB, 100, Resolution{72, 72, Resolution::Inch});
        // A plain JFIF stream: the library's defaults, without the Adobe segment of the program's own JPEG files.
        writer.Compressor().write_Adobe_marker = FALSE;
        writer.Compressor().write_JFIF_header = TRUE;
        writer.StartCompress(true);
        writer.WriteImage(small, nullptr);
    }
    return Write(file.buffer.data());
}

qint64 NiraxFileStruct::WriteJpegImage(const PixelPlane& plane) {
    if (plane.isEmpty())
        return 0;
    // The JPEG format's record brings the plane to what it stores and gives the quality; the stream is written here,
    // so that no profile goes into it.
    const FileFormatJpeg jpeg;
    SaveOptionsPtr options = jpeg.MakeSaveOptions(plane, {}, true);
    require(options != nullptr, ErrorText::WriteError);
    jpeg.FinalizeSaveOptions(options, plane, plane.profile(), {});
    if (!jpeg.ConvertDataToCaps(options))
        throw FileFormatError(jpeg.LastError().isEmpty() ? errorText(ErrorText::WriteError) : jpeg.LastError());
    const PixelPlane& stored = options->plane;
    MemoryDevice file;
    {
        JpegFileStruct writer(&file.buffer);
        writer.Prepare(stored.size(), stored.channelSet().colorSpace(),
                       int(dynamic_cast<const FileSaveOptionsJpeg&>(*options).quality), Resolution::ofScreen());
        writer.StartCompress(true);
        writer.WriteImage(stored, nullptr);
    }
    return Write(file.buffer.data());
}

void BlockFileStruct::ReadSnapshot(TilesDump& dump, snapshots_t& snapshots, ProgressData* progress,
                                   QStringList& losses) {
    const Table table = ReadTable();
    Seek(0);
    const QString name = ReadText();
    const quint32 width = ReadLong(), height = ReadLong();
    const DataStorage::ChannelSet channels = ReadChannelSet();
    const auto type = ChannelType(qint8(GetChar()));
    const quint32 activePosition = ReadLong();
    const qint64 contentStart = Position();
    requireSound(width <= maximumCanvasSide && height <= maximumCanvasSide && DataStorage::isSampleType(type));
    // Layers are drawn into planes of the canvas's size for their thumbnails.
    requireSound(qint64(DataStorage::tilesFor(int(width))) * DataStorage::tilesFor(int(height)) <= maximumCanvasTiles);

    DocumentData::ptr_t handle(new DocumentData);
    DocumentData& document = *handle.rw();
    document.SetChannelSet(channels);
    document.SetChannelType(type);
    document.SetSize(ISize(int(width), int(height)));
    shared_ptr<MetaData> metaData(new MetaData);
    if (const TableElement* entry = findEntry(table, NiraxTag::SnapshotMetaData))
        Open(*entry, contentStart).ReadMetaData(dump, metaData);
    document.SetMetaData(metaData);
    SmartPtr<cProfile> profile;
    const TableElement* profileEntry = findEntry(table, NiraxTag::Profile);
    if (!profileEntry || !Open(*profileEntry, contentStart).ReadProfile(profile) || !profile)
        profile = defaultProfile(channels.colorSpace());
    document.SetProfile(profile);

    const TableElement* root = findEntry(table, GroupRecord);
    requireSound(root != nullptr);
    ActiveLayers active;
    Open(*root, contentStart).ReadLayer(GroupRecord, dump, document, active, 0, progress, losses);

    unsigned previous = 0, activeId = 0, position = 0;
    for (const TableElement& entry : table) {
        if (entry.tag != NiraxTag::Selection)
            continue;
        shared_ptr<Selection> selection(new Selection);
        Open(entry, contentStart).ReadSelection(dump, *selection.rw());
        previous = document.AddSelection(selection, previous, previous ? InsertAfter : InsertBefore);
        if (++position == activePosition)
            activeId = previous;
    }
    document.SetActiveSelection(activeId);

    SnapshotInfo snapshot{handle, name};
    if (!active.ids.empty())
        snapshot.SetActiveLayers(active);
    snapshots.list.push_back(snapshot);
}

void BlockFileStruct::ReadSnapshot(TilesDump& dump, SmartPtr<cProfile>& profile, shared_ptr<MetaData>& metaData) {
    const Table table = ReadTable();
    Seek(0);
    ReadText();
    for (int i = 0; i < 3; ++i)
        ReadLong();
    GetChar();
    ReadLong();
    const qint64 contentStart = Position();
    if (const TableElement* entry = findEntry(table, NiraxTag::Profile))
        Open(*entry, contentStart).ReadProfile(profile);
    // Read even without a record to fill: a damaged metadata block makes the snapshot damaged.
    if (const TableElement* entry = findEntry(table, NiraxTag::SnapshotMetaData))
        Open(*entry, contentStart).ReadMetaData(dump, metaData);
}

bool BlockFileStruct::ReadSnapshotInfo(ImageInfoStruct& info) {
    Seek(0);
    ReadText();
    info.width = storedSide(ReadLong());
    info.height = storedSide(ReadLong());
    const DataStorage::ChannelSet channels = ReadChannelSet();
    info.channelCount = channels.count();
    info.colorSpace = channels.colorSpace();
    info.channelType = ChannelType(qint8(GetChar()));
    if (!DataStorage::isSampleType(info.channelType))
        return false;
    info.bitsPerSample = 8 * DataStorage::elementSize(info.channelType);
    ReadLong();
    return true;
}

bool BlockFileStruct::ReadProfile(SmartPtr<cProfile>& profile) {
    const quint32 count = ReadLong();
    // A profile that could not have been stored here is as damaged as one that does not load.
    if (!CouldHold(count))
        return false;
    std::vector<uchar> bytes(count);
    if (Stream().ReadDecoded(bytes.data(), count) != int(count))
        return false;
    SmartPtr<cProfile> loaded(new cProfile);
    if (!loaded->Load(bytes.data(), bytes.size())) {
        profile.reset();
        return false;
    }
    profile = loaded;
    return true;
}

void BlockFileStruct::ReadThumbnail(QImage& image, int limit) {
    Seek(0);
    QByteArray bytes = Stream().Read(Size());
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    JpegFileStruct reader(&buffer, true);
    requireSound(reader.ReadHeader(true, false) != 0);
    PixelPlane plane;
    reader.ReadImage(plane, 1, nullptr);
    requireSound(DataStorage::ThumbnailToQImage(image, plane, limit));
}

ISize BlockFileStruct::GetThumbnailSize() {
    Seek(0);
    QByteArray bytes = Stream().Read(Size());
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    JpegFileStruct reader(&buffer, true);
    reader.ReadHeader(true, false);
    return reader.StoredSize();
}

// Selections --------------------------------------------------------------------------------------------------------

qint64 NiraxFileStruct::WriteSelection(const shared_ptr<Selection>& selection) {
    if (!selection)
        return 0;
    const IRect bounds = selection->OpacityBounds();
    qint64 written = WriteText(selection->Name()) + WriteLong(selection->Flags())
                     + WriteLong(quint32(selection->Offset().x)) + WriteLong(quint32(selection->Offset().y))
                     + WriteLong(quint32(bounds.left)) + WriteLong(quint32(bounds.top))
                     + WriteLong(quint32(bounds.right)) + WriteLong(quint32(bounds.bottom));
    TagList entries;
    if (const ChannelPtr& raster = selection->Raster())
        if (const qint64 size = WriteDataChannel(*raster); size > 0) {
            entries.emplace_back(NiraxTag::Channel, size);
            written += size;
        }
    return written + WriteTagsTable(entries);
}

void BlockFileStruct::ReadSelection(TilesDump& dump, Selection& selection) {
    const Table table = ReadTable();
    Seek(0);
    selection.SetName(ReadText());
    selection.SetLocked(ReadLong() & 1);
    const int x = ReadInt(), y = ReadInt();
    selection.SetOffset(IPoint(x, y));
    IRect bounds;
    bounds.left = ReadInt();
    bounds.top = ReadInt();
    bounds.right = ReadInt();
    bounds.bottom = ReadInt();
    selection.SetOpacityBounds(bounds, true);
    const qint64 contentStart = Position();
    if (const TableElement* entry = findEntry(table, NiraxTag::Channel, NiraxTag::ChannelOld)) {
        DataChannel raster;
        Open(*entry, contentStart).ReadDataChannel(dump, raster, nullptr, entry->tag == NiraxTag::ChannelOld);
        const ChannelPtr shared(new DataChannel(raster));
        selection.SetRaster(shared);
        QImage image;
        if (DataStorage::ThumbnailToQImage(image, shared.get(), Qt::white, 256))
            selection.UpdateThumbnail(image, QString());
    }
}

} // namespace Nirax::Document::FileFormat
