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

quint64 WriteLayerTextData(BaseReadWrite& writer, const PContainerNode& textData) {
    if (textData.IsEmpty())
        return 0;
    const qint64 start = writer.Position();
    writer.WriteWord(1);
    const PDataNode transform = textData.GetDataNode("Transform");
    if (!transform.IsEmpty())
        for (const QVariant& value : transform->values)
            writer.WriteDouble(value.toDouble());
    writer.WriteWord(50);
    writer.WriteLong(16);
    if (const PContainerNode text = textData.GetSubContainer("TxLr"); !text.IsEmpty())
        DescriptorWriter(writer).WriteDescriptor(text);
    writer.WriteWord(1);
    writer.WriteLong(16);
    if (const PContainerNode warp = textData.GetSubContainer("warp"); !warp.IsEmpty())
        DescriptorWriter(writer).WriteDescriptor(warp);
    const PDataNode rectangle = textData.GetDataNode("Rectangle");
    if (!rectangle.IsEmpty())
        for (const QVariant& value : rectangle->values)
            writer.WriteFloat(value.toFloat());
    if ((writer.Position() - start) % 2)
        writer.PutChar(0);
    return quint64(writer.Position() - start);
}

QByteArray WriteLayerTextData(const PContainerNode& textData) {
    MemoryReadWrite writer(bigEndian);
    WriteLayerTextData(writer, textData);
    return writer.Bytes();
}

QByteArray TypeToolFromTextLayer(const TextLayer& layer, double resolution) {
    if (!layer.DataHolder() || !layer.DataHolder()->document)
        return {};
    return WriteLayerTextData(BuildTypeToolData(*layer.DataHolder(), layer.Offset(), resolution));
}

} // namespace Nirax::Document::FileFormat
