// The reader of one Canon CRW file for one request: a CIFF heap, or the headerless sensor dump of some PowerShot
// cameras known by their file size, with the sensor model it fills. Built on the stack over the caller's device, used
// on its thread and dropped. Every failure is a FileFormatError, or a false ReadMetaData().
#pragma once

#include "fileformat/BaseReadWrite.h"
#include "fileformat/raw/CameraSensor.h"

#include <set>

namespace Nirax::Document::FileFormat {

class RowWriter;

class CrwFileStruct : public BaseReadWrite, public CameraSensor {
public:
    /// Throws "Can not create CrwFileStruct!" for a file that is neither a CIFF heap nor of a headerless size.
    explicit CrwFileStruct(QIODevice* device);

    /// Walks the heaps into `root` and fills the sensor; for a headerless file takes the camera's table row.
    bool ReadMetaData(PContainerNode root);

    /// Walks the heap [start, start + length) into the container `name` of `parent`. False when it was refused or
    /// ended early; what it read stays.
    bool ReadIFD(PContainerNode parent, const QByteArray& name, quint64 start, quint64 length, int depth = 0);
    /// Reads the record at the current position, `start` being that of its heap; moves on by 10 bytes.
    void GetCiffTag(PDataNode& node, quint64 start);

    /// Moves to the samples and installs their decoder.
    void SetCodec();
    /// The visible mosaic at 1/factor (1, 2, 4 or 8), with the black level and automatic neutral of its samples. At
    /// half size each 2 x 2 cell of a three-colour sensor is one pixel (see readCells()).
    void ReadImage(PixelPlane& plane, int factor, ProgressData* progress);

    /// The colour matrices of the camera, or the default.
    void SetMatrix();

    /// Whether the data start with the area of low bits that 12-bit files have.
    bool HasLowbits();

    static bool isHeaderlessSize(qint64 size);

    unsigned imageWidth = 64;
    unsigned imageHeight = 64;
    quint64 rawDataOffset = 0;
    unsigned decoderTable = 0;
    bool headerless = false;
    bool autoWhiteBalance = true;

private:
    bool readCiff(PContainerNode& root);
    /// One record of a heap into `heap`: known records as named values, sub-heaps walked.
    void readRecord(PContainerNode& heap, PDataNode& node, int depth);
    void readHeaderless();
    void whiteBalance(const PContainerNode& exif, unsigned index);
    void finishMetaData();
    /// Half size, from a pair of sensor rows: red, blue and the mean of the two greens of each cell, each value counted
    /// once in the histogram of its colour. The last column of an odd width is not used.
    void readCells(RowWriter& rows, int row, const quint16* first, const quint16* second);
    /// The same for a four-colour sensor: each site of the cell in its colour's channel.
    void readFourColourCells(RowWriter& rows, int row, const quint16* first, const quint16* second);

    std::set<std::pair<quint64, quint64>> m_walking; ///< heaps being walked, against heaps that enclose themselves
};

} // namespace Nirax::Document::FileFormat
