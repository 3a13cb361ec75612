// The parts of a layered document file around its layers: snapshots, the profile, the thumbnail, selections and
// metadata.
#include "datastorage/color/ProfileRegistry.h"
#include "datastorage/color/QImageBridge.h"
#include "document/DocumentData.h"
#include "fileformat/FileFormatBase.h"
#include "fileformat/MemoryReadWrite.h"
#include "fileformat/NodeTree.h"
#include "fileformat/StandardMetaData.h"
#include "fileformat/jpeg/JpegFileStruct.h"
#include "fileformat/native/NiraxFileStruct.h"

#include <QBuffer>
#include <QColor>

namespace Nirax::Document::FileFormat {
namespace {

constexpr int maximumCanvasSide = 300000;
constexpr int maximumThumbnailSide = 4096;
constexpr qint64 maximumCanvasTiles = qint64(1) << 20;
constexpr int listFlag = 0x8000;
constexpr int maximumListCount = 0xFFFF;

enum ValueCode : int {
    BoolCode = 1,
    CharCode = 2,
    ByteCode = 3,
    ShortCode = 4,
    WordCode = 5,
    IntCode = 6,
    UIntCode = 7,
    LongLongCode = 8,
    ULongLongCode = 9,
    FloatCode = 10,
    DoubleCode = 11,
    OldChannelCode = 12,
    ByteArrayCode = 13,
    StringCode = 14,
    ColorCode = 15,
    ChannelCode = 16,
};

int valueCode(const QVariant& value) {
    const int type = value.typeId();
    if (type == channelValueType())
        return ChannelCode;
    switch (type) {
    case QMetaType::Bool: return BoolCode;
    case QMetaType::QChar: return CharCode;
    case QMetaType::Int: return IntCode;
    case QMetaType::UInt: return UIntCode;
    case QMetaType::LongLong: return LongLongCode;
    case QMetaType::ULongLong: return ULongLongCode;
    case QMetaType::Float: return FloatCode;
    case QMetaType::Double: return DoubleCode;
    case QMetaType::QByteArray: return ByteArrayCode;
    case QMetaType::QString: return StringCode;
    case QMetaType::QColor: return ColorCode;
    default: return 0;
    }
}

bool storable(const QVariant& value) {
    if (value.typeId() == QMetaType::QVariantList) {
        const QVariantList list = value.toList();
        return !list.isEmpty() && valueCode(list.front()) != 0;
    }
    if (valueCode(value) == ChannelCode) {
        const ChannelPtr channel = value.value<ChannelPtr>();
        return channel && channel->tileCount() > 0;
    }
    return valueCode(value) != 0;
}

/// Whether the section holds anything that its block would keep.
bool storable(const MetaDataSection& section) {
    return std::any_of(section.Values().begin(), section.Values().end(),
                       [](const MetaDataSection::Entry& entry) { return storable(entry.value); })
           || std::any_of(section.Sections().begin(), section.Sections().end(),
                          [](const auto& child) { return child && storable(*child); });
}

SmartPtr<cProfile> defaultProfile(ColorSpace space) {
    const auto& registry = DataStorage::ManagerCMM_Profile();
    return registry->Get(registry->ProfileName(space));
}

} // namespace

int channelValueType() {
    static const int id = qRegisterMetaType<ChannelPtr>("Nirax::DataStorage::DataChannel::shared_ptr_t");
    return id;
}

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
        writer.StartCompress(true);
        writer.WriteImage(small, nullptr);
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
    if (const TableElement* entry = findEntry(table, NiraxTag::SnapshotMetaData); entry && metaData)
        Open(*entry, contentStart).ReadMetaData(dump, metaData);
}

bool BlockFileStruct::ReadSnapshotInfo(ImageInfoStruct& info) {
    Seek(0);
    ReadText();
    info.width = int(std::min<quint32>(ReadLong(), maximumCanvasSide));
    info.height = int(std::min<quint32>(ReadLong(), maximumCanvasSide));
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
    if (qint64(count) > Left() * 1032 + 64)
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
    requireSound(int(reader.Width()) <= maximumThumbnailSide && int(reader.Height()) <= maximumThumbnailSide);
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
        const ChannelPtr shared(new DataChannel(std::move(raster)));
        selection.SetRaster(shared);
        QImage image;
        if (DataStorage::ThumbnailToQImage(image, shared.get(), Qt::white, 256))
            selection.UpdateThumbnail(image, QString());
    }
}

// Metadata ----------------------------------------------------------------------------------------------------------

qint64 NiraxFileStruct::WriteMetaData(const shared_ptr<MetaData>& metaData, bool keepStandardMetadata) {
    if (!metaData)
        return 0;
    const shared_ptr<MetaDataSection>& root = metaData->GetSection("/");
    if (!root)
        return 0;
    std::vector<const MetaDataSection*> chosen;
    // Sections that keep nothing are left out before anything is written.
    std::unique_ptr<MetaDataSection> standard;
    for (const auto& section : root->Sections()) {
        if (!section)
            continue;
        const QByteArray& name = section->Name();
        if (name == "TMP")
            continue;
        if ((name == "EXIF" || name == "IPTC" || name == "GPS" || name == "XMP") && !keepStandardMetadata)
            continue;
        if (name == "STD" && !keepStandardMetadata) {
            // Resolution and the other facts stay; who made the picture goes only with the standard metadata.
            standard = std::make_unique<MetaDataSection>(*section);
            standard->DeleteValue("Author");
            standard->DeleteValue("Copyright");
            chosen.push_back(standard.get());
            continue;
        }
        chosen.push_back(section.get());
    }
    std::erase_if(chosen, [](const MetaDataSection* section) { return !storable(*section); });
    if (chosen.empty())
        return 0;
    qint64 written = WriteByteArray("/");
    TagList entries;
    for (const MetaDataSection* section : chosen)
        if (const qint64 size = WriteMetaDataSection(*section); size > 0) {
            entries.emplace_back(NiraxTag::MetaSection, size);
            written += size;
        }
    return written + WriteTagsTable(entries);
}

qint64 NiraxFileStruct::WriteMetaDataSection(const MetaDataSection& section) {
    if (!storable(section))
        return 0;
    qint64 written = WriteByteArray(section.Name());
    TagList entries;
    for (const auto& child : section.Sections())
        if (child)
            if (const qint64 size = WriteMetaDataSection(*child); size > 0) {
                entries.emplace_back(NiraxTag::MetaSection, size);
                written += size;
            }
    for (const MetaDataSection::Entry& entry : section.Values())
        if (const qint64 size = WriteMetaDataValue(entry); size > 0) {
            entries.emplace_back(NiraxTag::MetaValue, size);
            written += size;
        }
    return written + WriteTagsTable(entries);
}

qint64 NiraxFileStruct::WriteMetaDataValue(const MetaDataSection::Entry& entry) {
    if (!storable(entry.value))
        return 0;
    const bool list = entry.value.typeId() == QMetaType::QVariantList;
    QVariantList values = list ? entry.value.toList() : QVariantList{entry.value};
    if (values.isEmpty())
        return 0;
    const int code = valueCode(values.front());
    if (code == 0)
        return 0;
    if (values.size() > maximumListCount)
        values.resize(maximumListCount);
    qint64 written = WriteByteArray(entry.name) + WriteWord(quint16(code | (list ? listFlag : 0)));
    if (list)
        written += WriteWord(quint16(values.size()));
    for (const QVariant& value : values) {
        switch (code) {
        case BoolCode: written += PutChar(value.toBool() ? 1 : 0); break;
        case CharCode: written += PutChar(uchar(value.toChar().unicode())); break;
        case IntCode:
        case UIntCode: written += WriteLong(value.toUInt()); break;
        case LongLongCode:
        case ULongLongCode: written += WriteLongLong(value.toULongLong()); break;
        case FloatCode: written += WriteFloat(value.toFloat()); break;
        case DoubleCode: written += WriteDouble(value.toDouble()); break;
        case ByteArrayCode: written += WriteByteArray(value.toByteArray()); break;
        case StringCode: written += WriteText(value.toString()); break;
        case ColorCode: written += WriteColor(DataStorage::ColorExchange(value.value<QColor>())); break;
        case ChannelCode: {
            const ChannelPtr channel = value.value<ChannelPtr>();
            require(channel && channel->tileCount() > 0, ErrorText::WriteError);
            written += channel->isMonotone() ? WriteMonotoneDataChannel(*channel) : WriteDataChannel(*channel);
            break;
        }
        }
    }
    return written;
}

bool BlockFileStruct::ReadMetaData(TilesDump& dump, shared_ptr<MetaData>& metaData) {
    const Table table = ReadTable();
    Seek(0);
    PContainerNode root(ReadByteArray());
    const qint64 contentStart = Position();
    bool any = false;
    for (const TableElement& entry : table) {
        if (entry.size == 0)
            continue;
        if (entry.tag == NiraxTag::MetaValue)
            any |= Open(entry, contentStart).readMetaDataValue(dump, root);
        else if (entry.tag == NiraxTag::MetaSection)
            any |= Open(entry, contentStart).readMetaDataSection(dump, root);
    }
    if (!any || !metaData)
        return false;
    NodeContainerToMetaData(metaData, root);
    return true;
}

bool BlockFileStruct::readMetaDataSection(TilesDump& dump, PContainerNode parent) {
    const Table table = ReadTable();
    Seek(0);
    const QByteArray name = ReadByteArray();
    PContainerNode container = parent.GetSubContainer(name);
    const bool merged = !container.IsEmpty();
    if (!merged)
        container = PContainerNode(name);
    const qint64 contentStart = Position();
    bool any = false;
    for (const TableElement& entry : table) {
        if (entry.tag == NiraxTag::MetaValue)
            any |= Open(entry, contentStart).readMetaDataValue(dump, container);
        else if (entry.tag == NiraxTag::MetaSection)
            any |= Open(entry, contentStart).readMetaDataSection(dump, container);
    }
    if (!merged && !container.IsEmpty())
        parent.AddNode(container);
    return any;
}

bool BlockFileStruct::readMetaDataValue(TilesDump& dump, PContainerNode parent) {
    Seek(0);
    PDataNode node(ReadByteArray(), QVariant());
    node->values.clear();
    const quint16 word = ReadWord();
    const int code = word & 0x7FFF;
    const int count = word & listFlag ? ReadWord() : 1;
    if (count == 0) {
        parent.AddNode(node);
        return true;
    }
    if (code < BoolCode || code > ChannelCode)
        return false;
    for (int i = 0; i < count; ++i) {
        QVariant value;
        switch (code) {
        case BoolCode: value = GetChar() != 0; break;
        case CharCode: value = int(qint8(GetChar())); break;
        case ByteCode: value = int(GetChar()); break;
        case ShortCode: value = int(qint16(ReadWord())); break;
        case WordCode: value = int(ReadWord()); break;
        case IntCode: value = int(ReadLong()); break;
        case UIntCode: value = uint(ReadLong()); break;
        case LongLongCode: value = qlonglong(ReadLongLong()); break;
        case ULongLongCode: value = qulonglong(ReadLongLong()); break;
        case FloatCode: value = ReadFloat(); break;
        case DoubleCode: value = ReadDouble(); break;
        case ByteArrayCode: value = ReadByteArray(); break;
        case StringCode: value = ReadText(); break;
        case ColorCode: {
            DataStorage::ColorExchange color;
            ReadColor(color);
            value = color.GetQColor();
            break;
        }
        case OldChannelCode:
        case ChannelCode: {
            const qint64 start = Position();
            DataChannel channel;
            const qint64 end =
                start + Open(start, Left()).ReadDataChannel(dump, channel, nullptr, code == OldChannelCode);
            value = QVariant::fromValue(ChannelPtr(new DataChannel(std::move(channel))));
            if (i + 1 < count)
                requireSound(Seek(end));
            break;
        }
        }
        node.AddValue(value);
    }
    parent.AddNode(node);
    return true;
}

} // namespace Nirax::Document::FileFormat
