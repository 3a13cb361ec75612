#include "fileformat/bmp/FileSaveOptionsBMP.h"

namespace Nirax::Document::FileFormat {

FileSaveOptionsBMP::FileSaveOptionsBMP(const FileFormatBase* writer, ColorSpace space, ChannelType, Caps imageCaps,
                                       LostFeatures lostFeatures)
    : FileSaveOptionsBase(writer, imageCaps, lostFeatures), colorSpace(space) {
    LoadOptions();
    compressAllowed = space == ColorSpace::Gray;
    compress = compress && compressAllowed;
    if (space == ColorSpace::Gray) { // Its pixels are indices into a palette.
        unstorable = eBaseCaps::Alpha;
        lost.setFlag(eLostFeatures::Alpha, caps.testFlag(eBaseCaps::Alpha));
    }
    UpdateBitsPerPixel();
}

void FileSaveOptionsBMP::exchange(OptionKeys::Direction direction) {
    OptionKeys keys("BMP", direction);
    keys.features(used, eBaseCaps::Alpha);
    keys.flag("Compress", compress);
    keys.flag("Flipped", flipped);
}

void FileSaveOptionsBMP::UpdateBitsPerPixel() {
    if (colorSpace == ColorSpace::Gray)
        bitsPerPixel = 8;
    else if (colorSpace != ColorSpace::None)
        bitsPerPixel = Keeps(eBaseCaps::Alpha) ? 32 : 24;
}

} // namespace Nirax::Document::FileFormat
