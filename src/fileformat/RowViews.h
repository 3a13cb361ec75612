// Views that yield sample i of a decoded row, one for each stored width and encoding. They own nothing and never write;
// the caller keeps i inside the row. `Element` is the type in which the row is fetched from its codec.
#pragma once

#include "fileformat/ByteOrder.h"

#include <QFloat16>

#include <cstring>

namespace Nirax::Document::FileFormat {

/// Samples of 1 to 15 bits in one string of bits, the most significant first. No byte past a sample's last is read.
template <unsigned Bits>
class PackedRow {
public:
    using Element = uchar;
    using Sample = std::conditional_t<(Bits > 8), quint16, uchar>;
    static constexpr unsigned bits = Bits;
    static constexpr unsigned maxValue = (1u << Bits) - 1;

    explicit PackedRow(const void* row) : m_row(static_cast<const uchar*>(row)) {}

    Sample operator[](std::size_t i) const {
        const uchar* bytes = m_row + i * Bits / 8;
        const unsigned end = unsigned(i * Bits % 8) + Bits;
        unsigned window = unsigned(bytes[0]) << 16;
        if (8 % Bits != 0 && end > 8)
            window |= unsigned(bytes[1]) << 8;
        if (Bits > 9 && end > 16)
            window |= bytes[2];
        return Sample(window >> (24 - end) & maxValue);
    }

    /// The sample scaled to 8 bits, rounding down. The second argument is not used.
    uchar Value(std::size_t i, unsigned = 0) const requires(Bits < 8) { return uchar((*this)[i] * 255u / maxValue); }

private:
    const uchar* m_row;
};

/// Samples of whole bytes in machine order, at any alignment.
template <FileElement T>
class WholeRow {
public:
    using Element = T;
    static constexpr unsigned bits = 8 * sizeof(T);

    explicit WholeRow(const void* row) : m_row(static_cast<const uchar*>(row)) {}

    auto operator[](std::size_t i) const {
        T element;
        std::memcpy(&element, m_row + i * sizeof(T), sizeof(T));
        if constexpr (std::is_arithmetic_v<T>)
            return element;
        else
            return element.bits();
    }

private:
    const uchar* m_row;
};

class LoadArrayFloat16 {
public:
    using Element = quint16;
    static constexpr unsigned bits = 16;

    explicit LoadArrayFloat16(const void* row) : m_row(row) {}

    float operator[](std::size_t i) const { return std::bit_cast<qfloat16>(m_row[i]); }

private:
    WholeRow<quint16> m_row;
};

class LoadArrayFloat24 {
public:
    using Element = uint24;
    static constexpr unsigned bits = 24;

    explicit LoadArrayFloat24(const void* row) : m_row(row) {}

    /// (-1)^sign x (1 + mantissa / 2^16) x 2^(exponent - 63). There is no zero: all bits clear mean 2^-63.
    float operator[](std::size_t i) const {
        constexpr quint32 sign = 1u << 23;
        constexpr quint32 rebias = (127u - 63u) << 23;
        const quint32 stored = m_row[i];
        return std::bit_cast<float>((stored & sign) << 8 | (((stored & ~sign) << 7) + rebias));
    }

    /// The sample within 0 to 1, less 2^-63 so that an empty sample is exactly 0. The second argument is not used.
    float Value(std::size_t i, unsigned = 0) const {
        const float value = (*this)[i];
        return value < 0 ? 0.0f : std::min(value, 1.0f) - 0x1p-63f;
    }

private:
    WholeRow<uint24> m_row;
};

using LoadArray1pixel = PackedRow<1>;
using LoadArray2pixel = PackedRow<2>;
using LoadArray3pixel = PackedRow<3>;
using LoadArray4pixel = PackedRow<4>;
using LoadArray5pixel = PackedRow<5>;
using LoadArray6pixel = PackedRow<6>;
using LoadArray7pixel = PackedRow<7>;
using LoadArray9pixel = PackedRow<9>;
using LoadArray10pixel = PackedRow<10>;
using LoadArray11pixel = PackedRow<11>;
using LoadArray12pixel = PackedRow<12>;
using LoadArray13pixel = PackedRow<13>;
using LoadArray14pixel = PackedRow<14>;
using LoadArray15pixel = PackedRow<15>;
using LoadArray8 = WholeRow<uchar>;
using LoadArray16 = WholeRow<quint16>;
using LoadArray24 = WholeRow<uint24>;
using LoadArray32 = WholeRow<quint32>;
using LoadArray64 = WholeRow<quint64>;
using LoadArrayFloat = WholeRow<float>;
using LoadArrayDbl = WholeRow<double>;

} // namespace Nirax::Document::FileFormat
