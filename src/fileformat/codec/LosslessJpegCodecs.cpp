#include "fileformat/codec/LosslessJpegCodecs.h"

#include "fileformat/BaseReadWrite.h"
#include "fileformat/MemoryReadWrite.h"

#include <QtEndian>

#include <algorithm>
#include <cstring>
#include <typeinfo>

namespace Nirax::Document::FileFormat::Codecs {
namespace {

constexpr unsigned longestDifference = 16;

unsigned readWord(BaseReadWrite* io) {
    const unsigned high = io->GetChar();
    return high << 8 | io->GetChar();
}

} // namespace

uchar JpegBitReader::GetNextByte() {
    const uchar byte = m_io->GetChar();
    if (byte == 0xFF)
        m_io->GetChar();
    return byte;
}

void JpegBitReader::refill(unsigned needed) {
    while (m_count < int(needed)) {
        uchar byte = 0;
        if (m_padding == 0) {
            try {
                byte = GetNextByte();
            } catch (const FileFormatError&) {
                m_padding = 8;
            }
        } else {
            m_padding += 8;
        }
        m_bits = m_bits << 8 | byte;
        m_count += 8;
    }
}

void JpegMemoryBitReader::refill() {
    // Eight bytes at once where none of them is 0xFF, else one by one.
    if (m_end - m_next >= 8) {
        quint64 word;
        std::memcpy(&word, m_next, 8);
        word = qFromBigEndian(word);
        const quint64 inverted = ~word;
        if (((inverted - 0x0101010101010101u) & ~inverted & 0x8080808080808080u) == 0) {
            const int bytes = (63 - m_count) >> 3;
            m_bits = m_bits << (8 * bytes) | word >> (64 - 8 * bytes);
            m_count += 8 * bytes;
            m_next += bytes;
            return;
        }
    }
    while (m_count <= 56) {
        uchar byte = 0;
        if (m_next == m_end) {
            m_padding += 8;
        } else {
            byte = *m_next++;
            if (byte == 0xFF) {
                if (m_next == m_end) {
                    byte = 0;
                    m_padding += 8;
                } else {
                    ++m_next;
                }
            }
        }
        m_bits = m_bits << 8 | byte;
        m_count += 8;
    }
}

unsigned JpegBitReader::GetHufValue(const HuffmanTree& tree) {
    constexpr int lookup = HuffmanTreeData::lookupBits;
    // Peeking at 8 bits may look past the data's end when the code is shorter; only the bits used must be real.
    while (m_count < lookup && m_padding == 0) {
        uchar byte = 0;
        try {
            byte = GetNextByte();
        } catch (const FileFormatError&) {
            m_padding = 8;
        }
        m_bits = m_bits << 8 | byte;
        m_count += 8;
    }
    if (m_count < lookup) {
        m_bits <<= lookup - m_count;
        m_padding += lookup - m_count;
        m_count = lookup;
    }
    const HuffmanTreeData::Entry entry = tree.Walk(int(m_bits >> (m_count - lookup)) & 0xFF);
    if (entry.bits) {
        m_count -= entry.bits;
        if (m_count < m_padding)
            throw FileFormatError(ErrorText::ReadError);
        return entry.value;
    }
    const HuffmanNode* node = entry.node;
    m_count -= lookup;
    if (m_count < m_padding)
        throw FileFormatError(ErrorText::ReadError);
    while (node && (node->child[0] || node->child[1]))
        node = node->child[GetBits(1)].get();
    return node ? node->value : 0;
}

bool LosslessJpegDecoder::ReadHeader() {
    m_valid = false;
    m_bits.Clear();
    m_found.clear();
    m_precision = m_extra = m_predictor = m_columns = m_width = m_height = 0;
    if (!m_restarts)
        m_restartInterval = 0;
    if (readWord(m_io) != JpegMarker::startOfImage)
        return false;
    bool frame = false;
    for (;;) {
        const unsigned marker = readWord(m_io);
        if (marker < 0xFF00)
            return false;
        const unsigned length = readWord(m_io);
        if (length < 2)
            return false;
        const unsigned payload = length - 2;
        bool good = true;
        switch (marker) {
        case JpegMarker::huffmanTables: good = readTables(payload); break;
        case JpegMarker::losslessFrame:
            good = readFrame(payload);
            frame = good;
            break;
        case JpegMarker::startOfScan:
            if (!frame || !readScan(payload))
                return false;
            break;
        case JpegMarker::restartInterval:
            if (m_restarts && payload >= 2) {
                m_restartInterval = readWord(m_io);
                m_io->Skip(payload - 2);
                break;
            }
            m_io->Skip(payload);
            break;
        default: m_io->Skip(payload); break;
        }
        if (!good)
            return false;
        if (marker == JpegMarker::startOfScan)
            break;
    }
    if (m_found.empty())
        return false;
    // Sample column j of an MCU decodes with table j; the extra luma samples share the first table.
    std::array<HuffmanTree, maxColumns> tables;
    for (std::size_t j = 0; j < tables.size(); ++j)
        tables[j] = m_found[std::min(j, m_found.size() - 1)];
    if (m_extra != 0) {
        for (std::size_t j = 2; j < tables.size(); ++j)
            tables[j] = tables[1];
        for (std::size_t j = 1; j <= m_extra; ++j)
            tables[j] = tables[0];
    }
    m_tables = tables;
    m_rows.assign(2 * std::size_t(rowSamples()), 0);
    m_valid = true;
    return true;
}

bool LosslessJpegDecoder::readTables(unsigned length) {
    // A segment may hold several tables, each its class and number, 16 counts and the symbols.
    while (length > 0) {
        if (length < 17)
            return false;
        m_io->GetChar();
        uchar counts[16];
        unsigned total = 0;
        for (uchar& count : counts)
            total += count = m_io->GetChar();
        length -= 17;
        if (total == 0 || total > length)
            return false;
        std::vector<uchar> symbols(total);
        for (uchar& symbol : symbols) {
            symbol = m_io->GetChar();
            if (symbol > longestDifference)
                return false;
        }
        length -= total;
        HuffmanTree tree;
        tree.BuildTree(counts, symbols.data());
        if (tree.IsEmpty())
            return false;
        m_found.push_back(tree);
    }
    return true;
}

bool LosslessJpegDecoder::readFrame(unsigned length) {
    if (length < 8)
        return false;
    m_precision = m_io->GetChar();
    m_height = readWord(m_io);
    m_width = readWord(m_io);
    const unsigned components = m_io->GetChar();
    m_io->GetChar();
    const unsigned sampling = m_io->GetChar();
    m_extra = uchar((sampling >> 4) * (sampling & 15) + 3) % 4;
    m_columns = components + m_extra;
    m_io->Skip(length - 8);
    return m_precision >= 2 && m_precision <= 16 && m_width > 0 && m_height > 0 && components > 0
           && m_columns <= maxColumns;
}

bool LosslessJpegDecoder::readScan(unsigned length) {
    std::vector<uchar> scan(length);
    for (uchar& byte : scan)
        byte = m_io->GetChar();
    if (scan.empty())
        return false;
    const unsigned components = scan[0];
    if (scan.size() < 2 * components + 4)
        return false;
    m_predictor = scan[2 * components + 1];
    const unsigned pointTransform = scan[2 * components + 3] & 15;
    if (pointTransform >= m_precision)
        return false;
    m_precision -= pointTransform;
    return true;
}

int LosslessJpegDecoder::difference(const HuffmanTree& table) {
    const unsigned length = m_bits.GetHufValue(table);
    if (length == longestDifference && !m_legacy)
        return -32768;
    return extendDifference(m_bits.GetBits(length), length);
}

void LosslessJpegDecoder::seekRestartMarker() {
    m_io->Seek(m_io->Position() - 2);
    unsigned window = 0;
    do {
        window = (window << 8 | m_io->GetChar()) & 0xFFFF;
    } while (window < 0xFFD0 || window > 0xFFDF);
    m_bits.Clear();
}

const quint16* LosslessJpegDecoder::ReadRow(unsigned row) {
    const unsigned samples = rowSamples();
    quint16* current = m_rows.data() + (row & 1) * samples;
    const quint16* above = m_rows.data() + ((row & 1) ^ 1) * samples;
    const bool restart = m_restartInterval != 0 && row != 0 && quint64(row) * m_width % m_restartInterval == 0;
    if (restart)
        seekRestartMarker();
    if (row == 0 || restart)
        m_rowStart.fill(1 << (m_precision - 1));

    int lastLuma = 0;
    for (unsigned x = 0; x < m_width; ++x) {
        for (unsigned j = 0; j < m_columns; ++j) {
            const int d = difference(m_tables[j]);
            quint16* sample = current + x * m_columns + j;
            int value;
            if ((x | j) == 0 || m_extra == 0 || j > m_extra) {
                if (x == 0) {
                    value = m_rowStart[j] + d;
                    m_rowStart[j] = value;
                    *sample = quint16(value);
                    if (j <= m_extra)
                        lastLuma = quint16(value);
                    continue;
                }
            }
            const int ra = m_extra != 0 && (x | j) != 0 && j <= m_extra ? lastLuma : int(sample[-int(m_columns)]);
            int prediction = ra;
            if (x > 0 && row != 0) {
                const int rb = above[x * m_columns + j];
                const int rc = above[(x - 1) * m_columns + j];
                switch (m_predictor) {
                case 1: prediction = ra; break;
                case 2: prediction = rb; break;
                case 3: prediction = rc; break;
                case 4: prediction = ra + rb - rc; break;
                case 5: prediction = ra + ((rb - rc) >> 1); break;
                case 6: prediction = rb + ((ra - rc) >> 1); break;
                case 7: prediction = (ra + rb) >> 1; break;
                default: prediction = 0; break;
                }
            }
            value = prediction + d;
            *sample = quint16(value);
            if (j <= m_extra)
                lastLuma = quint16(value);
        }
    }
    return current;
}

bool LosslessJpegDecoder::SetData(const uchar* next, const uchar* end) {
    if (!m_valid || m_extra != 0 || m_restartInterval != 0)
        return false;
    m_memoryBits = JpegMemoryBitReader(next, end);
    for (std::size_t j = 0; j < m_entries.size(); ++j) {
        m_entries[j] = &m_tables[j].Node(0);
        m_fast[j] = nullptr;
        // Columns that share a table share its fast table.
        for (std::size_t k = 0; k < j && !m_fast[j]; ++k)
            if (m_entries[k] == m_entries[j])
                m_fast[j] = m_fast[k];
        if (!m_fast[j] && j < m_columns)
            buildFastTable(j);
    }
    return true;
}

void LosslessJpegDecoder::buildFastTable(std::size_t column) {
    constexpr unsigned lookup = HuffmanTreeData::lookupBits;
    std::vector<FastEntry>& table = m_fastTables[column];
    table.assign(std::size_t(1) << fastBits, FastEntry{});
    for (unsigned i = 0; i < table.size(); ++i) {
        // The code as the bit reader walks it: the lookup of 8 bits, then the tree bit by bit.
        const HuffmanTreeData::Entry entry = m_tables[column].Walk(int(i >> (fastBits - lookup)));
        unsigned code;
        unsigned length;
        if (entry.bits) {
            code = entry.bits;
            length = entry.value;
        } else {
            code = lookup;
            const HuffmanNode* node = entry.node;
            while (node && (node->child[0] || node->child[1]) && code < fastBits)
                node = node->child[i >> (fastBits - 1 - code++) & 1].get();
            if (node && (node->child[0] || node->child[1]))
                continue; // longer than 12 bits
            length = node ? node->value : 0;
        }
        FastEntry& fast = table[i];
        fast.bits = uchar(code);
        if (length == 0) {
            fast.length = FastEntry::whole;
        } else if (length < longestDifference && code + length <= fastBits) {
            fast.length = FastEntry::whole;
            fast.bits = uchar(code + length);
            const unsigned bits = i >> (fastBits - code - length) & ((1u << length) - 1);
            fast.difference = qint16(extendDifference(bits, length));
        } else {
            fast.length = uchar(length);
        }
    }
    m_fast[column] = table.data();
}

int LosslessJpegDecoder::memoryDifference(std::size_t column) {
    // A code of at most 16 bits and as many bits of difference: 32 bits, which Fill() holds.
    constexpr unsigned lookup = HuffmanTreeData::lookupBits;
    m_memoryBits.Fill();
    const FastEntry& fast = m_fast[column][m_memoryBits.Peek(fastBits)];
    if (fast.length == FastEntry::whole) {
        m_memoryBits.Skip(fast.bits);
        m_memoryBits.Check();
        return fast.difference;
    }
    unsigned length;
    if (fast.length != FastEntry::longer) {
        m_memoryBits.Skip(fast.bits);
        length = fast.length;
    } else {
        const HuffmanTreeData::Entry& entry = m_entries[column][m_memoryBits.Peek(lookup)];
        m_memoryBits.Skip(lookup);
        const HuffmanNode* node = entry.node;
        while (node && (node->child[0] || node->child[1])) {
            node = node->child[m_memoryBits.Peek(1)].get();
            m_memoryBits.Skip(1);
        }
        length = node ? node->value : 0;
    }
    int difference = 0;
    if (length == longestDifference && !m_legacy) {
        difference = -32768;
    } else if (length != 0) {
        difference = extendDifference(m_memoryBits.Peek(length), length);
        m_memoryBits.Skip(length);
    }
    m_memoryBits.Check();
    return difference;
}

template <int Predictor>
void LosslessJpegDecoder::predictRow(quint16* current, const quint16* above) {
    const unsigned columns = m_columns, samples = rowSamples();
    unsigned j = 0;
    for (unsigned i = columns; i < samples; ++i) {
        const int ra = current[i - columns];
        [[maybe_unused]] const int rb = above[i];
        [[maybe_unused]] const int rc = above[i - columns];
        int prediction = 0;
        if constexpr (Predictor == 1)
            prediction = ra;
        else if constexpr (Predictor == 2)
            prediction = rb;
        else if constexpr (Predictor == 3)
            prediction = rc;
        else if constexpr (Predictor == 4)
            prediction = ra + rb - rc;
        else if constexpr (Predictor == 5)
            prediction = ra + ((rb - rc) >> 1);
        else if constexpr (Predictor == 6)
            prediction = rb + ((ra - rc) >> 1);
        else if constexpr (Predictor == 7)
            prediction = (ra + rb) >> 1;
        current[i] = quint16(prediction + memoryDifference(j));
        if (++j == columns)
            j = 0;
    }
}

const quint16* LosslessJpegDecoder::ReadRowInMemory(unsigned row) {
    const unsigned samples = rowSamples();
    quint16* current = m_rows.data() + (row & 1) * samples;
    const quint16* above = m_rows.data() + ((row & 1) ^ 1) * samples;
    if (row == 0)
        m_rowStart.fill(1 << (m_precision - 1));
    // The first column goes on from the row above's untruncated values; the first row predicts from the left only.
    for (unsigned j = 0; j < m_columns; ++j) {
        m_rowStart[j] += memoryDifference(j);
        current[j] = quint16(m_rowStart[j]);
    }
    switch (row == 0 ? 1 : m_predictor) {
    case 1: predictRow<1>(current, above); break;
    case 2: predictRow<2>(current, above); break;
    case 3: predictRow<3>(current, above); break;
    case 4: predictRow<4>(current, above); break;
    case 5: predictRow<5>(current, above); break;
    case 6: predictRow<6>(current, above); break;
    case 7: predictRow<7>(current, above); break;
    default: predictRow<0>(current, above); break;
    }
    return current;
}

void JpegCodec::Reset() {
    m_decoder.SetLegacy(m_legacy);
    try {
        m_decoder.ReadHeader();
    } catch (const FileFormatError&) {
        // The decoding then delivers nothing, which the reader reports.
    }
}

template <class T>
int TileJpegCodec::decode(T* row, int count) {
    if (!m_decoder.valid() || count <= 0 || m_decoder.frameSamples() != quint64(count))
        return 0;
    const unsigned samples = m_decoder.rowSamples();
    // A tile in memory decodes straight from its bytes.
    bool inMemory = false;
    if (const BaseReadWrite* io = m_io; io && typeid(*io) == typeid(MemoryReadWrite)) {
        const QByteArray& bytes = static_cast<const MemoryReadWrite*>(io)->Bytes();
        const auto* data = reinterpret_cast<const uchar*>(bytes.constData());
        const qint64 position = io->Position();
        if (position >= 0 && position <= bytes.size())
            inMemory = m_decoder.SetData(data + position, data + bytes.size());
    }
    int written = 0;
    try {
        for (unsigned r = 0; r < m_decoder.height(); ++r) {
            const quint16* decoded = inMemory ? m_decoder.ReadRowInMemory(r) : m_decoder.ReadRow(r);
            std::transform(decoded, decoded + samples, row + written, [](quint16 v) { return T(v); });
            written += int(samples);
        }
    } catch (const FileFormatError&) {
    }
    return written;
}

int TileJpegCodec::DecodeRow(uchar* row, int count) {
    return decode(row, count);
}

int TileJpegCodec::DecodeRow(quint16* row, int count) {
    return decode(row, count);
}

void StripJpegCodec::Reset() {
    JpegCodec::Reset();
    m_row = 0;
    m_position = m_decoder.rowSamples();
    m_current = nullptr;
}

template <class T>
int StripJpegCodec::decode(T* row, int count) {
    if (!m_decoder.valid())
        return 0;
    const unsigned samples = m_decoder.rowSamples();
    for (int i = 0; i < count; ++i) {
        if (m_position >= samples) {
            if (m_row >= m_decoder.height())
                return i;
            try {
                m_current = m_decoder.ReadRow(m_row);
            } catch (const FileFormatError&) {
                return i;
            }
            ++m_row;
            m_position = 0;
        }
        row[i] = T(m_current[m_position++]);
    }
    return std::max(count, 0);
}

int StripJpegCodec::DecodeRow(uchar* row, int count) {
    return decode(row, count);
}

int StripJpegCodec::DecodeRow(quint16* row, int count) {
    return decode(row, count);
}

LeafJpegCodec::LeafJpegCodec(BaseReadWrite* io) : BaseCodec(io), m_decoder(io) {
    m_decoder.m_restarts = true;
    try {
        m_decoder.ReadHeader();
    } catch (const FileFormatError&) {
    }
}

int LeafJpegCodec::DecodeRow(quint16* row, int count) {
    if (!m_decoder.valid() || count <= 0 || m_row >= m_decoder.height())
        return 0;
    const quint16* decoded;
    try {
        decoded = m_decoder.ReadRow(m_row);
    } catch (const FileFormatError&) {
        return 0;
    }
    ++m_row;
    const int copied = std::min(count, int(m_decoder.rowSamples()));
    std::copy_n(decoded, copied, row);
    return copied;
}

} // namespace Nirax::Document::FileFormat::Codecs
