#include "fileformat/hdr/HdrCodecs.h"

#include "fileformat/BaseReadWrite.h"

namespace Nirax::Document::FileFormat::Codecs {
namespace {

constexpr int components = 4;

/// A code above this repeats one sample by the excess; any other counts samples that follow as they are.
constexpr int runBase = 128;
constexpr int longestCode = 127;

} // namespace

bool NewRleCodec::decodeComponent(uchar* samples, int width, int count, int& decoded) {
    for (int x = 0; x < width;) {
        const int code = m_io->GetChar();
        const bool run = code > runBase;
        // A run longer than what is left of the whole row places nothing.
        if (run && decoded + code - runBase > count)
            return false;
        const int end = x + (run ? code - runBase : code);
        const uchar repeated = run ? m_io->GetChar() : 0;
        for (; x < std::min(end, width); ++x, ++decoded)
            samples[x * components] = run ? repeated : m_io->GetChar();
        if (code == 0 || end > width)
            return false;
    }
    return true;
}

int NewRleCodec::DecodeRow(uchar* row, int count) {
    int decoded = 0;
    try {
        m_io->ReadLong(); // The marker and the length.
        for (int component = 0; component < components; ++component)
            if (!decodeComponent(row + component, count / components, count, decoded))
                return std::min(decoded, count - 1);
    } catch (const FileFormatError&) {
        // The count tells of it.
    }
    return decoded;
}

void NewRleCodec::encodeComponent(const uchar* samples, int width) {
    const auto at = [&](int x) { return samples[x * components]; };
    const auto startsRun = [&](int x) { return x + 1 < width && at(x) == at(x + 1); };
    for (int x = 0; x < width;) {
        const int limit = std::min(width, x + longestCode);
        int end = x + 1;
        if (startsRun(x)) {
            while (end < limit && at(end) == at(x))
                ++end;
            m_codes.insert(m_codes.end(), {uchar(runBase + end - x), at(x)});
        } else {
            while (end < limit && !startsRun(end))
                ++end;
            m_codes.push_back(uchar(end - x));
            for (int i = x; i < end; ++i)
                m_codes.push_back(at(i));
        }
        x = end;
    }
}

int NewRleCodec::EncodeRow(const uchar* row, int count) {
    const int width = count / components;
    require(std::in_range<qint16>(width), ErrorText::WriteError);
    m_io->WriteWord(marker);
    m_io->WriteWord(quint16(width));
    m_codes.clear();
    for (int component = 0; component < components; ++component)
        encodeComponent(row + component, width);
    return int(m_io->WriteBuffer(m_codes.data(), std::ssize(m_codes)));
}

} // namespace Nirax::Document::FileFormat::Codecs
