// Pieces that several raw readers share: embedded JPEG previews, the capture data of an Exif directory, and the
// per-model colour matrix tables. Any thread; each call works on what it is given.
#pragma once

#include "fileformat/BaseReadWrite.h"
#include "fileformat/raw/CameraSensor.h"

#include <array>
#include <list>
#include <span>
#include <vector>

namespace Nirax::Document::FileFormat {

/// Decodes the JPEG stream at `offset` of the reader's data into an 8-bit RGB plane, reduced by the largest of 8, 4
/// and 2 that keeps the longer side at least `size` long (ownSize: full size), and turned by the Exif code.
void readJpegPreview(BaseReadWrite& reader, quint64 offset, PixelPlane& plane, unsigned size, unsigned orientation,
                     ProgressData* progress);

/// A JPEG preview that a raw file stores: at an offset of the reader's data, or held in memory.
struct StoredJpeg {
    quint64 offset = 0; ///< 0: the stream is `bytes`
    QByteArray bytes;
};

/// The stored size of each preview whose header can be read, in the order given.
std::list<ISize> storedJpegSizes(BaseReadWrite& reader, const std::vector<StoredJpeg>& previews);

/// Reduces a decoded mosaic by 2, 4 or 8: each pixel of the result takes, for every colour, the largest sample of
/// that colour in its block's first 2 x 2 sites.
void reduceMosaic(PixelPlane& plane, int factor);

/// Takes Make, Model, Orientation and the capture data (exposure, ISO, focal length, aperture - ApertureValue over
/// MaxApertureValue - and f-number) from the tree's "TMP"/"IFD0" and "EXIF" containers into the sensor, where they
/// are present.
void ExifToSensor(const PContainerNode& root, CameraSensor& sensor);

/// One camera of a colour matrix table: XYZ to camera under the two calibration illuminants, row by row, one row
/// for each colour plane (3 or 4) and three columns. An entry without a second matrix uses the first for both.
struct ColorMatrixEntry {
    unsigned key; ///< the model number, or the CRC-32 of the model name
    int planes;
    std::array<double, 12> first;
    std::array<double, 12> second;
    bool hasSecond = true;
};

/// Nine numbers, row by row, as the three rows of an entry.
constexpr std::array<double, 12> matrix3x3(const std::array<double, 9>& v) {
    return {v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], 0, 0, 0};
}
/// XYZ to camera of the cameras that have no numbers of their own, in the readers that have no default of their own.
inline constexpr std::array<double, 12> genericColorMatrix =
    matrix3x3({1.9627, -0.6108, -0.3414, -0.9788, 1.9161, 0.0335, 0.0287, -0.1407, 1.3492});

/// The illuminants of the two matrices of the tables (2850 K and 6500 K), and the neutral of the sensor's white
/// balance as shot.
void setTableCalibration(CameraSensor& sensor);

/// A constexpr table of entries in ascending key order, and its default for models it does not know.
struct ColorMatrixTable {
    std::span<const ColorMatrixEntry> entries;
    ColorMatrixEntry fallback;

    const ColorMatrixEntry& find(unsigned key) const;
    /// Writes the entry of the sensor's ModelId into ColorMatrix1 and ColorMatrix2, with max(ColorPlanes, 3) rows.
    void apply(CameraSensor& sensor) const;
};

} // namespace Nirax::Document::FileFormat
