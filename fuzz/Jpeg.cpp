// JPEG files, with their Exif, IPTC and profile segments.
#include "support/Files.h"
#include "support/Pictures.h"
#include "support/Target.h"

namespace Nirax::Fuzz {

QByteArrayList seeds() {
    return writtenPictures("jpg");
}

QByteArrayList samples() {
    return samplesIn("jpeg", "*.jp*g");
}

bool attack(const QByteArray& bytes) {
    return attackPicture("jpg", bytes);
}

} // namespace Nirax::Fuzz
