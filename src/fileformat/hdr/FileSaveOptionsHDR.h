// The options of one Radiance save, which has nothing to choose and stores no settings.
#pragma once

#include "fileformat/FileSaveOptionsBase.h"

namespace Nirax::Document::FileFormat {

class FileSaveOptionsHDR : public FileSaveOptionsBase {
public:
    FileSaveOptionsHDR(const FileFormatBase* writer, ColorSpace space, ChannelType type, Caps imageCaps,
                       LostFeatures lostFeatures);
};

} // namespace Nirax::Document::FileFormat
