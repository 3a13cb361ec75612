#include "fileformat/png/FileSaveOptionsPNG.h"

namespace Nirax::Document::FileFormat {

FileSaveOptionsPNG::FileSaveOptionsPNG(const FileFormatBase* writer, ColorSpace space, ChannelType type, Caps imageCaps,
                                       LostFeatures lostFeatures)
    : FileSaveOptionsBase(writer, imageCaps, lostFeatures), colorSpace(space) {
    LoadOptions();
    bitDepth = type == ChannelType::UInt16 ? 16 : 8;
    UpdateColorType();
}

void FileSaveOptionsPNG::exchange(OptionKeys::Direction direction) {
    OptionKeys keys("PNG", direction);
    keys.features(used, eBaseCaps::Alpha | eBaseCaps::Profile);
    keys.flag("Interlaced", interlaced);
    keys.flag("Resolution", resolution);
    keys.number("Compression", compression, 9);
}

void FileSaveOptionsPNG::UpdateColorType() {
    if (colorSpace == ColorSpace::Indexed)
        colorType = HasPalette | HasColor;
    else
        colorType = (colorSpace == ColorSpace::Gray ? 0 : HasColor) | (Keeps(eBaseCaps::Alpha) ? HasAlpha : 0);
}

} // namespace Nirax::Document::FileFormat
