// The byte orders of files, the packed sample containers, and the one byte swap. Any thread.
#pragma once

#include <QtEndian>

#include <algorithm>
#include <bit>
#include <cstddef>
#include <type_traits>

namespace Nirax::Document::FileFormat {

/// Spelt as a TIFF header spells them: "II" and "MM".
inline constexpr quint16 littleEndian = 0x4949;
inline constexpr quint16 bigEndian = 0x4D4D;

static_assert(std::endian::native == std::endian::little, "the packed containers hold their lowest byte first");

struct uint24 {
    uchar bytes[3];
    constexpr quint32 bits() const { return quint32(bytes[0] | bytes[1] << 8 | bytes[2] << 16); }
};

/// The bits of a 16-bit float; its readers make a number of them.
struct float16 {
    quint16 stored;
    constexpr quint32 bits() const { return stored; }
};

/// The bits of a 24-bit float: a sign, 7 bits of exponent and 16 of mantissa.
struct float24 : uint24 {};

/// What files store arrays of.
template <class T>
concept FileElement = std::is_arithmetic_v<T> || std::is_base_of_v<uint24, T> || std::is_same_v<T, float16>;

/// Converts elements in place between a file's byte order and the machine's, in either direction.
template <FileElement T>
void convertByteOrder(T* elements, std::size_t count, quint16 byteOrder) {
    if (byteOrder != bigEndian)
        return;
    if constexpr (sizeof(T) == sizeof(uint24)) {
        for (std::size_t i = 0; i < count; ++i)
            std::swap(elements[i].bytes[0], elements[i].bytes[2]);
    } else if constexpr (sizeof(T) > 1) {
        qbswap<sizeof(T)>(elements, qsizetype(count), elements);
    }
}

} // namespace Nirax::Document::FileFormat
