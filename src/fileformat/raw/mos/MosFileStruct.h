// The reader of one Mamiya/Leaf raw file for one request: a TIFF file whose first directory points to Leaf's maker
// note, a chain of self-describing records ("PKTS") that may nest, and whose XMP packet carries the exposure data.
// Built on the stack over the caller's device, used on its thread and dropped.
#pragma once

#include "fileformat/raw/CameraSensor.h"
#include "fileformat/raw/TiffRaw.h"
#include "fileformat/tags/TagsFileStruct.h"

namespace Nirax::Document::FileFormat {

class MosFileStruct : public TagsFileStruct, public CameraSensor {
public:
    /// Throws "Can not create MosFileStruct!" without a device or an "II"/"MM" mark.
    explicit MosFileStruct(QIODevice* device);

    /// Reads the tree and turns it into the sensor model, and moves to the raw data. False when the TIFF structure
    /// cannot be read.
    bool ReadMetaData(PContainerNode root) override;
    /// The image facts, on the structure just built: its metadata pass, then the visible part as shown, the stated
    /// depth, one channel and RGB. False where the picture has no rows or columns, with the facts filled all the same.
    /// Throws "Damaged file!" where the metadata cannot be read.
    bool GetImageInfo(ImageInfoStruct& info);
    void ReadMakerNote(PContainerNode root, unsigned offset, unsigned length, Visited* visited) override;
    /// A nested record set of `length` bytes from the current position; the position ends after it.
    void ReadLeafIFD(PContainerNode container, unsigned length, int depth = 1);
    /// The "exif" elements of the XMP packet as data nodes of "EXIF".
    static void ReadExif(PContainerNode root);
    void SetDescription(PDataNode node) override;

    /// Plain 16-bit samples (Compression 1), else one lossless JPEG stream.
    void SetCodec();
    /// The rows top to bottom, or with RowsData in pairs from both ends towards the middle.
    void ReadImage(PixelPlane& plane, ProgressData* progress);
    void SetMatrix();

    /// The JPEG preview of the maker note, at full size.
    bool LoadThumbnail(const PContainerNode& root, PixelPlane& plane, unsigned size, ProgressData* progress);
    /// Its size, turned to the picture's landscape or portrait sense. A preview that cannot be read throws the JPEG
    /// reader's FileFormatError.
    std::list<ISize> GetSizesOfImages(const PContainerNode& root);

    unsigned Width = 100;
    unsigned Height = 100;
    RawResolution Resolution;
    quint16 Compression = 1;
    unsigned RowsData = 0;
    quint64 RawStart = 0;

private:
    /// The mosaic cell that the pattern starts on and the two turns that give the orientation.
    struct ProfileTurns {
        unsigned mosaicIndex = 0;
        int rawRotation = 0, imageRotation = 0;
    };
    /// The sensor's depth, size, tile start and compression of IFD0.
    void readDirectory(const PContainerNode& ifd0);
    /// The rows, model, white balance and tone curve of the maker note's camera profile.
    ProfileTurns readProfile(const PContainerNode& note);
    void readTones(const PDataNode& tones);
};

} // namespace Nirax::Document::FileFormat
