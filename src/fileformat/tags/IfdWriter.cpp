// Writes a container as a directory: the number of entries, the entries by ascending tag, the link to the next
// directory, the values that do not fit their entries, and the child directories.
#include "fileformat/MemoryReadWrite.h"
#include "fileformat/tags/Rational.h"
#include "fileformat/tags/TagText.h"
#include "fileformat/tags/TagsFileStruct.h"
#include "fileformat/tags/WritableTags.h"

#include <optional>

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
    case FieldType::Byte: writer.PutChar(uchar(value.toUInt())); break;
    case FieldType::Short: writer.WriteWord(quint16(value.toUInt())); break;
    case FieldType::Rational: writeFraction<quint32>(writer, value.toDouble()); break;
    case FieldType::SRational: writeFraction<qint32>(writer, value.toDouble()); break;
    default: writer.WriteLong(value.toUInt());
    }
}

Entry ValueToTag(const PDataNode& node, const TAG& tag, quint16 byteOrder) {
    const QVariant first = node.GetValue();
    if (tag.type == FieldType::DateTime) {
        const QByteArray text = formatTagDateTime(first.toDateTime()).leftJustified(dateTimeSize, '\0', true);
        return {tag.id, FieldType::Ascii, dateTimeSize, text};
    }
    const bool stored = first.typeId() == QMetaType::QByteArray || first.typeId() == QMetaType::QString;
    if (tag.type == FieldType::Ascii || tag.type == FieldType::Undefined || (tag.type == FieldType::Byte && stored)) {
        QByteArray bytes = tag.id == TagId::UserComment ? encodeUserComment(first) : first.toByteArray();
        // A reader may have padded a short value to its field.
        if (tag.defaultCount > 0)
            bytes = bytes.leftJustified(tag.defaultCount, '\0', true);
        else if (tag.type == FieldType::Ascii)
            bytes = asciiAtItsLength(bytes);
        return {tag.id, tag.type, quint32(bytes.size()), bytes};
    }
    const int count = node.ValueCount() > 0 ? node.ValueCount() : int(tag.defaultCount);
    MemoryReadWrite writer(byteOrder);
    for (int i = 0; i < count; ++i)
        writeNumber(writer, tag.type, node.GetValue(i));
    return {tag.id, tag.type, quint32(count), writer.Bytes()};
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
        const auto find = container.Name() == "GPS" ? findWritableGpsTag : findWritableTag;
        for (const PDataNode& node : container->dataNodes) {
            if (const TAG* tag = find(node.Name()))
                WriteTag(ValueToTag(node, *tag, byteOrder));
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
            block.WriteWord(entry.id);
            block.WriteWord(quint16(entry.type));
            block.WriteLong(entry.count);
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

    /// A value begins on a word boundary.
    unsigned appendValue(const QByteArray& bytes) {
        if (m_values.size() % 2 != 0)
            m_values += '\0';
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
        WriteTag(ValueToTag(PDataNode({}, jpeg.size()), {TagId::ThumbnailLength, FieldType::Long, 1}, m_byteOrder));
    }

    /// A directory begins on a word boundary.
    void WriteIfdTag(quint16 id, Directory child) {
        if (child.entryCount() == 0)
            return;
        child.m_offsetInParent = m_dataSize + m_dataSize % 2;
        m_dataSize = child.m_offsetInParent + child.dataPosition() + child.m_dataSize;
        m_entries.push_back({{id, FieldType::Long, 1, {}}, child.m_offsetInParent});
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
