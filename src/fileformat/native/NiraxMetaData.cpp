// The metadata block of the layered document file: sections of named values, each of one stored kind.
#include "fileformat/NodeTree.h"
#include "fileformat/StandardMetaData.h"
#include "fileformat/native/NiraxFileStruct.h"

#include <QColor>

#include <algorithm>

namespace Nirax::Document::FileFormat {
namespace {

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

/// A section with neither child sections nor values has no block; one whose values the format cannot keep has one.
bool written(const MetaDataSection& section) {
    return !section.Values().empty() || !section.Sections().empty();
}

} // namespace

int channelValueType() {
    static const int id = qRegisterMetaType<ChannelPtr>("Nirax::DataStorage::DataChannel::shared_ptr_t");
    return id;
}

qint64 NiraxFileStruct::WriteMetaData(const shared_ptr<MetaData>& metaData, bool keepStandardMetadata) {
    if (!metaData)
        return 0;
    const shared_ptr<MetaDataSection>& root = metaData->GetSection("/");
    if (!root)
        return 0;
    std::vector<const MetaDataSection*> chosen;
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
    if (!written(section))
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
            value = QVariant::fromValue(ChannelPtr(new DataChannel(channel)));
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
