#include "fileformat/tiff/codec/TiffJpegCodec.h"

#include "fileformat/MemoryReadWrite.h"
#include "fileformat/SizeGuard.h"
#include "fileformat/tiff/TiffFileStruct.h"
#include "fileformat/tiff/codec/YCbCr.h"

#include <span>

namespace Nirax::Document::FileFormat::Codecs {
namespace {

using namespace JpegCoding;

/// Null for a table that the stream has not defined.
template <class Table>
const Table* tableOf(const std::map<int, Table>& tables, int number) {
    const auto found = tables.find(number);
    return found == tables.end() ? nullptr : &found->second;
}

/// A table of no codes decodes nothing, so it counts as undefined.
const HuffmanTree* codeTableOf(const std::map<int, HuffmanTree>& tables, int number) {
    const HuffmanTree* table = tableOf(tables, number);
    return table && !table->IsEmpty() ? table : nullptr;
}

/// Decoding with an undefined table fails the rows, not the chunk's header.
template <class Table>
const Table& defined(const Table* table) {
    require(table != nullptr, ErrorText::DamagedFile);
    return *table;
}

/// Two samples fill three bytes.
void packTwelveBits(const quint16* samples, uchar* row, int rowBytes) {
    for (int i = 0; i < rowBytes; ++i) {
        const quint16* pair = samples + i / 3 * 2;
        row[i] = uchar((pair[0] << 12 | pair[1]) >> (16 - i % 3 * 8));
    }
}

} // namespace

const float8X8& TiffJpegCodec::DCT = DctBasis::get().DCT;
const float8X8& TiffJpegCodec::ODCT = DctBasis::get().ODCT;

TiffJpegCodec::TiffJpegCodec(TiffFileStruct* file) : TiffCodec(file), m_header(file->Directory()) {
    const TiffDirectory& image = file->Directory();
    if (image.compression == TiffCompression::OldJpeg && image.photometric == TiffPhotometric::YCbCr)
        m_reference = image.referenceBlackWhite;
}

TiffJpegCodec::TiffJpegCodec(TiffFileStruct* file, const QByteArray& jpegTables) : TiffJpegCodec(file) {
    MemoryReadWrite tables(bigEndian, jpegTables);
    ReadJpegHeader(&tables);
}

TiffJpegCodec::TiffJpegCodec(TiffFileStruct* file, const std::vector<unsigned>& qTables,
                             const std::vector<unsigned>& dcTables, const std::vector<unsigned>& acTables)
    : TiffJpegCodec(file) {
    const auto readAll = [this](const std::vector<unsigned>& offsets, auto read) {
        for (int i = 0; i < std::ssize(offsets); ++i) {
            quint64 offset = offsets[std::size_t(i)];
            (this->*read)(i, offset);
        }
    };
    readAll(qTables, &TiffJpegCodec::ReadDQTable);
    readAll(dcTables, &TiffJpegCodec::ReadDCTable);
    readAll(acTables, &TiffJpegCodec::ReadACTable);
}

void TiffJpegCodec::Reset() {
    m_header.ReadJpegHeader(*m_io);
    m_components.clear();
    for (const Header::Selectors& selectors : m_header.components)
        m_components.push_back({tableOf(m_header.quantisationTables, selectors.quantisation),
                                codeTableOf(m_header.dcTables, selectors.dc),
                                codeTableOf(m_header.acTables, selectors.ac)});
    InitBuffer();
    m_row = m_mcusSinceRestart = m_bitCount = 0;
    m_metEnd = false;
}

/// One row of MCUs, as the frame of the chunk lays them out.
void TiffJpegCodec::InitBuffer() {
    m_mcu = Mcu(m_samples, m_header.blocksInMcu.width, m_header.blocksInMcu.height);
    m_stripStride = checkedBufferSize({divideRoundingUp(m_width, m_mcu.width()), m_mcu.width(), m_samples});
    m_strip.resize(checkedBufferSize({qint64(m_stripStride), m_mcu.height()}));
}

// A request that ends inside a row takes that row's beginning, and the next request starts with the following row.
int TiffJpegCodec::DecodeRow(uchar* rows, int count) {
    const int whole = decodeRows(rows, count, [this](uchar* row) { readRow(row); });
    const int rest = count - whole;
    if (m_rowBytes <= 0 || rest <= 0 || rest >= m_rowBytes || whole != count / m_rowBytes * m_rowBytes)
        return whole;
    std::vector<uchar> row(static_cast<std::size_t>(m_rowBytes));
    try {
        readRow(row.data());
    } catch (const FileFormatError&) {
        return whole;
    }
    std::copy_n(row.begin(), rest, rows + whole);
    return count;
}

void TiffJpegCodec::readRow(uchar* row) {
    require(m_row < m_header.rows, ErrorText::DamagedFile);
    const int rowInStrip = m_row++ % m_mcu.height();
    if (rowInStrip == 0)
        DecodeStrip();
    const quint16* samples = &m_strip[rowInStrip * m_stripStride];
    if (m_bits == 8)
        std::copy_n(samples, m_rowBytes, row);
    else
        packTwelveBits(samples, row, m_rowBytes);
}

void TiffJpegCodec::DecodeStrip() {
    for (int x = 0; x < m_width; x += m_mcu.width()) {
        ReadMCU();
        storeMcu(m_strip.data() + x * m_samples);
        if (m_header.restartInterval > 0 && ++m_mcusSinceRestart == m_header.restartInterval)
            Restart();
    }
}

void TiffJpegCodec::ReadMCU() {
    for (int i = 0; i < m_samples; ++i) {
        const QuantisationTable& quantisation = defined(m_components[i].quantisation);
        for (float8X8& block : m_mcu.blocks(i))
            block = DecodeDCT(ReadBlock(m_components[i]), quantisation);
    }
}

void TiffJpegCodec::storeMcu(quint16* corner) {
    const int maximum = (1 << m_bits) - 1;
    const int converted = m_header.isTransformed() ? 3 : 0;
    const bool inks = m_samples == 4;
    for (int y = 0; y < m_mcu.height(); ++y) {
        quint16* next = corner + y * m_stripStride;
        for (int x = 0; x < m_mcu.width(); ++x) {
            if (converted > 0) {
                YCbCr<float> stored{m_mcu.sample(0, x, y), m_mcu.sample(1, x, y), m_mcu.sample(2, x, y)};
                if (!m_reference.empty())
                    stored = fromReferenceRange(stored, std::span<const double, 6>(m_reference.data(), 6), maximum);
                const auto color = toRgb(stored);
                for (const float value : {color.r, color.g, color.b})
                    *next++ = quint16(inks ? maximum - uncentred(value, maximum) : uncentred(value, maximum));
            }
            for (int i = converted; i < m_samples; ++i)
                *next++ = quint16(uncentred(m_mcu.sample(i, x, y), maximum));
        }
    }
}

Coefficients TiffJpegCodec::ReadBlock(Component& component) {
    const HuffmanTree& dc = defined(component.dc);
    const HuffmanTree& ac = defined(component.ac);
    Coefficients coefficients{};
    component.predictor = qint16(component.predictor + readSigned(GetHufValue(dc)));
    coefficients[0] = component.predictor;
    for (int k = 1; k < blockSize; ++k) {
        const uchar runAndSize = GetHufValue(ac);
        if (runAndSize == endOfBlock)
            break;
        k = std::min(k + (runAndSize >> 4), blockSize - 1);
        coefficients[k] = qint16(readSigned(runAndSize & 0xF));
    }
    return coefficients;
}

/// Drops the padding before the marker, but not a whole byte that has been fetched from behind it.
void TiffJpegCodec::Restart() {
    for (Component& component : m_components)
        component.predictor = 0;
    m_mcusSinceRestart = 0;
    m_bitCount -= m_bitCount % 8;
}

int TiffJpegCodec::readSigned(int size) {
    const int value = int(GetBits(size));
    return size == 0 || value >> (size - 1) ? value : value - (1 << size) + 1;
}

// The entry of the next 8 bits takes the bits before the node where the walk stopped: a code's own, or those before a
// child that the tree lacks, which gives 0. Where it took none (a longer code, or a first bit that the tree lacks), all
// 8 bits go and the walk goes on bit by bit from the node reached.
uchar TiffJpegCodec::GetHufValue(const HuffmanTree& tree) {
    constexpr int lookupBits = HuffmanTreeData::lookupBits;
    fetchBits(lookupBits, m_bitCount, m_bitBuffer);
    const HuffmanTreeData::Entry& entry = tree.Node(uchar(m_bitBuffer >> (m_bitCount - lookupBits)));
    m_bitCount -= entry.bits > 0 ? entry.bits : lookupBits;
    return entry.bits > 0 ? entry.value : entry.node->Decode([this] { return GetBit(m_bitCount, m_bitBuffer); });
}

unsigned TiffJpegCodec::takeBits(int wanted, int& count, quint32& buffer) {
    fetchBits(wanted, count, buffer);
    count -= wanted;
    return buffer >> count & ((1u << wanted) - 1);
}

void TiffJpegCodec::fetchBits(int wanted, int& count, quint32& buffer) {
    for (; count < wanted; count += 8)
        buffer = buffer << 8 | GetNextByte();
}

/// The end marker counts as one zero byte, which is as far as a sound stream makes the decoder look ahead.
uchar TiffJpegCodec::GetNextByte() {
    require(!m_metEnd, ErrorText::DamagedFile);
    for (;;) {
        uchar byte = ReadDataByte();
        if (byte != markerPrefix)
            return byte;
        while (byte == markerPrefix)
            byte = ReadDataByte();
        if (byte >= RST0 && byte <= RST7)
            continue;
        m_metEnd = byte == EOI;
        return m_metEnd ? 0 : markerPrefix;
    }
}

} // namespace Nirax::Document::FileFormat::Codecs
