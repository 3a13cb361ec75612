#include "fileformat/tiff/codec/JpegBlocks.h"

#include <cmath>
#include <numbers>

namespace Nirax::Document::FileFormat::Codecs::JpegCoding {
namespace {

float8X8 transposed(const float8X8& matrix) {
    float8X8 result;
    for (int row = 0; row < blockSide; ++row)
        for (int column = 0; column < blockSide; ++column)
            result[column * blockSide + row] = matrix[row * blockSide + column];
    return result;
}

/// Each sum runs by rising index; the innermost loop is over a row of results, which the compiler vectorises.
float8X8 product(const float8X8& left, const float8X8& right) {
    float8X8 result{};
    for (int row = 0; row < blockSide; ++row)
        for (int k = 0; k < blockSide; ++k)
            for (int column = 0; column < blockSide; ++column)
                result[row * blockSide + column] += left[row * blockSide + k] * right[k * blockSide + column];
    return result;
}

} // namespace

void DctBasis::InitDCT() {
    for (int x = 0; x < blockSide; ++x)
        for (int u = 0; u < blockSide; ++u)
            DCT[x * blockSide + u] =
                u == 0 ? 0.35355338f : float(0.5 * std::cos((2 * x + 1) * u * std::numbers::pi / 16));
}

void DctBasis::InitODCT() {
    ODCT = transposed(DCT);
}

const DctBasis& DctBasis::get() {
    static const DctBasis basis = [] {
        DctBasis filled;
        filled.InitDCT();
        filled.InitODCT();
        return filled;
    }();
    return basis;
}

float8X8 DecodeDCT(const Coefficients& coefficients, const QuantisationTable& quantisation) {
    float8X8 frequencies;
    for (int k = 0; k < blockSize; ++k)
        frequencies[naturalOrder[k]] = float(coefficients[k] * quantisation[k]);
    return product(DctBasis::get().DCT, product(frequencies, DctBasis::get().ODCT));
}

Coefficients EncodeDCT(const float8X8& samples, const QuantisationTable& quantisation) {
    const float8X8 frequencies = product(DctBasis::get().ODCT, product(samples, DctBasis::get().DCT));
    Coefficients coefficients;
    for (int k = 0; k < blockSize; ++k)
        coefficients[k] = qint16(frequencies[naturalOrder[k]] / quantisation[k]);
    return coefficients;
}

Mcu::Mcu(int components, int blocksAcross, int blocksDown) : m_blocksAcross(blocksAcross), m_blocksDown(blocksDown) {
    for (int x = 0; x < width(); ++x)
        m_chromaColumns.push_back(x / blocksAcross);
    for (int y = 0; y < height(); ++y)
        m_chromaRows.push_back(y / blocksDown * blockSide);
    for (int component = 0; component < components; ++component)
        m_blocks.emplace_back(isChroma(component) ? 1 : blocksAcross * blocksDown);
}

} // namespace Nirax::Document::FileFormat::Codecs::JpegCoding
