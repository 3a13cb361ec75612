// Writes small Canon CR2 files for the tests and fuzzers of their reader: the chain of four directories, the Exif
// directory with the maker note and its sensor, settings and colour records, stored previews, and the raw frame as a
// lossless JPEG in vertical slices, as a mosaic or as the reduced sizes' blocks of luma and chroma.
#pragma once

#include <QByteArray>

#include <vector>

namespace Nirax::Test {

struct Cr2Spec {
    /// The stored frame: for a mosaic its sensor, row by row; for the reduced sizes the blocks of each stream row.
    unsigned frameWidth = 40;
    unsigned frameRows = 24;
    std::vector<quint16> frame;
    unsigned precision = 12;
    /// 0 for a mosaic (two samples a block); 4 or 6 for the reduced sizes, with the SRAWQuality below.
    unsigned blockSamples = 0;
    unsigned srawQuality = 0;
    /// The sensor that the maker note states, and the visible area in it.
    unsigned sensorWidth = 40, sensorHeight = 24;
    unsigned left = 4, top = 2, right = 2, bottom = 2;
    std::vector<quint32> blackMask{0, 0, 0, 0}; ///< left, top, right, bottom
    /// Widths of the slices: (n, w, last) as stored, or empty for one slice of the frame's width.
    std::vector<quint32> segmentation;
    bool wideNumbers = false;     ///< the sensor record and the slices as 32-bit numbers, which files may choose
    quint32 modelId = 0x80000999; ///< no entry in any of the camera tables
    unsigned orientation = 1;
    std::vector<quint32> colorBalance; ///< values of the record 16385 (empty: none)
    bool colorBalanceAsBytes = false;
    std::vector<quint32> cameraWhiteBalance; ///< words of the record 41 (empty: none)
    int shotWhiteBalance = -1;               ///< ShotInfo value 7; -1 leaves the record out
    unsigned lens = 45;
    QByteArray cameraInfo;     ///< record 13
    QByteArray firmware;       ///< record 7
    QByteArray preview;        ///< JPEG of IFD0 (empty: none)
    QByteArray thumbnail;      ///< JPEG of IFD1 (empty: none)
    int makerNoteEntries = -1; ///< -1 writes all; else only that many of them are said to be there
    bool rawDirectory = true;
};

/// The frame of a mosaic sensor: samples that no coding passes by accident, a black border and black level 256.
std::vector<quint16> cr2Scene(unsigned width, unsigned height);
/// The slices of a frame in stream order: every row of the first slice, then of the second, and so on.
std::vector<quint16> sliceOrder(const std::vector<quint16>& frame, unsigned width, unsigned rows,
                                const std::vector<unsigned>& slices);
QByteArray cr2File(const Cr2Spec& spec);

} // namespace Nirax::Test
