// The metadata segments of a JPEG stream: how they are told apart, and what is kept of them. A plain value.
#pragma once

#include <QByteArray>
#include <QStringList>

namespace Nirax::Document::FileFormat {

namespace JpegMarker {
enum : int { ExifOrXmp = 0xE1, Icc = 0xE2, Resources = 0xED, Comment = 0xFE };
}

/// What the payloads begin with, their zeros included.
namespace JpegIdentifier {
inline constexpr QByteArrayView exif("Exif\0\0", 6);
inline constexpr QByteArrayView xmp("http://ns.adobe.com/xap/1.0/\0", 29);
inline constexpr QByteArrayView icc("ICC_PROFILE\0", 12);
inline constexpr QByteArrayView resources("Photoshop 3.0\0", 14);
inline constexpr QByteArrayView iptcResource("8BIM\x04\x04", 6);
} // namespace JpegIdentifier

/// Each parser gets a whole payload, and ignores one that it does not recognise.
struct JpegSegments {
    void ExifMarkerParserMethod(QByteArrayView payload);
    void ICCMarkerParserMethod(QByteArrayView payload);
    void ComMarkerParserMethod(QByteArrayView payload);
    void App13MarkerParserMethod(QByteArrayView payload);

    /// The IPTC records of the last block of them among the image resources; empty without one.
    QByteArray iptc() const;

    // Of these two, a later segment replaces an earlier one.
    QByteArray exif;
    QByteArray xmp;

    /// The image resources of all segments that hold them, one after the other: a long resource goes on in the next.
    QByteArray resources;

    QByteArrayList iccChunks; ///< By sequence number; a missing one is empty.
    QStringList comments;
};

} // namespace Nirax::Document::FileFormat
