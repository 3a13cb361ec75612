// What the JPEG decoder and encoder of TIFF data share (ITU-T T.81): markers, blocks and their transform, and the way
// in which the blocks of the components make up a minimum coded unit, or MCU.
#pragma once

#include <QtGlobal>

#include <array>
#include <vector>

namespace Nirax::Document::FileFormat::Codecs::JpegCoding {

inline constexpr uchar markerPrefix = 0xFF;

enum Marker : uchar {
    SOF0 = 0xC0,
    SOF1 = 0xC1,
    DHT = 0xC4,
    SOF15 = 0xCF,
    RST0 = 0xD0,
    RST7 = 0xD7,
    SOI = 0xD8,
    EOI = 0xD9,
    SOS = 0xDA,
    DQT = 0xDB,
    DRI = 0xDD,
    APP0 = 0xE0,
    APP14 = 0xEE,
};

/// The last byte of an APP14 segment.
enum ColorTransform : uchar { Untransformed, ToYCbCr, ToYCCK };

inline constexpr uchar acTableFlag = 0x10;
inline constexpr uchar endOfBlock = 0x00;
inline constexpr uchar sixteenZeros = 0xF0;
inline constexpr int maxComponents = 4;
inline constexpr int blockSide = 8;
inline constexpr int blockSize = blockSide * blockSide;

/// Samples or frequencies, row by row.
using float8X8 = std::array<float, blockSize>;

// Both in zig-zag order.
using Coefficients = std::array<qint16, blockSize>;
using QuantisationTable = std::array<quint16, blockSize>;

/// The place in a block of each coefficient: the zig-zag runs along the diagonals, up and down in turn.
inline constexpr std::array<uchar, blockSize> naturalOrder = [] {
    std::array<uchar, blockSize> order{};
    std::size_t next = 0;
    for (int diagonal = 0; next < order.size(); ++diagonal) {
        for (int step = 0; step <= diagonal; ++step) {
            const int row = diagonal % 2 != 0 ? step : diagonal - step, column = diagonal - row;
            if (row < blockSide && column < blockSide)
                order[next++] = uchar(row * blockSide + column);
        }
    }
    return order;
}();

/// The basis of the transform, DCT[x][u] = c(u) cos((2x + 1) u pi / 16), and its transpose ODCT. Built on first use,
/// and read-only after.
struct DctBasis {
    float8X8 DCT;
    float8X8 ODCT;

    void InitDCT();
    void InitODCT(); ///< From DCT.

    static const DctBasis& get();
};

/// Samples are centred on 0. The quantiser truncates.
float8X8 DecodeDCT(const Coefficients& coefficients, const QuantisationTable& quantisation);
Coefficients EncodeDCT(const float8X8& samples, const QuantisationTable& quantisation);

/// Components 0 and 3 have a sample for every pixel; components 1 and 2 have one block in the whole unit.
class Mcu {
public:
    Mcu(int components, int blocksAcross, int blocksDown);

    static constexpr bool isChroma(int component) { return component == 1 || component == 2; }

    int components() const { return int(m_blocks.size()); }
    int width() const { return m_blocksAcross * blockSide; }
    int height() const { return m_blocksDown * blockSide; }

    std::vector<float8X8>& blocks(int component) { return m_blocks[std::size_t(component)]; }

    /// The sample that covers a pixel.
    float& sample(int component, int x, int y) {
        if (isChroma(component))
            return blocks(component).front()[m_chromaRows[y] + m_chromaColumns[x]];
        float8X8& block = blocks(component)[y / blockSide * m_blocksAcross + x / blockSide];
        return block[y % blockSide * blockSide + x % blockSide];
    }

private:
    int m_blocksAcross;
    int m_blocksDown;
    std::vector<int> m_chromaColumns;
    std::vector<int> m_chromaRows;
    std::vector<std::vector<float8X8>> m_blocks;
};

} // namespace Nirax::Document::FileFormat::Codecs::JpegCoding
