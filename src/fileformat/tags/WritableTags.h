// The tags that are written, of image, Exif and interoperability directories alike, each with its field type. Any
// thread.
#pragma once

#include "fileformat/tags/TagTypes.h"

#include <QByteArray>

namespace Nirax::Document::FileFormat {

struct TAG {
    quint16 id;
    FieldType type;
    quint32 defaultCount; ///< The fixed length of a text or of bytes; of numbers, how many zeros stand for none.
};

/// The tags of image, Exif and interoperability directories go by the names of the main table, those of GPS
/// directories, whose numbers mean other things elsewhere, by the names of the GPS table.
enum class TagTable { Ifd, Exif, Interoperability, Gps };

/// The tag of exactly that name in the table; null when there is none.
const TAG* findWritableTag(TagTable table, const QByteArray& name);

/// The same in the tables of image, Exif and interoperability directories, in that order; null when nodes of the name
/// are not written.
const TAG* findWritableTag(const QByteArray& name);

inline const TAG* findWritableGpsTag(const QByteArray& name) {
    return findWritableTag(TagTable::Gps, name);
}

} // namespace Nirax::Document::FileFormat
