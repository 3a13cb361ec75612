// Tag directories, as an Exif block holds them, and IPTC datasets: read, made into metadata, and written again; and
// the orientation of an XMP packet.
#include "fileformat/MemoryReadWrite.h"
#include "fileformat/jpeg/JpegFileStruct.h"
#include "fileformat/tags/TagsFileStruct.h"
#include "fileformat/tags/XmpProperties.h"
#include "support/Files.h"
#include "support/Pictures.h"
#include "support/Target.h"

#include <QtEndian>

namespace Nirax::Fuzz {
namespace {

/// What follows the identifier in the Exif segment of each JPEG file that has one.
QByteArrayList exifBlocksOf(const QByteArrayList& files) {
    constexpr qsizetype lengthSize = 2, identifierSize = JpegIdentifier::exif.size();
    QByteArrayList blocks;
    for (const QByteArray& file : files) {
        if (const qsizetype start = file.indexOf(JpegIdentifier::exif); start > lengthSize) {
            const qsizetype length = qFromBigEndian<quint16>(file.constData() + start - lengthSize);
            blocks.append(file.mid(start + identifierSize, length - lengthSize - identifierSize));
        }
    }
    return blocks;
}

shared_ptr<MetaData> metaDataOf(const QByteArray& bytes) {
    const PContainerNode root;
    MemoryDevice block(bytes);
    if (!TagsFileStruct(&block.buffer, bigEndian).ReadMetaData(root) && !TagsFileStruct::ParseIPTC(root, bytes))
        return {};
    auto metaData = makeShared<MetaData>();
    NodeContainerToMetaData(metaData, root);
    return metaData;
}

void writeAgain(const shared_ptr<MetaData>& metaData) {
    const PContainerNode root;
    MetaDataToNodeContainer(root, metaData);
    PContainerNode first = root.FindContainer("/TMP/IFD0");
    for (const char* name : {"EXIF", "GPS"})
        first.AddNode(root.GetSubContainer(name));

    MemoryReadWrite block(littleEndian);
    JpegFileStruct::SaveTiffTags(first, root.FindContainer("/TMP/IFD1"), block);
    insist(bool(metaDataOf(block.Bytes())), "written directories can be read");
    insist(TagsFileStruct::ParseIPTC({}, TagsFileStruct::WriteIPTC(metaData)), "written datasets can be read");
}

} // namespace

QByteArrayList seeds() {
    const QByteArray packet = "<x:xmpmeta xmlns:x='adobe:ns:meta/' xmlns:tiff='http://ns.adobe.com/tiff/1.0/'>"
                              "<tiff:Orientation>8</tiff:Orientation></x:xmpmeta>";
    return exifBlocksOf(writtenPictures("jpg")) << TagsFileStruct::WriteIPTC(seedMetaData()) << packet;
}

QByteArrayList samples() {
    return exifBlocksOf(samplesIn("jpeg", "*.jp*g")) + samplesIn("tiff", "*.tif*");
}

bool attack(const QByteArray& bytes) {
    const std::optional<quint16> turn = xmpOrientation(bytes);
    insist(!turn || (*turn >= 1 && *turn <= 8), "an orientation from XMP is an Exif code");
    const shared_ptr<MetaData> metaData = metaDataOf(bytes);
    if (metaData)
        writeAgain(metaData);
    return bool(metaData);
}

} // namespace Nirax::Fuzz
