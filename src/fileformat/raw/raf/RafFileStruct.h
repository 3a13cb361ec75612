// The reader of one Fujifilm raw file for one request. A RAF file is a fixed big-endian header that points to an
// embedded Exif JPEG, a directory of Fujifilm records and the raw data, bare or described by a small TIFF-structured
// container; two-frame sensors carry a second block. Its sensor may be a Bayer mosaic, a 6 x 6 pattern, a grid turned
// by 45 degrees (its rows possibly folded in two), or two interleaved frames. Built on the stack over the caller's
// device, used on its thread and dropped.
#pragma once

#include "fileformat/raw/CameraSensor.h"
#include "fileformat/raw/RawSupport.h"
#include "fileformat/raw/RowMosaic.h"
#include "fileformat/raw/TiffRaw.h"
#include "fileformat/tags/TagsFileStruct.h"

namespace Nirax::Document::FileFormat {

/// How the sites of a Fujifilm sensor are stored.
enum class RafLayout {
    Folded,   ///< a 45-degree grid whose every delivered row is stored as two half-width rows
    Diagonal, ///< a 45-degree grid, a stored row a delivered row
    Exr,      ///< two frames whose columns interleave
    SixBySix, ///< a pattern of 6 x 6 sites
    Bayer,
};

class RafFileStruct : public TagsFileStruct, public CameraSensor {
public:
    /// Throws "Can not create RafFileStruct!" without a device.
    explicit RafFileStruct(QIODevice* device);

    /// The header fields; false when they cannot be read.
    bool ReadHeader();
    /// The header, the raw containers, the embedded JPEG's Exif data and the directory, turned into the sensor model.
    /// False when the header or the embedded JPEG cannot be read.
    bool ReadMetaData(PContainerNode root) override;
    /// The image facts, on the structure just built: its metadata pass, then the picture as shown, the stated depth,
    /// one channel and RGB. False where the stored picture has no rows or columns, with the facts filled all the same.
    /// Throws "Damaged file!" where the metadata cannot be read.
    bool GetImageInfo(ImageInfoStruct& info);
    /// The size of the delivered mosaic, before any turn.
    ISize StoredSize() const { return ISize(int(Width), int(Height)); }
    /// The picture as shown: scaled to square pixels, turned upright where the sensor is stored a quarter turn round,
    /// then turned by the orientation.
    ISize DisplayedSize() const;
    /// The directory of Fujifilm records at `offset`.
    void ReadMakerNote(PContainerNode root, unsigned offset, unsigned length, Visited* visited) override;
    /// One record at the current position; the position ends after it.
    void GetTag(PDataNode node);
    void SetMakerNoteDescription(PDataNode node) override;
    void SetDescription(PDataNode node) override;

    RafLayout Layout() const;
    /// Packed 12-bit samples (either bit order), the sums of two runs of words, or plain words.
    void SetCodec();
    /// The mosaic readers, one a layout; the format class calls the one of Layout(). Each is one pass over the stored
    /// rows of each frame, which fills the columns that the layout gives each stored row, in its colour lookup.
    /// Folded rows: each delivered row from two stored rows, the even columns from the first, the odd from the second.
    void ReadFujiImage(PixelPlane& plane, ProgressData* progress);
    /// The 45-degree grid stored a delivered row a stored row.
    void ReadFujiImage2(PixelPlane& plane, ProgressData* progress);
    /// Two frames, whose stored rows fill every other column, the first frame the odd ones unless Packed is 0.
    void ReadFujiImageEXR(PixelPlane& plane, ProgressData* progress);
    void ReadFujiImage6x6(PixelPlane& plane, ProgressData* progress);
    /// The Bayer mosaic.
    void ReadImage(PixelPlane& plane, ProgressData* progress);
    /// The next stored row of n samples, in the next frame once the current one is read; false on a frame that the
    /// list lacks or a short row.
    bool ReadScanline(unsigned short* buffer, unsigned n);
    void SetMatrix();

    /// The Exif thumbnail where its longer side reaches `size` and it decodes, else the embedded JPEG whatever its
    /// size; reduced towards `size` and turned upright. What goes wrong in the embedded JPEG is thrown.
    bool LoadThumbnail(const PContainerNode& root, PixelPlane& plane, unsigned size, ProgressData* progress);
    std::list<ISize> GetSizesOfImages(const PContainerNode& root);

    unsigned Width = 64;
    unsigned Height = 64;
    RawResolution Resolution;
    StripWalk Strips;
    unsigned JpegOffset = 0, JpegLength = 0, DirectoryOffset = 0, HeaderWord120 = 0;
    quint64 RawOffset = 0, RawOffset2 = 0;
    quint16 RawByteOrder = littleEndian;
    bool FoldedRows = false;
    bool DiagonalLayout = false;
    bool MosaicEXR = false;
    bool PackedPresent = false;
    bool PackedValue = true;
    bool RotatedSensor = false; ///< the one model whose picture is stored a quarter turn round

private:
    void readContainer(PContainerNode root, quint64 offset);
    /// The sensor's size, depth, offset, white balance and black of the raw sub-directory.
    void readRawDirectory(const PContainerNode& raw);
    quint32 readDirectoryAndLayout(const PContainerNode& root);
    /// The white, pattern, mosaic kind, margins and strips, once the directories are read.
    void finishLayout(quint32 patternWord);
    void applyModelTable(quint32& patternWord);
    template <class Lookup>
    void readFrames(PixelPlane& plane, RafLayout layout, const Lookup& color, ProgressData* progress);
};

} // namespace Nirax::Document::FileFormat
