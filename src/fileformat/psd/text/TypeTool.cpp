#include "fileformat/psd/text/TypeTool.h"

#include "fileformat/MemoryReadWrite.h"
#include "fileformat/psd/text/Descriptor.h"

namespace Nirax::Document::FileFormat {
namespace {

PDataNode readValues(BaseReadWrite& reader, const QByteArray& name, int count, bool wide) {
    PDataNode node;
    node.SetName(name);
    for (int i = 0; i < count; ++i)
        node.AddValue(wide ? QVariant(reader.ReadDouble()) : QVariant(reader.ReadFloat()));
    return node;
}

} // namespace

bool ReadLayerTextData(const QByteArray& body, PContainerNode textData) {
    PContainerNode read;
    try {
        MemoryReadWrite reader(bigEndian, body);
        reader.ReadWord(); // type-tool version
        read.AddNode(readValues(reader, "Transform", 6, true));
        reader.ReadWord(); // text version
        reader.ReadLong(); // descriptor version
        DescriptorReader(reader).ReadDescriptor(read);
        reader.ReadWord(); // warp version
        reader.ReadLong();
        DescriptorReader(reader).ReadDescriptor(read);
        read.AddNode(readValues(reader, "Rectangle", 4, false));
    } catch (const FileFormatError&) {
        return false;
    }
    for (const PDataNode& node : read->dataNodes)
        textData.AddNode(node);
    for (const PContainerNode& container : read->containers)
        textData.AddNode(container);
    return true;
}

shared_ptr<TextLayer> TextLayerFromTypeTool(const QByteArray& body, const TextLayerPlace& place) {
    const PContainerNode textData;
    if (!ReadLayerTextData(body, textData))
        return {};
    return GetTextLayer(textData, place);
}

QByteArray WriteLayerTextData(const PContainerNode& textData) {
    if (textData.IsEmpty())
        return {};
    MemoryReadWrite writer(bigEndian);
    quint64 written = writer.WriteWord(1);
    const PDataNode transform = textData.GetDataNode("Transform");
    if (!transform.IsEmpty())
        for (const QVariant& value : transform->values)
            written += writer.WriteDouble(value.toDouble());
    written += writer.WriteWord(50) + writer.WriteLong(16);
    if (const PContainerNode text = textData.GetSubContainer("TxLr"); !text.IsEmpty())
        written += DescriptorWriter(writer).WriteDescriptor(text);
    written += writer.WriteWord(1) + writer.WriteLong(16);
    if (const PContainerNode warp = textData.GetSubContainer("warp"); !warp.IsEmpty())
        written += DescriptorWriter(writer).WriteDescriptor(warp);
    const PDataNode rectangle = textData.GetDataNode("Rectangle");
    if (!rectangle.IsEmpty())
        for (const QVariant& value : rectangle->values)
            written += writer.WriteFloat(value.toFloat());
    if (written % 2)
        writer.PutChar(0);
    return writer.Bytes();
}

QByteArray TypeToolFromTextLayer(const TextLayer& layer, double resolution) {
    if (!layer.DataHolder() || !layer.DataHolder()->document)
        return {};
    return WriteLayerTextData(BuildTypeToolData(*layer.DataHolder(), layer.Offset(), resolution));
}

} // namespace Nirax::Document::FileFormat
