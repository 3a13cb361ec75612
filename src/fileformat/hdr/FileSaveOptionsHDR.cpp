#include "fileformat/hdr/FileSaveOptionsHDR.h"

#include "fileformat/hdr/SaveOptionsHDR.h"

namespace Nirax::Document::FileFormat {

FileSaveOptionsHDR::FileSaveOptionsHDR(const FileFormatBase* writer, ColorSpace, ChannelType, Caps imageCaps,
                                       LostFeatures lostFeatures, bool withPanel)
    : FileSaveOptionsBase(writer, imageCaps, lostFeatures) {
    if (withPanel)
        panel = new SaveOptionsHDR(this);
}

} // namespace Nirax::Document::FileFormat
