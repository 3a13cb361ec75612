#include "fileformat/tiff/codec/TiffJpegEncoder.h"

#include "fileformat/codec/HuffmanTree.h"
#include "fileformat/tiff/TiffFileStruct.h"
#include "fileformat/tiff/codec/YCbCr.h"

namespace Nirax::Document::FileFormat::Codecs {
namespace {

using namespace JpegCoding;

constexpr int precision = 8;
constexpr float middle = 128;
constexpr int inkCount = 4;

QByteArray bytesOf(std::initializer_list<int> values) {
    QByteArray bytes;
    for (const int value : values)
        bytes += char(value);
    return bytes;
}

QByteArray wordOf(qsizetype value) {
    return bytesOf({int(value >> 8), int(value)});
}

QByteArray markerOf(Marker marker) {
    return bytesOf({markerPrefix, marker});
}

QByteArray segmentOf(Marker marker, const QByteArray& data) {
    return markerOf(marker) + wordOf(data.size() + 2) + data;
}

QByteArray tableSegment(Marker marker, int kindAndNumber, const auto& values) {
    QByteArray data = bytesOf({kindAndNumber});
    for (const auto value : values)
        data += char(value);
    return segmentOf(marker, data);
}

/// Inks are coded as they are, all four alike; colours as luma and chroma.
int tableOf(int component, int components) {
    return components != inkCount && Mcu::isChroma(component) ? 1 : 0;
}

} // namespace

TiffJpegEncoder::TiffJpegEncoder(TiffFileStruct* file, unsigned quality)
    : TiffCodec(file), m_mcu(m_samples, file->Directory().ycbcrSubsamplingH, file->Directory().ycbcrSubsamplingV) {
    const TiffDirectory& image = file->Directory();
    const bool wholeMcus = image.chunkLength() >= image.height || image.chunkLength() % quint32(m_mcu.height()) == 0;
    require(m_bits == precision && image.isChunky() && image.extraSamples.empty() && wholeMcus, ErrorText::WriteError);
    for (int i = 0; i < standardTableCount; ++i)
        m_tables[i] = {standardQuantisation(i, quality), BuildEncodeTable(standardHuffmanTable(i, false)),
                       BuildEncodeTable(standardHuffmanTable(i, true))};
    m_strip.resize(std::size_t(m_rowBytes) * std::size_t(m_mcu.height()));
}

/// The codes of one length are consecutive numbers, and those of the next go on from there with one more bit.
TiffJpegEncoder::HuffmanEncodeTable TiffJpegEncoder::BuildEncodeTable(const std::vector<uchar>& definition) {
    HuffmanEncodeTable table;
    auto symbol = definition.begin() + HuffmanNode::longestCode;
    unsigned word = 0;
    for (quint8 length = 1; length <= HuffmanNode::longestCode; ++length, word <<= 1)
        for (int i = 0; i < definition[length - 1]; ++i)
            table[*symbol++] = {quint16(word++), length};
    return table;
}

QByteArray TiffJpegEncoder::Tables() const {
    QByteArray stream = markerOf(SOI);
    for (int i = 0; i < standardTableCount; ++i)
        stream += tableSegment(DQT, i, m_tables[i].quantisation);
    for (int i = 0; i < standardTableCount; ++i)
        stream += tableSegment(DHT, i, standardHuffmanTable(i, false))
                  + tableSegment(DHT, acTableFlag | i, standardHuffmanTable(i, true));
    return stream + markerOf(EOI);
}

void TiffJpegEncoder::PreEncodeTile(unsigned tileWidth, unsigned tileLength) {
    require(std::in_range<quint16>(tileWidth) && std::in_range<quint16>(tileLength), ErrorText::WriteError);
    WriteJpegHeader(ISize(int(tileWidth), int(tileLength)));
    m_predictors = {};
    m_rowsHeld = m_bitCount = 0;
}

void TiffJpegEncoder::WriteJpegHeader(const ISize& size) {
    constexpr int app14Version = 100;
    QByteArray frame = bytesOf({precision}) + wordOf(size.height) + wordOf(size.width) + bytesOf({m_samples});
    QByteArray scan = bytesOf({m_samples});
    for (int i = 0; i < m_samples; ++i) {
        const int across = Mcu::isChroma(i) ? 1 : m_mcu.width() / blockSide;
        const int down = Mcu::isChroma(i) ? 1 : m_mcu.height() / blockSide;
        frame += bytesOf({i + 1, across << 4 | down, tableOf(i, m_samples)});
        scan += bytesOf({i + 1, tableOf(i, m_samples) << 4 | tableOf(i, m_samples)});
    }
    scan += bytesOf({0, blockSize - 1, 0}); // All coefficients, at once.

    // Readers of TIFF ignore the transform of the Adobe segment, so inks are never transformed to YCCK.
    m_output = markerOf(SOI);
    if (m_samples == inkCount)
        m_output += segmentOf(APP14, "Adobe" + wordOf(app14Version) + wordOf(0) + wordOf(0) + bytesOf({Untransformed}));
    m_output += segmentOf(SOF0, frame) + segmentOf(SOS, scan);
}

int TiffJpegEncoder::EncodeRow(const uchar* rows, int count) {
    for (int done = 0; count - done >= m_rowBytes; done += m_rowBytes) {
        std::copy_n(rows + done, m_rowBytes, m_strip.data() + m_rowsHeld * m_rowBytes);
        if (++m_rowsHeld == m_mcu.height())
            EncodeStrip();
    }
    return written();
}

int TiffJpegEncoder::FlushData() {
    if (m_rowsHeld > 0)
        EncodeStrip();
    EmitBits(0x7F, 7); // Fills the last byte with ones.
    m_output += markerOf(EOI);
    return written();
}

void TiffJpegEncoder::drain() {
    m_written += int(m_io->Write(std::exchange(m_output, {})));
}

int TiffJpegEncoder::written() {
    drain();
    return std::exchange(m_written, 0);
}

void TiffJpegEncoder::EncodeStrip() {
    for (int left = 0; left < m_width; left += m_mcu.width()) {
        loadMcu(left);
        WriteMCU();
    }
    m_rowsHeld = 0;
    drain();
}

/// Beyond the picture its last column and row repeat: anything else would tint the pixels that share their chroma.
void TiffJpegEncoder::loadMcu(int left) {
    for (int i = 0; i < m_samples; ++i)
        std::ranges::fill(m_mcu.blocks(i), float8X8{});
    const float share = float(blockSize) / float(m_mcu.width() * m_mcu.height());

    for (int y = 0; y < m_mcu.height(); ++y) {
        const uchar* row = m_strip.data() + std::min(y, m_rowsHeld - 1) * m_rowBytes;
        for (int x = 0; x < m_mcu.width(); ++x) {
            const uchar* pixel = row + std::min(left + x, m_width - 1) * m_samples;
            if (m_samples != 3) {
                for (int i = 0; i < m_samples; ++i) {
                    float& sample = m_mcu.sample(i, x, y);
                    sample = Mcu::isChroma(i) ? sample + (pixel[i] - middle) * share : pixel[i] - middle;
                }
                continue;
            }
            const YCbCr color = centredYCbCr(pixel[0], pixel[1], pixel[2]);
            m_mcu.sample(0, x, y) = color.y;
            m_mcu.sample(1, x, y) += color.cb * share;
            m_mcu.sample(2, x, y) += color.cr * share;
        }
    }
}

void TiffJpegEncoder::WriteMCU() {
    for (int i = 0; i < m_samples; ++i) {
        const TableSet& tables = m_tables[tableOf(i, m_samples)];
        for (const float8X8& block : m_mcu.blocks(i))
            WriteBlock(EncodeDCT(block, tables.quantisation), m_predictors[i], tables);
    }
}

void TiffJpegEncoder::WriteBlock(const Coefficients& coefficients, qint16& predictor, const TableSet& tables) {
    const auto emitSymbol = [&](uchar symbol) { EmitBits(tables.ac[symbol].word, tables.ac[symbol].length); };
    emitValue(tables.dc, 0, coefficients[0] - std::exchange(predictor, coefficients[0]));
    int run = 0;
    for (int k = 1; k < blockSize; ++k) {
        if (coefficients[k] == 0) {
            ++run;
            continue;
        }
        for (; run >= 16; run -= 16)
            emitSymbol(sixteenZeros);
        emitValue(tables.ac, std::exchange(run, 0), coefficients[k]);
    }
    if (run > 0)
        emitSymbol(endOfBlock);
}

/// The code of the zeros before the value and of its size in bits, then those bits; less one for a negative value.
void TiffJpegEncoder::emitValue(const HuffmanEncodeTable& table, int run, int value) {
    const int size = int(std::bit_width(unsigned(std::abs(value))));
    const Code code = table[uchar(run << 4 | size)];
    if (code.length == 0)
        throw FileFormatError(QStringLiteral("Bad DCT coefficient"));
    EmitBits(code.word, code.length);
    EmitBits(unsigned(value < 0 ? value - 1 : value), size);
}

void TiffJpegEncoder::EmitBits(unsigned bits, int count) {
    m_bitBuffer = m_bitBuffer << count | (bits & ((1u << count) - 1));
    for (m_bitCount += count; m_bitCount >= 8; m_bitCount -= 8) {
        const auto byte = uchar(m_bitBuffer >> (m_bitCount - 8));
        m_output += char(byte);
        if (byte == markerPrefix)
            m_output += '\0';
    }
}

} // namespace Nirax::Document::FileFormat::Codecs
