#include "fileformat/raw/kdc/FileFormatKdc.h"

namespace Nirax::Document::FileFormat {

bool FileFormatKdc::isRawFile(QIODevice* device) const {
    try {
        TagsFileStruct reader(device, littleEndian);
        if (firstDirectoryHolds(reader, 0xFE00))
            return true;
    } catch (const FileFormatError&) {
    }
    return fail(ErrorText::BadFileFormat);
}

} // namespace Nirax::Document::FileFormat
