// One PNG file, being read or written: its chunks, its profile and its pixels. It borrows the device, serves one thread
// and throws FileFormatError.
#pragma once

#include "fileformat/PlaneRows.h"
#include "fileformat/StandardMetaData.h"
#include "fileformat/png/PngChunks.h"
#include "fileformat/png/PngScanLines.h"

#include <QDateTime>

#include <map>
#include <optional>
#include <span>

namespace Nirax::Document::FileFormat {

struct PngHeader {
    /// Sums of three bits: a palette (1), colour (2) and alpha (4).
    enum ColorType : uchar { Gray = 0, RGB = 2, Palette = 3, GrayAlpha = 4, RGBAlpha = 6 };

    ISize size;
    int bitDepth = 8;
    ColorType colorType = Gray;
    bool interlaced = false;

    bool hasAlpha() const { return colorType == GrayAlpha || colorType == RGBAlpha; }
    int colorSamples() const { return colorType == RGB || colorType == RGBAlpha ? 3 : 1; }
    int samplesPerPixel() const { return colorSamples() + hasAlpha(); }
    ChannelType sampleType() const { return bitDepth == 16 ? ChannelType::UInt16 : ChannelType::UInt8; }

    /// The bytes of so many pixels, rounded up.
    int bytesFor(int pixels) const {
        return int(divideRoundingUp<qint64>(qint64(pixels) * samplesPerPixel() * bitDepth, 8));
    }
};

/// What gives samples their colours and their transparency. Grey values stand first in a triple.
struct PngColors {
    using Triple = std::array<quint16, 3>;

    std::vector<std::array<uchar, 3>> palette;
    std::optional<QByteArray> paletteAlpha;
    std::optional<Triple> key;        ///< The one transparent colour.
    std::optional<Triple> background; ///< The suggested backdrop; the key's pixels stay transparent over it.
};

/// The bytes of a zlib stream, or raw deflate data. Empty where the stream is damaged. It stops soon after 64 MiB.
QByteArray inflated(const QByteArray& coded, bool raw);

class PngFileStruct : public BaseReadWrite {
public:
    explicit PngFileStruct(QIODevice* device);

    PngHeader header;

    // Reading. All else needs ReadHeader() first.

    /// Indexes the chunks and reads those that describe the picture.
    void ReadHeader();

    /// Gray also for a palette that is a ramp of greys.
    ColorSpace colorSpace() const { return m_colorSpace; }
    Resolution ReadpHYs();

    /// Invalid without a sound tIME chunk.
    QDateTime ReadtIME();

    /// Never null: where the file names no usable profile, the default one of its colour space.
    SmartPtr<cProfile> ReadProfile();

    /// The TIFF structure of the Exif data: from an eXIf chunk, or else from the text chunk in which some programs
    /// store it in hexadecimal. Empty without one.
    QByteArray ReadExif();

    /// The XMP packet; empty without one.
    QByteArray ReadXmp();

    // These replace the planes by new ones, which have an Alpha channel whether or not the file has.
    void ReadScaledImage(PixelPlane& plane, int factor, ProgressData* progress) {
        decode({{&plane, factor}}, progress);
    }
    void ReadImage(PixelPlane& plane, ProgressData* progress) { ReadScaledImage(plane, 1, progress); }
    void ReadImage(PixelPlane& plane, PixelPlane& preview, unsigned previewSide, ProgressData* progress) {
        decode({{&plane, 1}, {&preview, reductionFactor(header.size, previewSide)}}, progress);
    }

    /// Whether the image data of the last decoding ran out before its last row, which then repeats the row above.
    bool PictureCutShort() const { return m_dataEnded; }

    // Writing, in this order, once `header` is set.

    void WriteHeader();
    void WritetIME(const QDateTime& time);
    void WritetEXt();
    void WritepHYs(const Resolution& resolution);
    void WriteProfile(const cProfile& profile);
    void WriteImage(const PixelPlane& plane, int level, ProgressData* progress);
    void WriteEnd();

private:
    void indexChunks();
    bool has(ChunkType type) const { return m_index.contains(type); }

    /// The first chunk of the type. A wrong CRC throws for one that matters, and makes any other count as absent.
    Chunk criticalChunk(ChunkType type);
    std::optional<Chunk> ancillaryChunk(ChunkType type);

    void ReadIHDR();
    void ReadPLTE();
    bool IsGrayPalette() const;
    void ReadtRNS();
    void ReadbKGD();

    /// The text of the first intact chunk of those types whose keyword is wanted.
    QByteArray firstText(bool (*wanted)(QByteArrayView), std::initializer_list<ChunkType> types);

    SmartPtr<cProfile> readEmbeddedProfile();
    SmartPtr<cProfile> readStandardProfile();
    SmartPtr<cProfile> readChromaticities();

    void decode(DecodeTargets::Requests requests, ProgressData* progress);
    PixelFormat decodedFormat() const;

    template <class T, class Loader>
    void Processing(DecodeTargets& targets, ProgressData* progress);

    /// `row` holds the line above, and gets 16-bit samples in machine order. Once the data have run out it stays.
    void ReadScanLine(std::span<uchar> row);

    std::map<ChunkType, ChunkPlace> m_index;
    std::vector<std::pair<ChunkType, ChunkPlace>> m_texts; ///< Every text chunk, in file order.
    std::vector<ChunkPlace> m_imageData;
    ColorSpace m_colorSpace = ColorSpace::None;
    PngColors m_colors;
    std::vector<uchar> m_filtered;
    bool m_dataEnded = false;
};

} // namespace Nirax::Document::FileFormat
