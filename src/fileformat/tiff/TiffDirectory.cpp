#include "fileformat/tiff/TiffDirectory.h"

#include "fileformat/NodeTree.h"
#include "fileformat/Orientation.h"
#include "fileformat/SizeGuard.h"
#include "fileformat/tags/TagTypes.h"

#include <QCoreApplication>

#include <cmath>

namespace Nirax::Document::FileFormat {
namespace {

constexpr quint32 maxBitsPerSample = 64;

/// The tags of a directory as unsigned numbers.
class Tags {
public:
    explicit Tags(const PContainerNode& directory) : m_directory(directory) {}

    QVariant value(const char* name) const { return m_directory.GetDataNode(name).GetValue(); }
    bool has(const char* name) const { return value(name).isValid(); }

    /// The field keeps its value when the tag is missing or out of range.
    template <class T>
    void read(const char* name, T& field, quint32 lowest = 0, quint32 highest = std::numeric_limits<T>::max()) const {
        if (const QVariant stored = value(name); stored.isValid())
            if (const quint32 number = stored.toUInt(); number >= lowest && number <= highest)
                field = T(number);
    }

    std::vector<double> reals(const char* name) const {
        const PDataNode node = m_directory.GetDataNode(name);
        std::vector<double> numbers;
        for (const QVariant& stored : std::as_const(node->values))
            numbers.push_back(stored.toDouble());
        return numbers;
    }

    std::vector<quint32> list(const char* name) const {
        const PDataNode node = m_directory.GetDataNode(name);
        std::vector<quint32> numbers;
        numbers.reserve(std::size_t(node.ValueCount()));
        for (const QVariant& stored : std::as_const(node->values))
            numbers.push_back(stored.toUInt());
        return numbers;
    }

private:
    const PContainerNode& m_directory;
};

void requireKnownCompression(quint32 code) {
    using namespace TiffCompression;
    constexpr quint32 others[] = {CcittRlew, PackBits, ThunderScan, OldDeflate, SgiLog, SgiLog24};
    if ((code >= None && code <= Deflate) || std::ranges::count(others, code) > 0)
        return;
    refuseCompression(code);
}

void readSize(TiffDirectory& image, const Tags& tags) {
    tags.read("Orientation", image.orientation, Orientation::AsStored, Orientation::TurnCounterClockwise);
    tags.read("ImageWidth", image.width);
    require(image.width > 0, QT_TRANSLATE_NOOP("FileFormat", "Image width is zero!"));
    tags.read("ImageLength", image.height);
    require(image.height > 0, QT_TRANSLATE_NOOP("FileFormat", "Image height is zero!"));
}

void readCompression(TiffDirectory& image, const Tags& tags) {
    tags.read("Compression", image.compression);
    requireKnownCompression(image.compression);
    tags.read("Predictor", image.predictor, TiffPredictor::None, TiffPredictor::FloatingPoint);
}

/// What only some compressions read, once the layout has been accepted.
void readJpegTables(TiffDirectory& image, const Tags& tags) {
    if (tags.has("JPEGTables"))
        image.jpegTables = tags.value("JPEGTables").toByteArray();
    image.jpegQTables = tags.list("JPEGQTables");
    image.jpegDCTables = tags.list("JPEGDCTables");
    image.jpegACTables = tags.list("JPEGACTables");
    if (image.compression == TiffCompression::OldJpeg)
        image.interchangeStream = tags.value(thumbnailNodeName).toByteArray();
}

void readBitOrder(TiffDirectory& image, const Tags& tags) {
    tags.read("FillOrder", image.fillOrder, TiffFillOrder::HighBitFirst, TiffFillOrder::LowBitFirst);
    tags.read("T4Options", image.t4Options);
}

void readSamples(TiffDirectory& image, const Tags& tags) {
    tags.read("BitsPerSample", image.bitsPerSample);
    require(image.bitsPerSample > 0 && image.bitsPerSample <= maxBitsPerSample,
            QT_TRANSLATE_NOOP("FileFormat", "Invalid bit depth!"));
    tags.read("SamplesPerPixel", image.samplesPerPixel);
    tags.read("PlanarConfiguration", image.planarConfig, TIFFPlanarConfiguration::Chunky,
              TIFFPlanarConfiguration::Separate);
    tags.read("InkSet", image.inkSet, TiffInkSet::Cmyk, TiffInkSet::Other);
    tags.read("SampleFormat", image.sampleFormat, TiffSampleFormat::Unsigned, TiffSampleFormat::ComplexFloat);
    image.extraSamples = tags.list("ExtraSamples");
    std::erase_if(image.extraSamples, [](quint32 kind) { return kind > TiffExtraSample::UnassociatedAlpha; });
    if (std::vector<double> codes = tags.reals("ReferenceBlackWhite"); codes.size() == 6)
        image.referenceBlackWhite = std::move(codes);
    image.sMinSampleValue = tags.reals("SMinSampleValue");
    image.sMaxSampleValue = tags.reals("SMaxSampleValue");
}

void readColorMap(TiffDirectory& image, const Tags& tags) {
    // All reds come first, then the greens, then the blues.
    const std::vector<quint32> map = tags.list("ColorMap");
    const std::size_t entries = map.size() / 3;
    for (std::size_t i = 0; i < entries; ++i)
        image.colorMap.push_back({quint16(map[i]), quint16(map[entries + i]), quint16(map[2 * entries + i])});
}

bool readChunks(TiffDirectory& image, const Tags& tags) {
    image.chunkOffsets = tags.list(tags.has("StripOffsets") ? "StripOffsets" : "TileOffsets");
    // Without counts of its own, a directory keeps those of the one before: nothing reads them.
    if (tags.has("StripByteCounts") || tags.has("TileByteCounts"))
        image.chunkByteCounts = tags.list(tags.has("StripByteCounts") ? "StripByteCounts" : "TileByteCounts");
    image.tiled = tags.has("TileWidth") && tags.has("TileLength");
    if (image.tiled) {
        tags.read("TileWidth", image.tileWidth);
        tags.read("TileLength", image.tileLength);
        tags.read("TileDepth", image.tileDepth);
    }
    image.rowsPerStrip = image.height;
    tags.read("RowsPerStrip", image.rowsPerStrip);
    return !image.chunkOffsets.empty();
}

bool readSubsampling(TiffDirectory& image, const Tags& tags) {
    const std::vector<quint32> factors = tags.list("YCbCrSubSampling");
    if (factors.empty())
        return true;
    const auto allowed = [](quint32 factor) { return factor == 1 || factor == 2 || factor == 4; };
    if (factors.size() != 2 || !std::ranges::all_of(factors, allowed) || factors[1] > factors[0])
        return false;
    image.ycbcrSubsamplingH = quint16(factors[0]);
    image.ycbcrSubsamplingV = quint16(factors[1]);
    return true;
}

bool inferPhotometric(TiffDirectory& image) {
    using namespace TiffPhotometric;
    const bool extra = !image.extraSamples.empty();
    if (image.samplesPerPixel == 1 || (image.samplesPerPixel == 2 && extra))
        image.photometric = image.colorMap.empty() ? WhiteIsZero : Palette;
    else if (image.samplesPerPixel == 3 || image.samplesPerPixel == 4)
        image.photometric = image.samplesPerPixel == 3 || extra ? Rgb : Separated;
    else
        return false;
    return true;
}

bool readPhotometric(TiffDirectory& image, const Tags& tags) {
    using namespace TiffPhotometric;
    if (!tags.has("PhotometricInterpretation"))
        return inferPhotometric(image);
    quint32 photometric = image.photometric;
    tags.read("PhotometricInterpretation", photometric);
    constexpr quint32 others[] = {CieLab, IccLab, ItuLab, ColorFilterArray, LogL, LogLuv};
    const bool accepted = photometric == YCbCr
                              ? image.bitsPerSample == 8 || image.bitsPerSample == 12
                              : photometric <= Separated || std::ranges::count(others, photometric) > 0;
    if (accepted)
        image.photometric = photometric;
    return accepted;
}

void readResolution(TiffDirectory& image, const Tags& tags) {
    tags.read("ResolutionUnit", image.resolutionUnit, TiffResolutionUnit::None, TiffResolutionUnit::Centimetre);
    if (tags.has("XResolution"))
        image.xResolution = tags.value("XResolution").toDouble();
    if (tags.has("YResolution"))
        image.yResolution = tags.value("YResolution").toDouble();
}

} // namespace

bool TiffDirectory::Read(const PContainerNode& directory, unsigned defaultOrientation) {
    if (directory.DataNodeCount() == 0 && directory.SubContainerCount() == 0)
        return false;
    const TiffDirectory previous = std::exchange(*this, {});
    orientation = defaultOrientation;
    jpegTables = previous.jpegTables;
    chunkByteCounts = previous.chunkByteCounts;
    xResolution = previous.xResolution;
    yResolution = previous.yResolution;

    // A refusal leaves the fields as far as the steps before it set them.
    const Tags tags(directory);
    readSize(*this, tags);
    readCompression(*this, tags);
    readSamples(*this, tags);
    if (!readChunks(*this, tags))
        return false;
    readColorMap(*this, tags);
    if (!readSubsampling(*this, tags))
        return false;
    readJpegTables(*this, tags);
    if (!readPhotometric(*this, tags))
        return false;
    readBitOrder(*this, tags);
    readResolution(*this, tags);
    return true;
}

ColorSpace TiffDirectory::GetColorSpace() const {
    using namespace TiffPhotometric;
    using namespace TiffCompression;
    switch (photometric) {
    case WhiteIsZero:
    case BlackIsZero:
    case Mask: return ColorSpace::Gray;
    case Rgb:
    case Palette:
    case LogLuv: return ColorSpace::RGB;
    case Separated: return ColorSpace::CMYK;
    case CieLab: return ColorSpace::Lab;
    case LogL: return samplesPerPixel == 1 ? ColorSpace::Gray : ColorSpace::RGB;
    case YCbCr: {
        const bool converted = compression == None || (compression >= Lzw && compression <= Jpeg);
        return converted ? ColorSpace::RGB : ColorSpace::None;
    }
    default: return ColorSpace::None;
    }
}

std::pair<double, double> TiffDirectory::floatRange(std::size_t sample) const {
    const auto pick = [sample](const std::vector<double>& values, double otherwise) {
        const double value = values.empty() ? otherwise : values[sample < values.size() ? sample : 0];
        return std::isfinite(value) ? value : otherwise;
    };
    const double low = pick(sMinSampleValue, 0), high = pick(sMaxSampleValue, 1);
    return high > low ? std::pair(low, high) : std::pair(0.0, 1.0);
}

quint64 TiffDirectory::chunksInPlane() const {
    return quint64(divideRoundingUp(width, chunkWidth())) * divideRoundingUp(height, chunkLength());
}

unsigned TiffDirectory::TileSize() const {
    return unsigned(checkedBufferSize({tileLength, tileDepth, TileRowSize()}, ErrorText::ReadError));
}

unsigned TiffDirectory::rowSize(quint32 pixels) const {
    const std::size_t samples = checkedBufferSize({pixels, samplesInChunk()}, ErrorText::ReadError);
    const qint64 bytes = divideRoundingUp<qint64>(qint64(samples) * bitsPerSample, 8);
    return unsigned(checkedBufferSize({bytes}, ErrorText::ReadError));
}

} // namespace Nirax::Document::FileFormat
