// Writes a container as a directory: the number of entries, the entries by ascending tag, the link to the next
// directory, the values that do not fit their entries, and the child directories.
#include "fileformat/MemoryReadWrite.h"
#include "fileformat/tags/Rational.h"
#include "fileformat/tags/TagText.h"
#include "fileformat/tags/TagsFileStruct.h"
#include "fileformat/tags/WritableTags.h"

#include <algorithm>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace Nirax::Document::FileFormat {
namespace {

constexpr qsizetype dateTimeSize = 20;

/// One directory entry, with its value in the file's byte order.
struct Entry {
    quint16 id;
    FieldType type;
    quint32 count;
    QByteArray value;
};

/// Without the zeros after the one that ends the text, which padded it to its field.
QByteArray asciiAtItsLength(QByteArray text) {
    while (text.endsWith(QByteArrayView("\0\0", 2)))
        text.chop(1);
    return text;
}

template <class T>
void writeFraction(BaseReadWrite& writer, double value) {
    const RationalT<T> fraction(value);
    writer.WriteValue(fraction.numerator);
    writer.WriteValue(fraction.denominator);
}

void writeNumber(BaseReadWrite& writer, FieldType type, const QVariant& value) {
    switch (type) {
    case FieldType::Byte:
    case FieldType::Ascii:
    case FieldType::Undefined: writer.PutChar(uchar(value.toUInt())); break;
    case FieldType::Short: writer.WriteWord(quint16(value.toUInt())); break;
    case FieldType::SShort: writer.WriteWord(quint16(qint16(value.toInt()))); break;
    case FieldType::SLong: writer.WriteLong(quint32(value.toInt())); break;
    case FieldType::Rational: writeFraction<quint32>(writer, value.toDouble()); break;
    case FieldType::SRational: writeFraction<qint32>(writer, value.toDouble()); break;
    case FieldType::Float: writer.WriteFloat(value.toFloat()); break;
    case FieldType::Double: writer.WriteDouble(value.toDouble()); break;
    default: writer.WriteLong(value.toUInt());
    }
}

/// A number as it is kept for writing in a field of the type.
QVariant numberOf(FieldType type, const QVariant& value) {
    switch (type) {
    case FieldType::Rational:
    case FieldType::SRational:
    case FieldType::Float:
    case FieldType::Double: return value.toDouble();
    case FieldType::SShort:
    case FieldType::SLong: return value.toInt();
    default: return value.toUInt();
    }
}

/// Gives `target` the tag's number and the type, count and values that it is written with.
void fillTag(const PDataNode& source, const TAG& tag, PDataNode& target) {
    const auto set = [&](FieldType type, quint32 count) {
        target.SetName(source.Name());
        target.SetAttribute(TagAttribute::id, tag.id);
        target.SetAttribute(TagAttribute::type, int(type));
        target.SetAttribute(TagAttribute::length, count);
        target->values.clear();
    };
    const QVariant first = source.GetValue();
    if (tag.type == FieldType::DateTime) {
        set(FieldType::Ascii, dateTimeSize);
        target.SetValue(formatTagDateTime(first.toDateTime()).leftJustified(dateTimeSize, '\0', true));
        return;
    }
    const bool stored = first.typeId() == QMetaType::QByteArray || first.typeId() == QMetaType::QString;
    if (tag.type == FieldType::Ascii || tag.type == FieldType::Undefined || tag.type == FieldType::SByte
        || (tag.type == FieldType::Byte && stored)) {
        QByteArray bytes = tag.id == TagId::UserComment ? encodeUserComment(first) : first.toByteArray();
        // A reader may have padded a short value to its field.
        if (tag.defaultCount > 0)
            bytes = bytes.leftJustified(tag.defaultCount, '\0', true);
        else if (tag.type == FieldType::Ascii)
            bytes = asciiAtItsLength(bytes);
        set(tag.type, quint32(bytes.size()));
        target.SetValue(bytes);
        return;
    }
    // With no values, the count of the tag's zeros.
    set(tag.type, source.ValueCount() > 0 ? quint32(source.ValueCount()) : tag.defaultCount);
    for (const QVariant& value : source->values)
        target.AddValue(numberOf(tag.type, value));
}

/// The entry of a node that fillTag() made.
Entry entryOf(const PDataNode& node, quint16 byteOrder) {
    const auto id = quint16(node.GetAttribute(TagAttribute::id).toUInt());
    const auto type = FieldType(node.GetAttribute(TagAttribute::type).toInt());
    const quint32 count = node.GetAttribute(TagAttribute::length).toUInt();
    const QVariant first = node.GetValue();
    // Count bytes of a byte array, 0 past its end, as GetCharValue() gives them for SBYTE; the entry's count is what a
    // reader takes, so a field never holds fewer or more bytes than it says.
    const bool isByteArray = first.typeId() == QMetaType::QByteArray || first.typeId() == QMetaType::QString;
    if (type == FieldType::SByte
        || (isByteArray && (type == FieldType::Ascii || type == FieldType::Undefined || type == FieldType::Byte)))
        return {id, type, count, first.toByteArray().leftJustified(qsizetype(count), '\0', true)};
    MemoryReadWrite writer(byteOrder);
    for (quint32 i = 0; i < count; ++i)
        writeNumber(writer, type, node.GetValue(int(i)));
    return {id, type, count, writer.Bytes()};
}

/// Its tag, type and count; the field follows.
void writeEntryHead(BaseReadWrite& writer, const Entry& entry) {
    writer.WriteWord(entry.id);
    writer.WriteWord(quint16(entry.type));
    writer.WriteLong(entry.count);
}

/// A value begins on a word boundary.
constexpr qint64 paddingBefore(qint64 size) {
    return size % 2;
}

/// A child directory follows the values and the children before it, on a word boundary.
constexpr unsigned childOffset(unsigned dataSize) {
    return dataSize + unsigned(paddingBefore(dataSize));
}

/// The entry that points at a child directory; its field holds the child's position.
Entry pointerEntry(quint16 id) {
    return {id, FieldType::Long, 1, {}};
}

/// The interoperability directory hangs from the Exif one.
std::optional<quint16> pointerTagOf(const QByteArray& parentName, const QByteArray& childName) {
    if (childName == "EXIF")
        return TagId::ExifIfd;
    if (childName == "GPS")
        return TagId::GpsIfd;
    if (childName == "Interoperability" && parentName == "EXIF")
        return TagId::InteroperabilityIfd;
    if (childName.startsWith("SubIFD"))
        return TagId::SubIfds;
    return std::nullopt;
}

/// Lays a directory out first, so that every offset is known by the time it is written.
class Directory {
public:
    Directory(const PContainerNode& container, quint16 byteOrder) : m_byteOrder(byteOrder) {
        constexpr TagTable gps[] = {TagTable::Gps};
        constexpr TagTable others[] = {TagTable::Ifd, TagTable::Exif, TagTable::Interoperability};
        const std::span<const TagTable> tables =
            container.Name() == "GPS" ? std::span<const TagTable>(gps) : std::span<const TagTable>(others);
        for (const PDataNode& node : container->dataNodes) {
            PDataNode tag;
            if (std::ranges::any_of(tables,
                                    [&](TagTable table) { return TagsFileStruct::ValueToTag(node, tag, table); }))
                WriteTag(entryOf(tag, byteOrder));
            else if (node.Name() == thumbnailNodeName)
                addThumbnail(node.GetValue().toByteArray());
        }
        for (const PContainerNode& child : container->containers)
            if (const auto id = pointerTagOf(container.Name(), child.Name()))
                WriteIfdTag(*id, Directory(child, byteOrder));
        std::ranges::stable_sort(m_entries, {}, &Entry::id);
    }

    unsigned entryCount() const { return unsigned(m_entries.size()); }

    // Positions from the start of the directory.
    unsigned linkPosition() const { return sizeof(quint16) + entryCount() * ifdEntrySize; }

    /// Where the values of the entry with either tag stand.
    std::optional<unsigned> valuePosition(quint16 id, quint16 otherId) const {
        for (unsigned i = 0; i < entryCount(); ++i)
            if (const Placed& entry = m_entries[i]; entry.id == id || entry.id == otherId)
                return entry.dataOffset ? dataPosition() + *entry.dataOffset : fieldPosition(i);
        return std::nullopt;
    }

    /// Appends to `block` the bytes of the directory as it will stand at `base`.
    void write(BaseReadWrite& block, unsigned base, std::vector<unsigned>& patches) const {
        const qint64 start = block.Position();
        block.WriteWord(quint16(entryCount()));
        for (unsigned i = 0; i < entryCount(); ++i) {
            const Placed& entry = m_entries[i];
            writeEntryHead(block, entry);
            if (entry.dataOffset) {
                block.WriteLong(base + dataPosition() + *entry.dataOffset);
                patches.push_back(base + fieldPosition(i));
            } else {
                block.Write(entry.value.leftJustified(ifdFieldSize, '\0'));
            }
        }
        block.WriteLong(0);
        block.Write(m_values);
        for (const Directory& child : m_children) {
            const unsigned position = dataPosition() + child.m_offsetInParent;
            if (block.Position() - start < position)
                block.PutChar(0);
            child.write(block, base + position, patches);
        }
    }

private:
    struct Placed : Entry {
        std::optional<unsigned> dataOffset; ///< From the end of the link; none for a value inside its entry.
    };

    unsigned dataPosition() const { return linkPosition() + sizeof(quint32); }
    static unsigned fieldPosition(unsigned index) {
        return sizeof(quint16) + (index + 1) * ifdEntrySize - ifdFieldSize;
    }

    unsigned appendValue(const QByteArray& bytes) {
        m_values += QByteArray(paddingBefore(m_values.size()), '\0');
        m_dataSize = unsigned(m_values.size());
        m_values += bytes;
        return std::exchange(m_dataSize, unsigned(m_values.size()));
    }

    void WriteTag(const Entry& entry) {
        const bool fits = entry.value.size() <= ifdFieldSize;
        m_entries.push_back({entry, fits ? std::nullopt : std::optional(appendValue(entry.value))});
    }

    void addThumbnail(const QByteArray& jpeg) {
        m_entries.push_back({{TagId::ThumbnailOffset, FieldType::Long, 1, {}}, appendValue(jpeg)});
        MemoryReadWrite length(m_byteOrder);
        length.WriteLong(quint32(jpeg.size()));
        WriteTag({TagId::ThumbnailLength, FieldType::Long, 1, length.Bytes()});
    }

    void WriteIfdTag(quint16 id, Directory child) {
        if (child.entryCount() == 0)
            return;
        child.m_offsetInParent = childOffset(m_dataSize);
        m_dataSize = child.m_offsetInParent + child.dataPosition() + child.m_dataSize;
        m_entries.push_back({pointerEntry(id), child.m_offsetInParent});
        m_children.push_back(std::move(child));
    }

    quint16 m_byteOrder;
    std::vector<Placed> m_entries;
    QByteArray m_values;
    std::vector<Directory> m_children;
    unsigned m_dataSize = 0; ///< Of the values and the children.
    unsigned m_offsetInParent = 0;
};

} // namespace

bool TagsFileStruct::ValueToTag(const PDataNode& source, PDataNode& target, TagTable table) {
    const TAG* tag = findWritableTag(table, source.Name());
    if (tag)
        fillTag(source, *tag, target);
    return tag;
}

unsigned TagsFileStruct::WriteTag(const PDataNode& node, BaseReadWrite& entries, BaseReadWrite& data) {
    const Entry entry = entryOf(node, entries.ByteOrder());
    require(entries.Seek(entries.Size()) && data.Seek(data.Size()), ErrorText::WriteError);
    writeEntryHead(entries, entry);
    if (entry.value.size() <= ifdFieldSize) {
        entries.Write(entry.value.leftJustified(ifdFieldSize, '\0'));
        return 0;
    }
    data.Write(QByteArray(paddingBefore(data.Size()), '\0'));
    const auto field = unsigned(entries.Position());
    entries.WriteLong(quint32(data.Size()));
    data.Write(entry.value);
    return field;
}

unsigned TagsFileStruct::WriteIfdTag(const QByteArray& name, BaseReadWrite& child,
                                     const std::vector<unsigned>& childPatches, BaseReadWrite& entries,
                                     BaseReadWrite& data, std::vector<unsigned>& dataPatches,
                                     const QByteArray& parentName) {
    const std::optional<quint16> id = pointerTagOf(parentName, name);
    if (!id)
        return 0;
    const unsigned offset = childOffset(unsigned(data.Size()));
    require(entries.Seek(entries.Size()) && data.Seek(data.Size()), ErrorText::WriteError);
    data.Write(QByteArray(offset - data.Size(), '\0'));
    writeEntryHead(entries, pointerEntry(*id));
    const auto field = unsigned(entries.Position());
    entries.WriteLong(offset);
    for (const unsigned patch : childPatches) {
        quint64 position = patch;
        const quint32 value = child.ReadLong(position);
        require(child.Seek(patch), ErrorText::WriteError);
        child.WriteLong(value + offset);
        dataPatches.push_back(offset + patch);
    }
    require(child.Seek(0), ErrorText::WriteError);
    data.Write(child.ReadAll());
    return field;
}

unsigned TagsFileStruct::SaveTiffIfd(const PContainerNode& ifd, BaseReadWrite& out, std::vector<unsigned>& patches,
                                     unsigned& next) {
    unsigned offsetsPosition = 0;
    unsigned byteCountsPosition = 0;
    return SaveTiffIfd(ifd, out, patches, next, offsetsPosition, byteCountsPosition);
}

unsigned TagsFileStruct::SaveTiffIfd(const PContainerNode& ifd, BaseReadWrite& out, std::vector<unsigned>& patches,
                                     unsigned& next, unsigned& offsetsPosition, unsigned& byteCountsPosition) {
    const Directory directory(ifd, out.ByteOrder());
    if (directory.entryCount() == 0)
        return 0;

    const qint64 end = std::max(out.Size(), out.Position());
    const auto base = unsigned(end);
    MemoryReadWrite block(out.ByteOrder());
    directory.write(block, base, patches);
    require(std::in_range<quint32>(end + block.Size()) && out.Seek(end), ErrorText::WriteError);
    out.Write(block.Bytes());

    next = base + directory.linkPosition();
    if (const auto position = directory.valuePosition(TagId::StripOffsets, TagId::TileOffsets))
        offsetsPosition = base + *position;
    if (const auto position = directory.valuePosition(TagId::StripByteCounts, TagId::TileByteCounts))
        byteCountsPosition = base + *position;
    return directory.entryCount();
}

} // namespace Nirax::Document::FileFormat
