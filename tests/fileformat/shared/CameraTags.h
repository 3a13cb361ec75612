// The names of the TIFF and Exif tags that the test writers of camera raw files put in their directories. Each writer
// names the records of its own maker beside its code.
#pragma once

#include <QtGlobal>

namespace Nirax::Test::CameraTag {

enum : quint16 {
    NewSubfileType = 254,
    ImageWidth = 256,
    ImageLength = 257,
    BitsPerSample = 258,
    Compression = 259,
    Photometric = 262,
    Make = 271,
    Model = 272,
    StripOffsets = 273,
    Orientation = 274,
    SamplesPerPixel = 277,
    RowsPerStrip = 278,
    StripByteCounts = 279,
    XResolution = 282,
    YResolution = 283,
    ResolutionUnit = 296,
    TileOffsets = 324,
    SubIfds = 330,
    JpegOffset = 513,
    JpegLength = 514,
    XmlPacket = 700,
    CfaPattern = 33422,
    ExposureTime = 33434,
    FNumber = 33437,
    LeafPackets = 34310,
    ExifIfd = 34665,
    Iso = 34855,
    FocalLength = 37386,
    MakerNote = 37500,
};

} // namespace Nirax::Test::CameraTag
