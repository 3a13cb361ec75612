// The reader and writer of one layered-format file, flat half: header, colour-mode data, image resources and the
// composite picture. PSD (version 1) and its large variant (version 2) differ only in the width of some lengths.
#pragma once

#include "fileformat/BaseReadWrite.h"
#include "fileformat/FormatTypes.h"
#include "fileformat/PlaneRows.h"
#include "fileformat/ProgressHelper.h"
#include "fileformat/psd/PsdLayers.h"

#include <functional>
#include <set>

namespace Nirax::Document::FileFormat {

/// How the channel data of the composite picture is stored.
enum class ePSDCompression : quint16 { Raw = 0, RunLength = 1, Zip = 2, ZipPrediction = 3 };

/// Reports a load as the share of the file read so far: a nested range of 100 steps on the record, counted whole
/// percent by whole percent however many rows there are. The readers look once after every row that they store, and
/// that is where a stop request ends the load with "Canceled by user". Lives inside the file that it measures.
class PsdProgress {
public:
    PsdProgress(const BaseReadWrite& file, ProgressData* progress);
    PsdProgress(const PsdProgress&) = delete;

    void Next();
    /// For a reader that has read ahead: where it would stand, reading in turn.
    void Next(qint64 position);
    const ProgressData* record() const { return m_progress; }

private:
    const BaseReadWrite& m_file;
    ProgressData* m_progress;
    DataStorage::ProgressDataIsolation m_range;
    quint64 m_totalSize;
    quint32 m_lastPercent = 0;
};

class PsdFileStruct : public BaseReadWrite {
public:
    PsdFileStruct(QIODevice* device, quint16 version);

    static ColorSpace GetColorSpace(quint16 mode);
    static ChannelType GetChannelType(quint16 depth);
    /// The greatest side a file of the version may have.
    static quint32 maxSide(quint16 version) { return version == 2 ? 300000 : 30000; }
    /// The greatest reduction of the composite for a preview or thumbnail: every 32nd pixel of every 32nd row.
    static constexpr int largestReduction = 32;
    /// The reduction that still leaves the picture's longer side at least `side` long.
    int reduction(unsigned side) const { return reductionFactor(size(), side, largestReduction); }

    /// Reads the header, the colour-mode data and the image resources, and finds the composite picture.
    void ReadFlat();
    void ReadFileHeader();
    void ReadColorModeData(quint64 position);
    void ReadImageResources();
    /// Walks the image resources for what a thumbnail needs: its own resource, the profile and what the composite's
    /// colours and transparency depend on. A block that does not fit, or that the file does not hold, ends the walk
    /// quietly; what the walk reads still fails at the file's end.
    void FindThumbnailResource();
    /// Finds the composite after the layer and mask section, and notes whether a layer list marks the composite's
    /// first extra channel as its transparency. A damaged section is not looked into further.
    quint64 SkipLayerAndMaskInfo(quint64 position);
    /// Parses the layer and mask section as a layered read does, its records and the lengths of their channel data,
    /// without decoding a channel: a section that a layered read refuses fails a flat read too.
    void CheckLayerAndMaskInfo(quint64 position);

    /// Decodes the thumbnail resource into the plane, 8-bit RGB, when its longer side is at least `minSide`. False,
    /// leaving the plane, when there is none, it is smaller or it does not decode.
    bool LoadThumbnail(PixelPlane& plane, unsigned minSide, ProgressData* progress) const;
    /// The thumbnail resource's size as its header states it; empty without one.
    ISize thumbnailSize() const { return {int(thumbnail.width), int(thumbnail.height)}; }

    ISize size() const;
    /// Whether the composite carries transparency: an alpha identifier 0 or a negative layer count says that its first
    /// extra channel is it.
    bool hasAlpha() const;

    /// Makes the reads report to `progress` as PsdProgress does, until the file is destroyed or another record is
    /// named; null reports nothing. A read handed a record starts this for it when the file does not report to it yet;
    /// one handed null reports to what the file reports to.
    void StartProgress(ProgressData* progress);
    /// Ends the range that StartProgress opened; the reads then report nothing until a record is named again.
    void EndProgress() { StartProgress(nullptr); }

    void ReadImage(PixelPlane& plane, ProgressData* progress) { decode({{&plane, 1}}, progress); }
    void ReadImage(PixelPlane& plane, PixelPlane& reduced, unsigned side, ProgressData* progress) {
        decode({{&plane, 1}, {&reduced, reduction(side)}}, progress);
    }
    void ReadScaledImage(PixelPlane& reduced, int factor, ProgressData* progress) {
        decode({{&reduced, factor}}, progress);
    }

    /// Writes a whole flat file: colour channels and, when `alpha`, the plane's Alpha as the composite's transparency,
    /// with the colours laid over white as the format stores them. The resources come from the record's fields.
    void WriteFlat(const PixelPlane& plane, bool alpha, ProgressData* progress);
    void WriteColorModeData();

    /// Reads the layer and mask section at its length field: the records and their channels into `layers`.
    void ReadLayerAndMaskInfo(quint64 position, ProgressData* progress);
    /// Writes a whole layered file: the records of `layers` and, as the composite, the plane with its Alpha when
    /// `alpha`, as WriteFlat does.
    void WriteLayered(const PixelPlane& composite, bool alpha, ProgressData* progress);

    ColorSpace colorSpace = ColorSpace::None;
    ChannelType channelType = ChannelType::None;
    quint16 version;
    quint16 channels = 0;
    quint32 height = 0;
    quint32 width = 0;
    quint16 depth = 0;
    quint16 colorMode = 0;
    double xResolution = 72.0;
    double yResolution = 72.0;
    /// The codes of `resolutionUnit`, as TIFF counts them.
    static constexpr quint32 resolutionPerInch = 2, resolutionPerCentimetre = 3;
    quint32 resolutionUnit = resolutionPerInch;
    quint64 imageResourcesPosition = 0;
    quint64 layerMaskPosition = 0;
    quint64 imageDataPosition = 0;
    std::vector<uchar> paletteRed, paletteGreen, paletteBlue;
    std::vector<uchar> colorModeData;
    QByteArray iccProfile;
    QByteArray exifData; ///< The TIFF stream that a save writes (resource 1058).
    QByteArray iptcData; ///< The IPTC datasets that a save writes (resource 1028).
    qint16 transparencyIndex = -1;
    qint16 indexedColorCount = -1;
    std::set<quint32> alphaIdentifiers; ///< 0 stands for the composite's transparency.
    std::vector<quint16> layerGroups;   ///< The group id of each layer (resource 1026); kept, not used.
    /// False when the file stores a placeholder instead of its composite, which its layers then make (resource 1057).
    bool realComposite = true;
    /// The header of the thumbnail resource (1036), which precedes its JPEG data.
    struct ThumbnailHeader {
        quint32 format = 0; ///< 1: JPEG.
        quint32 width = 0, height = 0, widthBytes = 0, totalSize = 0, compressedSize = 0;
        quint16 bitsPerPixel = 0, planes = 0;
    } thumbnail;
    QByteArray thumbnailData; ///< The JPEG file of the thumbnail resource.

    std::vector<PSDLayerStruct> layers; ///< Bottom first.
    bool importTextLayers = false;      ///< Whether records keep their type-tool text.
    quint16 targetLayer = 0;            ///< The index of the active record, when no ids are selected.
    std::set<quint32> selectedLayerIds; ///< The ids of the active records.
    /// The layer count is negative: the composite's first extra channel is its transparency.
    bool mergedTransparency = false;
    std::vector<double> horizontalGuides, verticalGuides; ///< The guides that a save writes, in pixels.
    /// A metadata block of the resources read: an Exif stream or IPTC datasets, or the guides of one grid block.
    struct MetadataBlock {
        enum class Kind { Exif, Iptc, Guides } kind;
        QByteArray bytes;
        std::vector<double> horizontalGuides, verticalGuides;
    };
    /// In the order of the file; each adds to the metadata what the ones before it left.
    std::vector<MetadataBlock> metadataBlocks;

private:
    class CompositeRows;

    /// After each row that a reader stores.
    void nextRow() const {
        if (m_progress)
            m_progress->Next();
    }
    void nextRow(qint64 position) const {
        if (m_progress)
            m_progress->Next(position);
    }

    QByteArray bytesAt(quint64 position, quint32 size);
    void decode(DecodeTargets::Requests requests, ProgressData* progress);
    /// Checks the stored composite of `planes` channels against the file and sets its codec; the table of its row
    /// lengths when it is run-length coded, else nothing.
    std::vector<quint32> startComposite(ePSDCompression compression, int planes);
    void decodeIndexed(CompositeRows& rows, DecodeTargets& targets, bool alpha) const;
    /// Decodes the next stored plane into the channel of every target.
    void decodePlane(CompositeRows& rows, DecodeTargets& targets, Channel channel, bool inverted,
                     int sampleBytes) const;
    /// The bytes of one stored row of one channel.
    std::size_t rowBytes() const;
    /// The walk of ReadImageResources, or the quiet one of FindThumbnailResource.
    void readResources(bool thumbnailOnly);
    void readResource(quint16 id, quint64 data, quint32 size);
    void readResolution(quint64 data, quint32 size);
    void readThumbnail(quint64 data, quint32 size);
    void readGuides(quint64 data, quint32 size);
    quint64 lengthField() { return version == 2 ? ReadLongLong() : ReadLong(); }
    void writeLengthField(quint64 length);
    void writeHeader(const PixelPlane& plane, std::size_t channelCount);
    QByteArray resourceSection(bool layered) const;
    /// Calls `list` with the bounds of each layer list of the section: its own layer info, then the 16-bit and 32-bit
    /// lists among its closing blocks. Not `strict`, a damaged part ends the walk instead of the load.
    void walkLayerLists(quint64 position, bool strict, const std::function<void(quint64, quint64)>& list);
    void writeComposite(const PixelPlane& plane, const std::vector<Channel>& list, ProgressData* progress);

    // The layer and mask section.
    void readLayerInfo(quint64 position, quint64 end, ProgressData* progress);
    /// False when the record does not start as one: it and the records after it are not read.
    bool readLayerRecord(PSDLayerStruct& record, quint64& position, quint64 end);
    /// Top, left, bottom and right, checked.
    IRect readBounds(quint64& position);
    void readRecordMask(PSDLayerStruct& record, quint64 position, quint32 length);
    void readBlendingRanges(PSDLayerStruct& record, quint64 position, quint32 length);
    void readLayerBlocks(PSDLayerStruct& record, quint64 position, quint64 end);
    void readLayerChannels(std::size_t first, quint64 position, quint64 end);
    /// Decodes one stored channel block, row by row from the file, into a channel of the size; a damaged block keeps
    /// the rows decoded. Null for a block that holds no samples.
    ChannelPtr readLayerChannel(quint64 position, quint64 length, const ISize& size, Channel id);
    quint64 writeLayerInfoBody(ePSDCompression compression);
    void writeLayerRecords();
    void writeLayerExtraData(const PSDLayerStruct& record);
    quint64 writeLayerChannel(const DataChannel& data, Channel channel, ePSDCompression compression);

    std::unique_ptr<PsdProgress> m_progress;
};

} // namespace Nirax::Document::FileFormat
