// Radiance pictures.
#include "support/Files.h"
#include "support/Pictures.h"
#include "support/Target.h"

namespace Nirax::Fuzz {

QByteArrayList seeds() {
    return writtenPictures("hdr");
}

QByteArrayList samples() {
    return samplesIn("hdr", "*.hdr");
}

bool attack(const QByteArray& bytes) {
    return attackPicture("hdr", bytes);
}

} // namespace Nirax::Fuzz
