#include "fileformat/tags/TagsFileStruct.h"

#include <QScopeGuard>
#include <QScopedValueRollback>

namespace Nirax::Document::FileFormat {
namespace {

constexpr unsigned headerSize = 8;

// Far beyond any real file. Without them a small file could nest, overlap and repeat its directories and values until
// the stack, the memory or the user's patience runs out.
constexpr int maxDepth = 16;
constexpr std::size_t maxDirectories = 4096;
constexpr int maxNodesInDirectory = 2048;
constexpr quint64 freeMemory = 64 << 20;
constexpr quint64 memoryPerFileByte = 4;
constexpr quint64 memoryPerEntry = 512;

quint16 idOf(const PDataNode& entry) {
    return quint16(entry.GetAttribute(TagAttribute::id).toUInt());
}

unsigned pointerOf(const PDataNode& entry) {
    return entry.GetValue().toUInt();
}

void addEntry(PContainerNode directory, const PDataNode& entry) {
    require(directory.DataNodeCount() < maxNodesInDirectory, ErrorText::BadTiffTag);
    directory.AddNode(entry);
}

QByteArray subIfdName(int index) {
    return "SubIFD" + QByteArray::number(index);
}

quint64 sizeOfElement(FieldType type) {
    constexpr quint64 sizes[] = {4, 1, 1, 2, 4, 8, 1, 1, 2, 4, 8, 4, 8, 4};
    return sizes[std::size_t(type)];
}

bool isByteType(FieldType type) {
    return sizeOfElement(type) == 1;
}

template <class Stored, class Held = Stored>
QVariant number(const char* bytes, quint16 byteOrder) {
    return Held(byteOrder == bigEndian ? qFromBigEndian<Stored>(bytes) : qFromLittleEndian<Stored>(bytes));
}

template <class Half>
QVariant quotient(const char* bytes, quint16 byteOrder) {
    const double numerator = number<Half>(bytes, byteOrder).toDouble();
    const double denominator = number<Half>(bytes + sizeof(Half), byteOrder).toDouble();
    return numerator == 0 && denominator == 0 ? 0.0 : numerator / denominator;
}

QVariant decodeElement(FieldType type, const char* bytes, quint16 byteOrder) {
    switch (type) {
    case FieldType::Short: return number<quint16, int>(bytes, byteOrder);
    case FieldType::SShort: return number<qint16, int>(bytes, byteOrder);
    case FieldType::SLong: return number<qint32>(bytes, byteOrder);
    case FieldType::Rational: return quotient<quint32>(bytes, byteOrder);
    case FieldType::SRational: return quotient<qint32>(bytes, byteOrder);
    case FieldType::Float: return number<float>(bytes, byteOrder);
    case FieldType::Double: return number<double>(bytes, byteOrder);
    default: return number<quint32>(bytes, byteOrder);
    }
}

struct Reading {
    FieldType type;
    quint64 count;
};

/// Some entries are read otherwise than the file declares them: as one pointer, or as plain bytes.
Reading readingOf(quint16 id, FieldType type, quint32 count) {
    switch (id) {
    case TagId::SonyPrivateKey:
    case TagId::SonyPrivateDirectory:
    case TagId::DngPrivateData:
    case TagId::MakerNote: return {FieldType::Long, 1};
    default: break;
    }
    if (id == TagId::Iptc && type == FieldType::Long)
        return {FieldType::Undefined, count * sizeOfElement(type)};
    return {type, type == FieldType::None ? 1 : count};
}

} // namespace

quint16 TagsFileStruct::ReadFormat() {
    require(Seek(0), ErrorText::SeekError);
    const quint16 word = ReadWord();
    SetByteOrder(word == littleEndian ? littleEndian : bigEndian);
    return word;
}

bool TagsFileStruct::ReadMetaData(PContainerNode root) {
    return ReadTagTree(root);
}

bool TagsFileStruct::ReadTagTree(PContainerNode root) {
    try {
        ReadFormat();
        ReadWord(); // The magic number, which raw formats vary.
        const PContainerNode directories = root.GetOrCreateContainer("TMP");
        Visited visited;
        ReadIFD(root, directories, ReadLong(), "IFD", visited, 0);
        return true;
    } catch (const FileFormatError&) {
        return false;
    }
}

bool TagsFileStruct::walk(unsigned offset, unsigned base, Visited& visited, Follow follow,
                          const DirectoryReader& readDirectory) {
    if (m_depth == 0)
        m_memorySpent = 0;
    const QScopedValueRollback nesting(m_depth, m_depth + 1);
    const auto goBack = qScopeGuard([this, home = Position()] { Seek(home); });
    try {
        require(m_depth <= maxDepth, ErrorText::BadTiffTag);
        while (offset >= headerSize && !visited.contains(offset)) {
            require(visited.size() < maxDirectories, ErrorText::BadTiffTag);
            visited.insert(offset);
            require(Seek(qint64(base) + offset), ErrorText::SeekError);
            if (const int entries = ReadWord(); entries > 0)
                readDirectory(offset, entries);
            if (follow == Follow::FirstOnly)
                break;
            offset = ReadLong();
        }
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool TagsFileStruct::ReadIFD(PContainerNode root, PContainerNode parent, unsigned offset, const QByteArray& name,
                             Visited& visited, unsigned base) {
    int subIfdCount = parent.SubContainerCount();
    int directoryCount = 0;
    return walk(offset, base, visited, Follow::Chain, [&](unsigned directoryOffset, int entries) {
        const bool numbered = name == "IFD" && parent.GetSubContainer(name).IsEmpty();
        PContainerNode directory =
            parent.GetOrCreateContainer(numbered ? name + QByteArray::number(directoryCount++) : name);
        if (directory.IsEmpty())
            directory.SetAttribute("IFD", directoryOffset);

        quint64 thumbnailOffset = 0;
        quint32 thumbnailLength = 0;
        for (int i = 0; i < entries; ++i) {
            PDataNode entry = readEntry(base);
            SetDescription(entry);
            if (idOf(entry) == TagId::ThumbnailOffset) {
                thumbnailOffset = quint64(base) + pointerOf(entry);
                entry.SetAttribute(TagAttribute::offset, unsigned(thumbnailOffset));
            } else if (idOf(entry) == TagId::ThumbnailLength) {
                thumbnailLength = entry.GetValue().toUInt();
            } else if (idOf(entry) == TagId::XmlPacket) {
                // The packet stays in its directory; its copy under "XMP" is the one that the writers keep.
                const QByteArray packet = entry.GetValue().toByteArray();
                ParseXMP(root, packet.constData(), unsigned(packet.size()));
            } else if (followImagePointer(entry, root, directory, visited, base)
                       || followSubDirectories(entry, root, directory, subIfdCount, visited, base)) {
                continue;
            }
            addEntry(directory, entry);
        }
        if (thumbnailOffset > base)
            readThumbnail(directory, thumbnailOffset, thumbnailLength);
    });
}

bool TagsFileStruct::ReadEXIF(PContainerNode root, unsigned offset, Visited& visited) {
    return walk(offset, 0, visited, Follow::FirstOnly, [&](unsigned, int entries) {
        const PContainerNode exif = root.GetOrCreateContainer("EXIF");
        int subIfdCount = 0;
        for (int i = 0; i < entries; ++i) {
            const PDataNode entry = readEntry(0);
            SetDescription(entry);
            if (idOf(entry) == TagId::InteroperabilityIfd)
                ReadIFD(root, exif, pointerOf(entry), "Interoperability", visited, 0);
            else if (idOf(entry) == TagId::MakerNote)
                followMakerNote(entry, root, visited);
            else if (!followSubDirectories(entry, root, exif, subIfdCount, visited, 0))
                addEntry(exif, entry);
        }
    });
}

bool TagsFileStruct::ReadGPS(PContainerNode root, unsigned offset, Visited& visited) {
    return walk(offset, 0, visited, Follow::Chain, [&](unsigned, int entries) {
        const PContainerNode gps = root.GetOrCreateContainer("GPS");
        for (int i = 0; i < entries; ++i) {
            const PDataNode entry = readEntry(0);
            SetGPSDescription(entry);
            addEntry(gps, entry);
        }
    });
}

bool TagsFileStruct::ReadNiraxIFD(PContainerNode ifd, unsigned offset, Visited& visited) {
    PContainerNode layers = ifd.GetOrCreateContainer("NIRAX");
    int layerCount = 0;
    return walk(offset, 0, visited, Follow::Chain, [&](unsigned, int entries) {
        const PContainerNode layer = layers.GetOrCreateContainer(subIfdName(layerCount++));
        for (int i = 0; i < entries; ++i) {
            const PDataNode entry = readEntry(0);
            SetNiraxDescription(entry);
            addEntry(layer, entry);
        }
    });
}

/// False for an entry that is none of the pointers which only image directories hold.
bool TagsFileStruct::followImagePointer(const PDataNode& entry, const PContainerNode& root,
                                        const PContainerNode& directory, Visited& visited, unsigned base) {
    switch (idOf(entry)) {
    case TagId::KodakDcrIfd: ReadIFD(root, directory, pointerOf(entry), "KodakDCRPrivateIFD", visited, base); break;
    case TagId::KodakKdcIfd: ReadIFD(root, directory, pointerOf(entry), "KodakKDCPrivateIFD", visited, base); break;
    case TagId::Iptc: ParseIPTC(root, entry.GetValue().toByteArray()); break;
    case TagId::LeafPackets: followMakerNote(entry, root, visited); break;
    case TagId::ExifIfd: ReadEXIF(root, pointerOf(entry), visited); break;
    case TagId::GpsIfd: ReadGPS(root, pointerOf(entry), visited); break;
    case TagId::NiraxIfd: ReadNiraxIFD(directory, pointerOf(entry), visited); break;
    case TagId::DngPrivateData: {
        const auto goBack = qScopeGuard([this, home = Position()] { Seek(home); });
        ReadDNGPrivateData(directory, pointerOf(entry));
        break;
    }
    default: return false;
    }
    return true;
}

/// False for an entry that points to no sub-directory.
bool TagsFileStruct::followSubDirectories(const PDataNode& entry, const PContainerNode& root,
                                          const PContainerNode& directory, int& subIfdCount, Visited& visited,
                                          unsigned base) {
    const bool isList = idOf(entry) == TagId::SubIfds;
    if (!isList && entry.GetAttribute(TagAttribute::type).toInt() != int(FieldType::Ifd))
        return false;
    const int count = isList ? std::min(entry.ValueCount(), int(maxDirectories)) : 1;
    for (int i = 0; i < count; ++i)
        ReadIFD(root, directory, entry.GetValue(i).toUInt(), subIfdName(subIfdCount++), visited, base);
    return true;
}

void TagsFileStruct::followMakerNote(const PDataNode& entry, const PContainerNode& root, Visited& visited) {
    const auto goBack = qScopeGuard([this, home = Position()] { Seek(home); });
    ReadMakerNote(root, entry.GetAttribute(TagAttribute::offset).toUInt(),
                  entry.GetAttribute(TagAttribute::length).toUInt(), &visited);
}

void TagsFileStruct::ReadMakerNote(PContainerNode, unsigned, unsigned, Visited*) {}

void TagsFileStruct::ReadDNGPrivateData(PContainerNode, unsigned) {}

void TagsFileStruct::readThumbnail(PContainerNode directory, quint64 offset, quint32 length) {
    if (length == 0 || !Holds(offset, length))
        return;
    PDataNode thumbnail(thumbnailNodeName, readPointed(offset, length));
    thumbnail.SetAttribute(TagAttribute::type, int(FieldType::None));
    directory.AddNode(thumbnail);
}

PDataNode TagsFileStruct::readEntry(unsigned base) {
    PDataNode entry;
    GetTiffTag(entry, base);
    return entry;
}

void TagsFileStruct::GetTiffTag(PDataNode node, unsigned base) {
    const quint16 id = ReadWord();
    const auto type = FieldType(ReadWord());
    const quint32 count = std::max(ReadLong(), 1u);
    const QByteArray field = Read(ifdFieldSize);
    require(field.size() == ifdFieldSize, ErrorText::ReadError);
    spend(memoryPerEntry);

    node.SetAttribute(TagAttribute::id, int(id));
    node.SetAttribute(TagAttribute::type, int(type));
    node.SetAttribute(TagAttribute::length, count);
    const Reading reading = readingOf(id, type, count);
    require(reading.type <= FieldType::Ifd, ErrorText::BadTiffTag);
    readValues(node, reading.type, reading.count, field, base);
}

void TagsFileStruct::readValues(PDataNode& node, FieldType type, quint64 count, const QByteArray& field,
                                unsigned base) {
    const quint64 step = sizeOfElement(type);
    const quint64 position = number<quint32>(field.constData(), ByteOrder()).toULongLong() + base;
    const bool pointed = count * step > ifdFieldSize;
    const QByteArray bytes = pointed ? readPointed(position, count * step) : field;

    if (type == FieldType::SByte) {
        node.SetValue(bytes.left(qsizetype(count)));
    } else if (isByteType(type)) {
        node.SetValue(bytes); // A short value keeps its whole field: the raw readers find offsets there.
        if (pointed)
            node.SetAttribute(TagAttribute::offset, position);
    } else {
        spend(count * sizeof(QVariant));
        node->values.reserve(qsizetype(count));
        for (quint64 i = 0; i < count; ++i)
            node.AddValue(decodeElement(type, bytes.constData() + i * step, ByteOrder()));
        if (!pointed && (type == FieldType::Long || type == FieldType::Ifd))
            node.SetAttribute(TagAttribute::offset, unsigned(position));
    }
}

QByteArray TagsFileStruct::readPointed(quint64 position, quint64 length) {
    require(Holds(position, length), ErrorText::BadTiffTag);
    spend(length);
    QByteArray bytes(qsizetype(length), Qt::Uninitialized);
    const qint64 read = ReadBuffer(reinterpret_cast<uchar*>(bytes.data()), bytes.size(), position);
    require(read == bytes.size(), ErrorText::BadTiffTag);
    return bytes;
}

void TagsFileStruct::spend(quint64 memory) {
    require(m_memorySpent + memory <= freeMemory + memoryPerFileByte * quint64(Size()), ErrorText::BadTiffTag);
    m_memorySpent += memory;
}

} // namespace Nirax::Document::FileFormat
