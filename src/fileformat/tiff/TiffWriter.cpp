// Writes a TIFF file: the header, the picture's directory with its metadata, its pixels, and a small preview.
#include "datastorage/color/QImageBridge.h"
#include "fileformat/EmbeddedProfile.h"
#include "fileformat/FlatFormat.h"
#include "fileformat/StandardMetaData.h"
#include "fileformat/tags/TagText.h"
#include "fileformat/tiff/FileSaveOptionsTiff.h"
#include "fileformat/tiff/TiffFileStruct.h"
#include "fileformat/tiff/codec/TiffJpegEncoder.h"
#include "fileformat/tiff/codec/TiffLZWCodec.h"
#include "fileformat/tiff/codec/TiffStreamCodecs.h"

#include <QDateTime>

namespace Nirax::Document::FileFormat {
namespace {

constexpr quint16 magicNumber = 42;
constexpr quint32 firstDirectoryOffset = 8;
constexpr quint32 previewBits = 8;
constexpr unsigned bestQuality = 100;

void addTag(PContainerNode& ifd, const char* name, const QVariant& value, quint32 count = 1) {
    PDataNode node(name, value);
    node->values.fill(value, count);
    ifd.AddNode(node);
}

void addBytes(PContainerNode& ifd, const char* name, const QByteArray& bytes) {
    if (!bytes.isEmpty())
        addTag(ifd, name, bytes);
}

void addText(PContainerNode& ifd, const char* name, const QByteArray& text) {
    addBytes(ifd, name, asciiTagValue(text));
}

quint32 photometricOf(ColorSpace space) {
    switch (space) {
    case ColorSpace::Gray: return TiffPhotometric::BlackIsZero;
    case ColorSpace::RGB: return TiffPhotometric::Rgb;
    case ColorSpace::CMYK: return TiffPhotometric::Separated;
    case ColorSpace::Lab: return TiffPhotometric::CieLab;
    default: throw FileFormatError(ErrorText::UnsupportedColorSpace);
    }
}

/// The compression tagged and coded for a value of the options. The old codes of JPEG and Deflate mean the current
/// ones, and a value that names no compression written here means none.
quint32 writtenCompression(quint32 option) {
    using namespace TiffCompression;
    switch (option) {
    case Lzw:
    case PackBits: return option;
    case OldJpeg:
    case Jpeg: return Jpeg;
    case Deflate:
    case OldDeflate: return Deflate;
    default: return None;
    }
}

/// The picture as one strip of interleaved samples.
TiffDirectory plainDirectory(const PixelPlane& plane, bool alpha, quint32 bits, quint32 compression) {
    const ColorSpace space = plane.channelSet().colorSpace();
    TiffDirectory image;
    image.width = quint32(plane.width());
    image.height = image.rowsPerStrip = quint32(plane.height());
    image.compression = compression;
    image.photometric = photometricOf(space);
    image.samplesPerPixel = quint32(ChannelSet::standardChannels(space, alpha).count());
    image.bitsPerSample = bits;
    if (bits == 8 * sizeof(float))
        image.sampleFormat = TiffSampleFormat::Float;
    if (alpha)
        image.extraSamples = {TiffExtraSample::UnassociatedAlpha};
    // Colours go to YCbCr with chroma at half resolution both ways. Inks keep full resolution: other readers take no
    // subsampled CMYK.
    if (compression == TiffCompression::Jpeg && image.photometric == TiffPhotometric::Rgb) {
        image.ycbcrSubsamplingH = image.ycbcrSubsamplingV = 2;
        image.photometric = TiffPhotometric::YCbCr;
    }
    return image;
}

void setResolution(TiffDirectory& image, const shared_ptr<MetaData>& metaData) {
    const Resolution stated = Resolution::of(metaData);
    const bool knownUnit = stated.unit == Resolution::Inch || stated.unit == Resolution::Centimetre;
    const Resolution resolution = knownUnit && stated.x > 0 && stated.y > 0 ? stated : Resolution::ofScreen();
    image.xResolution = resolution.x;
    image.yResolution = resolution.y;
    image.resolutionUnit = quint16(resolution.unit);
}

/// The picture as one strip under the compression that a caller's tags name, none without one.
TiffDirectory givenDirectory(const PContainerNode& ifd, const PixelPlane& plane, bool alpha, quint16 planar) {
    const ChannelType type = plane.colorChannelType();
    require(!plane.isEmpty()
                && (type == ChannelType::UInt8 || type == ChannelType::UInt16 || type == ChannelType::Float),
            ErrorText::WriteError);
    const quint32 bits = quint32(8 * elementSize(type));
    TiffDirectory image =
        plainDirectory(plane, alpha, bits, writtenCompression(ifd.GetDataNode("Compression").GetValue().toUInt()));
    image.planarConfig = planar;
    setResolution(image, {});
    return image;
}

TiffDirectory directoryFor(const FileSaveOptionsTiff& options) {
    TiffDirectory image = plainDirectory(options.plane, options.Keeps(eBaseCaps::Alpha), options.bitsPerSample,
                                         writtenCompression(options.compression));
    image.planarConfig = options.planar;
    image.tiled = options.division == FileSaveOptionsTiff::Tiles;
    image.tileWidth = options.tileWidth;
    image.tileLength = options.tileHeight;
    if (options.division == FileSaveOptionsTiff::Strips)
        image.rowsPerStrip = options.rowsPerStrip;

    setResolution(image, options.metaData);
    return image;
}

std::unique_ptr<Codecs::TiffCodec> makeEncoder(TiffFileStruct* file, unsigned quality) {
    using namespace Codecs;
    switch (file->Directory().compression) {
    case TiffCompression::None: return std::make_unique<TiffCodec>(file);
    case TiffCompression::Lzw: return std::make_unique<TiffLZWCodec>(file);
    case TiffCompression::Jpeg: return std::make_unique<TiffJpegEncoder>(file, quality);
    case TiffCompression::Deflate: return std::make_unique<TiffZipCodec>(file);
    case TiffCompression::PackBits: return std::make_unique<TiffPackBitsCodec>(file);
    default: throw FileFormatError(ErrorText::WriteError);
    }
}

/// The compressions whose chunks are coded apart on all cores: each chunk is a stream of its own, which needs nothing
/// of the others.
std::unique_ptr<Codecs::TiffCodec> makeChunkEncoder(const TiffDirectory& image, BaseReadWrite* io) {
    using namespace Codecs;
    switch (image.compression) {
    case TiffCompression::Lzw: return std::make_unique<TiffLZWCodec>(image, io);
    case TiffCompression::Deflate: return std::make_unique<TiffZipCodec>(image, io);
    case TiffCompression::PackBits: return std::make_unique<TiffPackBitsCodec>(image, io);
    default: return nullptr;
    }
}

/// The tags that tell how the pixels are stored, but for the places of the chunks.
PContainerNode layoutTags(const TiffDirectory& image, unsigned subfileType) {
    PContainerNode ifd;
    addTag(ifd, "NewSubfileType", subfileType);
    addTag(ifd, "ImageWidth", image.width);
    addTag(ifd, "ImageLength", image.height);
    addTag(ifd, "BitsPerSample", image.bitsPerSample, image.samplesPerPixel);
    addTag(ifd, "Compression", image.compression);
    addTag(ifd, "PhotometricInterpretation", image.photometric);
    addTag(ifd, "Orientation", image.orientation);
    addTag(ifd, "SamplesPerPixel", image.samplesPerPixel);
    addTag(ifd, "XResolution", image.xResolution);
    addTag(ifd, "YResolution", image.yResolution);
    addTag(ifd, "PlanarConfiguration", image.planarConfig);
    addTag(ifd, "ResolutionUnit", int(image.resolutionUnit));
    if (image.tiled) {
        addTag(ifd, "TileWidth", image.tileWidth);
        addTag(ifd, "TileLength", image.tileLength);
    }
    if (!image.extraSamples.empty())
        addTag(ifd, "ExtraSamples", image.extraSamples.front());
    if (image.sampleFormat == TiffSampleFormat::Float)
        addTag(ifd, "SampleFormat", image.sampleFormat, image.samplesPerPixel);
    if (image.compression == TiffCompression::Jpeg) {
        addTag(ifd, "JPEGTables", image.jpegTables);
        addTag(ifd, "YCbCrSubSampling", int(image.ycbcrSubsamplingH));
        ifd.GetDataNode("YCbCrSubSampling").AddValue(int(image.ycbcrSubsamplingV));
    }
    return ifd;
}

void addTexts(PContainerNode& ifd, const MetaData& metaData) {
    const auto loaded = [&](const char* name) { return metaData.GetValue("/TMP/IFD0", name); };
    const auto edited = [&](const char* standardName, const char* tagName) {
        const QVariant value = metaData.GetValue("/STD", standardName);
        return (value.isValid() ? value : loaded(tagName)).toString().toLocal8Bit();
    };
    addText(ifd, "ImageDescription", loaded("ImageDescription").toString().toLocal8Bit());
    addText(ifd, "Make", loaded("Make").toByteArray());
    addText(ifd, "Model", loaded("Model").toByteArray());
    addText(ifd, "Artist", edited("Author", "Artist"));
    addText(ifd, "Copyright", edited("Copyright", "Copyright"));
}

bool isSrgb(const PixelPlane& plane) {
    const SmartPtr<cProfile>& profile = plane.profile();
    return plane.channelSet().colorSpace() == ColorSpace::RGB && profile
           && (profile->Text(CMM::icTagSignature::Description).startsWith(u"sRGB")
               || profile->ColorSpace() != CMM::icColorSpaceSignature::RGB);
}

void addMetadata(PContainerNode& ifd, const FileSaveOptionsTiff& options) {
    addText(ifd, "Software", NiraxSoftware());
    addTag(ifd, "DateTime", QDateTime::currentDateTime());
    addBytes(ifd, "InterColorProfile", profileBytes(*profileToEmbed(options)));
    if (options.metaData)
        addTexts(ifd, *options.metaData);
    if (options.Keeps(eBaseCaps::Exif)) {
        addBytes(ifd, "IPTCNAA", TagsFileStruct::WriteIPTC(options.metaData));
        addBytes(ifd, "XMLPacket", xmpPacket(options.metaData));
        ifd.AddNode(exifDirectory(options.metaData, options.plane.size(), isSrgb(options.plane)));
        ifd.AddNode(gpsDirectory(options.metaData));
    }
}

} // namespace

void TiffFileStruct::WriteData(const FileSaveOptionsTiff& options, ProgressData* progress) {
    require(!options.plane.isEmpty(), ErrorText::WriteError);
    TiffDirectory::operator=(directoryFor(options));
    PContainerNode tags;
    if (options.division == FileSaveOptionsTiff::Strips)
        addTag(tags, "RowsPerStrip", rowsPerStrip);
    addMetadata(tags, options);

    WriteWord(ByteOrder());
    WriteWord(magicNumber);
    WriteLong(firstDirectoryOffset);
    const unsigned link = writeLaidOut(tags, options.plane, options.quality, progress);
    writePreview(options.plane, options.Keeps(eBaseCaps::Alpha), link);
}

void TiffFileStruct::WriteImage(PContainerNode ifd, const PixelPlane& plane, bool alpha, quint16 planar,
                                unsigned stripRows, unsigned& nextLink, ProgressData* progress) {
    TiffDirectory::operator=(givenDirectory(ifd, plane, alpha, planar));
    if (stripRows > 0 && stripRows < height) {
        rowsPerStrip = stripRows;
        addTag(ifd, "RowsPerStrip", stripRows);
    }
    nextLink = writeLaidOut(ifd, plane, bestQuality, progress);
}

void TiffFileStruct::WriteImage(PContainerNode ifd, const PixelPlane& plane, bool alpha, quint16 planar, ISize tileSize,
                                unsigned& nextLink, ProgressData* progress) {
    require(tileSize.width > 0 && tileSize.height > 0, ErrorText::WriteError);
    TiffDirectory::operator=(givenDirectory(ifd, plane, alpha, planar));
    tiled = true;
    tileWidth = quint32(tileSize.width);
    tileLength = quint32(tileSize.height);
    nextLink = writeLaidOut(ifd, plane, bestQuality, progress);
}

unsigned TiffFileStruct::writeLaidOut(const PContainerNode& tags, const PixelPlane& plane, unsigned quality,
                                      ProgressData* progress) {
    const std::unique_ptr<Codecs::TiffCodec> codec = makeEncoder(this, quality);
    jpegTables = codec->Tables();
    PContainerNode ifd = layoutTags(*this, tags.GetDataNode("NewSubfileType").GetValue().toUInt());
    for (int i = 0; i < tags.DataNodeCount(); ++i)
        if (ifd.GetDataNode(tags.GetDataNode(i).Name()).IsEmpty())
            ifd.AddNode(tags.GetDataNode(i));
    for (int i = 0; i < tags.SubContainerCount(); ++i)
        ifd.AddNode(tags.GetSubContainer(i));

    TiffFileStruct::ChunkEncoders encoders;
    if (makeChunkEncoder(*this, this))
        encoders = [this](BaseReadWrite* io) { return makeChunkEncoder(*this, io); };
    return WriteImage(ifd, plane, *codec, progress, encoders);
}

void TiffFileStruct::writePreview(const PixelPlane& plane, bool alpha, unsigned link) {
    QImage image;
    PixelPlane preview;
    require(ThumbnailToQImage(image, plane, previewSize) && QImage2DataStorage(preview, image), ErrorText::WriteError);

    if (Position() % 2 != 0)
        PutChar(0);
    writeLongsAt(link, {offsetHere()});
    TiffDirectory::operator=(plainDirectory(preview, alpha, previewBits, TiffCompression::Deflate));
    Codecs::TiffZipCodec codec(this);
    WriteImage(layoutTags(*this, ImageKind::Reduced), preview, codec, nullptr);
}

unsigned TiffFileStruct::WriteImage(PContainerNode ifd, const PixelPlane& plane, Codecs::TiffCodec& codec,
                                    ProgressData* progress, const ChunkEncoders& encoders) {
    require(chunkWidth() > 0 && chunkLength() > 0, ErrorText::WriteError);
    const auto chunks = quint32(chunksInPlane() * (isChunky() ? 1 : samplesPerPixel));
    addTag(ifd, tiled ? "TileOffsets" : "StripOffsets", 0, chunks);
    addTag(ifd, tiled ? "TileByteCounts" : "StripByteCounts", 0, chunks);
    std::vector<unsigned> patches;
    unsigned link = 0, offsetsPosition = 0, byteCountsPosition = 0;
    SaveTiffIfd(ifd, *this, patches, link, offsetsPosition, byteCountsPosition);

    SaveProcessing(plane, codec, progress, encoders);
    writeLongsAt(offsetsPosition, chunkOffsets);
    writeLongsAt(byteCountsPosition, chunkByteCounts);
    return link;
}

void TiffFileStruct::writeLongsAt(unsigned position, const std::vector<quint32>& values) {
    const qint64 end = Position();
    require(Seek(position), ErrorText::WriteError);
    WriteBuffer(values.data(), std::ssize(values));
    require(Seek(end), ErrorText::WriteError);
}

/// A file ends where its offsets do.
quint32 TiffFileStruct::offsetHere() const {
    require(std::in_range<quint32>(Position()), ErrorText::WriteError);
    return quint32(Position());
}

} // namespace Nirax::Document::FileFormat
