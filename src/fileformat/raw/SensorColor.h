// Which colour the sensor site at column x, row y records: small function objects over the pattern bytes, one for each
// layout. The image and level loops of the readers take one of them as a template argument, so a lookup is one read.
// The pattern must have been checked (checkPattern) before one is built. Plain values, any thread.
#pragma once

#include <QByteArray>

namespace Nirax::Document::FileFormat {

namespace Detail {
class PatternCopy {
protected:
    explicit PatternCopy(const QByteArray& pattern) : m_pattern(pattern) {
        m_pattern.detach();
        m_bytes = reinterpret_cast<const unsigned char*>(m_pattern.constData());
    }
    PatternCopy(const PatternCopy& other) : PatternCopy(other.m_pattern) {}
    PatternCopy& operator=(const PatternCopy&) = delete;

    QByteArray m_pattern;
    const unsigned char* m_bytes;
};
} // namespace Detail

/// 8 rows x 2 columns.
struct SensorColor : Detail::PatternCopy {
    explicit SensorColor(const QByteArray& pattern) : PatternCopy(pattern) {}
    unsigned char operator()(unsigned x, unsigned y, unsigned char = 0) const { return m_bytes[2 * (y & 7) + (x & 1)]; }
};

/// 4 rows x 4 columns.
struct SensorColor2 : Detail::PatternCopy {
    explicit SensorColor2(const QByteArray& pattern) : PatternCopy(pattern) {}
    unsigned char operator()(unsigned x, unsigned y, unsigned char = 0) const { return m_bytes[4 * (y & 3) + (x & 3)]; }
};

/// 8 x 2, where two neighbouring columns share a colour.
struct SensorColorEXR : Detail::PatternCopy {
    explicit SensorColorEXR(const QByteArray& pattern) : PatternCopy(pattern) {}
    unsigned char operator()(unsigned x, unsigned y, unsigned char = 0) const {
        return m_bytes[2 * (y & 7) + ((x >> 1) & 1)];
    }
};

/// 6 x 6.
struct SensorColor6x6 : Detail::PatternCopy {
    explicit SensorColor6x6(const QByteArray& pattern) : PatternCopy(pattern) {}
    unsigned char operator()(unsigned x, unsigned y, unsigned char = 0) const { return m_bytes[6 * (y % 6) + x % 6]; }
};

/// Pixels that carry all their colours: sample k is colour k.
struct SensorColor3 {
    explicit SensorColor3(const QByteArray& = {}) {}
    unsigned char operator()(unsigned, unsigned, unsigned char sample) const { return sample; }
};

/// Four samples a pixel, of which the middle two exchange colours.
struct SensorColor4 {
    static constexpr unsigned char p[4] = {0, 2, 1, 3};
    explicit SensorColor4(const QByteArray& = {}) {}
    unsigned char operator()(unsigned, unsigned, unsigned char sample) const { return p[sample & 3]; }
};

} // namespace Nirax::Document::FileFormat
