// Writes small Fujifilm, Panasonic, Kodak and Mamiya raw files for the tests and fuzzers of their readers: each
// container with its own directories and records, and the encoders of the codings their readers decode, written from
// the codings' rules.
#pragma once

#include <QByteArray>

#include <optional>
#include <vector>

namespace Nirax::Test {

/// Lays out a TIFF-structured file: blobs and directories are appended one after the other, each at an even offset
/// that it returns, so that a directory can point to anything written before it.
class TiffLayout {
public:
    explicit TiffLayout(bool big, const QByteArray& mark = {});

    quint32 blob(const QByteArray& bytes);
    /// A directory of the fields, sorted by tag, with the values that do not fit an entry after it.
    quint32 directory(const class RawFields& fields, quint32 next = 0);
    /// The file, with the header's first directory set.
    QByteArray finish(quint32 firstDirectory);

private:
    bool m_big;
    QByteArray m_out;
};

/// Samples that no coding passes by accident: a ramp above 256 whose neighbours of one colour differ by under 128.
std::vector<quint16> cameraScene(unsigned width, unsigned height, unsigned bits);

// The encoders.

/// Panasonic's block coding of rows of `width` (a multiple of 14) samples of at least 16: each block's first sample of
/// each colour in full, the others as steps from the one before; the ring of 16 KiB is loaded from `split` on.
QByteArray panasonicBlocks(const std::vector<quint16>& samples, unsigned width, unsigned split);
/// 12-bit samples two to three bytes, the first's low byte first, with a padding byte after every 15.
QByteArray packedWithPadding(const std::vector<quint16>& samples);
/// 12-bit samples in 32-bit words of the byte order: most significant bits first, or least significant first.
QByteArray packed12In32(const std::vector<quint16>& samples, bool highFirst, bool big);
/// Words of the byte order.
QByteArray words(const std::vector<quint16>& samples, bool big, unsigned shift = 0);

// The containers.

/// A Kodak file: the private directory, a reduced picture before the raw one, 12-bit packed strips, a maker note
/// with a camera-info block, and a JPEG preview.
struct KdcSpec {
    unsigned width = 32, height = 20;
    unsigned rowsPerStrip = 0; ///< 0: one strip
    QByteArray model = "Virn KDC";
    std::vector<quint32> levels{512, 256, 384};
    /// Values of the private ImageOffset tag that locates the raw image instead of strips, in its seventeenth;
    /// 0: strips.
    unsigned imageOffset = 0;
    bool pattern = true;
    QByteArray preview = {};
    std::vector<quint16> samples = {};
};
QByteArray kdcFile(const KdcSpec& spec);

/// A Panasonic file: the borders, levels and coding of its first directory, and an embedded JPEG.
struct Rw2Spec {
    bool big = false;
    unsigned width = 56, height = 16; ///< the sensor
    unsigned left = 0, top = 0;       ///< the borders; the picture is what remains
    unsigned compression = 34316, param = 4;
    unsigned bits = 12;
    unsigned filters = 1;
    bool bitsTag = true;
    std::optional<unsigned> rowsPerStrip = {}; ///< the rows stated for the one strip; else the sensor's height
    std::vector<quint32> black{1, 2, 3};
    QByteArray model = "Virn RW2";
    QByteArray preview = {};
    std::vector<quint16> samples = {};
    QByteArray coded = {}; ///< in place of the samples' coding
};
/// The stored form of the coding that compression and param name.
QByteArray rw2Coded(const Rw2Spec& spec);
QByteArray rw2File(const Rw2Spec& spec);

/// One record of a Leaf maker note: its data, or the records of a nested set.
struct LeafRecord {
    QByteArray name;
    QByteArray data;
    std::vector<LeafRecord> records;
};
QByteArray leafRecords(const std::vector<LeafRecord>& records, bool big);

/// A Mamiya/Leaf file: its maker note with the camera profile, its XMP exposure data and its rows.
struct MosSpec {
    bool big = true;
    unsigned width = 24, height = 14;
    bool jpeg = false;     ///< the rows as one lossless JPEG stream
    unsigned rowsData = 0; ///< non-zero: rows stored in pairs from both ends
    QByteArray serial = "LF123-456";
    QByteArray pattern = "2\n1\n2\n3";
    int rawRotation = 0, imageRotation = 0;
    QByteArray tones = "0\n0\n4095\n65535";
    QByteArray neutrals = "512\n256\n256\n384";
    bool xmpInFirstDirectory = true; ///< else in a second directory of its own
    QByteArray preview = {};
    std::vector<quint16> samples = {};
};
QByteArray mosFile(const MosSpec& spec);

/// A Fujifilm file of one of the five layouts.
enum class RafKind { Bayer, SixBySix, Diagonal, Folded, Exr };
struct RafSpec {
    RafKind kind = RafKind::Bayer;
    unsigned width = 40, height = 24; ///< the stored raster of one frame
    unsigned margin = 2;              ///< on every side of the picture area
    QByteArray model = "Virn RAF";
    unsigned orientation = 1;
    bool packed = false;     ///< 12-bit samples, most significant bits first, with Packed 1
    bool lowFirst = false;   ///< with `packed`: least significant bits first, with Packed 0
    QByteArray preview = {}; ///< the embedded JPEG, whose Exif block gives the camera
    bool breakPreview = false;
    std::vector<quint16> samples = {};  ///< the first frame
    std::vector<quint16> samples2 = {}; ///< the second, for EXR
};
QByteArray rafFile(const RafSpec& spec);
/// An 8-bit RGB JPEG of a gradient, with an Exif block of the camera's make and model when `exifModel` is given.
QByteArray previewJpeg(unsigned width, unsigned height, const QByteArray& exifModel = {}, unsigned orientation = 1);

} // namespace Nirax::Test
