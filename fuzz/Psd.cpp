// Layered-format files, read as flat pictures.
#include "support/Files.h"
#include "support/Pictures.h"
#include "support/Target.h"

namespace Nirax::Fuzz {

QByteArrayList seeds() {
    return writtenPictures("psd") + writtenPictures("psb");
}

QByteArrayList samples() {
    return {}; // There are no sample files of the format; our own writer seeds it.
}

bool attack(const QByteArray& bytes) {
    return attackPicture("psd", bytes);
}

} // namespace Nirax::Fuzz
