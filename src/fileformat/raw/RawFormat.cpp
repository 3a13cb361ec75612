#include "fileformat/raw/RawFormat.h"

#include "fileformat/tags/TagsFileStruct.h"
#include "metadata/MetaData.h"

#include <QVariant>

namespace Nirax::Document::FileFormat {

void addFileFacts(PContainerNode& root, const RawFileFacts& facts) {
    PContainerNode tmp = root.GetOrCreateContainer("TMP");
    PContainerNode hints = tmp.GetOrCreateContainer("FileHints");
    hints.AddNode(PDataNode("FileFormat", QString::fromLatin1(facts.format)));
    PContainerNode standard = root.GetOrCreateContainer("STD");
    standard.AddNode(PDataNode("XResolution", facts.xResolution));
    standard.AddNode(PDataNode("YResolution", facts.yResolution));
    standard.AddNode(PDataNode("ResolutionUnit", facts.resolutionUnit));
    standard.AddNode(PDataNode("Width", unsigned(facts.size.width)));
    standard.AddNode(PDataNode("Height", unsigned(facts.size.height)));
}

void storeRawData(shared_ptr<MetaData>& metaData, const PixelPlane& plane) {
    metaData.rw()->rwGetSection("/TMP/FILTER_Raw").rw()->SetValue("rawData", QVariant::fromValue(plane));
}

unsigned enterFirstDirectory(TagsFileStruct& reader) {
    const quint16 order = reader.ReadFormat();
    require(order == littleEndian || order == bigEndian, ErrorText::BadFileFormat);
    require(reader.ReadWord() == 42, ErrorText::BadFileFormat);
    require(reader.Seek(reader.ReadLong()), ErrorText::BadFileFormat);
    return reader.ReadWord();
}

} // namespace Nirax::Document::FileFormat
