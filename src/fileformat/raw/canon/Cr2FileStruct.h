// The reader of one Canon CR2 file for one request: a little-endian TIFF tree whose Exif maker note describes the
// sensor, and whose fourth directory holds the raw frame as a lossless JPEG stored in vertical slices (a mosaic, or
// for the reduced sizes luma with shared chroma). Built on the stack over the caller's device, used on its thread and
// dropped. Failures are a FileFormatError or a false ReadMetaData().
#pragma once

#include "fileformat/raw/CameraSensor.h"
#include "fileformat/tiff/TiffFileStruct.h"

#include <list>

namespace Nirax::Document::FileFormat {

class Cr2FileStruct : public TiffFileStruct, public CameraSensor {
public:
    /// Throws "Can not create Cr2FileStruct!" without a device or an "II"/"MM" mark.
    explicit Cr2FileStruct(QIODevice* device);

    /// Walks the tree and fills the sensor from IFD0, the Exif directory, the maker note and IFD3. False without a
    /// maker note or a fourth directory.
    bool ReadMetaData(PContainerNode root) override;
    void ReadMakerNote(PContainerNode root, unsigned offset, unsigned length, Visited* visited) override;
    void SetMakerNoteDescription(PDataNode node) override;

    /// Parses the lossless-JPEG header at the current position; true once the scan begins.
    bool ReadHeader();

    /// Moves to the coded samples and installs their decoder. A preview read before may have moved the reader.
    void SetCodec();
    /// The next n decoded samples; false when fewer came.
    bool ReadScanline(unsigned short* buffer, unsigned n);
    /// The mosaic of the visible area, with the black level from the masked border and the automatic neutral.
    void ReadImage(PixelPlane& plane, ProgressData* progress);
    /// The reduced-size raws: luma and shared chroma, turned into RGB.
    void ReadImage15(PixelPlane& plane, ProgressData* progress);

    /// Both colour matrices of the model, times AnalogBalance.
    void SetMatrix();

    /// The stored pictures other than the small uncompressed one of IFD2, largest first.
    std::list<ISize> GetSizesOfImages(const PContainerNode& root);
    /// The smallest stored picture whose longer side reaches `size`, upright. False when there is none.
    bool LoadThumbnail(const PContainerNode& root, PixelPlane& plane, unsigned size, ProgressData* progress);

    bool reducedSize() const { return srawQuality != 0; }

    // The lossless-JPEG header.
    unsigned precision = 0;
    unsigned frameHeight = 0;
    unsigned frameWidth = 0;
    unsigned components = 0;
    unsigned predictor = 0;
    unsigned samplingCode = 0; ///< (H x V - 1) mod 4 of the first component: 0, 1 (2 x 1) or 3 (2 x 2)
    std::vector<uchar> huffmanTables;

    quint32 rawDataOffset = 0;
    /// Where the coded samples begin, behind the stream's header; 0 without a header.
    quint64 streamStart = 0;
    /// The covered columns and rows that show the sensor's black.
    struct {
        unsigned left = 0, top = 0, right = 0, bottom = 0;
    } blackMask;
    std::vector<unsigned> sliceWidths;
    unsigned srawQuality = 0;

    double XResolution() const { return xResolution; }
    double YResolution() const { return yResolution; }
    unsigned ResolutionUnit() const { return resolutionUnit; }

private:
    /// Orientation, make, model and resolution of IFD0.
    void readImageDirectory(const PContainerNode& ifd0);
    /// The white, balance, pattern and picture size, once the maker note and raw directory are read.
    void finishLayout();
    void readSensorInfo(const PContainerNode& note);
    void readWhiteBalance(const PContainerNode& note);
    void readRawDirectory(const PContainerNode& ifd3);
    /// The slices must tile the sensor's rows, and each margin fit in the slice it is cut from.
    void checkSlices() const;
    void startImage(PixelPlane& plane);
    /// Marks the picture as cut short when fewer than every slice's rows were written.
    void noteRowsMissing(quint64 written);
};

} // namespace Nirax::Document::FileFormat
