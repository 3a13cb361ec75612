// BMP files.
#include "fileformat/bmp/FileSaveOptionsBMP.h"
#include "support/Files.h"
#include "support/Pictures.h"
#include "support/Target.h"

namespace Nirax::Fuzz {

QByteArrayList seeds() {
    using Options = FileSaveOptionsBMP;
    return writtenPictures("bmp") + writtenPictures<Options>("bmp", [](Options& options) { options.flipped = true; })
           + writtenPictures<Options>("bmp", [](Options& options) { options.compress = options.compressAllowed; });
}

QByteArrayList samples() {
    return samplesIn("bmp", "*.bmp");
}

bool attack(const QByteArray& bytes) {
    return attackPicture("bmp", bytes);
}

} // namespace Nirax::Fuzz
