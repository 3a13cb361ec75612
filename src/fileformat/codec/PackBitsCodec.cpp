#include "fileformat/codec/PackBitsCodec.h"

#include "fileformat/BaseReadWrite.h"

namespace Nirax::Document::FileFormat::Codecs {
namespace {

// A header h from 0 up is followed by h + 1 literal bytes, a negative one by a byte that stands 1 - h times.
constexpr int noOperation = -128;
constexpr int longestRun = 128;

int repeatLength(const uchar* bytes, int left) {
    const int limit = std::min(left, longestRun);
    int length = 1;
    while (length < limit && bytes[length] == bytes[0])
        ++length;
    return length;
}

/// A literal run stops before two equal neighbours.
int literalLength(const uchar* bytes, int left) {
    const int limit = std::min(left, longestRun);
    int length = 1;
    while (length < limit && (length + 1 == left || bytes[length] != bytes[length + 1]))
        ++length;
    return length;
}

} // namespace

int PackBitsCodec::DecodeRow(uchar* row, int count) {
    for (int filled = 0; filled < count;) {
        const auto header = qint8(m_io->GetChar());
        if (header == noOperation)
            continue;
        const int length = std::min(std::abs(header) + 1, count - filled);
        if (header < 0)
            std::fill_n(row + filled, length, m_io->GetChar());
        else
            require(m_io->ReadBuffer(row + filled, length) == length, ErrorText::ReadError);
        filled += length;
    }
    return count;
}

int PackBitsCodec::EncodeRow(const uchar* row, int count) {
    m_packed.clear();
    for (int done = 0; done < count;) {
        const uchar* run = row + done;
        const int repeats = repeatLength(run, count - done);
        const int length = repeats > 1 ? repeats : literalLength(run, count - done);
        m_packed.push_back(uchar(repeats > 1 ? 1 - length : length - 1));
        m_packed.insert(m_packed.end(), run, run + (repeats > 1 ? 1 : length));
        done += length;
    }
    return int(m_io->WriteBuffer(m_packed.data(), std::ssize(m_packed)));
}

} // namespace Nirax::Document::FileFormat::Codecs
