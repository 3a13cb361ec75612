#include "fileformat/raw/mos/FileFormatMos.h"

namespace Nirax::Document::FileFormat {

bool FileFormatMos::isRawFile(QIODevice* device) const {
    try {
        TagsFileStruct reader(device, littleEndian);
        if (firstDirectoryHolds(reader, 34310))
            return true;
    } catch (const FileFormatError&) {
    }
    return fail(ErrorText::BadFileFormat);
}

} // namespace Nirax::Document::FileFormat
