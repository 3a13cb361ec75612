#include "fileformat/jpeg/JpegSegments.h"

#include <QtEndian>

namespace Nirax::Document::FileFormat {
namespace {

/// Whether the payload has room for the identifier and begins with it, whatever stands in its last `unchecked` bytes.
bool identifiedAs(QByteArrayView payload, QByteArrayView identifier, qsizetype unchecked) {
    return payload.size() >= identifier.size() && payload.startsWith(identifier.chopped(unchecked));
}

/// Cuts up to `count` bytes off the front.
QByteArrayView take(QByteArrayView& bytes, qint64 count) {
    const QByteArrayView front = bytes.first(std::min<qint64>(count, bytes.size()));
    bytes = bytes.sliced(front.size());
    return front;
}

} // namespace

void JpegSegments::ExifMarkerParserMethod(QByteArrayView payload) {
    if (identifiedAs(payload, JpegIdentifier::exif, 2))
        exif = payload.sliced(JpegIdentifier::exif.size()).toByteArray();
    else if (identifiedAs(payload, JpegIdentifier::xmp, 1))
        xmp = payload.sliced(JpegIdentifier::xmp.size()).toByteArray();
}

void JpegSegments::ICCMarkerParserMethod(QByteArrayView payload) {
    if (!identifiedAs(take(payload, JpegIdentifier::icc.size()), JpegIdentifier::icc, 1) || payload.size() < 2)
        return;
    const int number = uchar(payload[0]), count = uchar(payload[1]);
    if (iccChunks.isEmpty())
        iccChunks.resize(count);
    if (number >= 1 && number <= iccChunks.size())
        iccChunks[number - 1] += payload.sliced(2);
}

void JpegSegments::ComMarkerParserMethod(QByteArrayView payload) {
    comments.append(QString::fromLatin1(payload));
}

void JpegSegments::App13MarkerParserMethod(QByteArrayView payload) {
    constexpr qsizetype longestHeader = 16, versionLength = 5;
    const qsizetype zero = payload.indexOf('\0');
    const QByteArrayView header = take(payload, zero < 0 ? longestHeader : std::min(zero + 1, longestHeader));
    if (header.startsWith(JpegIdentifier::resources.chopped(versionLength)))
        resources += payload;
}

QByteArray JpegSegments::iptc() const {
    // Each resource is a signature, its id, a name and its data, where name and data are padded to an even length.
    constexpr QByteArrayView signature = JpegIdentifier::iptcResource.first(4);
    constexpr QByteArrayView iptcId = JpegIdentifier::iptcResource.sliced(4);
    QByteArrayView rest = resources;
    QByteArray found;
    while (take(rest, signature.size()) == signature) {
        const QByteArrayView id = take(rest, iptcId.size());
        const QByteArrayView nameLength = take(rest, 1);
        if (nameLength.isEmpty())
            break;
        take(rest, uchar(nameLength[0]) | 1);
        const QByteArrayView sizeField = take(rest, sizeof(quint32));
        if (sizeField.size() < qsizetype(sizeof(quint32)))
            break;
        const qint64 size = qFromBigEndian<quint32>(sizeField.data());
        const QByteArrayView data = take(rest, size + size % 2);
        if (id == iptcId && size > 0)
            found = data.toByteArray();
    }
    return found;
}

} // namespace Nirax::Document::FileFormat
