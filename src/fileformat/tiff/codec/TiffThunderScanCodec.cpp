#include "fileformat/tiff/codec/TiffThunderScanCodec.h"

namespace Nirax::Document::FileFormat::Codecs {
namespace {

/// The top two bits of a code; the other six are its data.
enum CodeKind { Run, TwoBitDeltas, ThreeBitDeltas, Raw };
constexpr int dataBits = 6;

} // namespace

int TiffThunderScanCodec::DecodeRow(uchar* rows, int count) {
    return decodeRows(rows, count, [this](uchar* row) { ReadRow(row); });
}

void TiffThunderScanCodec::ReadRow(uchar* row) {
    int column = 0;
    int last = 0;
    const auto put = [&](int value) {
        last = value & 0xF;
        if (column < m_width)
            row[column / 2] = uchar(column % 2 == 0 ? last << 4 : row[column / 2] | last);
        ++column;
    };
    // A delta is a signed number, whose lowest value stands for no pixel.
    const auto putDeltas = [&](int data, int bits) {
        const int half = 1 << (bits - 1);
        for (int shift = dataBits - bits; shift >= 0; shift -= bits)
            if (const int field = data >> shift & (2 * half - 1); field != half)
                put(last + (field ^ half) - half);
    };

    while (column < m_width) {
        const int code = m_io->GetChar();
        const int data = code & ((1 << dataBits) - 1);
        switch (CodeKind(code >> dataBits)) {
        case Run:
            for (int i = 0; i < data; ++i)
                put(last);
            break;
        case TwoBitDeltas: putDeltas(data, 2); break;
        case ThreeBitDeltas: putDeltas(data, 3); break;
        case Raw: put(data); break;
        }
    }
}

} // namespace Nirax::Document::FileFormat::Codecs
