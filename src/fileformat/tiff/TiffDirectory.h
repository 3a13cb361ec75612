// How one image of a TIFF file is stored: the values of its directory, and the codes that they take. A plain value.
#pragma once

#include "fileformat/FormatTypes.h"
#include "fileformat/Orientation.h"

#include <QByteArray>

#include <vector>

namespace Nirax::Document::FileFormat {

class PContainerNode;

namespace TiffCompression {
enum : quint16 {
    None = 1,
    CcittRle = 2,
    CcittT4 = 3,
    CcittT6 = 4,
    Lzw = 5,
    OldJpeg = 6,
    Jpeg = 7,
    Deflate = 8,
    CcittRlew = 32771,
    PackBits = 32773,
    ThunderScan = 32809,
    OldDeflate = 32946,
    SgiLog = 34676,
    SgiLog24 = 34677,
};
}

namespace TiffPhotometric {
enum : quint16 {
    WhiteIsZero = 0,
    BlackIsZero = 1,
    Rgb = 2,
    Palette = 3,
    Mask = 4,
    Separated = 5,
    YCbCr = 6,
    CieLab = 8,
    IccLab = 9,
    ItuLab = 10,
    ColorFilterArray = 32803,
    LogL = 32844,
    LogLuv = 32845,
};
}

namespace TIFFPlanarConfiguration {
enum : quint16 { Chunky = 1, Separate };
}

namespace TiffPredictor {
enum : quint16 { None = 1, Horizontal, FloatingPoint };
}

namespace TiffSampleFormat {
enum : quint16 { Unsigned = 1, Signed, Float, Undefined, ComplexInteger, ComplexFloat };
}

namespace TiffExtraSample {
enum : quint16 { Unspecified, AssociatedAlpha, UnassociatedAlpha };
}

namespace TiffInkSet {
enum : quint16 { Cmyk = 1, Other };
}

namespace TiffFillOrder {
enum : quint16 { HighBitFirst = 1, LowBitFirst };
}

namespace TiffResolutionUnit {
enum : quint16 { None = 1, Inch, Centimetre };
}

template <class T>
struct RGBstruct {
    T r;
    T g;
    T b;
};

/// A chunk is a strip or a tile.
struct TiffDirectory {
    static constexpr double defaultResolution = 72;

    /// Takes the values of a directory of the node tree; only the resolution and the JPEG tables carry over from the
    /// previous one. False when it holds no image that could be decoded. Throws where the reason has a text.
    bool Read(const PContainerNode& directory, unsigned defaultOrientation);

    /// What the image decodes to; None when it cannot be decoded.
    ColorSpace GetColorSpace() const;

    bool isChunky() const { return planarConfig == TIFFPlanarConfiguration::Chunky; }

    /// The first extra sample is opacity only where it says so; one of unspecified meaning is skipped.
    bool hasAlpha() const { return !extraSamples.empty() && extraSamples.front() != TiffExtraSample::Unspecified; }
    /// Whether the colours are stored multiplied by the opacity.
    bool premultiplied() const { return hasAlpha() && extraSamples.front() == TiffExtraSample::AssociatedAlpha; }

    /// The range that float samples span, for the sample of that index. 0..1 where the file says nothing.
    std::pair<double, double> floatRange(std::size_t sample) const;
    quint32 samplesInChunk() const { return isChunky() ? samplesPerPixel : 1; }
    quint32 chunkWidth() const { return tiled ? tileWidth : width; }
    quint32 chunkLength() const { return tiled ? tileLength : rowsPerStrip > 0 ? rowsPerStrip : height; }

    /// The sides of a chunk must not be 0.
    quint64 chunksInPlane() const;

    // Bytes after decoding. A size that no buffer could have throws "Read error!".
    unsigned ScanlineSize() const { return rowSize(width); }
    unsigned TileRowSize() const { return rowSize(tileWidth); }
    unsigned TileSize() const;
    unsigned rowSize(quint32 pixels) const;

    quint32 width = 0;
    quint32 height = 0;
    quint32 compression = TiffCompression::None;
    quint32 samplesPerPixel = 1;
    quint32 photometric = TiffPhotometric::Rgb;
    quint32 sampleFormat = TiffSampleFormat::Unsigned;
    quint32 predictor = TiffPredictor::None;
    quint32 tileWidth = 0;
    quint32 tileLength = 0;
    quint32 rowsPerStrip = 0;
    std::vector<quint32> chunkOffsets;
    std::vector<quint32> chunkByteCounts;
    quint32 orientation = Orientation::AsStored;
    quint32 bitsPerSample = 1;
    quint32 tileDepth = 1;
    std::vector<quint32> extraSamples;
    std::vector<double> sMinSampleValue; ///< One for each sample, or one for all; empty where the file gives none.
    std::vector<double> sMaxSampleValue;
    quint32 planarConfig = TIFFPlanarConfiguration::Chunky;
    quint32 inkSet = TiffInkSet::Cmyk;
    quint16 ycbcrSubsamplingH = 1;
    quint16 ycbcrSubsamplingV = 1;
    quint32 t4Options = 0;
    quint32 fillOrder = TiffFillOrder::HighBitFirst;
    bool tiled = false;
    std::vector<RGBstruct<quint16>> colorMap;
    QByteArray jpegTables;
    QByteArray interchangeStream; ///< The whole JPEG stream that an old-style JPEG image may point to.
    /// The codes of black and white of Y, and of no and full chroma of Cb and Cr; empty where the file gives none.
    std::vector<double> referenceBlackWhite;
    std::vector<quint32> jpegQTables;
    std::vector<quint32> jpegDCTables;
    std::vector<quint32> jpegACTables;
    double xResolution = defaultResolution;
    double yResolution = defaultResolution;
    quint16 resolutionUnit = TiffResolutionUnit::Inch;
};

} // namespace Nirax::Document::FileFormat
