// PNG files.
#include "fileformat/png/FileSaveOptionsPNG.h"
#include "support/Files.h"
#include "support/Pictures.h"
#include "support/Target.h"

#include <QtEndian>
#include <zlib.h>

namespace Nirax::Fuzz {
namespace {

/// An attacker has no trouble with checksums, but a random change would never get past one.
QByteArray withRightChecksums(QByteArray file) {
    constexpr qsizetype signatureSize = 8, fieldSize = 4, frameSize = 3 * fieldSize; // Length, type and checksum.
    for (qsizetype chunk = signatureSize; file.size() - chunk >= frameSize;) {
        const qsizetype length = qFromBigEndian<quint32>(file.constData() + chunk);
        if (length > file.size() - chunk - frameSize)
            break;
        auto* checked = reinterpret_cast<uchar*>(file.data() + chunk + fieldSize);
        qToBigEndian(quint32(crc32(0, checked, uInt(fieldSize + length))), checked + fieldSize + length);
        chunk += frameSize + length;
    }
    return file;
}

} // namespace

QByteArrayList seeds() {
    QByteArrayList files = writtenPictures<FileSaveOptionsPNG>("png", [](FileSaveOptionsPNG& options) {
        options.compression = 0; // Leaves the scan lines open to mutation.
        options.interlaced = true;
        options.SetUsedProfile(false);
    });
    constexpr qsizetype endOfHeader = 33;
    const QByteArray standardProfile = QByteArray::fromHex("00000001") + "sRGB" + QByteArray(5, 0);
    files.append(QByteArray(files.first()).insert(endOfHeader, standardProfile));
    const QByteArray xmp = QByteArray("iTXtXML:com.adobe.xmp\0\0\0\0\0", 25)
                           + "<x:xmpmeta xmlns:x='adobe:ns:meta/'><rdf:RDF "
                             "xmlns:rdf='http://www.w3.org/1999/02/22-rdf-syntax-ns#'><rdf:Description "
                             "xmlns:tiff='http://ns.adobe.com/tiff/1.0/' tiff:Orientation='6'/></rdf:RDF></x:xmpmeta>";
    QByteArray chunk(4, Qt::Uninitialized);
    qToBigEndian(quint32(xmp.size() - 4), chunk.data());
    files.append(QByteArray(files.first()).insert(endOfHeader, chunk + xmp + QByteArray(4, 0)));
    return files + writtenPictures("png");
}

QByteArrayList samples() {
    return samplesIn("png", "*.png");
}

bool attack(const QByteArray& bytes) {
    return attackPicture("png", withRightChecksums(bytes));
}

} // namespace Nirax::Fuzz
