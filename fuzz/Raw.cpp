// Camera raw files of every container that opens: the first byte picks the container, the rest is the file.
#include "fileformat/shared/Cr2Writer.h"
#include "fileformat/shared/RawCameras.h"
#include "fileformat/shared/RawWriter.h"
#include "support/Files.h"
#include "support/Pictures.h"
#include "support/Target.h"

namespace Nirax::Fuzz {
namespace {

using namespace Test;

constexpr const char* containers[] = {"crw", "cr2", "raf", "rw2", "kdc", "mos"};
enum Container { Crw, Cr2, Raf, Rw2, Kdc, Mos };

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
        files << picked(Crw, crwFile(camera, crwScene(camera)));
    files << picked(Crw, crwFile(cameras[1], crwScene(cameras[1]), true));

    Cr2Spec mosaic;
    mosaic.frame = cr2Scene(mosaic.frameWidth, mosaic.frameRows);
    mosaic.segmentation = {2, 12, 16};
    files << picked(Cr2, cr2File(mosaic));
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
        files << picked(Cr2, cr2File(reduced));
    }
    for (const RafKind kind : {RafKind::Bayer, RafKind::SixBySix, RafKind::Diagonal, RafKind::Folded, RafKind::Exr})
        files << picked(Raf, rafFile({.kind = kind, .width = 16, .height = 12}));
    files << picked(Raf, rafFile({.width = 16, .height = 12, .packed = true}));
    for (const unsigned param : {4u, 3u, 2u, 0u})
        files << picked(Rw2, rw2File({.width = 28, .height = 6, .param = param}));
    files << picked(Kdc, kdcFile({.width = 16, .height = 8, .rowsPerStrip = 3, .preview = previewJpeg(16, 8)}));
    files << picked(Mos, mosFile({.width = 12, .height = 6, .rowsData = 1, .preview = previewJpeg(8, 6)}));
    files << picked(Mos, mosFile({.width = 12, .height = 6, .jpeg = true}));
    return files;
}

QByteArrayList samples() {
    QByteArrayList files;
    for (const QByteArray& file : samplesIn("raw", "*.crw") + samplesIn("raw/metadata-only", "*.crw"))
        files << picked(Crw, file);
    for (const QByteArray& file : samplesIn("raw/metadata-only", "*.cr2"))
        files << picked(Cr2, file);
    for (const QByteArray& file : samplesIn("raw/metadata-only", "*.raf"))
        files << picked(Raf, file);
    for (const QByteArray& file : samplesIn("raw/metadata-only", "*.rw2"))
        files << picked(Rw2, file);
    return files;
}

bool attack(const QByteArray& bytes) {
    if (bytes.isEmpty())
        return false;
    const std::size_t count = std::size(containers);
    return attackPicture(containers[std::size_t(uchar(bytes[0])) % count], bytes.mid(1));
}

} // namespace Nirax::Fuzz
