// Camera raw files of every container that opens: the first byte picks the container, the rest is the file.
#include "fileformat/shared/Cr2Writer.h"
#include "fileformat/shared/RawWriter.h"
#include "support/Files.h"
#include "support/Pictures.h"
#include "support/Target.h"

namespace Nirax::Fuzz {
namespace {

using namespace Test;

constexpr const char* containers[] = {"crw", "cr2"};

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

    Cr2Spec mosaic;
    mosaic.frame = cr2Scene(mosaic.frameWidth, mosaic.frameRows);
    mosaic.segmentation = {2, 12, 16};
    files << picked(1, cr2File(mosaic));
    for (const unsigned blockSamples : {4u, 6u}) {
        Cr2Spec reduced;
        reduced.blockSamples = blockSamples;
        reduced.srawQuality = 1;
        reduced.precision = 15;
        reduced.left = reduced.right = reduced.bottom = 0;
        reduced.frameWidth = 10 * blockSamples;
        reduced.frameRows = 2 + 8 / (blockSamples / 2 - 1);
        reduced.sensorWidth = 20;
        reduced.sensorHeight = 10;
        reduced.segmentation = {1, 5 * blockSamples, 5 * blockSamples};
        reduced.frame.assign(std::size_t(reduced.frameWidth) * reduced.frameRows, 1200);
        files << picked(1, cr2File(reduced));
    }
    return files;
}

QByteArrayList samples() {
    QByteArrayList files;
    for (const QByteArray& file : samplesIn("raw", "*.crw") + samplesIn("raw/metadata-only", "*.crw"))
        files << picked(0, file);
    for (const QByteArray& file : samplesIn("raw/metadata-only", "*.cr2"))
        files << picked(1, file);
    return files;
}

bool attack(const QByteArray& bytes) {
    if (bytes.isEmpty())
        return false;
    const std::size_t count = std::size(containers);
    return attackPicture(containers[std::size_t(uchar(bytes[0])) % count], bytes.mid(1));
}

} // namespace Nirax::Fuzz
