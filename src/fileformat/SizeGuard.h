// The checks that stand between a size claimed by a file and an allocation. They compute without overflow and throw
// FileFormatError with the given text. Any thread.
#pragma once

#include "base/Geometry.h"
#include "fileformat/FileFormatError.h"

#include <initializer_list>

namespace Nirax::Document::FileFormat {

inline constexpr qint64 maxImageSide = 1 << 20;
inline constexpr qint64 maxImagePixels = qint64(1) << 32;

/// No row, tile or table is larger. Well below 2^31, so that a checked size also fits an int.
inline constexpr qint64 maxBufferBytes = 1 << 29;

/// How many decoded bytes one byte of a file can stand for, at the very most.
namespace Expansion {
inline constexpr qint64 none = 1;
inline constexpr qint64 runLength = 128;
inline constexpr qint64 deflate = 1032;
inline constexpr qint64 lzw = 4096;
} // namespace Expansion

/// The size of a picture, once both sides are positive and within the limits above.
ISize checkedImageSize(qint64 width, qint64 height, ErrorText otherwise = ErrorText::DamagedFile);

/// The product of factors such as {width, samples, bytes}, once none is negative and it is within maxBufferBytes.
std::size_t checkedBufferSize(std::initializer_list<qint64> factors, ErrorText otherwise = ErrorText::DamagedFile);

/// Refuses a claim, given as factors such as {row bytes, rows}, that `codedBytes` of a file cannot possibly fulfil.
void requireBackedByFile(std::initializer_list<qint64> decodedBytes, qint64 codedBytes, qint64 expansion,
                         ErrorText otherwise = ErrorText::DamagedFile);

} // namespace Nirax::Document::FileFormat
