#include "fileformat/psd/FileSaveOptionsPSD.h"

#include "fileformat/options/OptionKeys.h"

namespace Nirax::Document::FileFormat {
namespace {

/// The features that the user's settings keep for this format: the ones that it can write.
void exchange(Caps& used, OptionKeys::Direction direction) {
    OptionKeys keys("PSD", direction);
    keys.features(used, eBaseCaps::Alpha | eBaseCaps::Profile | eBaseCaps::Exif | eBaseCaps::Layers);
}

} // namespace

FileSaveOptionsPSD::FileSaveOptionsPSD(const FileFormatBase* writer, ColorSpace space, ChannelType type, Caps imageCaps,
                                       LostFeatures lostFeatures, quint16 version)
    : FileSaveOptionsBase(writer, imageCaps, lostFeatures), version(version), colorSpace(space),
      bitsPerSample(quint16(8 * (int(type) > 0 ? int(type) : DataStorage::elementSize(type)))) {
    LoadOptions();
}

void FileSaveOptionsPSD::LoadOptions() {
    exchange(used, OptionKeys::Load);
}

void FileSaveOptionsPSD::SaveOptions() {
    exchange(used, OptionKeys::Store);
}

} // namespace Nirax::Document::FileFormat
