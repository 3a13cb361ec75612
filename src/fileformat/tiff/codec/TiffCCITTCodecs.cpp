#include "fileformat/tiff/codec/TiffCCITTCodecs.h"

#include "fileformat/tiff/TiffFileStruct.h"
#include "fileformat/tiff/codec/FaxCodes.h"

namespace Nirax::Document::FileFormat::Codecs {
namespace {

constexpr quint32 t4TwoDimensional = 1;
constexpr int referenceSentinels = 3;

void paint(uchar* row, int from, int to, bool black) {
    const auto paintBit = [&](int column) {
        const int bit = 0x80 >> column % 8;
        row[column / 8] = uchar(black ? row[column / 8] | bit : row[column / 8] & ~bit);
    };
    for (; from < to && from % 8 != 0; ++from)
        paintBit(from);
    for (; from < to && to % 8 != 0; --to)
        paintBit(to - 1);
    std::fill(row + from / 8, row + to / 8, black ? 0xFF : 0);
}

} // namespace

TiffCCITTCodec::TiffCCITTCodec(TiffFileStruct* file) : TiffCodec(file) {
    require(m_samples == 1 && m_bits == 1, ErrorText::DamagedFile);
}

void TiffCCITTCodec::Reset() {
    m_bitBuffer = 0;
    m_bitCount = 0;
    m_bitsConsumed = 0;
    m_bitsInFile = 8 * m_io->BytesLeft();
    m_metEndOfLine = false;
    m_reference.assign(referenceSentinels, m_width);
}

int TiffCCITTCodec::DecodeRow(uchar* rows, int count) {
    return decodeRows(rows, count, [this](uchar* row) {
        m_position = 0;
        m_edges.clear();
        readRuns();
        fill(row);
        FitRunsToWidth();
    });
}

unsigned TiffCCITTCodec::GetBits(int count) {
    for (; m_bitCount < count; m_bitCount += 8)
        m_bitBuffer = m_bitBuffer << 8 | (m_bitsConsumed + m_bitCount < m_bitsInFile ? ReadDataByte() : 0);
    return m_bitBuffer >> (m_bitCount - count) & ((1u << count) - 1);
}

void TiffCCITTCodec::ConsumeBits(int count) {
    GetBits(count);
    m_bitCount -= count;
    m_bitsConsumed += count;
    require(m_bitsConsumed <= m_bitsInFile, ErrorText::ReadError);
}

void TiffCCITTCodec::alignTo(int bits) {
    ConsumeBits(int((bits - m_bitsConsumed % bits) % bits));
}

void TiffCCITTCodec::SkipToLineStart() {
    if (!std::exchange(m_metEndOfLine, false))
        while (GetBits(faxEndOfLineZeros) != 0)
            ConsumeBits(1);
    while (GetBits(1) == 0)
        ConsumeBits(1);
    ConsumeBits(1);
}

/// Two empty runs in a row say nothing, and dropping them bounds the list.
void TiffCCITTCodec::endRunAt(int column) {
    m_position = std::min(column, m_width);
    if (m_edges.size() >= 2 && m_edges.end()[-2] == m_position)
        m_edges.pop_back();
    else
        m_edges.push_back(m_position);
}

/// Reads a run of the colour whose turn it is. False when something else comes.
bool TiffCCITTCodec::readRun() {
    const auto& codes = m_edges.size() % 2 == 0 ? WhiteRunCodes : BlackRunCodes;
    for (int end = m_position;;) {
        const FaxCode code = codes[GetBits(faxRunBits)];
        ConsumeBits(code.length);
        end = std::min(end + code.value, m_width);
        if (code.kind == FaxCode::MakeUp)
            continue;
        m_metEndOfLine = code.kind == FaxCode::EndOfLine;
        if (code.kind == FaxCode::Terminating)
            endRunAt(end);
        return code.kind == FaxCode::Terminating;
    }
}

void TiffCCITTCodec::DecodeRuns1D() {
    while (m_position < m_width && readRun()) {
    }
}

void TiffCCITTCodec::DecodeRuns2D() {
    // A row starts just before its first pixel, so that an edge at column 0 lies ahead.
    std::size_t ahead = 0;
    for (bool started = false; m_position < m_width; started = true) {
        while (started && m_reference[ahead] <= m_position)
            ++ahead;
        const std::size_t b1 = ahead + (ahead + m_edges.size()) % 2;
        const FaxCode mode = ModeCodes[GetBits(faxModeBits)];
        ConsumeBits(mode.kind == FaxCode::EndOfLine ? faxEndOfLineZeros : mode.length);
        switch (mode.kind) {
        case FaxCode::Pass:
            m_position = m_reference[b1 + 1];
            if (m_position == m_width)
                endRunAt(m_width);
            break;
        case FaxCode::Horizontal:
            if (!readRun() || !readRun())
                return;
            break;
        case FaxCode::Vertical:
            if (m_reference[b1] + mode.value < m_position)
                return;
            endRunAt(m_reference[b1] + mode.value);
            break;
        default: // Uncompressed mode is not decoded.
            m_metEndOfLine = mode.kind == FaxCode::EndOfLine;
            endRunAt(m_width);
        }
    }
}

void TiffCCITTCodec::fill(uchar* row) const {
    for (std::size_t run = 0; run < m_edges.size(); ++run)
        paint(row, run == 0 ? 0 : m_edges[run - 1], m_edges[run], run % 2 != 0);
}

/// Makes the row the next one's reference. What its runs did not reach counts as white.
void TiffCCITTCodec::FitRunsToWidth() {
    if (m_edges.size() % 2 != 0)
        m_edges.pop_back();
    m_reference.clear();
    for (const int edge : m_edges) {
        if (!m_reference.empty() && m_reference.back() == edge)
            m_reference.pop_back();
        else
            m_reference.push_back(edge);
    }
    m_reference.insert(m_reference.end(), referenceSentinels, m_width);
}

TiffCCITT_T4Codec::TiffCCITT_T4Codec(TiffFileStruct* file)
    : TiffCCITTCodec(file), m_twoDimensional(file->Directory().t4Options & t4TwoDimensional) {}

void TiffCCITT_T4Codec::readRuns() {
    SkipToLineStart();
    const bool byItself = !m_twoDimensional || GetBits(1) != 0;
    if (m_twoDimensional)
        ConsumeBits(1);
    if (byItself)
        DecodeRuns1D();
    else
        DecodeRuns2D();
}

/// The only ends of line are those that end the data.
void TiffCCITT_T6Codec::readRuns() {
    if (!m_metEndOfLine)
        DecodeRuns2D();
    require(!m_metEndOfLine, ErrorText::ReadError);
}

} // namespace Nirax::Document::FileFormat::Codecs
