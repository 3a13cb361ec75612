#include "fileformat/FileSaveOptionsBase.h"

namespace Nirax::Document::FileFormat {

LostFeatures FileSaveOptionsBase::OptionsToLostFeatures() {
    using enum eBaseCaps;
    for (const eBaseCaps feature : {Alpha, Profile, Exif, Layers, NiraxSpecific})
        lost.setFlag(lossOf(feature), caps.testFlag(feature) && !Keeps(feature));
    return lost;
}

} // namespace Nirax::Document::FileFormat
