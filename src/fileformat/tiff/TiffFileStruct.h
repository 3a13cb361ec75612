// Reads and writes the images of a TIFF file, one directory at a time; the readers of TIFF-based camera raw files
// derive from it. An object serves one operation on one thread, and throws FileFormatError.
#pragma once

#include "fileformat/tags/TagsFileStruct.h"
#include "fileformat/tiff/PixelDecoder.h"
#include "fileformat/tiff/TiffDirectory.h"

#include <functional>
#include <memory>
#include <span>

namespace Nirax::Document::FileFormat {

namespace Codecs {
class TiffCodec;
}

class FileSaveOptionsTiff;

class TiffFileStruct : public TagsFileStruct, protected TiffDirectory {
public:
    /// A reader adopts the byte order of its file.
    explicit TiffFileStruct(QIODevice* device, quint16 byteOrder = littleEndian);

    /// Reads the tree and makes the main image's directory the current one.
    bool ReadMetaData(PContainerNode root) override;

    /// Makes a directory of the tree the current one, as TiffDirectory::Read() says.
    bool SetDirectory(const PContainerNode& directory, unsigned defaultOrientation) {
        return TiffDirectory::Read(directory, defaultOrientation);
    }

    const TiffDirectory& Directory() const { return *this; }
    unsigned Width() const { return width; }
    unsigned Height() const { return height; }
    using TagsFileStruct::Read;
    using TiffDirectory::GetColorSpace;
    using TiffDirectory::ScanlineSize;
    using TiffDirectory::TileRowSize;

    /// Installs the decoder of the current directory. Throws for a layout that its compression cannot have.
    void SetCodec();
    using TagsFileStruct::SetCodec;

    /// The next row or tile to be read is the first of that chunk.
    void StartAtChunk(unsigned index);

    /// The chunk that is being read.
    unsigned CurrentChunk() const { return nextChunk > 0 ? nextChunk - 1 : 0; }

    // Decode exactly `count` elements of the next row, or of the next rows of a tile, or return false.

    template <FileElement T>
    bool ReadScanline(T* buffer, unsigned count) {
        return startRow() && ReadDecoded(buffer, count) == int(count);
    }

    /// Whole rows; the first ones of a tile start it, and the others go on where the last call ended.
    template <FileElement T>
    bool ReadTile(T* buffer, unsigned count, bool newTile) {
        return (!newTile || startChunk()) && ReadDecoded(buffer, count) == int(count);
    }

    // The current directory's picture, upright and with Alpha. After a failure the plane holds what had been decoded.

    /// The preview is reduced by the largest of 8, 4 and 2 that leaves one of its sides `minPreviewSide` long.
    void ReadImage(PixelPlane& plane, PixelPlane& preview, unsigned minPreviewSide, ProgressData* progress);
    void ReadImage(PixelPlane& plane, ProgressData* progress) { ReadScaledImage(plane, 1, progress); }

    /// Every `reduction`-th pixel of every `reduction`-th row.
    void ReadScaledImage(PixelPlane& plane, unsigned reduction, ProgressData* progress);

    /// Whether the last image read had float samples beyond their range, which were limited to it.
    bool ClippedSamples() const { return m_clippedSamples; }

    /// The profile of the first directory. One that does not load makes `profile` null.
    static bool LoadICCProfile(const PContainerNode& root, SmartPtr<cProfile>& profile);

    /// Adds the size and resolution under "STD", and the format's name.
    void AddStdContainer(PContainerNode root) const;
    bool GetImageInfo(ImageInfoStruct& info);

    /// Decodes the smallest image of the kinds (ImageKind) that has a side of `size`, or else the best one.
    bool LoadThumbnail(const PContainerNode& root, PixelPlane& plane, unsigned kindMask, unsigned size,
                       ProgressData* progress);

    /// Writes the whole file to an empty device.
    void WriteData(const FileSaveOptionsTiff& options, ProgressData* progress);

    // Append one directory and its image in strips of `stripRows` rows (0: one strip) or in tiles, as WriteData()
    // does for its main image. The directory's compression is that of the "Compression" node of `ifd` (none without
    // one), its sample size that of the plane; the tags of the layout replace those of `ifd`, whose other nodes are
    // written as they are. `nextLink` receives where the link to the next directory stands. The caller has written
    // the header.

    void WriteImage(PContainerNode ifd, const PixelPlane& plane, bool alpha, quint16 planar, unsigned stripRows,
                    unsigned& nextLink, ProgressData* progress);
    void WriteImage(PContainerNode ifd, const PixelPlane& plane, bool alpha, quint16 planar, ISize tileSize,
                    unsigned& nextLink, ProgressData* progress);

protected:
    quint32 nextChunk = 0;
    quint32 rowsInStrip = 0; ///< Read so far from the current strip.

private:
    bool m_clippedSamples = false;

    bool startChunk();
    bool startRow();

    /// Decodes the current directory, whose samples `Unpacker` reads, into planes of `Target` samples in `space`: the
    /// picture, and the preview that ReadImage() describes. The planes stay as stored.
    template <class Unpacker, ChannelType Target>
    void Processing(ColorSpace space, PixelPlane& image, PixelPlane& preview, unsigned minPreviewSide,
                    ProgressData* progress);
    /// Has `decode` fill the sinks from the current directory's colour space and layout, unless its picture is a stream
    /// of its own, and then turns them upright.
    using Decode = std::function<void(ColorSpace space, const SampleLayout& layout)>;
    void decodeUpright(std::span<const PixelSink> sinks, ProgressData* progress, const Decode& decode);
    bool decodeThumbnail(const PContainerNode& root, const PContainerNode& image, PixelPlane& plane,
                         unsigned defaultOrientation, ProgressData* progress);

    /// Makes an encoder of the current directory's chunks that writes through `io`, for chunks coded apart.
    using ChunkEncoders = std::function<std::unique_ptr<Codecs::TiffCodec>(BaseReadWrite* io)>;

    /// Appends the directory and the pixels of the current image, and returns where the link to the next one stands.
    /// With `encoders`, chunks are coded on all cores, apart from the file, and written in turn.
    unsigned WriteImage(PContainerNode ifd, const PixelPlane& plane, Codecs::TiffCodec& codec, ProgressData* progress,
                        const ChunkEncoders& encoders = {});
    void SaveProcessing(const PixelPlane& plane, Codecs::TiffCodec& codec, ProgressData* progress,
                        const ChunkEncoders& encoders);
    /// Lays out the current directory's tags over `tags`, installs its encoder and writes it with the image.
    unsigned writeLaidOut(const PContainerNode& tags, const PixelPlane& plane, unsigned quality,
                          ProgressData* progress);
    void writePreview(const PixelPlane& plane, bool alpha, unsigned link);
    void writeLongsAt(unsigned position, const std::vector<quint32>& values);
    quint32 offsetHere() const;
};

} // namespace Nirax::Document::FileFormat
