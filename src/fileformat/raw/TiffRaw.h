// What the TIFF-structured raw readers take alike from their tree: node presence, the camera's identity and
// resolution in IFD0, the capture data of the Exif directory, the JPEG previews and the signature test by a tag of
// the first directory. Any thread; each call works on what it is given.
#pragma once

#include "fileformat/NodeTree.h"
#include "fileformat/raw/CameraSensor.h"

#include <list>
#include <span>

namespace Nirax::Document::FileFormat {

class BaseReadWrite;
class TagsFileStruct;

/// Adopts the byte order of the mark at the start of the device, and rewinds. Throws `refusal` without a device or
/// an "II"/"MM" mark.
void adoptByteOrderMark(BaseReadWrite& reader, QIODevice* device, const QString& refusal);

/// Reads in a byte order of its own for as long as it lives.
class ByteOrderScope {
public:
    ByteOrderScope(BaseReadWrite& reader, quint16 order);
    ~ByteOrderScope();
    ByteOrderScope(const ByteOrderScope&) = delete;
    ByteOrderScope& operator=(const ByteOrderScope&) = delete;

private:
    BaseReadWrite& m_reader;
    quint16 m_order;
};

/// A data node that holds a value.
inline bool present(const PDataNode& node) {
    return !node.IsEmpty() && node.ValueCount() > 0;
}

/// One row of a table of tag names.
struct TagName {
    unsigned id;
    const char* name;
};
/// Names the node by its "Id" from the table; false, and the node unnamed, for an id the table lacks.
bool nameFromTable(PDataNode& node, std::span<const TagName> table);
/// "Unknown (" + the decimal id + ")".
QByteArray unknownTagName(unsigned id);

/// The resolution that a raw file states for its picture.
struct RawResolution {
    double x = 72.0;
    double y = 72.0;
    unsigned unit = 2;
};

/// Orientation, Make, Model (and its CRC as the model key) and the resolution, from the nodes of `ifd` that are
/// present.
void readIdentity(const PContainerNode& ifd, CameraSensor& sensor, RawResolution& resolution);

/// Exposure time, f-number, focal length, ISO and aperture (ApertureValue over MaxApertureValue) of the root's "EXIF".
void readCapture(const PContainerNode& root, CameraSensor& sensor);

/// True when the first directory of a TIFF header at the start of the reader's device holds `tag`. Throws
/// FileFormatError where the header or the directory cannot be read.
bool firstDirectoryHolds(TagsFileStruct& reader, quint16 tag);

/// A JPEG held in memory, as the tree keeps previews: decoded reduced by the largest of 8, 4 and 2 that keeps a side
/// at least `size` long (ownSize: full size), turned by the Exif code. False when its longer side is under `size` and
/// `needSize` is set.
bool readJpegBytes(const QByteArray& jpeg, PixelPlane& plane, unsigned size, unsigned orientation, bool needSize,
                   ProgressData* progress);
/// The stored size of a JPEG held in memory. Throws the JPEG reader's FileFormatError where its header cannot be read.
ISize jpegBytesStoredSize(const QByteArray& jpeg);
/// The stored size of a JPEG held in memory; empty when its header cannot be read.
std::list<ISize> jpegBytesSize(const QByteArray& jpeg);

} // namespace Nirax::Document::FileFormat
