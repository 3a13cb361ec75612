// The reader of one Panasonic raw file for one request: a TIFF-structured file whose first directory holds
// Panasonic's own tags (sensor size, borders, levels, coding) beside the strips, an embedded JPEG and the Exif
// directory. Built on the stack over the caller's device, used on its thread and dropped.
#pragma once

#include "fileformat/raw/CameraSensor.h"
#include "fileformat/raw/RawSupport.h"
#include "fileformat/raw/RowMosaic.h"
#include "fileformat/raw/TiffRaw.h"
#include "fileformat/tags/TagsFileStruct.h"

namespace Nirax::Document::FileFormat {

class Rw2FileStruct : public TagsFileStruct, public CameraSensor {
public:
    /// Throws "Can not create Rw2FileStruct!" without a device or an "II"/"MM" mark.
    explicit Rw2FileStruct(QIODevice* device);

    /// Reads the tree and turns it into the sensor model. False without IFD0 or a stated sample depth.
    bool ReadMetaData(PContainerNode root) override;
    /// The image facts, on the structure just built: its metadata pass, then the visible part as shown, the stated
    /// depth, one channel and RGB. False where the picture has no rows or columns, with the facts filled all the same.
    /// Throws "Damaged file!" where the metadata cannot be read.
    bool GetImageInfo(ImageInfoStruct& info);
    void SetDescription(PDataNode node) override;

    /// The decoder of CompressionKey: the block coding (split 0x2008 or 0), packed 12 bits, or plain words.
    void SetCodec();
    void ReadImage(PixelPlane& plane, ProgressData* progress);
    /// The picture at half size, each cell of the mosaic one pixel of all its colours (see readPlainCells()).
    void ReadScaledImage(PixelPlane& plane, ProgressData* progress);
    void SetMatrix();

    /// The embedded JPEG ("JpgFromRaw") at any size, reduced towards `size` and turned upright; false where there is
    /// none or it cannot be decoded.
    bool LoadThumbnail(const PContainerNode& root, PixelPlane& plane, unsigned size, ProgressData* progress);
    std::list<ISize> GetSizesOfImages(const PContainerNode& root);

    unsigned Width = 64;
    unsigned Height = 64;
    RawResolution Resolution;
    int CompressionKey = 34316; ///< "Compression" x 10 + "CompressionParam"
    StripWalk Strips;

private:
    void applyModelMargins();
};

} // namespace Nirax::Document::FileFormat
