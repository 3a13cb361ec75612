// IPTC-IIM blocks and XMP packets. A dataset is the marker 0x1C, its record, its number, a 16-bit length and its data.
#include "fileformat/MemoryReadWrite.h"
#include "fileformat/tags/TagNames.h"
#include "fileformat/tags/TagText.h"
#include "fileformat/tags/TagsFileStruct.h"

namespace Nirax::Document::FileFormat {
namespace {

constexpr uchar datasetMarker = 0x1C;
constexpr qint64 datasetHeaderSize = 5;
constexpr quint16 extendedLength = 0x8000;
constexpr unsigned envelopeRecord = 1;
constexpr unsigned applicationRecord = 2;
constexpr unsigned versionDataset = 0;
constexpr unsigned characterSetId = iptcId(envelopeRecord, 90);
constexpr char utf8Declaration[] = "\x1B%G";

struct Dataset {
    uchar marker;
    uchar record;
    uchar number;
    QByteArray data;

    unsigned id() const { return iptcId(record, number); }
};

/// A length past the end of the block takes what remains, as an extended length always does.
Dataset readDataset(BaseReadWrite& reader) {
    Dataset dataset{reader.GetChar(), reader.GetChar(), reader.GetChar(), {}};
    quint32 length = reader.ReadWord();
    if (length & extendedLength)
        length = length << 16 | reader.ReadWord();
    dataset.data = reader.Read(length);
    return dataset;
}

/// Invalid for the datasets whose data is not kept.
QVariant valueOf(const Dataset& dataset, bool utf8) {
    if (dataset.number == versionDataset)
        return dataset.data.size() >= 2 ? int(qFromBigEndian<quint16>(dataset.data.constData())) : QVariant();
    if (dataset.record == applicationRecord)
        return utf8 ? QString::fromUtf8(dataset.data.constData()) : localText(dataset.data);
    return dataset.id() == characterSetId ? dataset.data : QVariant();
}

void addDataset(PContainerNode& iptc, const Dataset& dataset, bool utf8) {
    PDataNode node = iptc.GetDataNode(TagAttribute::id, dataset.id());
    const bool isNew = node.IsEmpty();
    node.SetAttribute(TagAttribute::id, dataset.id());
    if (const QVariant value = valueOf(dataset, utf8); value.isValid())
        node.AddValue(value);
    TagsFileStruct::SetIPTCDescription(node);
    if (isNew)
        iptc.AddNode(node);
}

/// Longer data is cut: the next length would read as an extended one.
void writeDataset(BaseReadWrite& writer, unsigned id, const QByteArray& data) {
    const QByteArray kept = data.left(extendedLength - 1);
    writer.PutChar(datasetMarker);
    writer.PutChar(uchar(id >> 16));
    writer.PutChar(uchar(id));
    writer.WriteWord(quint16(kept.size()));
    writer.Write(kept);
}

QByteArray encodeText(const QVariant& value, bool utf8) {
    return utf8 ? value.toString().toUtf8() : value.toString().toLocal8Bit();
}

QByteArray encodeValue(const QVariant& value, bool utf8) {
    switch (value.typeId()) {
    case QMetaType::Int: return QByteArray().append(char(value.toInt() >> 8)).append(char(value.toInt()));
    case QMetaType::QDate: return value.toDate().toString(u"yyyyMMdd").toLatin1();
    case QMetaType::QTime: return value.toTime().toString(u"HHmmss+0000").toLatin1();
    default: return encodeText(value, utf8);
    }
}

} // namespace

bool GetIPTCId(const MetaDataSection::Entry& entry, unsigned& id) {
    const TagNameTable table = iptcNames();
    const auto row = std::ranges::find_if(table, [&](const TagName& tag) { return entry.name == tag.name; });
    if (row == table.end() || row->id == characterSetId)
        return false;
    id = row->id;
    return true;
}

bool TagsFileStruct::ParseIPTC(PContainerNode container, const QByteArray& block) {
    PContainerNode iptc = container.GetOrCreateContainer("IPTC");
    MemoryReadWrite reader(bigEndian, block);
    bool utf8 = false;
    try {
        while (reader.BytesLeft() >= datasetHeaderSize) {
            const Dataset dataset = readDataset(reader);
            if (dataset.marker != datasetMarker || dataset.record < envelopeRecord
                || dataset.record > applicationRecord)
                continue;
            utf8 = utf8 || (dataset.id() == characterSetId && dataset.data == utf8Declaration);
            addDataset(iptc, dataset, utf8);
        }
        return true;
    } catch (const FileFormatError&) {
        return false;
    }
}

bool TagsFileStruct::ParseXMP(PContainerNode container, const void* packet, unsigned length) {
    container.GetOrCreateContainer("XMP").AddNode(
        PDataNode("XMP", QByteArray(static_cast<const char*>(packet), length)));
    return true;
}

QByteArray TagsFileStruct::WriteIPTC(const shared_ptr<MetaData>& metadata) {
    if (!metadata || !metadata->IsExistSection("IPTC"))
        return {};
    const MetaDataSection& section = *metadata->GetSection("IPTC");
    MemoryReadWrite writer(bigEndian);
    const bool utf8 = section.GetValue("CodeCharacterSet").toByteArray() == utf8Declaration;
    if (utf8)
        writeDataset(writer, characterSetId, utf8Declaration);
    for (const MetaDataSection::Entry& entry : section.Values()) {
        unsigned id = 0;
        if (!GetIPTCId(entry, id))
            continue;
        if (entry.value.typeId() == QMetaType::QVariantList || entry.value.typeId() == QMetaType::QStringList) {
            for (const QVariant& element : entry.value.toList())
                writeDataset(writer, id, encodeText(element, utf8));
        } else {
            writeDataset(writer, id, encodeValue(entry.value, utf8));
        }
    }
    return writer.Bytes();
}

} // namespace Nirax::Document::FileFormat
