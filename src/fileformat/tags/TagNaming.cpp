#include "fileformat/tags/TagNames.h"
#include "fileformat/tags/TagText.h"
#include "fileformat/tags/TagsFileStruct.h"

namespace Nirax::Document::FileFormat {
namespace {

void convertValue(PDataNode& node, TagValue kind) {
    constexpr int clockDigits = 6; // An IPTC time goes on with its offset from UTC.
    const QVariant first = node.GetValue();
    switch (kind) {
    case TagValue::AsRead: return;
    case TagValue::Text: node.SetValue(localText(first.toByteArray())); return;
    case TagValue::Comment:
        if (const QVariant comment = decodeUserComment(first.toByteArray()); comment.typeId() == QMetaType::QString)
            node.SetValue(comment);
        return;
    case TagValue::DateTime:
        node.SetAttribute(TagAttribute::type, int(FieldType::DateTime));
        node.SetValue(parseTagDateTime(tagTextAsStored(first)));
        break;
    // A dataset that occurs twice is named twice, and keeps its first value.
    case TagValue::Date:
        node.SetValue(first.typeId() == QMetaType::QDate ? first : QDate::fromString(first.toString(), u"yyyyMMdd"));
        break;
    case TagValue::Time:
        node.SetValue(first.typeId() == QMetaType::QTime
                          ? first
                          : QTime::fromString(first.toString().left(clockDigits), u"HHmmss"));
        break;
    }
    node.SetAttribute(TagAttribute::length, 1u);
}

} // namespace

const TagName* findTagName(TagNameTable table, unsigned id) {
    const auto row = std::ranges::lower_bound(table, id, {}, &TagName::id);
    return row != table.end() && row->id == id ? &*row : nullptr;
}

bool nameTag(PDataNode node, TagNameTable table) {
    const QVariant id = node.GetAttribute(TagAttribute::id);
    const TagName* row = findTagName(table, id.toUInt());
    if (!row) {
        node.SetName("Unknown (" + id.toByteArray() + ')');
        return false;
    }
    node.SetName(row->name);
    convertValue(node, row->value);
    return true;
}

void TagsFileStruct::SetDescription(PDataNode node) {
    nameTag(node, mainTagNames());
}

void TagsFileStruct::SetMakerNoteDescription(PDataNode node) {
    nameTag(node, {});
}

void TagsFileStruct::SetNiraxDescription(PDataNode node) {
    if (!nameTag(node, layerTagNames()))
        SetDescription(node);
}

void TagsFileStruct::SetGPSDescription(PDataNode node) {
    nameTag(node, gpsTagNames());
}

void TagsFileStruct::SetDNGDescription(PDataNode node) {
    nameTag(node, {});
}

void TagsFileStruct::SetIPTCDescription(PDataNode node) {
    nameTag(node, iptcNames());
}

} // namespace Nirax::Document::FileFormat
