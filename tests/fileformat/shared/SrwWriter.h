// Writes small Samsung raw files for the tests and fuzzers of their reader: the TIFF tree with its Exif directory and
// maker note, the row table and previews, and the encoders of each stored coding, written from the codings' rules.
#pragma once

#include <QByteArray>

#include <vector>

namespace Nirax::Test {

void put(QByteArray& out, quint32 value, int bytes, bool big);

/// Samples coded as the stored form of a compression: 16-bit little-endian words, or 12 bits packed high or low
/// bits first.
QByteArray encodeRows(const std::vector<quint16>& samples, unsigned compression);

/// Bits, the oldest first, in 32-bit little-endian words.
class BitWriter {
public:
    void write(quint32 value, int bits);
    /// Pads the last word with zeros, then the bytes to a multiple of `align`.
    QByteArray finish(int align = 4);

private:
    void flush();
    QByteArray m_out;
    quint32 m_word = 0;
    int m_bits = 0;
};

/// The first block coding: every block sets its four lengths outright (code 3); blocks of rows below the second
/// alternate between the block before (direction 0) and the rows above (direction 1).
std::vector<QByteArray> encodeBlocks(const std::vector<quint16>& rows, unsigned width, unsigned height);
/// The second block coding with options 7 (a mode bit, lengths in every block, no scale): even blocks predict
/// from the block before (mode 7), odd blocks of rows below the second from the rows above (mode 3).
std::vector<QByteArray> encodeBlocks5(const std::vector<quint16>& rows, unsigned width, unsigned height,
                                      quint16 initial);
/// The stored rows of the row-table form: row pair (2k, 2k + 1) of the sensor is stored as the even columns of
/// both, alternately, then their odd columns.
std::vector<quint16> interleavePairs(const std::vector<quint16>& sensor, unsigned width, unsigned height);
/// The Huffman coding: each sample's difference from the one two columns left (the first two of a row from those
/// two rows above), its length coded by the built-in table, then its bits.
QByteArray encodeHuffman(const std::vector<quint16>& samples, unsigned width, unsigned height);
/// The 16-byte header of a strip of the second block coding.
QByteArray blocks5Header(unsigned option, quint16 initial);

/// What the file holds, apart from its layout.
struct SrwSpec {
    bool big = false;
    unsigned width = 40, height = 28;
    unsigned compression = 0x8001;
    unsigned bitsPerSample = 12;
    unsigned rowsPerStrip = 0; ///< 0: one strip
    QByteArray make = "SAMSUNG";
    QByteArray model = "Virn SRW";
    bool makerNote = true;
    std::vector<quint32> whiteLevels{512, 256, 256, 384}; ///< R, G1, G2, B, as many as given
    std::vector<quint32> blackLevels{0, 0, 0, 0};         ///< subtracted from them, as many as given
    unsigned lens = 6;
    QByteArray preview;    ///< a JPEG for IFD0's first sub-directory
    bool rowTable = false; ///< a table of row offsets, with the length below (0: the true one)
    quint32 rowTableLength = 0;
    quint32 rowTableOffset = 0; ///< 0: where it is written
    bool dropStripOffsets = false;
    std::vector<quint16> samples;
    /// With the row table, rows found through it; without, whole strips.
    std::vector<QByteArray> codedRows;
};

/// Rows 0 to 3 (two of the top margin and the first two visible) are black; the rest a ramp under 4096.
std::vector<quint16> srwScene(unsigned width, unsigned height);
/// `sensor` in the first block coding, its row pairs found through the row table.
SrwSpec blocksSpec(const std::vector<quint16>& sensor, unsigned width, unsigned height);
QByteArray srwFile(SrwSpec spec);

} // namespace Nirax::Test
