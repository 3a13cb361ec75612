// The vocabulary of TIFF directories: field types, the tags that structure a file, and the attributes of an entry's
// node.
#pragma once

#include <QtGlobal>

namespace Nirax::Document::FileFormat {

/// A node's "Type" attribute holds one of these as an int.
enum class FieldType : quint16 {
    None,
    Byte,
    Ascii,
    Short,
    Long,
    Rational,
    SByte,
    Undefined,
    SShort,
    SLong,
    SRational,
    Float,
    Double,
    Ifd,
    DateTime, ///< Our own: a text in files, a QDateTime in nodes.
};

namespace TagId {
enum : quint16 {
    StripOffsets = 273,
    StripByteCounts = 279,
    TileOffsets = 324,
    TileByteCounts = 325,
    SubIfds = 330,
    XmlPacket = 700,
    ThumbnailOffset = 513,
    ThumbnailLength = 514,
    SonyPrivateKey = 29217,
    SonyPrivateDirectory = 29264,
    KodakDcrIfd = 33424,
    Iptc = 33723,
    LeafPackets = 34310,
    ExifIfd = 34665,
    GpsIfd = 34853,
    MakerNote = 37500,
    UserComment = 37510,
    InteroperabilityIfd = 40965,
    DngPrivateData = 50740,
    NiraxIfd = 51071,
    KodakKdcIfd = 65024,
};
}

/// The bits of the tag "NewSubfileType", and one of our own for compressed data of no stated size.
namespace ImageKind {
enum : unsigned { Reduced = 1, FullSize = 2, Mask = 4, Sizeless = 8 };
}

namespace TagAttribute {
inline constexpr char id[] = "Id";
inline constexpr char type[] = "Type";
inline constexpr char length[] = "Length";
inline constexpr char offset[] = "Offset";
} // namespace TagAttribute

/// The data node that holds a directory's JPEG thumbnail.
inline constexpr char thumbnailNodeName[] = "JPEGInterchangeFormatArray";

/// A directory entry is a tag, a type, a count, and a field that holds the value or its offset.
inline constexpr quint32 ifdEntrySize = 12;
inline constexpr quint32 ifdFieldSize = 4;

} // namespace Nirax::Document::FileFormat
