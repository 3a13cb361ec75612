#include "fileformat/raw/rw2/FileFormatRw2.h"

namespace Nirax::Document::FileFormat {

bool FileFormatRw2::isRawFile(QIODevice* device) const {
    const QByteArray head = device->peek(4);
    if (head == QByteArray("IIU\0", 4) || head == QByteArray("MM\0U", 4))
        return true;
    return fail(ErrorText::BadFileFormat);
}

} // namespace Nirax::Document::FileFormat
