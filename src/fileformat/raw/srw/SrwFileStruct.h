// The reader of one Samsung raw file for one request: a TIFF tree whose IFD0 names the camera, whose second
// sub-directory holds the mosaic and whose Exif directory carries the maker note. Built on the stack over the caller's
// device, used on its thread and dropped. Failures are a FileFormatError or a false ReadMetaData().
#pragma once

#include "fileformat/raw/CameraSensor.h"
#include "fileformat/raw/TiffRaw.h"
#include "fileformat/tags/TagsFileStruct.h"

#include <list>

namespace Nirax::Document::FileFormat {

class SrwFileStruct : public TagsFileStruct, public CameraSensor {
public:
    /// Throws "Can not create SrwFileStruct!" without a device or an "II"/"MM" mark.
    explicit SrwFileStruct(QIODevice* device);

    /// Reads the tree and turns it into the sensor model. False without a readable IFD0.
    bool ReadMetaData(PContainerNode root) override;
    /// The image facts, on the structure just built: its metadata pass, then the visible part as shown, the stated
    /// depth, one channel and RGB. False where the picture has no rows or columns, with the facts filled all the same.
    /// Throws "Damaged file!" where the metadata cannot be read.
    bool GetImageInfo(ImageInfoStruct& info);
    void ReadMakerNote(PContainerNode root, unsigned offset, unsigned length, Visited* visited) override;
    void SetMakerNoteDescription(PDataNode node) override;

    /// Shortest and longest focal length, widest aperture at each; empty for an unknown lens.
    static std::list<float> GetLensType(unsigned lensId);

    /// Installs the codec of `Compression`; throws the refusal of a compression for one it does not know.
    void SetCodec();
    /// The next raw row of n samples; false on a missing strip or a short row.
    bool ReadScanline(unsigned short* buffer, unsigned n);
    /// The mosaic of the delivered size from ordinary rows. Data that end inside the picture keep the rows read, the
    /// rest black, and mark the picture as cut short.
    void ReadImage(PixelPlane& plane, ProgressData* progress);
    /// The same for the row-offset form, whose decoded rows hold two sensor rows interleaved.
    void ReadImage2(PixelPlane& plane, ProgressData* progress);
    /// Both colour matrices from the model table.
    void SetMatrix();

    /// The stored JPEG previews: the one of IFD1's sub-directory when it reaches `side`, else that of IFD0's.
    bool LoadThumbnail(const PContainerNode& root, PixelPlane& plane, unsigned side, ProgressData* progress);
    std::list<ISize> GetSizesOfImages(const PContainerNode& root);

    unsigned Width = 0;
    unsigned Height = 0;
    RawResolution Resolution;
    unsigned Compression = 0;
    unsigned StripIndex = 0;
    unsigned RowsPerStrip = 0;
    unsigned StripRow = 0;
    std::vector<unsigned> StripOffsets;

private:
    void readRawDirectory(const PContainerNode& raw);
    void readExif(const PContainerNode& exif);
    void readMakerNoteTags(const PContainerNode& note);
    /// The white level, margins and calibration that follow from the tags and the model.
    void deriveSettings();
    void readRowTable(const PContainerNode& raw);
    void applyModelTable();
    /// Creates the mosaic plane, the histograms and the colour lookup's pattern check.
    void startImage(PixelPlane& plane);
    /// Black levels and the automatic neutral from the histograms.
    void finishImage();
};

} // namespace Nirax::Document::FileFormat
