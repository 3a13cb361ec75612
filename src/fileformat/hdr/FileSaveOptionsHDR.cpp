#include "fileformat/hdr/FileSaveOptionsHDR.h"

namespace Nirax::Document::FileFormat {

FileSaveOptionsHDR::FileSaveOptionsHDR(const FileFormatBase* writer, ColorSpace, ChannelType, Caps imageCaps,
                                       LostFeatures lostFeatures)
    : FileSaveOptionsBase(writer, imageCaps, lostFeatures) {}

} // namespace Nirax::Document::FileFormat
