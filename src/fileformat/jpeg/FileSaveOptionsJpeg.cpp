#include "fileformat/jpeg/FileSaveOptionsJpeg.h"

namespace Nirax::Document::FileFormat {

FileSaveOptionsJpeg::FileSaveOptionsJpeg(const FileFormatBase* writer, ColorSpace space, ChannelType, Caps imageCaps,
                                         LostFeatures lostFeatures)
    : FileSaveOptionsBase(writer, imageCaps, lostFeatures) {
    LoadOptions();
    if (space == ColorSpace::Gray)
        colorKind = ColorKind::Gray;
    else if (space == ColorSpace::CMYK)
        colorKind = ColorKind::CMYK;
}

void FileSaveOptionsJpeg::exchange(OptionKeys::Direction direction) {
    OptionKeys keys("Jpeg", direction);
    keys.features(used, eBaseCaps::Profile | eBaseCaps::Exif);
    keys.number("Quality", quality, 100);
}

} // namespace Nirax::Document::FileFormat
