#include "fileformat/native/FileSaveOptionsNirax.h"

#include "fileformat/options/OptionKeys.h"

namespace Nirax::Document::FileFormat {
namespace {

void exchange(Caps& used, OptionKeys::Direction direction) {
    OptionKeys keys("Nirax", direction);
    keys.features(used, eBaseCaps::Profile | eBaseCaps::Exif);
}

} // namespace

FileSaveOptionsNirax::FileSaveOptionsNirax(const FileFormatBase* writer, ColorSpace space, ChannelType type,
                                           Caps imageCaps, LostFeatures lostFeatures)
    : FileSaveOptionsBase(writer, imageCaps, lostFeatures), colorSpace(space),
      bitsPerSample(quint16(8 * (int(type) > 0 ? int(type) : DataStorage::elementSize(type)))) {
    LoadOptions();
}

void FileSaveOptionsNirax::LoadOptions() {
    exchange(used, OptionKeys::Load);
    SetUsedLayers(true);
    SetUsedNiraxSpecific(true);
    SetUsedAlpha(true);
}

void FileSaveOptionsNirax::SaveOptions() {
    exchange(used, OptionKeys::Store);
}

} // namespace Nirax::Document::FileFormat
