// Writes small camera raw files for the tests and benchmarks of the raw readers: a TIFF container with DNG's tags, and
// the encoders of each coding that the readers decode, written from the codings' rules and not from the decoders.
#pragma once

#include <QByteArray>

#include <map>
#include <vector>

namespace Nirax::Test {

/// One directory entry: its type and its values, already in the file's byte order.
struct RawField {
    quint16 type = 0;
    quint32 count = 0;
    QByteArray bytes;
};

enum RawFieldType : quint16 {
    Byte = 1,
    Ascii = 2,
    Short = 3,
    Long = 4,
    Rational = 5,
    Undefined = 7,
    Float = 11,
    SRational = 10,
    Double = 12,
};

class RawFields {
public:
    explicit RawFields(bool big) : m_big(big) {}

    RawFields& shorts(quint16 tag, std::vector<quint32> values);
    RawFields& longs(quint16 tag, std::vector<quint32> values);
    RawFields& rationals(quint16 tag, std::vector<double> values);
    RawFields& srationals(quint16 tag, std::vector<double> values);
    RawFields& doubles(quint16 tag, std::vector<double> values);
    RawFields& floats(quint16 tag, std::vector<float> values);
    RawFields& bytes(quint16 tag, const QByteArray& values, quint16 type = Byte);
    RawFields& text(quint16 tag, const QByteArray& value);
    /// A field whose `count` values of `type` lie elsewhere in the file, at `offset`.
    RawFields& pointer(quint16 tag, quint16 type, quint32 count, quint32 offset);
    /// Any entry: `bytes` are its values, already in the byte order.
    RawFields& entry(quint16 tag, quint16 type, quint32 count, const QByteArray& bytes) {
        m_fields[tag] = RawField{type, count, bytes};
        return *this;
    }
    /// The other's fields replace these.
    RawFields& merge(const RawFields& other) {
        for (const auto& [tag, field] : other.m_fields)
            m_fields[tag] = field;
        return *this;
    }
    RawFields& erase(quint16 tag) {
        m_fields.erase(tag);
        return *this;
    }

    const std::map<quint16, RawField>& fields() const { return m_fields; }
    bool big() const { return m_big; }

private:
    /// Sets `tag` to `values` of `type`, each appended to the field's bytes by `write`.
    template <class T, class Write>
    RawFields& field(quint16 tag, quint16 type, const std::vector<T>& values, Write write);

    bool m_big;
    std::map<quint16, RawField> m_fields;
};

/// Ways in which the raw samples are coded.
enum class RawCoding { Plain, Packed, LosslessJpeg, Deflate, PackBits, LossyJpeg };

/// A raw image in chunks: samples row by row, `samplesPerPixel` interleaved, of `bits` bits (32 for floats).
struct RawImage {
    unsigned width = 0;
    unsigned height = 0;
    unsigned samplesPerPixel = 1;
    unsigned bits = 16;
    bool floats = false;          ///< SampleFormat 3; the samples are then `floatSamples`, written as 16, 24 or 32 bits
    std::vector<quint16> samples; ///< integer samples
    std::vector<float> floatSamples; ///< float samples
    RawCoding coding = RawCoding::Plain;
    unsigned predictor = 1; ///< for Deflate
    unsigned tileWidth = 0; ///< 0 for strips
    unsigned tileLength = 0;
    unsigned rowsPerStrip = 0;   ///< 0 for one strip
    unsigned jpegComponents = 2; ///< of a lossless JPEG frame; its width is the chunk's samples a row / components
};

/// The chunks of the image, coded, in file order, and the fields that describe them (not their offsets).
std::vector<QByteArray> encodeChunks(const RawImage& image, bool big);
void describeImage(const RawImage& image, RawFields& fields);

/// A container whose first directory is `ifd0` with `chunks0`, and which has a SubIFD for each further entry.
struct RawDirectory {
    RawFields fields;
    std::vector<QByteArray> chunks;
    bool tiled = false;
};
QByteArray tiffContainer(const RawDirectory& ifd0, const std::vector<RawDirectory>& subIfds);

/// One directory that starts at `at`: its entries, the link `next`, then the values that do not fit an entry.
QByteArray directoryBytes(const RawFields& fields, quint32 at, quint32 next);

/// A DNG whose first directory holds the raw image and the given DNG fields, which replace those that describe the
/// image; with `preview` an 8-bit RGB preview
/// of that size becomes IFD0 and the raw image its SubIFD.
QByteArray dngFile(const RawImage& image, const RawFields& dngFields, unsigned previewWidth = 0,
                   unsigned previewHeight = 0);

// The encoders.

/// How a frame names its blocks, where they are not one sample of each component: the reduced raw sizes of one
/// camera maker store `lumas` luma samples and two chroma samples a block, list three components the first of which
/// samples `sampling` (0x21 or 0x22), and state twice the number of blocks as the width. The luma samples use the
/// first table and after a line's first each is predicted from the luma before it.
struct LumaBlocks {
    unsigned lumas = 1;
    unsigned listedComponents = 0; ///< 0: the block's samples
    unsigned sampling = 0x11;
    unsigned statedWidth = 0; ///< 0: the number of blocks
};

/// Lossless JPEG of one frame: `width` x `height` MCUs of `components` samples.
/// With `secondTable` one segment defines two tables, and every column but the first (but the lumas) codes with the
/// second. With `restartRows` a DRI segment asks for a restart every that many rows, and each begins with a marker.
QByteArray losslessJpeg(const quint16* samples, unsigned width, unsigned height, unsigned components,
                        unsigned precision, unsigned predictor, bool secondTable = false, unsigned restartRows = 0,
                        const LumaBlocks& blocks = {});
/// `bits` bits a sample, most significant first, padded with zeros at the end.
QByteArray packBits(const quint16* samples, std::size_t count, unsigned bits);
/// PackBits packets, each row of `rowBytes` on its own.
QByteArray packBitsRuns(const QByteArray& bytes, unsigned rowBytes);
/// zlib data of the bytes.
QByteArray deflate(const QByteArray& bytes);
/// A baseline JPEG of 8-bit interleaved samples.
QByteArray lossyJpeg(const uchar* samples, unsigned width, unsigned height, unsigned components, int quality);

/// One record of a CIFF heap. A tag with bit 0x4000 keeps its 8 bytes of `data` in the record itself; one whose type
/// bits say heap (0x2800, 0x3000) holds `records` as a sub-heap; any other keeps `data` in the heap.
struct CiffRecord {
    quint16 tag = 0;
    QByteArray data; ///< already in the file's byte order
    std::vector<CiffRecord> records;
};
/// The bytes of a heap: the records' data, the table of records, and the table's offset last.
QByteArray ciffHeap(const std::vector<CiffRecord>& records, bool big);
/// A CIFF file: byte order, header length, "HEAPCCDR", and the root heap.
QByteArray ciffFile(const std::vector<CiffRecord>& root, bool big);
/// Numbers of `size` bytes in the byte order.
QByteArray numbers(const std::vector<quint32>& values, int size, bool big);

/// Canon's block coding: each run of 64 samples, split in two colour chains that start at 512 on every row of `width`,
/// as Huffman-coded differences; the first of a block coded with `firstCodes` against the first of the block before,
/// the others with `restCodes` as runs of zeros and lengths. Counts of code lengths 1 to 16, then the symbols. The
/// samples are padded with the last chain values to a whole block.
QByteArray canonBlocks(const std::vector<quint16>& samples, unsigned width, const uchar* firstCounts,
                       const uchar* firstSymbols, const uchar* restCounts, const uchar* restSymbols);
/// The low two bits of each sample, four to a byte, the first sample in the top bits.
QByteArray canonLowBits(const std::vector<quint16>& samples);
/// `bits` bits a sample, most significant first, in 16-bit words of the byte order.
QByteArray packWords(const std::vector<quint16>& samples, unsigned bits, bool big);

/// A Canon camera of the synthetic CRW files: its sensor, its coding and the layout of its pattern.
struct CrwCamera {
    const char* name;
    unsigned sensorWidth, sensorHeight;
    unsigned bits;
    bool fourColor = false; ///< the Pro70: packed 10-bit words, no sensor record, an 8 x 2 pattern
    qint64 headerless = 0;  ///< the file size of a headerless camera, 0 for a CIFF file
    unsigned top = 0, left = 0, right = 0, bottom = 0; ///< the margins that the file gives
    QByteArray thumbnailImage = {};                    ///< the small JPEG of the root heap (empty: none)
    QByteArray jpgFromRaw = {};                        ///< the large one
};
/// Samples that no coding passes by accident; the masked border is black, and the first visible cell holds a black of
/// each colour, so that the estimated black level is 0.
std::vector<quint16> crwScene(const CrwCamera& camera);
/// A CIFF file of the camera (model 0x80000168, or the Pro70) with these sensor samples, or a headerless file.
QByteArray crwFile(const CrwCamera& camera, const std::vector<quint16>& samples, bool big = false);
CiffRecord ciffRecord(quint16 tag, const QByteArray& data);

/// An opcode list of MapPolynomial opcodes, big-endian.
struct RawPolynomial {
    quint32 top = 0, left = 0, bottom = 0, right = 0, plane = 0, planes = 1, rowPitch = 1, colPitch = 1;
    std::vector<double> coefficients;
    quint32 id = 8;
    quint32 version = 0x01030000;
};
QByteArray opcodeList(const std::vector<RawPolynomial>& opcodes, unsigned announced = 0);

} // namespace Nirax::Test
