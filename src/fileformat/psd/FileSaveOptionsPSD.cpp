#include "fileformat/psd/FileSaveOptionsPSD.h"

#include "fileformat/options/OptionKeys.h"
#include "fileformat/psd/FileFormatPSD.h"

namespace Nirax::Document::FileFormat {
namespace {

void exchange(Caps& used, Caps offered, OptionKeys::Direction direction) {
    OptionKeys keys("PSD", direction);
    keys.features(used, offered);
}

} // namespace

FileSaveOptionsPSD::FileSaveOptionsPSD(const FileFormatBase* writer, ColorSpace, ChannelType, Caps imageCaps,
                                       LostFeatures lostFeatures)
    : FileSaveOptionsBase(writer, imageCaps, lostFeatures) {
    if (const auto* format = dynamic_cast<const FileFormatPSD*>(writer))
        version = format->Version();
    LoadOptions();
}

void FileSaveOptionsPSD::LoadOptions() {
    exchange(used, eBaseCaps::Alpha | eBaseCaps::Profile | eBaseCaps::Exif, OptionKeys::Load);
}

void FileSaveOptionsPSD::SaveOptions() {
    exchange(used, eBaseCaps::Alpha | eBaseCaps::Profile | eBaseCaps::Exif, OptionKeys::Store);
}

} // namespace Nirax::Document::FileFormat
