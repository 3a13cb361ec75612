// The reader of one Kodak KDC raw file for one request: a TIFF tree whose first directory names the camera and points
// to Kodak's private directory, whose sub-directories hold the raw image, and whose Exif directory carries a maker
// note with a camera-info block. Built on the stack over the caller's device, used on its thread and dropped.
#pragma once

#include "fileformat/raw/CameraSensor.h"
#include "fileformat/raw/RowMosaic.h"
#include "fileformat/raw/TiffRaw.h"
#include "fileformat/tags/TagsFileStruct.h"

namespace Nirax::Document::FileFormat {

class KdcFileStruct : public TagsFileStruct, public CameraSensor {
public:
    /// Throws "Can not create KdcFileStruct!" without a device or an "II"/"MM" mark.
    explicit KdcFileStruct(QIODevice* device);

    /// Reads the tree and turns it into the sensor model. False without IFD0, a raw sub-directory, its strips or its
    /// colour pattern.
    bool ReadMetaData(PContainerNode root) override;
    /// The image facts, on the structure just built: its metadata pass, then the visible part as shown, the stated
    /// depth, one channel and RGB. False where the picture has no rows or columns, with the facts filled all the same.
    /// Throws "Damaged file!" where the metadata cannot be read.
    bool GetImageInfo(ImageInfoStruct& info);
    void ReadMakerNote(PContainerNode root, unsigned offset, unsigned length, Visited* visited) override;
    void ReadCameraInfo(PContainerNode container, unsigned offset);
    void SetDescription(PDataNode node) override;
    void SetMakerNoteDescription(PDataNode node) override;
    static void SetCameraInfoDescription(PDataNode node);

    /// Every KDC file holds 12-bit samples packed two to three bytes, high bits first.
    void SetCodec();
    void ReadImage(PixelPlane& plane, ProgressData* progress);
    void SetMatrix();

    /// The JPEG preview of IFD0 (or its own Exif thumbnail when that is large enough), reduced towards `size`.
    bool LoadThumbnail(const PContainerNode& root, PixelPlane& plane, unsigned size, ProgressData* progress);
    std::list<ISize> GetSizesOfImages(const PContainerNode& root);

    unsigned Width = 64;
    unsigned Height = 64;
    RawResolution Resolution;
    StripWalk Strips;
};

} // namespace Nirax::Document::FileFormat
