// The names of tags and IPTC datasets. They are the keys of the metadata, so their spelling is fixed. Any thread.
#pragma once

#include "fileformat/NodeTree.h"

#include <span>

namespace Nirax::Document::FileFormat {

/// What naming makes of a node's value.
enum class TagValue : quint8 { AsRead, Text, DateTime, Comment, Date, Time };

struct TagName {
    unsigned id;
    const char* name;
    TagValue value = TagValue::AsRead;
};

/// Sorted by id.
using TagNameTable = std::span<const TagName>;

TagNameTable mainTagNames();
TagNameTable gpsTagNames();
TagNameTable layerTagNames();
TagNameTable iptcNames();

constexpr unsigned iptcId(unsigned record, unsigned dataset) {
    return record << 16 | dataset;
}

/// Null when the table does not list the id.
const TagName* findTagName(TagNameTable table, unsigned id);

/// Names the node by its "Id" and converts its value as the table says. An id that the table does not list gives the
/// name "Unknown (id)" and false.
bool nameTag(PDataNode node, TagNameTable table);

} // namespace Nirax::Document::FileFormat
