// Camera raw files of every container that opens: the first byte picks the container, the rest is the file.
#include "fileformat/shared/RawWriter.h"
#include "support/Files.h"
#include "support/Pictures.h"
#include "support/Target.h"

namespace Nirax::Fuzz {
namespace {

using namespace Test;

constexpr const char* containers[] = {"crw"};

QByteArray picked(int container, const QByteArray& file) {
    return char(container) + file;
}

} // namespace

QByteArrayList seeds() {
    QByteArrayList files;
    const CrwCamera cameras[] = {
        {"10-bit", 48, 24, 10, false, 0, 2, 4, 4, 0},
        {"12-bit", 48, 24, 12, false, 0, 2, 4, 4, 0},
        {"four-colour", 48, 24, 10, true},
    };
    for (const CrwCamera& camera : cameras)
        files << picked(0, crwFile(camera, crwScene(camera)));
    files << picked(0, crwFile(cameras[1], crwScene(cameras[1]), true));
    return files;
}

QByteArrayList samples() {
    QByteArrayList files;
    for (const QByteArray& file : samplesIn("raw", "*.crw") + samplesIn("raw/metadata-only", "*.crw"))
        files << picked(0, file);
    return files;
}

bool attack(const QByteArray& bytes) {
    if (bytes.isEmpty())
        return false;
    const std::size_t count = std::size(containers);
    return attackPicture(containers[std::size_t(uchar(bytes[0])) % count], bytes.mid(1));
}

} // namespace Nirax::Fuzz
