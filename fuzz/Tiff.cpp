// TIFF files.
#include "fileformat/tiff/FileSaveOptionsTiff.h"
#include "support/Files.h"
#include "support/Pictures.h"
#include "support/Target.h"

namespace Nirax::Fuzz {

QByteArrayList seeds() {
    using Options = FileSaveOptionsTiff;
    using namespace TiffCompression;
    QByteArrayList files;
    for (const quint16 compression : {None, Lzw, Deflate, PackBits, Jpeg}) {
        files += writtenPictures<Options>("tif", [&](Options& options) { options.SetCompression(compression); });
        files += writtenPictures<Options>("tif", [&](Options& options) {
            options.byteOrder = bigEndian;
            options.planar = TIFFPlanarConfiguration::Separate;
            options.division = Options::Tiles;
            options.tileWidth = options.tileHeight = 16;
            options.SetCompression(compression);
        });
    }
    return files;
}

QByteArrayList samples() {
    return samplesIn("tiff", "*.tif*");
}

bool attack(const QByteArray& bytes) {
    return attackPicture("tif", bytes);
}

} // namespace Nirax::Fuzz
