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

/// The tag of exactly that name; null when nodes of the name are not written.
const TAG* findWritableTag(const QByteArray& name);

/// The same for the tags of a GPS directory, whose numbers mean other things elsewhere.
const TAG* findWritableGpsTag(const QByteArray& name);

} // namespace Nirax::Document::FileFormat
