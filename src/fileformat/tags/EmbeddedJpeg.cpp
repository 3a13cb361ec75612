#include "fileformat/tags/EmbeddedJpeg.h"

#include "fileformat/MemoryReadWrite.h"
#include "fileformat/NodeTree.h"
#include "fileformat/jpeg/JpegFileStruct.h"
#include "fileformat/tags/TagTypes.h"

namespace Nirax::Document::FileFormat {
namespace {

/// Calls `use` with a reader that has read the stream's header.
auto withJpeg(BaseReadWrite& file, const PContainerNode& directory, JpegSource source, auto use) {
    const QByteArray copy = source == JpegSource::CopyFirst
                                ? directory.GetDataNode(thumbnailNodeName).GetValue().toByteArray()
                                : QByteArray();
    MemoryReadWrite memory(bigEndian, copy);
    JpegFileStruct jpeg(copy.isEmpty() ? &file : &memory, copy.isEmpty() ? embeddedJpegOffset(directory) : 0);
    jpeg.ReadHeader(false, false);
    return use(jpeg);
}

} // namespace

bool hasEmbeddedJpeg(const PContainerNode& directory) {
    return !directory.GetDataNode("JPEGInterchangeFormat").IsEmpty()
           && !directory.GetDataNode("JPEGInterchangeFormatLength").IsEmpty();
}

unsigned embeddedJpegOffset(const PContainerNode& directory) {
    // Within a maker note the value counts from the note; the attribute always counts from the start of the file.
    const PDataNode pointer = directory.GetDataNode("JPEGInterchangeFormat");
    const QVariant absolute = pointer.GetAttribute(TagAttribute::offset);
    return (absolute.isValid() ? absolute : pointer.GetValue()).toUInt();
}

std::optional<ISize> embeddedJpegSize(BaseReadWrite& file, const PContainerNode& directory, JpegSource source) {
    if (!hasEmbeddedJpeg(directory))
        return std::nullopt;
    try {
        const ISize size = withJpeg(file, directory, source,
                                    [](JpegFileStruct& jpeg) { return ISize(int(jpeg.Width()), int(jpeg.Height())); });
        return size.area() > 0 ? std::optional(size) : std::nullopt;
    } catch (const FileFormatError&) {
        return std::nullopt;
    }
}

void readEmbeddedJpeg(BaseReadWrite& file, const PContainerNode& directory, PixelPlane& plane, quint16 orientation,
                      ProgressData* progress) {
    withJpeg(file, directory, JpegSource::CopyFirst,
             [&](JpegFileStruct& jpeg) { jpeg.ReadScaledImage(plane, 1, false, orientation, progress); });
}

} // namespace Nirax::Document::FileFormat
