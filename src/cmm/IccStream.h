// The records of an ICC file, and the checked reading and writing that the tag encodings share. Streams are big-endian.
#pragma once

#include "cmm/Coordinates.h"
#include "cmm/FixedPoint.h"
#include "cmm/IccTypes.h"

#include <QDataStream>
#include <QDateTime>

#include <optional>
#include <span>
#include <vector>

namespace Nirax::CMM {

class cProfile;

struct icDateTimeNumber {
    std::uint16_t year = 0, month = 0, day = 0, hours = 0, minutes = 0, seconds = 0;
};

struct icXYZNumber {
    fixed15_16_t X, Y, Z;
};

struct icHeader {
    static constexpr std::uint32_t Magic = Signature("acsp");
    static constexpr int Size = 128;
    static constexpr int FlagsOffset = 44;
    static constexpr int IntentOffset = 64;
    static constexpr int IDOffset = 84;

    std::uint32_t size = 0;
    std::uint32_t cmm = 0;
    std::uint32_t version = 0;
    icProfileClassSignature deviceClass{};
    icColorSpaceSignature colorSpace{};
    icColorSpaceSignature pcs{};
    icDateTimeNumber date;
    std::uint32_t magic = Magic;
    icPlatformSignature platform{};
    std::uint32_t flags = 0;
    std::uint32_t manufacturer = 0;
    std::uint32_t model = 0;
    std::uint32_t attributes[2]{};
    icRenderingIntent intent{};
    icXYZNumber illuminant;
    std::uint32_t creator = 0;
    std::array<unsigned char, 16> id{};
    std::array<unsigned char, 28> reserved{};
};

/// An entry of the tag table.
struct icTag {
    static constexpr int Size = 12;

    icTagSignature signature{};
    std::uint32_t offset = 0;
    std::uint32_t size = 0;
};

/// The start of every tag's data.
struct icTagBase {
    static constexpr int Size = 8;

    icTagTypeSignature type{};
    std::uint32_t reserved = 0;
};

/// A tag that the engine only carries along, its type header included.
struct sUnknownTag {
    QByteArray bytes;
};

/// What the read and write actions of a tag get.
struct sTagIO {
    const cProfile& profile;
    QDataStream& stream;
    icTagSignature signature;
    qint64 start;           ///< of the tag's data in the stream; offsets inside the tag count from here
    void* object = nullptr; ///< to be written
};

QDataStream& operator>>(QDataStream& stream, fixed15_16_t& value);
QDataStream& operator<<(QDataStream& stream, const fixed15_16_t& value);
QDataStream& operator>>(QDataStream& stream, vec3fixed_t& vector);
QDataStream& operator<<(QDataStream& stream, const vec3fixed_t& vector);
QDataStream& operator>>(QDataStream& stream, mat33fixed_t& matrix);
QDataStream& operator<<(QDataStream& stream, const mat33fixed_t& matrix);
QDataStream& operator>>(QDataStream& stream, icDateTimeNumber& date);
QDataStream& operator<<(QDataStream& stream, const icDateTimeNumber& date);
QDataStream& operator>>(QDataStream& stream, icXYZNumber& xyz);
QDataStream& operator<<(QDataStream& stream, const icXYZNumber& xyz);
QDataStream& operator>>(QDataStream& stream, icHeader& header); ///< checks the file signature
QDataStream& operator<<(QDataStream& stream, const icHeader& header);
QDataStream& operator>>(QDataStream& stream, icTag& tag);
QDataStream& operator<<(QDataStream& stream, const icTag& tag);
QDataStream& operator>>(QDataStream& stream, icTagBase& base);
QDataStream& operator<<(QDataStream& stream, const icTagBase& base);

/// Takes values that are all above 2 for percentages, and scales them down.
void Set(sCIEXYZ& to, const icXYZNumber& from);
void Set(icXYZNumber& to, const sCIEXYZ& from);
void Set(vec3real_t& to, const icXYZNumber& from);
void Set(icXYZNumber& to, const vec3real_t& from);
/// Both keep the clock values, whatever the time zone.
void Set(QDateTime& to, const icDateTimeNumber& from);
void Set(icDateTimeNumber& to, const QDateTime& from);

/// 0 where the stream has ended.
template <class T>
T Read(QDataStream& stream) {
    T value{};
    stream >> value;
    return value;
}

inline bool IsOk(const QDataStream& stream) {
    return stream.status() == QDataStream::Ok;
}

/// Marks the stream as corrupt and returns false; the second form also logs why.
bool Refuse(QDataStream& stream);
bool Refuse(QDataStream& stream, const char* format, ...) Q_ATTRIBUTE_FORMAT_PRINTF(2, 3);
bool RefuseType(QDataStream& stream, icTagTypeSignature type);

/// The bytes really present behind the position.
qint64 BytesLeft(const QDataStream& stream);

/// Reads a type header, and refuses any type but the accepted ones.
std::optional<icTagTypeSignature> ReadType(QDataStream& stream, std::initializer_list<icTagTypeSignature> accepted);

/// Reads `count` samples of `precision` bytes (1 or 2) as words; refuses, before allocating, more than are present.
std::optional<std::vector<std::uint16_t>> ReadWords(QDataStream& stream, std::int64_t count, int precision);
void WriteWords(QDataStream& stream, std::span<const std::uint16_t> words, int precision);

bool WriteZeros(QDataStream& stream, qint64 count);

/// Both go on to the next multiple of 4.
bool WriteAlignment(QDataStream& stream);
void SkipAlignment(QDataStream& stream);

} // namespace Nirax::CMM
